/*
 * Builds JSON trees for staff pages in the order app tests. StaffPage wraps a list whose item
 * template is a StaffCard, and the card includes a Dots row for its level. Components find their
 * parts through full paths, so each builder receives its parent's path and extends it with its own
 * name. A path that differs from the nesting of the objects would leave the field pointing at
 * nothing.
 */
#pragma once

#include "tests/game/orderapp/StoreFixtures.h"

#include <string>
#include <vector>

namespace orderapptest {

// A level-dot row with its hidden template dot.
inline json Dots(const std::string& parent, const std::string& name) {
    // The template dot lies under the same object that is given as _rootImage, so the path to the
    // dot runs through Dots. Changing either name means changing both references.
    const std::string p = parent + "/" + name;
    return Obj(name,
               {Rect(), Comp("QVPfUIDotImageLevelProgress", {{"_prefabImage", Ref(p + "/Dots/Dot", "Image")},
                                                             {"_rootImage", Ref(p + "/Dots")}})},
               {Obj("Dots", {Rect()}, {Obj("Dot", {Rect(), Comp("Image")})})});
}

// A staff card with every part; each text is a child named after its field.
inline json StaffCard(const std::string& parent, const std::string& name, int staffType = 101) {
    // The field names serve three purposes: the component field, the child object's name and the
    // last part of the path between them. Adding a text takes one entry here. The spellings must
    // stay as they are, since they have to match the component's own fields.
    const std::string p = parent + "/" + name;
    const std::vector<std::string> texts{"_textStaffRole",
                                         "_textStaffName",
                                         "_textStaffDescription",
                                         "_textUnlockCondition",
                                         "_textPermanantHiringCost",
                                         "_textTemopraryHiringCost",
                                         "_textPartTimeWorking",
                                         "_textFullTimeWorking",
                                         "_textStaffLevel",
                                         "_textCurrentSpeed",
                                         "_textAdditionalSpeedOnUpgrade",
                                         "_textUpgradeCost",
                                         "_textWorkPlace"};
    // The hire buttons are nested by state: the permanent and free ones lie directly under
    // NotPurchased, while the video and energy ones share the Paid object, so hiding that one
    // object hides both offers together.
    json fields = {{"_pivot", Ref(p)},
                   {"_staffType", staffType},
                   {"_iconStaff", Ref(p + "/Icon")},
                   {"_rootLocked", Ref(p + "/Locked")},
                   {"_rootNotPurchased", Ref(p + "/NotPurchased")},
                   {"_rootPurchased", Ref(p + "/Purchased")},
                   {"_rootWorkPlace", Ref(p + "/WorkPlace")},
                   {"_rootButtonHireTemporiry", Ref(p + "/NotPurchased/Paid")},
                   {"_btnHirePermanantly", Ref(p + "/NotPurchased/Permanent")},
                   {"_btnHireTemporarilyByAD", Ref(p + "/NotPurchased/Paid/Video")},
                   {"_btnHireTemporarilyByEnergy", Ref(p + "/NotPurchased/Paid/Energy")},
                   {"_btnHireForFree", Ref(p + "/NotPurchased/Free")},
                   {"_levelProgress", Ref(p + "/Purchased/Level")},
                   {"_btnUpgrade", Ref(p + "/Purchased/Upgrade")},
                   {"_btnChangeWorkPlace", Ref(p + "/WorkPlace/Change")},
                   {"_btnForLocked", Ref(p + "/Locked/Why")},
                   {"_parentArrowTutorial", Ref(p + "/Hand")}};
    json children = {
        Obj("Icon", {Rect(), Comp("Image")}),
        Obj("Locked", {Rect()}, {widgettest::SimpleButton(p + "/Locked", "Why")}),
        Obj("NotPurchased", {Rect()},
            {widgettest::SimpleButton(p + "/NotPurchased", "Permanent"),
             widgettest::SimpleButton(p + "/NotPurchased", "Free"),
             Obj("Paid", {Rect()},
                 {widgettest::SimpleButton(p + "/NotPurchased/Paid", "Video"),
                  widgettest::SimpleButton(p + "/NotPurchased/Paid", "Energy")})}),
        Obj("Purchased", {Rect()},
            {Dots(p + "/Purchased", "Level"), widgettest::SimpleButton(p + "/Purchased", "Upgrade")}),
        Obj("WorkPlace", {Rect()}, {widgettest::SimpleButton(p + "/WorkPlace", "Change")}),
        Obj("Hand", {Rect()})};
    // Runs after both collections exist, adding the reference and the object in the same step so
    // that neither can be present without the other. The texts hang directly on the card, outside
    // the locked and purchased roots.
    for (const std::string& text : texts) {
        fields[text] = Ref(p + "/" + text);
        children.push_back(TextObj(text));
    }
    return Obj(name, {Rect(), Comp("QVPfUIOrderAppPageStaffItem", fields)}, children);
}

// A staff page of one role.
inline json StaffPage(const std::string& name, QVTabMenuItemType tab) {
    const std::string move = MovePath(name);
    // The template's name, Card, must equal _scrollViewPrefabItemName, and its parent path must be
    // the list's own path, because the references inside the card are built from it.
    return Page("", name, "QVPfUIOrderAppPageStaffBase", tab, {},
                {{"_listView", Ref(move + "/List")}, {"_scrollViewPrefabItemName", "Card"}},
                List("List", StaffCard(move + "/List", "Card")));
}

} // namespace orderapptest
