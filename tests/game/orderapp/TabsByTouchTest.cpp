#include "tests/game/orderapp/TouchSupport.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/effect/ui/QVPfUIEffectChatDialog.h"
#include "game/managers/Managers.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/tabmenu/QVPfUIMyGameTabMenuHandler.h"
#include "game/ui/tabmenu/QVPfUITabMenuItem.h"
#include "tests/support/PlaySceneFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace orderapptest;
using game::QVPfUIOrderAppPageBase;
using game::QVTabMenuItemType;

// The shipped app opened in the play scene after the real start-up, worked through its tab bars by taps.
class TabsByTouchTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        tapThroughFirstRunScreens();
        city = game::Managers::Instance()->Archive()->CurrentCityData();
        ASSERT_NE(city, nullptr);
    }

    game::QVPfUIOrderApp* open() {
        task->LaunchOrderApp(QVTabMenuItemType::Store, QVTabMenuItemType::None, nullptr);
        run->runFor(0.6);
        return dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp());
    }

    // Taps the tab of that id on the page's tab bar, at the tab's centre, and lets the slide end.
    void tapTab(const QVPfUIOrderAppPageBase& page, QVTabMenuItemType id) {
        ASSERT_NE(page.TabMainMenu(), nullptr) << "page " << static_cast<int>(page.TabPageType());
        game::QVPfUITabMenuItem* item = page.TabMainMenu()->GetTabMenuItemOf(id);
        ASSERT_NE(item, nullptr) << "tab " << static_cast<int>(id);
        ASSERT_NE(item->Button(), nullptr);
        const engine::GameObject& face = FaceOf(*item->Button());
        std::string why;
        ASSERT_TRUE(TakesTapAtCentre(*run, face, &why)) << "tab " << static_cast<int>(id) << ": " << why;
        TapCentre(*run, face);
        run->runFor(0.5);
    }

    // Drags the list up from a point between its first two rows and from the first button of its first
    // row that takes a tap; each drag scrolls it from the top by the finger's travel (as far as it goes).
    void dragEachWay(engine::RecyclingListView& list) {
        const engine::Canvas* canvas = list.getComponentInParent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        const float dragged = 200.0f;
        const float expected =
            std::min(list.maxScrollPosition(), dragged / canvas->rootCanvas()->scaleFactor());
        const ScreenBox top = BoxOf(list.shownItemByIndex(0)->gameObject());
        const ScreenBox next = BoxOf(list.shownItemByIndex(1)->gameObject());
        const glm::vec2 betweenRows(top.centre().x, (top.low.y + next.high.y) * 0.5f);
        engine::Button* button = nullptr;
        const engine::GameObject& firstRow = list.shownItemByIndex(0)->gameObject();
        for (engine::Button* candidate : firstRow.getComponentsInChildren<engine::Button>()) {
            if (TakesTapAtCentre(*run, candidate->gameObject())) {
                button = candidate;
                break;
            }
        }
        int clicks = 0;
        if (button) button->onClick.addListener([&clicks] { ++clicks; });
        std::vector<std::pair<const char*, glm::vec2>> starts{{"between rows", betweenRows}};
        if (button) starts.emplace_back("on a button", BoxOf(button->gameObject()).centre());
        for (const auto& [from, point] : starts) {
            SCOPED_TRACE(from);
            list.setScrollPosition(0.0f);
            std::string why;
            ASSERT_TRUE(HitLandsIn(*run, point, list.gameObject(), &why)) << why;
            DragFrom(*run, point, glm::vec2(0.0f, dragged));
            EXPECT_NEAR(list.scrollPosition(), expected, 1.0f);
        }
        EXPECT_EQ(clicks, 0) << "a drag is not a tap";
        list.setScrollPosition(0.0f);
    }

    void completeTasksBefore(int index) {
        while (city->Task().GetCurrentWorkingTaskIndex() < index)
            city->Task().SetCurrentTaskComplete(true);
    }

    game::ArchiveCityDataWrapper* city = nullptr;
};

const std::vector<std::pair<QVTabMenuItemType, std::vector<QVTabMenuItemType>>>& pageTree() {
    static const std::vector<std::pair<QVTabMenuItemType, std::vector<QVTabMenuItemType>>> tree{
        {QVTabMenuItemType::Store,
         {QVTabMenuItemType::Store_Procuct, QVTabMenuItemType::Store_Furniture,
          QVTabMenuItemType::Store_Decorator}},
        {QVTabMenuItemType::Manage,
         {QVTabMenuItemType::Manage_License, QVTabMenuItemType::Manage_MenuPrice,
          QVTabMenuItemType::Manage_ServiceGrowth, QVTabMenuItemType::Manage_AreaGrowth}},
        {QVTabMenuItemType::Staff,
         {QVTabMenuItemType::Staff_Cashier, QVTabMenuItemType::Staff_Chef,
          QVTabMenuItemType::Staff_StockClerk, QVTabMenuItemType::Staff_Busser}},
        {QVTabMenuItemType::Service, {QVTabMenuItemType::Service_Service}},
        {QVTabMenuItemType::Bank, {QVTabMenuItemType::Bank_Bank}},
    };
    return tree;
}

// Every page of the tree is reached by tapping its tab: the main tabs on the root, the sub-tabs on each
// main page; the tapped tab becomes the active one and its page the one on the screen.
TEST_F(TabsByTouchTest, EveryPageOfTheTreeIsReachedByTappingItsTab) {
    game::QVPfUIOrderApp* app = open();
    ASSERT_NE(app, nullptr);
    std::set<QVTabMenuItemType> reached{app->TabPageType()};
    // From the last main tab back to the first, so each tap changes the page.
    for (auto main = pageTree().rbegin(); main != pageTree().rend(); ++main) {
        ASSERT_NO_FATAL_FAILURE(tapTab(*app, main->first));
        QVPfUIOrderAppPageBase* page = app->CurrentTabPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->TabPageType(), main->first);
        EXPECT_TRUE(page->IsPageVisible());
        EXPECT_EQ(app->TabMainMenu()->GetActiveTabMenuItemIndex(),
                  static_cast<int>(std::distance(main, pageTree().rend()) - 1));
        reached.insert(page->TabPageType());
        for (auto sub = main->second.rbegin(); sub != main->second.rend(); ++sub) {
            ASSERT_NO_FATAL_FAILURE(tapTab(*page, *sub));
            ASSERT_NE(page->CurrentTabPage(), nullptr);
            EXPECT_EQ(page->CurrentTabPage()->TabPageType(), *sub);
            EXPECT_TRUE(page->CurrentTabPage()->IsPageVisible());
            reached.insert(page->CurrentTabPage()->TabPageType());
        }
    }
    EXPECT_EQ(reached.size(), 19u);
}

// The set-price quest task is done in play: Manage and its price sub-page opened by taps, then the app
// closed by its exit button.
TEST_F(TabsByTouchTest, TheSetPriceTaskIsCompletedByOpeningThePricePageAndClosingTheApp) {
    const game::QVStaticDataTaskInfo& tasks = *game::QVStaticData::Instance()->TaskInfo;
    const int priceTask = tasks.FindFirstTask(game::QVTaskType::QVTask::Task_SetPriceOfMenuInApp);
    ASSERT_GT(priceTask, 0);
    completeTasksBefore(priceTask);
    ASSERT_EQ(city->Task().GetCurrentWorkingTaskIndex(), priceTask);

    game::QVPfUIOrderApp* app = open();
    ASSERT_NE(app, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTab(*app, QVTabMenuItemType::Manage));
    QVPfUIOrderAppPageBase* manage = app->CurrentTabPage();
    ASSERT_NE(manage, nullptr);
    ASSERT_EQ(manage->TabPageType(), QVTabMenuItemType::Manage);
    // The task's hand points at the price tab; a tap there opens the page.
    ASSERT_NO_FATAL_FAILURE(tapTab(*manage, QVTabMenuItemType::Manage_MenuPrice));
    ASSERT_EQ(manage->CurrentTabPage()->TabPageType(), QVTabMenuItemType::Manage_MenuPrice);
    EXPECT_FALSE(city->Task().IsTaskCleared(priceTask)) << "only closing the app completes it";

    const engine::GameObject& exit = FaceOf(*app->ButtonExit());
    std::string why;
    ASSERT_TRUE(TakesTapAtCentre(*run, exit, &why)) << why;
    TapCentre(*run, exit);
    EXPECT_TRUE(city->Task().IsTaskCleared(priceTask));
}

// Seeing only the Manage page, whose first sub-page is another, does not complete the task: the seen
// record holds the pages' own ids, and a page shown under a hidden one is not seen.
TEST_F(TabsByTouchTest, ThePriceTaskIsNotCompletedWithoutThePricePageOnTheScreen) {
    const game::QVStaticDataTaskInfo& tasks = *game::QVStaticData::Instance()->TaskInfo;
    const int priceTask = tasks.FindFirstTask(game::QVTaskType::QVTask::Task_SetPriceOfMenuInApp);
    ASSERT_GT(priceTask, 0);
    completeTasksBefore(priceTask);

    // Opened straight onto the price page: it is shown while the phone is still hidden.
    task->LaunchOrderApp(QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_MenuPrice, nullptr);
    run->runFor(0.6);
    auto* app = dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp());
    ASSERT_NE(app, nullptr);
    ASSERT_NO_FATAL_FAILURE(tapTab(*app->CurrentTabPage(), QVTabMenuItemType::Manage_License));
    ASSERT_NO_FATAL_FAILURE(tapTab(*app, QVTabMenuItemType::Store));
    ASSERT_NO_FATAL_FAILURE(tapTab(*app, QVTabMenuItemType::Manage));
    ASSERT_EQ(app->CurrentTabPage()->CurrentTabPage()->TabPageType(), QVTabMenuItemType::Manage_License);
    TapCentre(*run, FaceOf(*app->ButtonExit()));
    ASSERT_EQ(task->OrderApp(), nullptr);
    EXPECT_FALSE(city->Task().IsTaskCleared(priceTask));
}

// A locked tab shows its locked look and answers a tap with the coming-soon bubble above it; the page
// stays as it was.
TEST_F(TabsByTouchTest, ALockedTabAnswersATapWithTheComingSoonBubble) {
    game::QVPfUIOrderApp* app = open();
    ASSERT_NE(app, nullptr);
    app->TabMainMenu()->LockTabMenuItem(QVTabMenuItemType::Staff, true);
    game::QVPfUITabMenuItem* staff = app->TabMainMenu()->GetTabMenuItemOf(QVTabMenuItemType::Staff);
    ASSERT_NE(staff, nullptr);
    EXPECT_TRUE(staff->IsLocked());
    ASSERT_NE(staff->Button(), nullptr);
    const engine::GameObject& face = FaceOf(*staff->Button());
    std::string why;
    ASSERT_TRUE(TakesTapAtCentre(*run, face, &why)) << why;
    TapCentre(*run, face);
    EXPECT_EQ(app->CurrentTabPage()->TabPageType(), QVTabMenuItemType::Store);
    int bubbles = 0;
    for (const auto* bubble : run->findObjectsOfType<game::QVPfUIEffectChatDialog>())
        bubbles += bubble->Message() == "COMING SOON" ? 1 : 0;
    EXPECT_EQ(bubbles, 1);
}

// Every list of every page that holds more rows than its frame follows a finger dragged up over it, put
// down between two rows or on a button of its first row; the button's click is not fired by the drag.
TEST_F(TabsByTouchTest, EveryListLongerThanItsFrameScrollsByADragFromBetweenRowsOrFromAButton) {
    game::QVPfUIOrderApp* app = open();
    ASSERT_NE(app, nullptr);
    int scrolled = 0;
    for (auto main = pageTree().rbegin(); main != pageTree().rend(); ++main) {
        ASSERT_NO_FATAL_FAILURE(tapTab(*app, main->first));
        QVPfUIOrderAppPageBase* page = app->CurrentTabPage();
        ASSERT_NE(page, nullptr);
        for (auto sub = main->second.rbegin(); sub != main->second.rend(); ++sub) {
            ASSERT_NO_FATAL_FAILURE(tapTab(*page, *sub));
            for (engine::RecyclingListView* list :
                 page->gameObject().getComponentsInChildren<engine::RecyclingListView>()) {
                if (list->maxScrollPosition() <= 0.0f || list->shownItems().size() < 2) continue;
                SCOPED_TRACE(PathOf(list->gameObject()));
                ASSERT_NO_FATAL_FAILURE(dragEachWay(*list));
                ++scrolled;
            }
        }
    }
    EXPECT_GT(scrolled, 0) << "the shipped content makes some list longer than its frame";
}

} // namespace
