/*
 * Checks the rules for finding room on shelves and racks: which slot is free, what may go in, what
 * a search returns and what the label shows. ShelfTest uses shipped prefabs, while RackTest builds
 * a container with three small racks from JSON and links just the ones a test names. Pushes and
 * pops go to a single slot or rack, and the container is then asked what it finds across them. An
 * index of -1 means "choose for me" when passed to a push and "none" when returned.
 */
#include "tests/game/stockobjects/StockObjectTestSupport.h"

#include "engine/ui/Text.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"

namespace stocktest {
namespace {

class ShelfTest : public StockObjectTest {
protected:
    // The path is relative to Prefabs/Element. A test that goes on to use the box needs the prefab
    // to exist, because the pointer is handed back unchecked.
    game::QVPfContainerBox* box(const std::string& path) {
        auto* b = shipped<game::QVPfContainerBox>("Prefabs/Element/" + path);
        return b;
    }
    std::string label(game::QVPfBoxStorageBase* slot) {
        return slot->transform().find("Label/Text")->gameObject().getComponent<engine::Text>()->text();
    }
    bool labelShown(game::QVPfBoxStorageBase* slot) {
        return slot->transform().find("Label")->gameObject().activeSelf();
    }
};

TEST_F(ShelfTest, SlotsAreNumberedAndFilledFirstFreeFirst) {
    loadTables();
    auto* shelf = shipped<game::QVPfBoxStorageContainer>("Prefabs/Element/QVPfBoxStorageContainer");
    ASSERT_NE(shelf, nullptr);
    ASSERT_EQ(shelf->GetStorageCount(), 3);
    // An index just outside either end gives null, so callers can probe without checking the range
    // first.
    EXPECT_EQ(shelf->GetStorageOf(-1), nullptr);
    EXPECT_EQ(shelf->GetStorageOf(3), nullptr);
    EXPECT_EQ(shelf->GetStorageOf(2)->StorageIndex, 2);
    EXPECT_EQ(shelf->GetStorageOf(2)->StorageContainerRef.get(), shelf);
    game::QVPfBoxStorageBase* slot0 = shelf->GetStorageOf(0);
    EXPECT_FALSE(labelShown(slot0));

    auto* dough = box("QVPfContainerBoxPizzaDough");
    ASSERT_NE(dough, nullptr);
    // Picking the box up first puts it in the held state, so the later check proves that AddBox
    // ends the hold.
    dough->OnPickUp();
    ASSERT_TRUE(slot0->AddBox(dough, false));
    // An occupied slot refuses a second box, and the first one stays registered to it.
    EXPECT_FALSE(slot0->AddBox(box("QVPfContainerBoxPizzaDough"), false));
    EXPECT_EQ(dough->BoxStorageRef(), slot0);
    EXPECT_FALSE(dough->IsBoxHeld());
    EXPECT_TRUE(dough->Rigid()->isKinematic());
    EXPECT_TRUE(labelShown(slot0));
    // A box without items shows the word EMPTY in place of a count.
    EXPECT_EQ(label(slot0), "EMPTY");
    // No time is run after this push, yet slot 1 no longer counts as empty, so a slot is taken as
    // soon as AddBox returns.
    ASSERT_TRUE(shelf->GetStorageOf(1)->AddBox(box("QVPfContainerBoxCheese"), true));
    EXPECT_EQ(shelf->FindEmptyStorageIndex(), 2);
    ASSERT_TRUE(shelf->GetStorageOf(2)->AddBox(box("QVPfContainerBoxCheese"), false));
    EXPECT_EQ(shelf->FindEmptyStorageIndex(), -1);

    // Popping gives back the box and hides the label, but the box still points at its old slot.
    EXPECT_EQ(shelf->GetStorageOf(0)->PopupBox(nullptr), dough);
    EXPECT_FALSE(labelShown(slot0));
    EXPECT_EQ(dough->BoxStorageRef(), slot0); // the carrier clears it
}

TEST_F(ShelfTest, TheLabelCountsTheItemsAgainstTheCapacity) {
    loadTables();
    auto* shelf = shipped<game::QVPfBoxStorageContainer>("Prefabs/Element/QVPfBoxStorageContainer");
    auto* cheese = box("QVPfContainerBoxCheese");
    auto* space = cheese->ContainerBoxSpace();
    const int capacity = game::QVInteractableType::ContainableCountOf(space->SpaceType());
    // Seven items stay below the capacity, so the label can't be confused with that of a full box.
    // The expected text needs all seven, so the test holds only for a capacity of at least 7.
    for (int i = 0; i < 7 && i < capacity; ++i)
        ASSERT_TRUE(space->TryToPushInventoryItem(
            shipped<game::QVPfCookableObjectBase>("Prefabs/Element/QVPfIngredientCheese"), false));
    shelf->GetStorageOf(0)->AddBox(cheese, false);
    const std::string text = label(shelf->GetStorageOf(0));
    // The count is on the label's second line: with a capacity of 12 it would read 7/12. Without a
    // line break, find returns npos, the sum wraps to 0 and the whole text is compared.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "7/" + std::to_string(capacity));
}

class RackTest : public StockObjectTest {
protected:
    // All three racks exist as children, but only those listed in _storages belong to the
    // container. A null in that list makes a gap.
    game::QVPfStorageContainer* container(const std::string& racks) {
        return make<game::QVPfStorageContainer>(R"({"name": "C", "components": [{"type": "BoxCollider"},
            {"type": "Rigidbody"}, {"type": "QVPfStorageContainer", "fields": {"_interactableType": 30101,
            "_storages": )" + racks + R"(}}], "children": [)" +
                                                rack("R0") + "," + rack("R1") + "," + rack("R2") + "]}");
    }
    // The references begin with C/, so a rack works only below a root with that name. Its 2 by 2
    // space provides the four places, 0 to 3, that the overfilling test uses up first.
    static std::string rack(const std::string& name) {
        return R"({"name": ")" + name + R"(", "children": [{"name": "Pivot"}, {"name": "Root"}],
            "components": [{"type": "QVPfStorageSpace", "fields": {"_pivot": {"ref": "C/)" +
               name + R"(/Pivot"}, "_root": {"ref": "C/)" + name +
               R"(/Root"}, "_dimensionWidth": 2, "_dimensionDepth": 2}},
            {"type": "QVPfStorageBase", "fields": {"_interactableType": 30001, "_storageSpace": {"ref": "C/)" +
               name + R"("}, "_acceptableMenuKinds": [101], "_additionalAcceptableMenuTypes": [0, 2101]}}]})";
    }
    game::QVPfFoodWrapper* pizzaBox() {
        return shipped<game::QVPfFoodWrapper>("Prefabs/Element/QVPfPizzaWrapperCheese");
    }
};

TEST_F(RackTest, AcceptanceIsTheKindsAndTheExtraTypes) {
    auto* c = container(R"([{"ref": "C/R0"}])");
    game::QVPfStorageBase* r = c->GetStorageOf(0);
    // These menus are accepted through kind 101 and need no entry of their own among the extra
    // types.
    for (int menu = 1001; menu <= 1007; ++menu)
        EXPECT_TRUE(r->IsAcceptableMenu(static_cast<QVMenuType>(menu)));
    EXPECT_TRUE(r->IsAcceptableMenu(QVMenuType::SideFrenchFries));
    EXPECT_FALSE(r->IsAcceptableMenu(QVMenuType::SideCheeseSticks));
    // The extra types include a 0, but that must not make None acceptable.
    EXPECT_FALSE(r->IsAcceptableMenu(QVMenuType::None));
    EXPECT_TRUE(c->IsAcceptableMenu(QVMenuType::SideFrenchFries));
}

TEST_F(RackTest, AFullRackTakesPushesPastItsLastSlot) {
    auto* r = container(R"([{"ref": "C/R0"}])")->GetStorageOf(0);
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(r->TryToPushMenuItem(-1, pizzaBox(), false));
    auto* fifth = pizzaBox();
    EXPECT_TRUE(r->TryToPushMenuItem(-1, fifth, false));
    // With places 0 to 3 taken, an automatic push goes on at index 4 and then 5, although the rack
    // reports itself full and offers no empty index.
    EXPECT_EQ(r->FindIndexForObjectInStorage(fifth), 4);
    auto* sixth = pizzaBox();
    EXPECT_TRUE(r->TryToPushMenuItem(-1, sixth, false));
    EXPECT_EQ(r->FindIndexForObjectInStorage(sixth), 5);
    EXPECT_TRUE(r->IsStorageFull());
    EXPECT_EQ(r->GetEmptyPushIndex(), -1);
    // Naming a place that is taken is refused, unlike -1, and so is a null item. Neither attempt
    // changes the count of 6.
    EXPECT_FALSE(r->TryToPushMenuItem(0, pizzaBox(), false));
    EXPECT_FALSE(r->TryToPushMenuItem(-1, nullptr, false));
    EXPECT_EQ(r->CountMenuObjects(QVMenuType::PizzaCheese), 6);

    // The fifth leaves while the sixth stays: five are held and slot 5 is taken, so each next box goes to
    // the first free slot past the count rather than being refused.
    ASSERT_EQ(r->TryToPopupMenuItem(4, nullptr), fifth);
    // Places 0 to 3 and 5 are held, a count of 5. The search starts at 5, finds it taken and
    // settles on 6; the gap at 4 is not reused.
    auto* seventh = pizzaBox();
    EXPECT_TRUE(r->TryToPushMenuItem(-1, seventh, false));
    EXPECT_EQ(r->FindIndexForObjectInStorage(seventh), 6);
    // Now six are held and place 6 is taken, so the next box goes to 7. The total is 6 - 1 + 2 =
    // 7.
    auto* eighth = pizzaBox();
    EXPECT_TRUE(r->TryToPushMenuItem(-1, eighth, false));
    EXPECT_EQ(r->FindIndexForObjectInStorage(eighth), 7);
    EXPECT_EQ(r->CountMenuObjects(QVMenuType::PizzaCheese), 7);
}

TEST_F(RackTest, SearchesTakeTheLowerRackAndStopLinkingAtAGap) {
    auto* c = container(R"([{"ref": "C/R0"}, null, {"ref": "C/R2"}])");
    auto* r0 = c->GetStorageOf(0);
    auto* r2 = c->GetStorageOf(2);
    EXPECT_EQ(r0->StorageIndex, 0);
    // Linking stops at the null entry, so the rack behind it gets neither an index nor a reference
    // to its container. It can still be fetched by position.
    EXPECT_EQ(r2->StorageIndex, -1);
    EXPECT_EQ(r2->StorageContainerRef.get(), nullptr);
    auto* upper = pizzaBox();
    auto* lower = pizzaBox();
    // The upper rack is filled first, so the order of pushing can't explain why the search picks
    // the lower one.
    r2->TryToPushMenuItem(-1, upper, false);
    r0->TryToPushMenuItem(-1, lower, false);
    game::QVPfCookableObjectBase* found = nullptr;
    // Starting from 7 shows that the search writes the index itself.
    int index = 7;
    EXPECT_EQ(c->FindStorageToPopupMenu(QVMenuType::PizzaCheese, found, index), r0);
    EXPECT_EQ(found, lower);
    EXPECT_EQ(index, 0);
    game::QVPfStorageBase* holder = nullptr;
    // Searching by object does reach the rack behind the gap, even though it was never linked.
    EXPECT_TRUE(c->FindStorageOfObject(upper, holder, index));
    EXPECT_EQ(holder, r2);
    // A failed search clears both outputs, so nothing from the earlier hit remains.
    EXPECT_EQ(c->FindStorageToPopupMenu(QVMenuType::PizzaPepperoni, found, index), nullptr);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(c->FindStorageToFill(), r0);

    // With no racks set, the queries answer 0, null and false instead of failing.
    auto* empty = make<game::QVPfStorageContainer>(
        R"({"name": "E", "components": [{"type": "QVPfStorageContainer"}]})");
    EXPECT_EQ(empty->GetStorageCount(), 0);
    EXPECT_EQ(empty->GetLastStorage(), nullptr);
    EXPECT_FALSE(empty->HasSpaceToFill());
}

TEST_F(RackTest, ARackWithoutItsSpaceIsInert) {
    auto* r = make<game::QVPfStorageBase>(R"({"name": "R", "components": [{"type": "Rigidbody"},
        {"type": "QVPfStorageBase", "fields": {"_interactableType": 30001}}]})");
    // Without a storage space the rack counts as full, so a search for room passes it by. Pushes
    // are refused and the list of retained menus is null, not empty.
    EXPECT_TRUE(r->IsStorageFull());
    EXPECT_FALSE(r->TryToPushMenuItem(-1, pizzaBox(), false));
    EXPECT_EQ(r->GetAllRetainedMenus(), nullptr);
    EXPECT_EQ(r->GetEmptyPushIndex(), -1);
}

} // namespace
} // namespace stocktest
