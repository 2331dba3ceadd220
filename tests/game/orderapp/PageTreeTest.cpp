/*
 * Builds a small order app from a document and checks how its page tree selects tabs, passes
 * events upwards, floats earning texts, closes and copes with faulty page lists. Most sub-pages
 * are plain base pages, so the results come from the app and its container pages. Tests raise an
 * event by calling a sub-page's __OnEventCityChanged, which hands it to the containing page and on
 * towards the app. The recorder sits at the opener's end, so it sees just what the containers let
 * through.
 */
#include "tests/game/orderapp/OrderAppFixtures.h"

#include "game/effect/ui/QVPfUIEffectMoneyEarningText.h"
#include "game/ui/orderapp/QVPfUIOrderAppContainerPages.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"

namespace {

using namespace orderapptest;
using game::QVPfUIOrderAppPageBase;

// The base type adds no content of its own, which makes it enough for sub-pages that merely need
// an id and a shown state.
const char* kBase = "QVPfUIOrderAppPageBase";

// The root with both bars and the exit button over Store (one catalogue), Manage (two pages) and Bank.
json AppDocument(json storePages = json::array({json::array({"Procuct", kBase})})) {
    const std::string move = MovePath("App");
    // The argument changes which sub-pages Store refers to, not which exist: Procuct, Furniture
    // and Zero are built below in every document.
    std::vector<std::pair<std::string, std::string>> store;
    for (const auto& entry : storePages)
        store.emplace_back(entry[0], entry[1]);
    json children = json::array({
        Bar(move, "Money"),
        Bar(move, "Energy"),
        widgettest::SimpleButton(move, "Exit"),
        Page(move, "Store", "QVPfUIOrderAppPageStore", QVTabMenuItemType::Store, store, json::object(),
             json::array(
                 {Page(MovePath(move + "/Store"), "Procuct", kBase, QVTabMenuItemType::Store_Procuct),
                  Page(MovePath(move + "/Store"), "Furniture", kBase, QVTabMenuItemType::Store_Furniture),
                  Page(MovePath(move + "/Store"), "Zero", kBase, QVTabMenuItemType::None)})),
        Page(move, "Manage", "QVPfUIOrderAppPageManage", QVTabMenuItemType::Manage,
             {{"License", kBase}, {"Price", kBase}}, json::object(),
             json::array(
                 {Page(MovePath(move + "/Manage"), "License", kBase, QVTabMenuItemType::Manage_License),
                  Page(MovePath(move + "/Manage"), "Price", kBase, QVTabMenuItemType::Manage_MenuPrice)})),
        Page(move, "Bank", "QVPfUIOrderAppPageBank", QVTabMenuItemType::Bank, {{"BankBank", kBase}},
             json::object(), Page(MovePath(move + "/Bank"), "BankBank", kBase, QVTabMenuItemType::Bank_Bank)),
    });
    // These references are merged into the app component's own fields, so their paths must match
    // the bars and the button built above.
    json extra = {{"_uiMoney", Ref(move + "/Money")},
                  {"_uiEnergy", Ref(move + "/Energy")},
                  {"_btnExit", Ref(move + "/Exit")}};
    return Page("", "App", "QVPfUIOrderApp", QVTabMenuItemType::OrderAppMain,
                {{"Store", "QVPfUIOrderAppPageStore"},
                 {"Manage", "QVPfUIOrderAppPageManage"},
                 {"Bank", "QVPfUIOrderAppPageBank"}},
                extra, children);
}

class PageTreeTest : public OrderAppTest {
protected:
    // The recorder is attached before the tab is chosen, so the show events of the first pages are
    // caught. The tab is chosen before ShowDialog, so the dialog comes up on those pages.
    game::QVPfUIOrderApp* open(QVTabMenuItemType main, QVTabMenuItemType sub) {
        load(AppDocument());
        auto* app = find<game::QVPfUIOrderApp>("App");
        record(*app);
        app->SetActiveTabMenu(main, sub);
        // The callback given to ShowDialog runs when the app is left, and `exits` counts those
        // runs.
        app->ShowDialog([this](game::IQVPfUIOrderApp*) { ++exits; });
        engine().runFrames(2);
        return app;
    }
    QVPfUIOrderAppPageBase* page(const std::string& path) { return find<QVPfUIOrderAppPageBase>(path); }
    // Collects the floating texts present in the whole engine, so callers compare the count before
    // and after an event.
    std::vector<game::QVPfUIEffectMoneyEarningText*> texts() {
        return engine().findObjectsOfType<game::QVPfUIEffectMoneyEarningText>();
    }

    int exits = 0;
};

TEST_F(PageTreeTest, PagesStartHiddenAndTheLaunchShowsTheChosenPages) {
    game::QVPfUIOrderApp* app = open(QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_MenuPrice);
    EXPECT_TRUE(app->IsShowing());
    EXPECT_EQ(app->CurrentTabPage(), page("App/Show/Move/Manage"));
    EXPECT_EQ(page("App/Show/Move/Manage")->CurrentTabPage(), page("App/Show/Move/Manage/Show/Move/Price"));
    EXPECT_FALSE(page("App/Show/Move/Store")->IsPageShown());
    EXPECT_FALSE(page("App/Show/Move/Manage/Show/Move/License")->IsPageShown());
    // A first use without a sub-tab shows the first child at once, even on a hidden main page.
    ASSERT_NE(page("App/Show/Move/Bank")->CurrentTabPage(), nullptr);
    EXPECT_EQ(page("App/Show/Move/Bank")->CurrentTabPage()->TabPageType(), QVTabMenuItemType::Bank_Bank);

    // The order is part of the check: main page, then its sub-page, then Bank's child. A Store
    // sub-page could not appear here, since Store keeps its sub-pages' events.
    std::vector<QVTabMenuItemType> shown;
    for (const auto& e : events)
        if (e.type == Event::OrderApp_OnShowPage) shown.push_back(e.page);
    // The hidden Bank page's first child reports itself too; the gameplay task, which asks the app whether
    // a page is on the screen, does not record it as seen.
    EXPECT_EQ(shown,
              (std::vector<QVTabMenuItemType>{QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_MenuPrice,
                                              QVTabMenuItemType::Bank_Bank}));
}

TEST_F(PageTreeTest, TheStorePageKeepsItsSubPagesEventsButRaisesItsOwn) {
    // With None as the sub-tab, Store falls back to the first page in its list, which is Procuct.
    game::QVPfUIOrderApp* app = open(QVTabMenuItemType::Store, QVTabMenuItemType::None);
    ASSERT_EQ(app->CurrentTabPage(), page("App/Show/Move/Store"));
    QVPfUIOrderAppPageBase* catalogue = page("App/Show/Move/Store/Show/Move/Procuct");
    EXPECT_TRUE(catalogue->IsPageShown());
    catalogue->__OnEventCityChanged(catalogue, Event::Store_InventoryOrdered, std::any(), {}, {});
    for (const auto& e : events)
        EXPECT_NE(e.page, QVTabMenuItemType::Store_Procuct);
    // The events from opening are still in the list, so the single one counted is Store's own. A
    // second would mean the sub-page's event had been passed on under Store's id.
    int storeShown = 0;
    for (const auto& e : events)
        storeShown += e.page == QVTabMenuItemType::Store ? 1 : 0;
    EXPECT_EQ(storeShown, 1);
}

TEST_F(PageTreeTest, ContainersPassEventsOnWithTheRaisingPageAndTheMoveEventSwitchesTab) {
    game::QVPfUIOrderApp* app = open(QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_License);
    events.clear();
    QVPfUIOrderAppPageBase* license = page("App/Show/Move/Manage/Show/Move/License");
    // The target tab travels as the first parameter. The event climbs from License through Manage
    // to the app, which switches to Bank.
    license->__OnEventCityChanged(license, Event::OrderApp_MoveMainTab, QVTabMenuItemType::Bank, {}, {});
    ASSERT_FALSE(events.empty());
    // Manage passes the event on without putting its own id in place of License. The first entry
    // is checked because the tab switch may add more events after it.
    EXPECT_EQ(events.front().page, QVTabMenuItemType::Manage_License);
    EXPECT_EQ(events.front().type, Event::OrderApp_MoveMainTab) << "the opener hears it first";
    EXPECT_EQ(app->CurrentTabPage(), page("App/Show/Move/Bank"));
}

TEST_F(PageTreeTest, MoneyAndEnergyEventsFloatSignedTextsOverTheirBars) {
    open(QVTabMenuItemType::Bank, QVTabMenuItemType::None);
    QVPfUIOrderAppPageBase* bank = page("App/Show/Move/Bank/Show/Move/BankBank");
    // The value's type belongs to the case: money travels as a float and energy as an int.
    struct Case {
        Event type;
        std::any value;
        const char* text; // empty: no text
        bool gain;
    };
    // The sign stands before the dollar mark and unneeded decimals are dropped, so -4.5 reads
    // "-$4.5". The 0.004 case is above zero and still gives no text.
    const Case cases[] = {
        {Event::OrderApp_MoneyEarning, 20.0f, "+$20", true},
        {Event::OrderApp_MoneyEarning, -4.5f, "-$4.5", false},
        {Event::OrderApp_MoneyEarning, 0.004f, "", true},
        {Event::OrderApp_EnergyEarning, 10, "+10", true},
        {Event::OrderApp_EnergyEarning, -4, "-4", false},
        {Event::OrderApp_EnergyEarning, 0, "", true},
    };
    for (const Case& c : cases) {
        const auto before = texts().size();
        bank->__OnEventCityChanged(bank, c.type, c.value, {}, {});
        const auto now = texts();
        if (std::string(c.text).empty()) {
            EXPECT_EQ(now.size(), before) << "no text for a change that rounds to nothing";
            continue;
        }
        // Stopping here on a wrong count also guarantees that the list read on the next line is
        // not empty.
        ASSERT_EQ(now.size(), before + 1) << c.text;
        game::QVPfUIEffectMoneyEarningText* text = now.back();
        const auto* label = text->gameObject().getComponentInChildren<engine::Text>(true);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), c.text);
        // A strong green component marks a gain; a loss must have a green value of 0.5 or less.
        EXPECT_EQ(label->color.y > 0.5f, c.gain) << c.text;
        // The text is removed before the next case, which takes a fresh count of its own.
        text->DestroySelf(0.0f, 0.0f);
    }
}

TEST_F(PageTreeTest, ExitSlidesOutReturnsTheAppAndASecondPressOnlyRaisesClosingAgain) {
    game::QVPfUIOrderApp* app = open(QVTabMenuItemType::Store, QVTabMenuItemType::None);
    int closings = 0;
    // Closing is raised on both presses while the opener's callback runs on the first alone, so
    // the two counters end at 2 and 1.
    app->SetOnEventAppClosing([&] { ++closings; });
    app->ButtonExit()->ButtonNormal()->click();
    EXPECT_EQ(exits, 1) << "the opener forgets the app as the slide starts";
    EXPECT_FALSE(app->IsShowing());
    app->ButtonExit()->ButtonNormal()->click();
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(exits, 1);
    // The object stays active during the slide, so enough frames must pass to outlast it before
    // the check.
    engine().runFrames(30);
    EXPECT_FALSE(app->gameObject().activeSelf()) << "parked in the pool after the 0.4 s slide";
}

TEST_F(PageTreeTest, AFaultyPageListStopsCachingAndSetUpRunsAgain) {
    struct Case {
        const char* name;
        json pages;
    };
    // Both lists begin with a valid Procuct and go wrong at the second entry, so there is one good
    // page ahead of the fault.
    const Case cases[] = {
        {"repeated id", json::array({json::array({"Procuct", kBase}), json::array({"Procuct", kBase})})},
        {"None id", json::array({json::array({"Procuct", kBase}), json::array({"Zero", kBase})})},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = load(AppDocument(c.pages));
        ASSERT_NE(root, nullptr);
        auto* app = root->getComponent<game::QVPfUIOrderApp>();
        // Naming the base class calls its one-argument version directly, without virtual dispatch,
        // and returns the main page to inspect.
        QVPfUIOrderAppPageBase* store =
            app->QVPfUIOrderAppPageBase::SetActiveTabMenu(QVTabMenuItemType::Store);
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->IsAwakeVerified()) << c.name;
        QVPfUIOrderAppPageBase* first = store->SetActiveTabMenu(QVTabMenuItemType::Store_Procuct);
        ASSERT_NE(first, nullptr) << c.name << ": the pages before the fault still work";
        EXPECT_EQ(first->TabPageType(), QVTabMenuItemType::Store_Procuct);
        // Furniture exists as an object under Store but is in neither list, so the lookup must
        // give null and not find it by its place in the tree.
        EXPECT_EQ(store->SetActiveTabMenu(QVTabMenuItemType::Store_Furniture), nullptr) << c.name;
        // The root goes at once, because the next case loads another document with the same object
        // names.
        engine().destroyImmediate(root);
    }
}

} // namespace
