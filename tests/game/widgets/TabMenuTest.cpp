/*
 * Tests a tab bar that divides its width among its tabs, makes the active one larger and reports
 * clicks. The fixture generates a bar from a list of tab types; the position in that list becomes
 * the index used for selecting, looking up and finding tabs by path. The tests then select, lock
 * or click tabs and read their rectangles and the reported indices. Each of them runs a frame
 * between loading the bar and using it.
 */
#include "game/ui/tabmenu/QVPfUITabMenuControl.h"
#include "game/ui/tabmenu/QVPfUITabMenuItem.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <string>
#include <vector>

using game::QVPfUITabMenuControl;
using game::QVPfUITabMenuItem;
using Type = game::QVTabMenuItemType;
using namespace widgettest;

namespace {

class TabMenuTest : public testsupport::EngineTest {
protected:
    // A horizontal bar 1000 x 100 whose tabs carry the given types.
    QVPfUITabMenuControl* Build(const std::vector<Type>& types) {
        json tabs = json::array();
        // Filled in step with tabs: tabs becomes the child objects, pairs the list in which the
        // control links a type to its item.
        json pairs = json::array();
        for (std::size_t i = 0; i < types.size(); ++i) {
            const std::string name = "Tab" + std::to_string(i);
            // References are written as paths from the root, so each part of a tab is named
            // through this prefix.
            const std::string p = "Bar/" + name;
            // The 10 x 10 size differs from whatever the layout would assign, so a tab that still
            // has it was not laid out.
            tabs.push_back(Obj(name,
                               {Rect({{"sizeDelta", {10, 10}}}),
                                Comp("QVPfUITabMenuItem", {{"_tabMenuItemType", static_cast<int>(types[i])},
                                                           {"_pivot", Ref(p)},
                                                           {"_button", Ref(p + "/Button")},
                                                           {"_parentNotActivated", Ref(p + "/Off")},
                                                           {"_parentActivated", Ref(p + "/On")},
                                                           {"_parentLocked", Ref(p + "/Locked")},
                                                           {"_imageIcon", Ref(p + "/Icon")},
                                                           {"_textItemName", Ref(p + "/Name")}})},
                               {SimpleButton(p, "Button"), Obj("Off", {Rect()}), Obj("On", {Rect()}),
                                Obj("Locked", {Rect()}), Obj("Icon", {Rect(), Comp("Image")}),
                                Obj("Name", {Rect(), Comp("Text")})}));
            // The type is given here and on the item itself, and the two have to agree.
            pairs.push_back({{"TabMenuItemType", static_cast<int>(types[i])}, {"MenuItem", Ref(p)}});
        }
        Load(engine(),
             Obj("Bar",
                 {Rect({{"sizeDelta", {1000, 100}}}), Comp("QVPfUITabMenuControl", {{"_menuItems", pairs}})},
                 tabs));
        return Find<QVPfUITabMenuControl>(engine(), "Bar");
    }

    // Looks the tab up on each call, so it stays right after a test has rebuilt the engine.
    engine::RectTransform* TabRect(int i) {
        return Find<engine::RectTransform>(engine(), "Bar/Tab" + std::to_string(i));
    }
};

// The order matters: the tests expect Staff at index 2 and Bank at index 4.
const std::vector<Type> kFive = {Type::Store, Type::Manage, Type::Staff, Type::Service, Type::Bank};

} // namespace

TEST_F(TabMenuTest, FiveTabsShareTheBarAndTheActiveOneIsLargerAndRaised) {
    QVPfUITabMenuControl* bar = Build(kFive);
    engine().runFrame();
    bar->SetActiveMenuItem(1, false);
    // Four tabs count 1 and the active one 1.2, together 5.2. That makes 192.3 for a normal tab
    // and 230.8 for the active one.
    const float w = 1000.0f / 5.2f;
    // Tab 2 starts after the wide tab 1, at 192.3 + 230.8 = 423.1, and the last one ends at 807.7
    // + 192.3 = 1000. The raise of 38.5 checked below equals the extra width, 0.2 * 192.3.
    const float xs[] = {0.0f, 192.3f, 423.1f, 615.4f, 807.7f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(TabRect(i)->anchoredPosition().x, xs[i], 0.1f) << i;
        EXPECT_NEAR(TabRect(i)->sizeDelta().x, i == 1 ? w * 1.2f : w, 0.1f) << i;
        EXPECT_NEAR(TabRect(i)->anchoredPosition().y, i == 1 ? 38.5f : 0.0f, 0.1f) << i;
        EXPECT_EQ(TabRect(i)->sizeDelta().y, 100.0f);
    }
    EXPECT_EQ(bar->TabMenuItemToIndex(Type::Staff), 2);
    // A type that is not in the bar yields null and a zero position, so a zero position alone does
    // not prove that the tab exists.
    EXPECT_EQ(bar->GetTabMenuItem(Type::Manage_License), nullptr);
    EXPECT_EQ(bar->GetTabMenuItemPosition(Type::Manage_License), glm::vec3(0.0f));
}

TEST_F(TabMenuTest, AChangeAnimatesOverTheTransitionTime) {
    QVPfUITabMenuControl* bar = Build(kFive);
    engine().runFrame();
    bar->SetActiveMenuItem(Type::Bank, true);
    engine().runFrame();
    // After one frame the width must still be short of its final 230.8; the 12 frames that follow
    // bring the total to 13, about 0.22 s, by which time the change is complete.
    EXPECT_LT(TabRect(4)->sizeDelta().x, 1000.0f / 5.2f * 1.2f);
    engine().runFrames(12);
    EXPECT_NEAR(TabRect(4)->sizeDelta().x, 1000.0f / 5.2f * 1.2f, 0.01f);
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), 4);
}

TEST_F(TabMenuTest, ListsThatCanNeverCompleteTheirSetUpLayNothingOut) {
    struct Case {
        const char* name;
        std::vector<Type> types;
    };
    // A single bad entry spoils the whole list: the first two tabs of the None and repeated cases
    // are valid, but tab 0 is not laid out either. One tab alone is also refused.
    const Case cases[] = {
        {"a None type", {Type::Store, Type::Manage, Type::None}},
        {"a repeated type", {Type::Store, Type::Manage, Type::Store}},
        {"a single tab", {Type::Store}},
    };
    for (const Case& c : cases) {
        TearDown(); // one fresh engine per case
        SetUp();
        QVPfUITabMenuControl* bar = Build(c.types);
        engine().runFrame();
        // Both calls must return without touching a rectangle, as the set-up has not been
        // completed.
        bar->SetActiveMenuItem(0, false);
        bar->RefreshLayout(false);
        EXPECT_EQ(TabRect(0)->sizeDelta(), glm::vec2(10.0f)) << c.name << ": the editor size stays";
    }
}

TEST_F(TabMenuTest, AClickOnTheActiveTabStillRaisesTheCallbackWhileALockedTabDoesNot) {
    QVPfUITabMenuControl* bar = Build(kFive);
    engine().runFrame();
    std::vector<int> clicked;
    bar->OnTabMenuClicked = [&](QVPfUITabMenuItem* item) { clicked.push_back(item->ItemIndex); };
    // Clicks the inner button of the tab, so the whole way from button to item to control is
    // exercised.
    auto click = [&](int i) {
        Find<game::QVPfUISimpleButton>(engine(), "Bar/Tab" + std::to_string(i) + "/Button")
            ->ButtonNormal()
            ->click();
    };
    click(2);
    // Tab 2 is already active, yet the click is reported a second time.
    click(2);
    bar->LockTabMenuItem(Type::Bank, true);
    // The locked tab neither adds its index to the list nor becomes active, so the active index
    // stays 2.
    click(4);
    EXPECT_EQ(clicked, (std::vector<int>{2, 2}));
    EXPECT_EQ(bar->GetActiveMenuItemIndex(), 2);
    EXPECT_TRUE(bar->GetTabMenuItem(4)->IsLocked());
}
