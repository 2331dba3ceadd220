/*
 * Builds the JSON object trees from which the store tests load a Store page with its cart and two
 * catalogues. StorePage puts the whole together, and each builder hands its own path down so that
 * the parts below can form full reference paths. A component's fields find their objects by these
 * paths, so a child's name and the Ref that points at it must be changed together. List rows are
 * described once, as a template inside the list.
 */
#pragma once

#include "tests/game/orderapp/OrderAppFixtures.h"

#include <string>

namespace orderapptest {

// A text child.
inline json TextObj(const std::string& name) {
    return Obj(name, {Rect(), Comp("Text")});
}

// A recycling list at `path` holding its hidden row template.
inline json List(const std::string& name, json rowTemplate) {
    // The parameter is a copy, so switching it off leaves the caller's object as it was.
    rowTemplate["active"] = false;
    // A height of 1000 against rows of 100 leaves room for at least ten rows. A test that looks
    // for a card among the shown rows relies on its row being in view, so a lower list or taller
    // rows could hide it.
    return Obj(name, {Rect({{"sizeDelta", {800, 1000}}}), Comp("RecyclingListView", {{"itemHeight", 100}})},
               AsList(rowTemplate));
}

// A catalogue card with every part.
inline json Card(const std::string& parent, const std::string& name) {
    // Every reference starts from the card's own path, so two cards in one row each point at their
    // own children: Card0's button is at row + "/Card0/Add", Card1's at row + "/Card1/Add".
    const std::string p = parent + "/" + name;
    // Field and object names don't always match, as with _rootRecipeUnlocked and Orderable; the
    // path alone ties them together.
    json fields = {{"_pivot", Ref(p)},
                   {"_rootRecipeUnlocked", Ref(p + "/Orderable")},
                   {"_rootNoRecipeUnlocked", Ref(p + "/NoRecipe")},
                   {"_rootRecipeLocked", Ref(p + "/Locked")},
                   {"_textNoRecipe", Ref(p + "/NoRecipeText")},
                   {"_textUnlocked", Ref(p + "/UnlockText")},
                   {"_iconItem", Ref(p + "/Icon")},
                   {"_textTotalCount", Ref(p + "/TotalCount")},
                   {"_rootUnitCount", Ref(p + "/Units")},
                   {"_textUnitCount", Ref(p + "/Units/Text")},
                   {"_rootTextStorage", Ref(p + "/Storage")},
                   {"_textStorageTitle", Ref(p + "/Storage/Title")},
                   {"_textStorage", Ref(p + "/Storage/Text")},
                   {"_textInventoryItemName", Ref(p + "/Name")},
                   {"_textUnitPrice", Ref(p + "/UnitPrice")},
                   {"_textTotalPrice", Ref(p + "/BoxPrice")},
                   {"_btnAddToCart", Ref(p + "/Add")}};
    // The nesting has to follow the longer paths above: Text lies inside Units, and Title and Text
    // inside Storage. At the top level those references would find nothing.
    return Obj(name, {Rect(), Comp("QVPfUIOrderAppStoreInventoryItem", fields)},
               {Obj("Orderable", {Rect()}), Obj("NoRecipe", {Rect()}), Obj("Locked", {Rect()}),
                TextObj("NoRecipeText"), TextObj("UnlockText"), Obj("Icon", {Rect(), Comp("Image")}),
                TextObj("TotalCount"), Obj("Units", {Rect()}, TextObj("Text")),
                Obj("Storage", {Rect()}, {TextObj("Title"), TextObj("Text")}), TextObj("Name"),
                TextObj("UnitPrice"), TextObj("BoxPrice"), widgettest::SimpleButton(p, "Add")});
}

// A catalogue page with its list of two-card rows.
inline json Catalogue(const std::string& parent, const std::string& name, QVTabMenuItemType id) {
    const std::string p = parent + "/" + name;
    // The list hangs below MovePath of the page and not directly below the page, so the paths of
    // the row and its cards must include that step.
    const std::string row = MovePath(p) + "/List/Row";
    // The two entries in _itemList give each row its two slots, on which the row count (n + 1) / 2
    // in the tests depends. Another slot would need both a Ref here and a Card among the children.
    json rowTemplate = Obj("Row",
                           {Rect(), Comp("QVPfUIOrderAppStoreInventoryItemList",
                                         {{"_itemList",
                                           {Ref(row + "/Card0", "QVPfUIOrderAppStoreInventoryItem"),
                                            Ref(row + "/Card1", "QVPfUIOrderAppStoreInventoryItem")}}})},
                           {Card(row, "Card0"), Card(row, "Card1")});
    // The empty braces stand where StorePage passes its tabs, as a catalogue has none of its own.
    // _scrollViewPrefabItemName must equal the template's object name, "Row".
    return Page(parent, name, "QVPfUIOrderAppPageStoreInventoryItemBase", id, {},
                {{"_listViewInventory", Ref(MovePath(p) + "/List")}, {"_scrollViewPrefabItemName", "Row"}},
                List("List", rowTemplate));
}

// The cart with its list of rows.
inline json Cart(const std::string& parent) {
    // The cart is a plain object and not a page, so its list sits directly below it and no
    // MovePath is applied.
    const std::string p = parent + "/Cart";
    const std::string row = p + "/List/CartRow";
    json rowTemplate =
        Obj("CartRow",
            {Rect(), Comp("QVPfUIOrderAppInventoryCartItem", {{"_pivot", Ref(row)},
                                                              {"_textInventoryItemName", Ref(row + "/Name")},
                                                              {"_textUnitCount", Ref(row + "/Count")},
                                                              {"_textTotalPrice", Ref(row + "/Price")},
                                                              {"_btnMinus", Ref(row + "/Minus")},
                                                              {"_btnPlus", Ref(row + "/Plus")},
                                                              {"_btnDelete", Ref(row + "/Delete")}})},
            {TextObj("Name"), TextObj("Count"), TextObj("Price"), widgettest::SimpleButton(row, "Minus"),
             widgettest::SimpleButton(row, "Plus"), widgettest::SimpleButton(row, "Delete")});
    // "CartRow" here must equal the name given to the template above, and the same name ends the
    // path in `row`.
    json fields = {{"_pivot", Ref(p)},
                   {"_listCart", Ref(p + "/List")},
                   {"_scrollViewPrefabItemName", "CartRow"},
                   {"_textTotalUnitCount", Ref(p + "/Count")},
                   {"_textTotalPrice", Ref(p + "/Price")},
                   {"_btnBuy", Ref(p + "/Buy")},
                   {"_btnRemoveAll", Ref(p + "/RemoveAll")}};
    return Obj("Cart", {Rect(), Comp("QVPfUIOrderAppCart", fields)},
               {List("List", rowTemplate), TextObj("Count"), TextObj("Price"),
                widgettest::SimpleButton(p, "Buy"), widgettest::SimpleButton(p, "RemoveAll")});
}

// The Store page with the cart and the ingredient and equipment catalogues.
inline json StorePage() {
    // The cart and both catalogues are children of the page's MovePath, so all three are built
    // with it as their parent.
    const std::string move = MovePath("Store");
    // Each tab name must match the name of a Catalogue child, with "Procuct" spelled alike in both
    // places. The id given to each catalogue is the value openStore passes to SetActiveTabMenu,
    // and "Store" is the name it searches for.
    return Page("", "Store", "QVPfUIOrderAppPageStore", QVTabMenuItemType::Store,
                {{"Procuct", "QVPfUIOrderAppPageStoreInventoryItemBase"},
                 {"Furniture", "QVPfUIOrderAppPageStoreInventoryItemBase"}},
                {{"_cart", Ref(move + "/Cart")}},
                {Cart(move), Catalogue(move, "Procuct", QVTabMenuItemType::Store_Procuct),
                 Catalogue(move, "Furniture", QVTabMenuItemType::Store_Furniture)});
}

} // namespace orderapptest
