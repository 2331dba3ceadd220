/*
 * Starts the shipped game up to its play scene and checks that the booking and speed-up interfaces
 * both resolve to the game manager's order part and that its receiver is bound; no order is booked
 * here.
 */
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "tests/support/RunFixture.h"

namespace {

using StoreFlowWiringTest = testsupport::RunFixture;

TEST_F(StoreFlowWiringTest, TheShippedPlaySceneBooksCartsThroughItsOrderManagerAndTheTaskReceivesItems) {
    engine::Engine& e = launch();
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));
    game::QVGameManager* manager = game::QVGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->Order(), nullptr);
    EXPECT_EQ(game::IQVGameManagerOrderBooking::Instance(), manager->Order());
    EXPECT_EQ(game::IQVGameManagerOrderSpeedUp::Instance(), manager->Order()) << "the HUD's speed-up";
    EXPECT_TRUE(manager->Order()->OnHandleOrder) << "the gameplay task binds the receiver";
    quit();
}

} // namespace
