/*
 * Runs the game from its splash scene into the play scene and checks that the stock registry there
 * works with the shipped prefabs instead of doubles. It registers a shipped trash can, creates a
 * cheese box from an archive record and finds both again through the registry's own searches.
 */
#include "engine/data/Resources.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "tests/support/RunFixture.h"

namespace {

using testsupport::RunFixture;
using QVType = game::QVInteractableType::QVType;

using StockWiringTest = RunFixture;

TEST_F(StockWiringTest, TheShippedPlaySceneRegistryCreatesShippedStockUnderItsRootAndKeepsTheShippedCan) {
    engine::Engine& e = launch();
    ASSERT_TRUE(e.scenes().openNow("scene_splash"));
    // The test never opens the play scene itself; the splash scene has to move on to it within
    // these five seconds.
    e.runFor(5.0);
    ASSERT_EQ(e.scenes().activeSceneName(), "scene_play");
    game::QVGameManager* manager = game::QVGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    game::QVGameManagerStock* stock = manager->Stock();
    ASSERT_NE(stock, nullptr);

    // The shipped can part is the kind of can the registry keeps.
    engine::GameObject* canObject = engine::Resources::of(e).instantiate("Map/Store/Parts/QVPfTrashCan");
    ASSERT_NE(canObject, nullptr);
    // The part is looked up by the base type the registry stores, and the search below succeeds
    // only if a usable can was registered.
    stock->RegisterIndoorTrashCan(canObject->getComponentInChildren<game::QVPfTrashCanBase>(true));
    EXPECT_NE(stock->FindNearestTrashCan(glm::vec3(0.0f), false, true), nullptr);

    game::QVArchiveTypeContainerBox record;
    record.ID = 90001;
    record.SelfType = QVType::ContainerBox_Cheese;
    record.StockType = QVType::Ingredient_Cheese;
    record.PushStock(90002);
    game::QVPfContainerBox* box =
        stock->CreateNewContainerBoxAt(&record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), 0);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->transform().parent(), nullptr);
    EXPECT_EQ(box->transform().parent()->gameObject().name(), "RootInteractable");
    EXPECT_EQ(box->ContainerBoxSpace()->GetCurrentOccupyCount(), 1);
    // Creating the box is enough to make it searchable, with no separate registration call.
    EXPECT_EQ(stock->FindContainerBoxWith(QVType::Ingredient_Cheese), box);
    quit();
}

} // namespace
