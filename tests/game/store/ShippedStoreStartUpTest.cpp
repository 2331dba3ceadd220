#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/Navigation.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Machine/QVPfMachineDrink.h"
#include "game/map/interactable/Machine/QVPfMachineFryer.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/QVPfMenuTag.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/car/QVPfNPCCustomerCar.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/npc/staff/QVPfNPCStaffCashier.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <set>
#include <vector>

namespace {

using game::QVPfStore;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Service = game::DescriptorElement::QVStoreServiceType;

// The real start-up of the shipped data: splash, loading, the play scene with the shipped city and store.
class ShippedStoreStartUpTest : public testsupport::RunFixture {
protected:
    engine::Engine& openPlayScene() {
        engine::Engine& e = launch();
        EXPECT_NO_FATAL_FAILURE(startUpToPlayScene(e));
        return e;
    }
    static QVPfStore* store() {
        game::QVGameManager* manager = game::QVGameManager::Instance();
        return manager && manager->City() ? dynamic_cast<QVPfStore*>(manager->City()->Store()) : nullptr;
    }
    static game::QVPfSignBoardOpen* sign() {
        return store() ? dynamic_cast<game::QVPfSignBoardOpen*>(store()->OpenSign()) : nullptr;
    }
    static game::ArchiveCityDataWrapper* city() {
        return game::Managers::Instance()->Archive()->CurrentCityData();
    }
    // What the player's taps do on a fresh save: build the store at the construction sign, then turn the
    // open sign.
    static void buildAndOpenTheStore(engine::Engine& e) {
        auto* task = e.findFirstObjectOfType<game::QVTaskMyGameMain>();
        ASSERT_NE(task, nullptr);
        task->ConstructStore_Construct();
        e.runFor(3.0);
        ASSERT_TRUE(store()->IsStoreVisible());
        city()->GlobalData().SetStoreOpened(true, true);
        ASSERT_NE(sign(), nullptr);
        sign()->SetOpened(true, true);
    }
    static engine::Transform* storePoint(const char* path) { return store()->transform().find(path); }
};

// Every reference the store's wake checks is there, so the wake ran through to its start state: both
// services closed, section 0 shown, the caches built.
TEST_F(ShippedStoreStartUpTest, TheShippedStoreWakesWhole) {
    engine::Engine& e = openPlayScene();
    QVPfStore* s = store();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->StoreService_IsOpened(Service::DriveThru)) << "the wake closed the drive-thru";
    EXPECT_FALSE(s->StoreService_IsOpened(Service::Delivery)) << "and the delivery";
    EXPECT_TRUE(storePoint("Pivot/DriveThru/RootNotOpened")->gameObject().activeSelf());
    EXPECT_TRUE(storePoint("Pivot/Delivery/RootNotOpened")->gameObject().activeSelf());
    EXPECT_EQ(s->CurrentSectionIndex(), 0);

    ASSERT_NE(sign(), nullptr);
    EXPECT_FALSE(sign()->GetOpened()) << "a fresh save starts closed";
    EXPECT_EQ(sign()->GetGuidePathTargetPoint(), storePoint("Pivot/OpenSign/GuideTarget"));
    std::vector<engine::Component*> cans = s->GetTrashCansForPlayer();
    ASSERT_EQ(cans.size(), 2u);
    EXPECT_EQ(&cans[0]->transform(), storePoint("OutdoorTrashCans/T1"));
    EXPECT_EQ(&cans[1]->transform(), storePoint("OutdoorTrashCans/T2"));
    for (engine::Component* can : cans)
        EXPECT_NE(dynamic_cast<game::QVPfTrashCanBase*>(can), nullptr);

    // Both point sets deal every point of their group once per round.
    for (auto [group, count] :
         {std::pair{"Points/EntrancePoints", 3}, std::pair{"Points/MenuWaitPoints", 10}}) {
        SCOPED_TRACE(group);
        std::set<engine::Transform*> dealt;
        for (int i = 0; i < count; ++i)
            dealt.insert(std::string(group) == "Points/EntrancePoints"
                             ? s->GetStoreRandomInitialEntrancePointForCustomer()
                             : s->GetStoreRandomMenuWaitPointForCustomer());
        EXPECT_EQ(dealt.size(), static_cast<std::size_t>(count));
        for (engine::Transform* point : dealt)
            EXPECT_EQ(point ? point->parent() : nullptr, storePoint(group));
    }
    EXPECT_EQ(s->GetStoreMaxCountForMenuWaitingCustomer(), 10);

    for (game::IQVPfCounterBase* counter :
         {s->CounterFront1(), s->CounterFront2(), s->CounterDriveThru(), s->CounterDelivery()})
        EXPECT_NE(counter, nullptr);
    EXPECT_NE(s->MenuServeTableFront(), nullptr);
    EXPECT_NE(s->MenuServeTableDriveThru(), nullptr);
    EXPECT_NE(s->MenuServeTableDelivery(), nullptr);
    EXPECT_EQ(s->GetCounterOfSection(1), s->CounterFront2());
    EXPECT_NE(s->GetIndoorTrashCanOfSection(1), nullptr);
    EXPECT_NE(s->GetIndoorTrashCanOfSection(2), nullptr);
    EXPECT_NE(s->GetIndoorTrashCanOfSection(1), s->GetIndoorTrashCanOfSection(2));

    for (QVMenuType menu : {QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni, QVMenuType::DrinkCola,
                            QVMenuType::SideFrenchFries}) {
        game::IQVPfMenuTag* tag = s->MenuTag_FindMenuTag(menu);
        ASSERT_NE(tag, nullptr) << static_cast<int>(menu);
        EXPECT_EQ(tag->MenuType(), menu);
    }

    // The default furniture registers with its default ids, in the order the store lays it out.
    std::vector<std::uint64_t> ids;
    for (game::IQVPfInventoryItemBase* item : s->GetAllDefaultInventories())
        ids.push_back(item->ID());
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 4, 11, 12, 21}));
    EXPECT_NE(city()->StockGroupObjects().GroupObjectOf(1), nullptr) << "the pizza group is saved";
    EXPECT_NE(city()->StockMachine().MachineOf(2), nullptr) << "with its station";
    EXPECT_NE(city()->StockMachine().MachineOf(3), nullptr) << "and its oven";

    // Each counter's tip jar books to its own counter once the counter shows: with the store built, the
    // second desk from section 1, the drive-thru's once it opens.
    buildAndOpenTheStore(e);
    if (HasFatalFailure()) return;
    s->SetSection(1);
    ASSERT_TRUE(s->StoreService_Open(Service::DriveThru, true));
    e.runFrames(1);
    for (auto [counter, type] : {std::pair{s->CounterFront1(), QVType::Counter_FrontDesk1},
                                 std::pair{s->CounterFront2(), QVType::Counter_FrontDesk2},
                                 std::pair{s->CounterDriveThru(), QVType::Counter_DriveThru1}})
        EXPECT_EQ(dynamic_cast<game::QVPfCounterBase*>(counter)->TipBox_GetConnectedCounter(), type);

    // Couriers wait at the delivery pick-up table's spots outside the delivery window.
    ASSERT_TRUE(s->StoreService_Open(Service::Delivery, true));
    e.runFrames(1);
    auto* deliveryTable = dynamic_cast<game::QVPfMenuServeTable*>(s->MenuServeTableDelivery());
    ASSERT_NE(deliveryTable, nullptr);
    engine::Transform* spot = deliveryTable->WaitPoint_OccupyPoint(e.createObject("Courier"));
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->parent(), storePoint("Pivot/ServeTables/T203/WaitLine"));
    quit();
}

// Every machine of the built store carves the walking mesh under it, so walkers path round it instead of
// through it.
TEST_F(ShippedStoreStartUpTest, TheBuiltStoresMachinesStandOffTheWalkingMesh) {
    engine::Engine& e = openPlayScene();
    ASSERT_NE(store(), nullptr);
    buildAndOpenTheStore(e);
    if (HasFatalFailure()) return;
    e.runFrames(2);
    engine::Navigation* nav = engine::Navigation::find(e);
    ASSERT_NE(nav, nullptr);
    std::vector<std::pair<const char*, engine::Component*>> machines;
    for (auto* m : e.findObjectsOfType<game::QVPfMachinePizza>())
        machines.emplace_back("pizza station", m);
    for (auto* m : e.findObjectsOfType<game::QVPfMachinePizzaOven>())
        machines.emplace_back("oven", m);
    for (auto* m : e.findObjectsOfType<game::QVPfMachineFryer>())
        machines.emplace_back("fryer", m);
    for (auto* m : e.findObjectsOfType<game::QVPfMachineDrink>())
        machines.emplace_back("drink machine", m);
    std::set<std::string> kinds;
    for (auto [kind, machine] : machines) {
        kinds.insert(kind);
        const glm::vec3 at = machine->transform().position();
        EXPECT_FALSE(nav->isOnNavMesh({at.x, 0.0f, at.z})) << kind << " at (" << at.x << ", " << at.z << ")";
    }
    // The fryer is bought later: the default store has the other three.
    EXPECT_EQ(kinds, (std::set<std::string>{"pizza station", "oven", "drink machine"}));
    quit();
}

// Once the store is built and open, a customer the real spawner sends from the sidewalk walks in through an
// entrance point and takes the first front desk's queue.
TEST_F(ShippedStoreStartUpTest, TheSpawnersCustomerWalksThroughTheEntranceIntoTheFrontDeskQueue) {
    engine::Engine& e = openPlayScene();
    buildAndOpenTheStore(e);
    if (HasFatalFailure()) return;
    std::vector<glm::vec3> entrances;
    for (engine::Transform* point : storePoint("Points/EntrancePoints")->children())
        entrances.push_back(point->position());
    auto* desk = dynamic_cast<game::QVPfCounterBase*>(store()->CounterFront1());
    ASSERT_NE(desk, nullptr);
    auto* queue = dynamic_cast<game::QVCustomerWaitLine*>(desk->WaitLine());
    ASSERT_NE(queue, nullptr);

    std::map<game::QVPfNPCCustomer*, glm::vec3> firstSeenAt;
    std::set<game::QVPfNPCCustomer*> passedEntrance;
    game::QVPfNPCCustomer* queued = nullptr;
    for (int frame = 0; frame < 60 * 120 && !queued; ++frame) {
        e.runFrames(1);
        for (auto* customer : e.findObjectsOfType<game::QVPfNPCCustomer>()) {
            const glm::vec3 at = customer->GetPosition();
            firstSeenAt.emplace(customer, at);
            if (std::ranges::any_of(entrances,
                                    [&](const glm::vec3& p) { return glm::distance(p, at) < 0.6f; }))
                passedEntrance.insert(customer);
            // Spawned on the sidewalk (or seen there first, when spawned during the build), in through an
            // entrance point, now in the queue.
            const bool fromOutside = firstSeenAt[customer].z < -10.0f;
            if (fromOutside && passedEntrance.contains(customer) && customer->CurrentWaitLine() == queue)
                queued = customer;
        }
    }
    ASSERT_NE(queued, nullptr) << "no customer of the spawner reached the queue";
    EXPECT_GE(queue->GetOccupyedPointIndex(&queued->gameObject()), 0);
    EXPECT_EQ(queued->TargetCounterBase(), desk);
    quit();
}

// With the drive-thru open and the sign turned, the spawner's cars drive the lane to the order station.
TEST_F(ShippedStoreStartUpTest, ACarDrivesToTheOrderStationOnceTheDriveThruIsOpen) {
    engine::Engine& e = openPlayScene();
    buildAndOpenTheStore(e);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(store()->StoreService_Open(Service::DriveThru, true));
    const float station = store()->DrivingDistanceToOrderStation();
    float furthest = 0.0f;
    for (int frame = 0; frame < 60 * 60 && furthest < station - 0.5f; ++frame) {
        e.runFrames(1);
        for (auto* car : e.findObjectsOfType<game::QVPfNPCCustomerCar>())
            furthest = std::max(furthest, car->CurrentMovedDistance());
    }
    EXPECT_GE(furthest, station - 0.5f) << "no car reached the order station";
    quit();
}

// A cashier hired on one run is restored on the next and goes to stand at the front desk it works at.
TEST_F(ShippedStoreStartUpTest, AHiredCashierIsRestoredAtItsFrontDesk) {
    using Staff = game::DescriptorElement::QVStaffType;
    engine::Engine& first = openPlayScene();
    buildAndOpenTheStore(first);
    if (HasFatalFailure()) return;
    city()->Staff().HireStaffPermanantly(Staff::Cashier1, true);
    ASSERT_EQ(city()->Staff().Cashier_GetWorkingCounter(Staff::Cashier1), QVType::Counter_FrontDesk1);
    first.runFrames(2);
    quit();

    engine::Engine& e = openPlayScene();
    game::QVPfNPCStaffCashier* cashier = nullptr;
    for (int frame = 0; frame < 60 * 20 && !cashier; ++frame) {
        e.runFrames(1);
        for (auto* staff : e.findObjectsOfType<game::QVPfNPCStaffCashier>())
            if (staff->StaffType() == Staff::Cashier1) cashier = staff;
    }
    ASSERT_NE(cashier, nullptr) << "the hire was not restored";
    const glm::vec3 ready = storePoint("Pivot/Counters/FD1/Ready")->position();
    const glm::vec3 working = storePoint("Pivot/Counters/FD1/Working")->position();
    float nearest = 1e6f;
    for (int frame = 0; frame < 60 * 20 && nearest > 0.5f; ++frame) {
        e.runFrames(1);
        const glm::vec3 at = cashier->transform().position();
        nearest = std::min(glm::distance(at, ready), glm::distance(at, working));
    }
    EXPECT_LE(nearest, 0.5f) << "the cashier never reached the front desk";
    quit();
}

} // namespace
