#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/customer/QVPfCustomerChatDialog.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/StoreServices.h"
#include "tests/game/controller/ControllerTestSupport.h"
#include "tests/game/customer/CustomerTestSupport.h"

namespace {

using game::QVPfNPCCustomer;
using Status = game::QVCustomerStatus;

class ShippedCustomerTest : public controllertest::RunFixture {
protected:
    engine::Engine& openPlayScene() {
        engine::Engine& e = launch();
        EXPECT_TRUE(e.scenes().openNow("scene_splash"));
        e.runFor(5.0);
        EXPECT_EQ(e.scenes().activeSceneName(), "scene_play");
        return e;
    }
    // What the store restore does on a fresh save: the first front desk and its pick-up table open.
    static void openFrontDesk() {
        game::QVGameManager* manager = game::QVGameManager::Instance();
        auto* store = dynamic_cast<game::QVPfStore*>(manager->City()->Store());
        ASSERT_NE(store, nullptr);
        manager->Stock()->Counter_Register(store->CounterFront1());
        store->CounterFront1()->SetOpened(true);
        manager->Stock()->MenuServeTable_Register(store->MenuServeTableFront());
    }
    engine::Transform* point(engine::Engine& e, const char* name, glm::vec3 at) {
        engine::GameObject* object = e.createObject(name);
        object->transform().setPosition(at);
        return &object->transform();
    }
};

TEST_F(ShippedCustomerTest, TheCustomerTreeLoadsThroughTheGamesRegistry) {
    engine::Engine& e = launch();
    auto loaded = engine::bt::TreeDocument::fromDataFolder(e, "trees/Customer.json");
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_GT(loaded.document->nodeCount(), 100u);
    quit();
}

// The six walking customers and the bubble come from the pool with everything they require.
TEST_F(ShippedCustomerTest, EveryShippedCustomerTemplateWakesComplete) {
    engine::Engine& e = openPlayScene();
    game::ObjectPoolManager* pool = game::Managers::Instance()->ObjectPool();
    ASSERT_NE(pool, nullptr);
    for (int type = 101; type <= 106; ++type) {
        SCOPED_TRACE(type);
        auto* customer = pool->PopupCustomer<QVPfNPCCustomer>(
            static_cast<game::DescriptorElement::QVCustomerType>(type), nullptr);
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(static_cast<int>(customer->CustomerType()), type);
        EXPECT_TRUE(customer->AwakeVerified());
        EXPECT_NE(customer->NavAgent(), nullptr);
        ASSERT_NE(customer->BehaviourTree(), nullptr);
        EXPECT_FALSE(customer->BehaviourTree()->isRunning()) << "a pooled customer waits for its start";
        EXPECT_EQ(static_cast<int>(customer->ObjectItemType()), 19000 + type - 100);
    }
    auto* bubble = pool->PopupObject<game::QVPfCustomerChatDialog>(
        game::QVObjectPoolItemType::QVPfCustomerChatDialog, nullptr);
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->VerifiedAwake());
    (void)e;
    quit();
}

// On the shipped store a started customer walks in, takes the front desk's queue and reaches its head.
TEST_F(ShippedCustomerTest, AStartedCustomerWalksInAndQueuesAtTheOpenFrontDesk) {
    engine::Engine& e = openPlayScene();
    customertest::VisitRegistry visits;
    customertest::StoreQueries store;
    visits.install();
    store.install();
    game::ArchiveCityDataWrapper* city = game::Managers::Instance()->Archive()->CurrentCityData();
    ASSERT_NE(city, nullptr);
    city->GlobalData().SetStoreOpened(true, false);
    openFrontDesk();
    e.runFrames(10);

    auto* customer = game::Managers::Instance()->ObjectPool()->PopupCustomer<QVPfNPCCustomer>(
        game::DescriptorElement::QVCustomerType::Customer1, nullptr);
    ASSERT_NE(customer, nullptr);
    engine::Transform* spawn = point(e, "Spawn", glm::vec3(-32.0f, 0.0f, -12.0f));
    engine::Transform* exit = point(e, "Exit", glm::vec3(32.0f, 0.0f, -12.0f));
    customer->SetPosition(spawn->position());
    customer->StartMoving(spawn, exit, true);

    e.runFrames(2);
    // Walks in, takes the head of the desk's queue, registers and orders.
    QVPfNPCCustomer* pending = nullptr;
    for (int frame = 0; frame < 60 * 40 && !pending; ++frame) {
        e.runFrames(1);
        game::QVPfCounterBase* desk = customer->TargetCounterBase();
        pending = desk ? dynamic_cast<QVPfNPCCustomer*>(desk->PendingCustomer()) : nullptr;
    }
    ASSERT_EQ(pending, customer) << "status " << static_cast<int>(customer->CurrentStatus());
    EXPECT_EQ(visits.inside.size(), 1u) << "counted inside the store";
    ASSERT_NE(customer->CurrentWaitLine(), nullptr);
    EXPECT_EQ(customer->CurrentWaitLine()->GetOccupyedPointIndex(&customer->gameObject()), 0);
    EXPECT_LT(
        glm::distance(customer->GetPosition(), customer->CurrentWaitLine()->GetWaitPointAt(0)->position()),
        0.5f);
    e.runFrames(2);
    EXPECT_EQ(customer->GetMenuToOrder(), visits.order);
    EXPECT_EQ(customer->CurrentStatus(), Status::Checkingout);
    EXPECT_NE(customer->CurrentCustomerOrderID(), 0u) << "the desk gave it an order id";
    quit();
}

} // namespace
