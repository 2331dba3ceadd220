#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Registry.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/behaviourtree/QVStoreTreeQueries.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Machine/QVPfMachineDrink.h"
#include "game/map/interactable/Machine/QVPfMachineDrinkOutlet.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/interactable/Table/QVPfTableBase.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/car/QVPfNPCCustomerCar.h"
#include "game/map/npc/customer/QVPfCustomerChatDialog.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/StoreServices.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "tests/game/customer/CustomerTestSupport.h"
#include "tests/support/RunFixture.h"

namespace {

using game::QVPfNPCCustomer;
using Status = game::QVCustomerStatus;
using QVMenuType = game::QVInteractableType::QVMenuType;

const std::vector<QVMenuType> kPizzaAndCola{QVMenuType::PizzaCheese, QVMenuType::DrinkCola};
const std::map<QVMenuType, int> kServedPizzaAndCola{{QVMenuType::PizzaCheese, 1}, {QVMenuType::DrinkCola, 1}};

class ShippedCustomerTest : public testsupport::RunFixture {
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
    // The store open with its first desk, the visit registry installed and one customer started at the west
    // end. The trees ask the game's own store queries.
    QVPfNPCCustomer* startCustomer(engine::Engine& e) {
        visits.install();
        city()->GlobalData().SetStoreOpened(true, false);
        openFrontDesk();
        e.runFrames(10);
        return sendCustomer(e);
    }
    // A customer of the first type from the pool, started at the west end as the spawner starts it.
    QVPfNPCCustomer* sendCustomer(engine::Engine& e) { return startVisit(e, popCustomer()); }
    static QVPfNPCCustomer* popCustomer() {
        return game::Managers::Instance()->ObjectPool()->PopupCustomer<QVPfNPCCustomer>(
            game::DescriptorElement::QVCustomerType::Customer1, nullptr);
    }
    QVPfNPCCustomer* startVisit(engine::Engine& e, QVPfNPCCustomer* customer) {
        EXPECT_NE(customer, nullptr);
        if (!customer) return nullptr;
        // The saves file a paid order under its customer's id.
        customer->SetID(city()->ID().GetNextCustomerID());
        if (!spawn) spawn = point(e, "Spawn", glm::vec3(-32.0f, 0.0f, -12.0f));
        if (!exit) exit = point(e, "Exit", glm::vec3(32.0f, 0.0f, -12.0f));
        customer->SetPosition(spawn->position());
        customer->StartMoving(spawn, exit, true);
        // A pooled customer's agent is off until StartMoving: it still starts at the spawn point.
        EXPECT_LT(glm::distance(customer->GetPosition(), spawn->position()), 0.3f);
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

    // What the player's tap on the construction sign does on a fresh save.
    static void buildStore(engine::Engine& e) {
        auto* task = e.findFirstObjectOfType<game::QVTaskMyGameMain>();
        ASSERT_NE(task, nullptr);
        task->ConstructStore_Construct();
        e.runFor(3.0);
    }
    static game::QVPfCounterBase* frontDesk() {
        auto* s = dynamic_cast<game::QVPfStore*>(game::QVGameManager::Instance()->City()->Store());
        return dynamic_cast<game::QVPfCounterBase*>(s->CounterFront1());
    }
    static game::QVPfMenuServeTable* frontTable() {
        auto* s = dynamic_cast<game::QVPfStore*>(game::QVGameManager::Instance()->City()->Store());
        return dynamic_cast<game::QVPfMenuServeTable*>(s->MenuServeTableFront());
    }
    // The play scene's player takes the first front desk through its action menu.
    static game::QVPfCharacterPlayer* occupyFrontDesk(engine::Engine& e) {
        auto* player = e.findFirstObjectOfType<game::QVPfCharacterPlayer>();
        if (!player) return nullptr;
        auto* menu = player->gameObject().getComponentInChildren<game::QVPfUIInteractableActions>(true);
        if (!menu || !menu->OnInvokeInteractionType) return nullptr;
        menu->OnInvokeInteractionType(game::QVInteractableType::QVInteractionType::Counter_StartCheckout,
                                      game::QVInteractableType::QVType::Counter_FrontDesk1);
        return player->IsOccupyingCashierDesk() ? player : nullptr;
    }
    // The player's checkout of the desk's pending customer: it asks for the payment, the customer's payment
    // item is tapped, and the exact change or card amount goes into the payment screen.
    static bool checkOutByPlayer(engine::Engine& e, QVPfNPCCustomer* customer) {
        game::QVPfCounterBase* desk = frontDesk();
        for (int frame = 0;
             frame < 60 * 5 && desk->PendingPaymentType() == game::DescriptorElement::QVPaymentType::None;
             ++frame)
            e.runFrames(1);
        const game::DescriptorElement::QVPaymentType type = desk->PendingPaymentType();
        if (type == game::DescriptorElement::QVPaymentType::None || desk->PendingCustomer() != customer)
            return false;
        customer->PaymentMethod_ForceTap();
        e.runFrames(2);
        game::QVPfUICheckoutMethodBase* screen = nullptr;
        for (auto* candidate : e.findObjectsOfType<game::QVPfUICheckoutMethodBase>())
            if (candidate->PaymentType() == type && candidate->OnCheckoutComplete) screen = candidate;
        if (!screen) return false;
        const float total = desk->PendingPaymentTotalPrice();
        const bool cash = type == game::DescriptorElement::QVPaymentType::Cash;
        screen->OnCheckoutComplete(
            type, cash ? game::AfxGlobal::RoundMoney(desk->PendingPaymentCash() - total) : total);
        return customer->DidPaymentComplete();
    }
    // What serving the order does to the front pick-up table and the save, the cooking left out.
    static bool serveOrder(std::uint64_t orderID,
                           const std::map<game::QVInteractableType::QVMenuType, int>& menus) {
        const auto type = game::QVInteractableType::QVType::MenuServeTable_Front;
        if (!frontTable()->Tray_TryToPutMenuOnTray(
                orderID, game::DescriptorElement::QVCustomerOrderType::ForHere, menus, true))
            return false;
        return city()->CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
            type, orderID, game::DescriptorElement::QVCustomerOrderType::ForHere, true);
    }

    // What the checkout left with the customer.
    struct Visit {
        std::uint64_t orderID = 0;
        float tipOnTable = 0.0f;
    };
    // The customer queues at the first front desk, orders and is checked out by the player at the desk.
    Visit queueAndPay(engine::Engine& e, QVPfNPCCustomer* customer) {
        if (runUntilPending(e, customer) != customer) {
            ADD_FAILURE() << "never reached the desk, status " << static_cast<int>(customer->CurrentStatus());
            return {};
        }
        if (!checkOutByPlayer(e, customer)) {
            ADD_FAILURE() << "the checkout did not complete";
            return {};
        }
        const Visit visit{customer->CurrentCustomerOrderID(), customer->TipOnTable()};
        EXPECT_NE(city()->CustomerWaitingMenu().GetCustomerWaitingMenuOf(
                      game::QVInteractableType::QVType::MenuServeTable_Front, visit.orderID),
                  nullptr)
            << "the paid order waits";
        return visit;
    }
    // What one visit went through after its checkout, as seen from outside the customer.
    struct AfterCheckout {
        bool waitedAtMenuPoint = false;
        bool pickedUp = false;
        bool filledAtTheMachine = false;
        bool ate = false;
        std::uint64_t table = 0;
        int chair = -1;
        bool returned = false;
    };
    // Runs the customer from its payment to the pool, serving its order once it waits for it.
    AfterCheckout runToThePool(engine::Engine& e, QVPfNPCCustomer* customer,
                               const std::map<game::QVInteractableType::QVMenuType, int>& menus) {
        AfterCheckout seen;
        bool served = false;
        auto* store = dynamic_cast<game::QVPfStore*>(game::QVGameManager::Instance()->City()->Store());
        engine::Transform* menuWaitPoints = store->transform().find("Points/MenuWaitPoints");
        for (int frame = 0; frame < 60 * 180 && !customer->IsObjectPooled(); ++frame) {
            e.runFrames(1);
            // The order is served once the customer waits for it at a menu-wait point.
            if (!served && customer->CurrentStatus() == Status::WaitingMenu &&
                customer->CurrentCustomerOrderID())
                for (engine::Transform* waitPoint : menuWaitPoints->children())
                    if (glm::distance(waitPoint->position(), customer->GetPosition()) < 0.3f) {
                        seen.waitedAtMenuPoint = true;
                        served = serveOrder(customer->CurrentCustomerOrderID(), menus);
                    }
            seen.pickedUp = seen.pickedUp || customer->CustomerTrayOrBag() != nullptr;
            if (auto* machine = dynamic_cast<game::QVPfMachineDrink*>(customer->TargetDrinkMachine()))
                if (machine->OccupyingCustomer() == customer && machine->OutletOf(QVMenuType::DrinkCola) &&
                    machine->OutletOf(QVMenuType::DrinkCola)->PeekCup())
                    seen.filledAtTheMachine = true;
            seen.ate = seen.ate || customer->CurrentEatingFood() != nullptr;
            if (auto* table = dynamic_cast<game::QVPfTableBase*>(customer->CurrentTableToEat())) {
                seen.table = table->ID();
                seen.chair = customer->CurrentTableChairIndex();
            }
        }
        seen.returned = customer->IsObjectPooled();
        return seen;
    }
    // Waited at a menu-wait point, picked up, filled its drink under the cola outlet, ate at a table, left
    // its trash with the table tip and went back to the pool, freeing the desk, its queue point, its pick-up
    // spot and the drink machine; its order is no longer waiting.
    static void expectWholeVisit(const AfterCheckout& seen, const Visit& visit, QVPfNPCCustomer* customer) {
        EXPECT_TRUE(seen.waitedAtMenuPoint);
        // Nothing it used holds it any more.
        engine::GameObject* object = &customer->gameObject();
        for (game::QVPfInteractableObjectBase* used :
             {static_cast<game::QVPfInteractableObjectBase*>(frontDesk()),
              static_cast<game::QVPfInteractableObjectBase*>(frontTable())}) {
            auto* line = dynamic_cast<game::QVCustomerWaitLine*>(used->WaitLine());
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->GetOccupyedPointIndex(object), -1) << used->gameObject().name();
        }
        EXPECT_EQ(frontDesk()->PendingCustomer(), nullptr);
        for (auto* machine : customer->engine().findObjectsOfType<game::QVPfMachineDrink>()) {
            EXPECT_EQ(machine->OccupyingCustomer(), nullptr);
            auto* line = dynamic_cast<game::QVCustomerWaitLine*>(machine->WaitLine());
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->WaitingObject_GetCount(), 0);
            EXPECT_EQ(line->GetOccupyedPointIndex(object), -1);
        }
        EXPECT_TRUE(seen.pickedUp);
        EXPECT_TRUE(seen.filledAtTheMachine);
        EXPECT_TRUE(seen.ate);
        EXPECT_TRUE(seen.returned) << "not back in the pool";
        EXPECT_EQ(city()->CustomerWaitingMenu().GetCustomerWaitingMenuOf(
                      game::QVInteractableType::QVType::MenuServeTable_Front, visit.orderID),
                  nullptr)
            << "the order left the waiting orders at the pick-up";
        auto* trash = city()->TrashInTable().TrashDataOfChair(seen.table, seen.chair);
        ASSERT_NE(trash, nullptr) << "table " << seen.table << " chair " << seen.chair;
        EXPECT_FLOAT_EQ(trash->CashTip, visit.tipOnTable);
    }

    // On the built store, with the player at the first front desk: a pizza-and-cola customer started,
    // queued and checked out: `visitor`, with what its checkout left in `paid`.
    void payAtTheBuiltStore(engine::Engine& e) {
        ASSERT_NO_FATAL_FAILURE(buildStore(e));
        visits.order = kPizzaAndCola;
        visitor = startCustomer(e);
        ASSERT_NE(visitor, nullptr);
        ASSERT_NE(occupyFrontDesk(e), nullptr);
        paid = queueAndPay(e, visitor);
    }

    customertest::VisitRegistry visits;
    QVPfNPCCustomer* visitor = nullptr;
    Visit paid;
    engine::Transform* spawn = nullptr;
    engine::Transform* exit = nullptr;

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

// The store's own spawner fills the street and the queue; at closing everyone it sent is sent home along
// the shipped sidewalk and goes back to the pool at the city's exit points, so the store counts empty.
TEST_F(ShippedCustomerTest, EveryoneSentHomeAtClosingGoesBackToThePoolAtTheCitysExits) {
    engine::Engine& e = openPlayScene();
    game::QVGameManagerCustomer* spawner = game::QVGameManager::Instance()->Customer();
    city()->GlobalData().SetStoreOpened(true, false);
    openFrontDesk();
    spawner->ResumeSpawn();
    e.runFor(60.0);
    spawner->PauseSpawn();
    const int visiting = spawner->GetCustomerCountToVisitStore();
    const int citizens = spawner->GetCitizenCount();
    ASSERT_GE(visiting, 2) << "the spawner sent customers";
    ASSERT_GE(citizens + visiting, 4) << "and passers-by";

    city()->GlobalData().SetStoreOpened(false, false);
    auto walking = [&e] {
        std::vector<QVPfNPCCustomer*> out;
        for (QVPfNPCCustomer* customer : e.findObjectsOfType<QVPfNPCCustomer>())
            if (!customer->IsObjectPooled() && !dynamic_cast<game::QVPfNPCCustomerCar*>(customer))
                out.push_back(customer);
        return out;
    };
    for (int frame = 0; frame < 60 * 120 && !walking().empty(); ++frame)
        e.runFrames(1);
    for (QVPfNPCCustomer* customer : walking())
        ADD_FAILURE() << customer->gameObject().name() << " still out, status "
                      << static_cast<int>(customer->CurrentStatus()) << " at " << customer->GetPosition().x
                      << ", " << customer->GetPosition().z;
    EXPECT_EQ(spawner->GetCustomerCountToVisitStore(), 0);
    EXPECT_EQ(spawner->GetCitizenCount(), 0);
    EXPECT_EQ(spawner->GetCustomerCountInStore(), 0);
    quit();
}

// Passers-by sent off together from each of the city's spawn points walk the sidewalk as a bunch and reach
// its exit point side by side: every one of them still ends its walk there and goes back to the pool.
TEST_F(ShippedCustomerTest, ABunchSentHomeTogetherAllGoBackToThePoolAtTheCitysExit) {
    engine::Engine& e = openPlayScene();
    visits.install();
    auto* city = dynamic_cast<game::QVPfCity*>(game::QVGameManager::Instance()->City());
    ASSERT_NE(city, nullptr);
    game::IQVNPCSpawnPoints* points = city->CustomerSpawnPoints();
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->GetSpawnCount(), 4);
    constexpr int kBunch = 6;
    for (int pair = 0; pair < points->GetSpawnCount(); ++pair) {
        SCOPED_TRACE(pair);
        const auto [from, to] = points->GetSpawnPointAt(pair);
        ASSERT_TRUE(from && to);
        visits.removed.clear();
        std::vector<QVPfNPCCustomer*> bunch;
        for (int i = 0; i < kBunch; ++i) {
            QVPfNPCCustomer* customer = popCustomer();
            ASSERT_NE(customer, nullptr);
            customer->SetPosition(from->position() + glm::vec3(0.0f, 0.0f, 0.4f * static_cast<float>(i % 3)));
            customer->StartMoving(from, to, false);
            EXPECT_EQ(customer->CurrentStatus(), Status::GoExit);
            bunch.push_back(customer);
        }
        auto out = [&bunch] {
            return std::count_if(bunch.begin(), bunch.end(),
                                 [](QVPfNPCCustomer* c) { return !c->IsObjectPooled(); });
        };
        for (int frame = 0; frame < 60 * 90 && out() > 0; ++frame)
            e.runFrames(1);
        for (QVPfNPCCustomer* customer : bunch)
            if (!customer->IsObjectPooled())
                ADD_FAILURE() << customer->gameObject().name() << " still out at "
                              << glm::distance(customer->GetPosition(), to->position()) << " m from the exit";
        EXPECT_EQ(visits.removed.size(), static_cast<std::size_t>(kBunch)) << "each ended its walk once";
    }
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

// One customer's whole visit on the shipped store with the shipped tree: it queues and orders at the
// first front desk, the player checks it out, it waits for its order, picks it up at the front pick-up table,
// fills its drink at the machine, eats at a table, leaves its tray as trash with its table tip saved and goes
// back to the pool.
TEST_F(ShippedCustomerTest, OneCustomerFromSpawnToExitThroughCheckoutPickUpDrinkAndTable) {
    engine::Engine& e = openPlayScene();
    ASSERT_NO_FATAL_FAILURE(payAtTheBuiltStore(e));
    ASSERT_NE(paid.orderID, 0u);
    EXPECT_GT(paid.tipOnTable, 0.0f);

    const AfterCheckout seen = runToThePool(e, visitor, kServedPizzaAndCola);
    expectWholeVisit(seen, paid, visitor);
    EXPECT_EQ(std::count(visits.removed.begin(), visits.removed.end(), visitor), 1) << "ended its visit once";
    EXPECT_TRUE(visits.inside.empty());
    EXPECT_TRUE(visits.waiting.empty());
    EXPECT_EQ(frontDesk()->PendingCustomer(), nullptr);

    // The trash and its tip are in the save: the next run finds them.
    quit();
    openPlayScene();
    auto* trash = city()->TrashInTable().TrashDataOfChair(seen.table, seen.chair);
    ASSERT_NE(trash, nullptr);
    EXPECT_FLOAT_EQ(trash->CashTip, paid.tipOnTable);
    quit();
}

// A pooled customer sent again runs the same visit: a new order at the desk, the pick-up, the drink and a
// table, and back to the pool.
TEST_F(ShippedCustomerTest, ThePooledCustomersSecondVisitRunsTheSameWay) {
    engine::Engine& e = openPlayScene();
    ASSERT_NO_FATAL_FAILURE(payAtTheBuiltStore(e));
    const Visit first = paid;
    ASSERT_TRUE(runToThePool(e, visitor, kServedPizzaAndCola).returned);

    // The pool deals its parked customers oldest first; the ones parked before it go back.
    QVPfNPCCustomer* again = nullptr;
    std::vector<QVPfNPCCustomer*> parkedBefore;
    const auto parked = game::Managers::Instance()->ObjectPool()->ParkedCount(
        game::ObjectPoolManager::PoolTypeOfCustomer(game::DescriptorElement::QVCustomerType::Customer1));
    for (std::size_t i = 0; i < parked && !again; ++i) {
        QVPfNPCCustomer* next = popCustomer();
        (next == visitor ? again : parkedBefore.emplace_back()) = next;
    }
    for (QVPfNPCCustomer* other : parkedBefore)
        other->DestroySelf(0.0f, 0.0f);
    ASSERT_EQ(again, visitor) << "back in the pool";
    startVisit(e, again);
    EXPECT_EQ(again->CurrentStatus(), Status::Stroll);
    EXPECT_EQ(again->CurrentCustomerOrderID(), 0u);
    EXPECT_FALSE(again->DidPaymentComplete());
    const Visit second = queueAndPay(e, again);
    ASSERT_NE(second.orderID, 0u);
    EXPECT_NE(second.orderID, first.orderID);
    expectWholeVisit(runToThePool(e, again, kServedPizzaAndCola), second, again);
    EXPECT_EQ(std::count(visits.removed.begin(), visits.removed.end(), visitor), 2);
    quit();
}

// A customer who paid and was waiting for its order when the game ended comes back with the next run,
// waiting: it is served, picks its order up, drinks, eats and leaves like any other.
TEST_F(ShippedCustomerTest, ARestoredWaitingCustomerContinuesFromWaitingForItsOrder) {
    ASSERT_NO_FATAL_FAILURE(payAtTheBuiltStore(openPlayScene()));
    ASSERT_NE(paid.orderID, 0u);
    const std::uint64_t customerID = visitor->ID();
    quit();

    // The next run restores the waiting order with the game's own registries.
    engine::Engine& e = openPlayScene();
    QVPfNPCCustomer* restored = nullptr;
    for (int frame = 0; frame < 60 * 10 && !restored; ++frame) {
        e.runFrames(1);
        for (auto* candidate : e.findObjectsOfType<QVPfNPCCustomer>())
            if (candidate->CurrentCustomerOrderID() == paid.orderID) restored = candidate;
    }
    ASSERT_NE(restored, nullptr) << "the waiting order has no customer";
    EXPECT_EQ(restored->ID(), customerID);
    EXPECT_EQ(restored->CurrentStatus(), Status::WaitingMenu);
    EXPECT_EQ(restored->GetMenuToOrder(), kPizzaAndCola);
    EXPECT_FLOAT_EQ(restored->TipOnTable(), paid.tipOnTable);
    e.runFor(3.0);
    EXPECT_EQ(restored->CurrentStatus(), Status::WaitingMenu) << "it keeps waiting until served";
    EXPECT_TRUE(restored->DidPaymentComplete() || restored->CurrentCustomerOrderID() == paid.orderID);

    expectWholeVisit(runToThePool(e, restored, kServedPizzaAndCola), paid, restored);
    quit();
}

} // namespace
