#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/behaviourtree/QVStoreTreeQueries.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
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
    // The store's own spawner is paused as soon as it exists: its passers-by and customers would report
    // into the registry these tests install and share the pool with the test's own customer.
    engine::Engine& openPlayScene() {
        engine::Engine& e = launch();
        EXPECT_TRUE(e.scenes().openNow("scene_splash"));
        bool paused = false;
        for (int frame = 0; frame < 60 * 5; ++frame) {
            e.runFrames(1);
            paused = paused || pauseRealSpawner();
        }
        EXPECT_EQ(e.scenes().activeSceneName(), "scene_play");
        EXPECT_TRUE(paused);
        return e;
    }
    static bool pauseRealSpawner() {
        game::QVGameManager* manager = game::QVGameManager::Instance();
        game::QVGameManagerCustomer* spawner = manager ? manager->Customer() : nullptr;
        if (!spawner) return false;
        spawner->PauseSpawn();
        return true;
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
    // The store open with its first desk, the registries installed and one customer started at the west end.
    QVPfNPCCustomer* startCustomer(engine::Engine& e) {
        visits.install();
        store.install();
        city()->GlobalData().SetStoreOpened(true, false);
        openFrontDesk();
        e.runFrames(10);
        auto* customer = game::Managers::Instance()->ObjectPool()->PopupCustomer<QVPfNPCCustomer>(
            game::DescriptorElement::QVCustomerType::Customer1, nullptr);
        EXPECT_NE(customer, nullptr);
        if (!customer) return nullptr;
        engine::Transform* spawn = point(e, "Spawn", glm::vec3(-32.0f, 0.0f, -12.0f));
        engine::Transform* exit = point(e, "Exit", glm::vec3(32.0f, 0.0f, -12.0f));
        customer->SetPosition(spawn->position());
        customer->StartMoving(spawn, exit, true);
        return customer;
    }
    // Runs until the customer is the desk's pending customer; null when it never gets there.
    QVPfNPCCustomer* runUntilPending(engine::Engine& e, QVPfNPCCustomer* customer) {
        for (int frame = 0; frame < 60 * 40; ++frame) {
            e.runFrames(1);
            game::QVPfCounterBase* desk = customer->TargetCounterBase();
            if (desk && desk->PendingCustomer() == customer) return customer;
        }
        return nullptr;
    }
    static game::ArchiveCityDataWrapper* city() {
        return game::Managers::Instance()->Archive()->CurrentCityData();
    }

    customertest::VisitRegistry visits;
    customertest::StoreQueries store;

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

// On the shipped store a started customer walks in, takes the front desk's queue, reaches its head,
// registers and orders.
TEST_F(ShippedCustomerTest, AStartedCustomerWalksInAndQueuesAtTheOpenFrontDesk) {
    engine::Engine& e = openPlayScene();
    QVPfNPCCustomer* customer = startCustomer(e);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(runUntilPending(e, customer), customer)
        << "status " << static_cast<int>(customer->CurrentStatus());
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

// Closing time sends a queued customer who has not asked to pay out of the store, its queue point free.
TEST_F(ShippedCustomerTest, ClosingSendsAnUnpaidQueuedCustomerOutWithItsPointFree) {
    engine::Engine& e = openPlayScene();
    QVPfNPCCustomer* customer = startCustomer(e);
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(runUntilPending(e, customer), customer);
    game::QVCustomerWaitLine* line = customer->CurrentWaitLine();
    game::QVPfCounterBase* desk = customer->TargetCounterBase();
    ASSERT_NE(line, nullptr);
    engine::GameObject* object = &customer->gameObject();

    city()->GlobalData().SetStoreOpened(false, false);
    e.runFrames(3);
    EXPECT_EQ(customer->CurrentStatus(), Status::GoExit);
    EXPECT_EQ(line->GetOccupyedPointIndex(object), -1) << "the queue point is free";
    EXPECT_EQ(desk->PendingCustomer(), nullptr) << "the desk is free";
    for (int frame = 0; frame < 60 * 30 && visits.removed.empty(); ++frame)
        e.runFrames(1);
    ASSERT_EQ(visits.removed.size(), 1u) << "walked out and ended its visit";
    EXPECT_EQ(visits.removed.front(), customer);
    EXPECT_TRUE(visits.inside.empty());
    EXPECT_TRUE(customer->IsObjectPooled());
    quit();
}

// With as many paid orders waiting as the store allows, a newcomer finds no counter, says a line and leaves.
TEST_F(ShippedCustomerTest, FiveWaitingOrdersTurnANewcomerAway) {
    engine::Engine& e = openPlayScene();
    for (std::uint64_t id = 1; id <= 5; ++id)
        city()->CustomerWaitingMenu().AddCustomerWaitingMenu(
            game::QVInteractableType::QVType::MenuServeTable_Front, 800000 + id, 800000 + id,
            game::DescriptorElement::QVCustomerType::Customer2, 10.0f, 0.5f, 1.0f,
            {game::QVInteractableType::QVMenuType::PizzaCheese}, false);
    ASSERT_EQ(city()->GlobalData().GetMaximumCustomerCountToWaitMenu(), 5);
    QVPfNPCCustomer* customer = startCustomer(e);
    ASSERT_NE(customer, nullptr);
    bool talked = false;
    for (int frame = 0; frame < 60 * 20 && customer->CurrentStatus() != Status::GoExit; ++frame) {
        e.runFrames(1);
        talked = talked || customer->ChatDialog() != nullptr;
    }
    EXPECT_EQ(customer->CurrentStatus(), Status::GoExit);
    EXPECT_EQ(customer->TargetCounter(), nullptr);
    EXPECT_TRUE(talked || customer->ChatDialog()) << "a line in the bubble";
    quit();
}

// While the game runs the trees ask the game's own store queries: the registered desk and pick-up table,
// the nearest registered trash can (the outdoor ones; no indoor can before section 1); stopping the game
// takes them away.
TEST_F(ShippedCustomerTest, TheRunningGameAnswersTheTreesStoreQueries) {
    engine::Engine& e = openPlayScene();
    game::IQVStoreTreeQueries* queries = game::BehaviourTreeServices::Current().store;
    ASSERT_EQ(queries, &game::QVStoreTreeQueries::OfCurrentRun());
    using QVType = game::QVInteractableType::QVType;
    auto* store = dynamic_cast<game::QVPfStore*>(game::QVGameManager::Instance()->City()->Store());
    ASSERT_NE(store, nullptr);
    game::QVPfInteractableObjectBase* forecourtCan =
        queries->FindNearestTrashCan(glm::vec3(0.0f), true, true);
    ASSERT_NE(forecourtCan, nullptr);
    EXPECT_EQ(&forecourtCan->transform(), store->transform().find("OutdoorTrashCans/T2"));
    EXPECT_EQ(queries->FindNearestTrashCan(glm::vec3(0.0f), false, true), nullptr) << "no indoor can yet";
    openFrontDesk();
    EXPECT_EQ(queries->GetCounter(QVType::Counter_FrontDesk1),
              dynamic_cast<game::QVPfInteractableObjectBase*>(store->CounterFront1()));
    EXPECT_EQ(queries->GetMenuServeTable(QVType::MenuServeTable_Front),
              dynamic_cast<game::QVPfInteractableObjectBase*>(store->MenuServeTableFront()));
    game::QVGameManager::Instance()->StopGame();
    EXPECT_EQ(game::BehaviourTreeServices::Current().store, nullptr);
    (void)e;
    quit();
}

} // namespace
