/*
 * Checks how the player closes the store: when closing is refused and with which message, how the
 * close button is offered, and how closing the daily report moves the calendar on. The refusals
 * depend on state held outside the player, namely waiting orders in the city archive and customers
 * pending at registered counters. Expected messages are built from the same localised formats the
 * game uses, so the tests follow the language data and not a fixed wording.
 */
#include "engine/text/TextFormat.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"

using namespace playerwork;

namespace {

class PlayerDayEndTest : public PlayerWorkTest {
protected:
    void SetUp() override {
        PlayerWorkTest::SetUp();
        game::QVLocaleHandler::Instance();
    }
    // Fills the localised format with one argument. InformedText compares whole strings, so the
    // expected text has to be complete, with the argument in place.
    std::string Format(const char* key, const std::string& arg) {
        const std::string format = game::QVLocaleHandler::Instance().GetLocalizedString(key);
        return engine::formatText(engine::DecimalMode::Point, format, {arg});
    }
    std::string CounterName(QVType type) { return game::QVLocaleHandler::Instance().NameOfCounter(type); }
    // Dereferences the game manager, so it may be called only after the base set-up has built it.
    game::QVGameManagerDayAndNight& day() { return *game::QVGameManager::Instance()->DayAndNight(); }
};

} // namespace

TEST_F(PlayerDayEndTest, CloseIsRefusedWhileOrdersOrCustomersWait) {
    // Order 3 waits at the drive-thru table while no customer stands at a counter, so this refusal
    // can come only from the order. It is removed by the same table and id before the counters are
    // tried.
    city().CustomerWaitingMenu().AddCustomerWaitingMenu(QVType::MenuServeTable_DriveThru, 3, 4,
                                                        QVCustomerType::CustomerCar1, 5.0f, 0.0f, 0.0f,
                                                        {QVMenuType::PizzaCheese}, false);
    player->_OnButtonCloseStore();
    EXPECT_TRUE(InformedText(
        Format("MessageCantClosePendingMenuFormat",
               game::QVLocaleHandler::Instance().NameOfMenuServeTable(QVType::MenuServeTable_DriveThru))));
    EXPECT_EQ(player->DailyReport(), nullptr);
    city().CustomerWaitingMenu().RemoveCustomerWaitingMenu(QVType::MenuServeTable_DriveThru, 3, false);

    WorkCounter* fd1 = Counter(QVType::Counter_FrontDesk1);
    WorkCounter* fd2 = Counter(QVType::Counter_FrontDesk2);
    ASSERT_TRUE(fd1->PendingOrder_RegisterCustomer(Customer()));
    ASSERT_TRUE(fd2->PendingOrder_RegisterCustomer(Customer()));
    player->_OnButtonCloseStore();
    // Both counters are named in a single message, joined by a comma and a space in the order in
    // which they were registered above.
    const std::string names =
        CounterName(QVType::Counter_FrontDesk1) + ", " + CounterName(QVType::Counter_FrontDesk2);
    EXPECT_TRUE(InformedText(Format("MessageCantClosePendingCustomerFormat", names))) << names;
    EXPECT_EQ(player->DailyReport(), nullptr);

    // With the order removed and both counters empty, neither reason to refuse is left and the
    // same button opens the report.
    fd1->ClearCustomer();
    fd2->ClearCustomer();
    player->_OnButtonCloseStore();
    EXPECT_NE(player->DailyReport(), nullptr) << "the shipped report opens once nothing waits";
}

// A null list and an empty list both give an empty string, and the separator stands only between
// names. Putting the drive-thru first shows that the order of the list is kept.
TEST_F(PlayerDayEndTest, CounterNamesAreJoinedInListOrder) {
    EXPECT_EQ(WorkPlayer::_Util_CountersToString(nullptr), "");
    std::vector<game::IQVPfCounterBase*> none;
    EXPECT_EQ(WorkPlayer::_Util_CountersToString(&none), "");
    std::vector<game::IQVPfCounterBase*> two = {Counter(QVType::Counter_DriveThru1),
                                                Counter(QVType::Counter_FrontDesk1)};
    EXPECT_EQ(WorkPlayer::_Util_CountersToString(&two),
              CounterName(QVType::Counter_DriveThru1) + ", " + CounterName(QVType::Counter_FrontDesk1));
}

TEST_F(PlayerDayEndTest, ClosingTimeClosesAndOffersTheButtonOnce) {
    ASSERT_TRUE(player->_FlipStoreOpened());
    EXPECT_TRUE(city().GlobalData().IsStoreOpened());
    auto& tutorials = game::Managers::Instance()->Archive()->Tutorial();
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(game::QVTutorialID::TaskOpenStore), 1);

    player->_OnStoreClosing();
    EXPECT_FALSE(city().GlobalData().IsStoreOpened());
    // The pointer is kept so that the second closing can be shown to leave this very button in
    // place. That closing only sets the waiting flag, which was still false after the first one.
    engine::Component* first = player->CloseStoreButton();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(player->WaitsToShowCloseStore());

    // A second closing while the button is still up keeps waiting for it to close.
    player->_OnStoreClosing();
    EXPECT_EQ(player->CloseStoreButton(), first);
    EXPECT_TRUE(player->WaitsToShowCloseStore());

    // Reopening after closing is allowed; the opening tutorial stays counted once.
    ASSERT_TRUE(player->_FlipStoreOpened());
    EXPECT_TRUE(city().GlobalData().IsStoreOpened());
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(game::QVTutorialID::TaskOpenStore), 1);
}

TEST_F(PlayerDayEndTest, ClosingTheReportEndsTheDay) {
    // The day is read before closing, since the check is for a step of exactly one. The report has
    // to be open first: closing it is what ends the day, and the clock is left paused afterwards.
    const int today = day().GetCurrentDay();
    player->_OnButtonCloseStore();
    ASSERT_NE(player->DailyReport(), nullptr);
    player->_OnCloseUIDailyReport();
    EXPECT_EQ(day().GetCurrentDay(), today + 1);
    EXPECT_TRUE(day().IsPaused());
}
