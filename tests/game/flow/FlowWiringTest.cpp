/*
 * Starts the game up to its play scene and checks that the customer spawner and the delivery
 * service are running and that the registered city offers them their points. The test sets up
 * nothing by hand: it only reads the state that startUpToPlayScene leaves behind.
 */
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/staticdata/QVStaticData.h"
#include "tests/support/RunFixture.h"

namespace {

using FlowWiringTest = testsupport::RunFixture;

TEST_F(FlowWiringTest, TheShippedPlaySceneStartsTheSpawnerAndTheDeliveryServiceOnTheCitysPoints) {
    engine::Engine& e = launch();
    // A fatal assertion inside the helper only ends the helper, so the macro is needed to stop the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));
    game::QVGameManager* manager = game::QVGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    game::QVGameManagerCustomer* customers = manager->Customer();
    game::QVGameManagerDelivery* delivery = manager->DeliveryService();
    ASSERT_NE(customers, nullptr);
    ASSERT_NE(delivery, nullptr);
    EXPECT_EQ(manager->Sequences().size(), 8u);
    EXPECT_TRUE(customers->IsGameStarted());
    EXPECT_TRUE(delivery->IsGameStarted());

    // The check needs the concrete city type; any other kind of city gives null and fails the next
    // line.
    const auto* city = dynamic_cast<const game::QVPfCity*>(manager->City());
    ASSERT_NE(city, nullptr);
    ASSERT_NE(city->CustomerSpawnPoints(), nullptr);
    EXPECT_EQ(city->CustomerSpawnPoints()->GetSpawnCount(), 4);
    EXPECT_NE(city->GetDeliveryManSpawnPoint(), nullptr);
    EXPECT_NE(city->GetDeliveryManHomePoint(), nullptr);

    // The citizen timer has run out its initial delay and drawn a period of the shipped range.
    const auto& option = *game::QVStaticData::Instance()->StoreOption;
    // The period is drawn from a range, so only its bounds can be checked.
    EXPECT_GE(customers->CitizenNextSpawningInterval(), option.CitizenSpawningPeriodRange.Min);
    EXPECT_LE(customers->CitizenNextSpawningInterval(), option.CitizenSpawningPeriodRange.Max);
    EXPECT_GE(customers->CustomerNextSpawningInterval(), option.CustomerMinimumSpawningPeriod);
    // A value still equal to the initial delay would mean that no new interval has been set since
    // the start.
    EXPECT_NE(customers->CustomerNextSpawningInterval(), option.CustomerSpawnInitialDelay);
    quit();
}

} // namespace
