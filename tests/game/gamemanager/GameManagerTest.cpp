/*
 * Drives QVGameManager as a component on an engine object and checks how it starts, resets and
 * stops its eight sub-managers, then its rules on prices, opening hours and held boxes. The tests
 * build the object with buildGameManager and reach it through QVGameManager::Instance(), so the
 * build has to come first. Tests that need prices or the opened flag also call buildServices,
 * because city() reads them from the service holder. Frames are run just where a destruction has
 * to take effect.
 */
#include "tests/game/gamemanager/StoreTestSupport.h"

#include "game/archive/IStoreSimulation.h"
#include "game/framework/util/AfxGlobal.h"

#include <vector>

namespace {

using game::QVGameManager;
using Menu = game::QVInteractableType::QVMenuType;

class GameManagerTest : public storetest::StoreRunTest {
protected:
    GameManagerTest() : StoreRunTest("tests/game/gamemanager/fixtures") {}

    // Reads the flags in start order, so one comparison shows which sub-manager differs: counting
    // from 0, position 1 is the clock and position 4 the customers.
    static std::vector<bool> startedFlags(QVGameManager& manager) {
        return {manager.LightMapManager()->IsGameStarted(), manager.DayAndNight()->IsGameStarted(),
                manager.Order()->IsGameStarted(),           manager.Stock()->IsGameStarted(),
                manager.Customer()->IsGameStarted(),        manager.Staff()->IsGameStarted(),
                manager.DeliveryService()->IsGameStarted(), manager.NPC()->IsGameStarted()};
    }
};

TEST_F(GameManagerTest, StartsAndStopsItsSubManagersInOrderAndCleanupKeepsTheStartedFlags) {
    buildGameManager();
    QVGameManager* manager = QVGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Follows the order in which buildGameManager adds the components. The comparison is by
    // pointer, so a swapped or repeated sub-manager fails it.
    const std::vector<game::QVGameManagerBase*> order{
        manager->LightMapManager(), manager->DayAndNight(), manager->Order(),           manager->Stock(),
        manager->Customer(),        manager->Staff(),       manager->DeliveryService(), manager->NPC()};
    EXPECT_EQ(manager->Sequences(), order);

    manager->StartGame();
    EXPECT_EQ(startedFlags(*manager), std::vector<bool>(8, true));
    // A held box gives Cleanup something to clear: the reset forgets box 1001 yet leaves the
    // started flags, which change at StopGame.
    manager->ContainerBox_SetHeldByStaff(1001);
    manager->Cleanup();
    EXPECT_EQ(startedFlags(*manager), std::vector<bool>(8, true)) << "the day-end reset keeps them started";
    EXPECT_FALSE(manager->ContainerBox_IsHeldByStaff(1001));
    manager->StopGame();
    EXPECT_EQ(startedFlags(*manager), std::vector<bool>(8, false));
}

TEST_F(GameManagerTest, WithASubManagerMissingNothingIsStartedStoppedOrCleanedUp) {
    // Skipping 5 leaves out the customers, fifth in the build order. That one gap empties
    // Sequences(), so StartGame leaves even the clock, which is present, unstarted.
    buildGameManager(5);
    QVGameManager* manager = QVGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->Sequences().empty());
    EXPECT_EQ(manager->Customer(), nullptr);
    ASSERT_NE(manager->DayAndNight(), nullptr) << "the properties still give what was found";
    manager->StartGame();
    EXPECT_FALSE(manager->DayAndNight()->IsGameStarted());
    // The pause serves as a marker: a clean-up that reached the clock would lift it.
    manager->DayAndNight()->Pause();
    manager->Cleanup();
    EXPECT_TRUE(manager->DayAndNight()->IsPaused()) << "no clean-up ran";
}

TEST_F(GameManagerTest, ASecondManagerRemovesItsOwnObjectAndTheFirstSurvivesTheReload) {
    engine::GameObject* first = buildGameManager();
    QVGameManager* manager = QVGameManager::Instance();
    EXPECT_TRUE(engine().survivesSceneLoad(*first));
    // Started before the copy appears, so the last check can tell that the surviving manager kept
    // its state.
    manager->StartGame();

    // Held by a Ref because the object is gone after the next frame, when a raw pointer would
    // dangle; the Ref then tests false.
    engine::Ref<engine::GameObject> second(buildGameManager(0, "GameManagerCopy"));
    engine().runFrame();
    EXPECT_FALSE(second) << "the copy destroys its own object";
    EXPECT_EQ(QVGameManager::Instance(), manager);
    EXPECT_TRUE(manager->DayAndNight()->IsGameStarted());
}

TEST_F(GameManagerTest, StandsAsTheRunningStoreWhileItIsTheInstance) {
    EXPECT_FALSE(game::IStoreSimulation::HasInstance());
    engine::GameObject* object = buildGameManager();
    EXPECT_EQ(game::IStoreSimulation::Instance(), QVGameManager::Instance());
    engine().destroy(object);
    // The destruction has taken effect once this frame is over, and the manager must then have
    // given up both places, its own and that of IStoreSimulation.
    engine().runFrame();
    EXPECT_FALSE(QVGameManager::HasInstance());
    EXPECT_FALSE(game::IStoreSimulation::HasInstance());
}

TEST_F(GameManagerTest, AvoidancePrioritiesRunFrom50To99AcrossCustomersAndStaff) {
    buildGameManager();
    QVGameManager* manager = QVGameManager::Instance();
    std::vector<int> drawn;
    // Fifty-one draws cover the 50 values from 50 to 99 and one wrap. Customers and staff share a
    // counter: draw 49 goes to staff and gives 50 + 49 = 99, where a counter for staff alone would
    // stand at 50 + 24 = 74.
    for (int i = 0; i < 51; ++i)
        drawn.push_back(i % 2 == 0 ? manager->GetNextAvoidancePriority_Customer()
                                   : manager->GetNextAvoidancePriority_Staff());
    EXPECT_EQ(drawn.front(), 50);
    EXPECT_EQ(drawn[49], 99);
    EXPECT_EQ(drawn[50], 50) << "wraps after 99";
}

TEST_F(GameManagerTest, MenuTotalsRoundListsButNotASingleMenu) {
    buildServices();
    buildGameManager();
    QVGameManager* manager = QVGameManager::Instance();
    // Prices with a third decimal make it visible whether and when a total is rounded.
    city().MenuPrice().SetPriceOf(Menu::PizzaCheese, 1.004f, false);
    city().MenuPrice().SetPriceOf(Menu::PizzaPepperoni, 2.003f, false);

    EXPECT_FLOAT_EQ(manager->UtilCalculateTotalPriceOfMenu(Menu::PizzaCheese), 1.004f);
    EXPECT_EQ(manager->UtilCalculateTotalPriceOfMenu(Menu::None), 0.0f);
    EXPECT_EQ(manager->UtilCalculateTotalPriceOfMenu(std::vector<Menu>{}), 0.0f);
    // A single list is rounded after adding: 1.004 + 1.004 reaches RoundMoney as 2.008.
    EXPECT_FLOAT_EQ(
        manager->UtilCalculateTotalPriceOfMenu(std::vector<Menu>{Menu::PizzaCheese, Menu::PizzaCheese}),
        game::AfxGlobal::RoundMoney(2.008f));
    // With two lists the parts are rounded before they are added: 1.004 counts as 1.0 and 2.003 as
    // 2.0, instead of a raw sum of 3.007.
    EXPECT_FLOAT_EQ(manager->UtilCalculateTotalPriceOfMenu(std::vector<Menu>{Menu::PizzaCheese},
                                                           std::vector<Menu>{Menu::PizzaPepperoni}),
                    game::AfxGlobal::RoundMoney(1.0f + 2.0f));
}

TEST_F(GameManagerTest, WithoutCityDataTotalsAreZeroAndNoCustomerMayVisit) {
    buildGameManager();
    QVGameManager* manager = QVGameManager::Instance();
    EXPECT_EQ(manager->UtilCalculateTotalPriceOfMenu(std::vector<Menu>{Menu::PizzaCheese}), 0.0f);
    EXPECT_FALSE(manager->Util_CanCustomerVisitStore());
}

TEST_F(GameManagerTest, CustomersVisitOnlyAnOpenedStoreWithinItsHours) {
    buildServices();
    buildGameManager();
    QVGameManager* manager = QVGameManager::Instance();
    clock().ResetToStartingTime(10 * 3600.0f);
    EXPECT_FALSE(manager->Util_CanCustomerVisitStore()) << "not opened yet";
    city().GlobalData().SetStoreOpened(true, false);
    EXPECT_TRUE(manager->Util_CanCustomerVisitStore());
    // 21:30 lies past the start of the closing hour yet admits customers, while 22:00 does not, so
    // the limit goes by the whole hour.
    clock().ResetToStartingTime(21 * 3600.0f + 1800.0f);
    EXPECT_TRUE(manager->Util_CanCustomerVisitStore()) << "the closing hour counts as open";
    clock().ResetToStartingTime(22 * 3600.0f);
    EXPECT_FALSE(manager->Util_CanCustomerVisitStore());
}

TEST_F(GameManagerTest, HeldBoxesAreASet) {
    buildGameManager();
    QVGameManager* manager = QVGameManager::Instance();
    manager->ContainerBox_SetUnheldByStaff(7);
    EXPECT_FALSE(manager->ContainerBox_IsHeldByStaff(7));
    manager->ContainerBox_SetHeldByStaff(7);
    // The second hold adds nothing, so a single release frees the box; a count of holders would
    // still stand at 2 - 1 = 1.
    manager->ContainerBox_SetHeldByStaff(7);
    manager->ContainerBox_SetUnheldByStaff(7);
    EXPECT_FALSE(manager->ContainerBox_IsHeldByStaff(7));
}

} // namespace
