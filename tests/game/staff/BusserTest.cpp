/*
 * Tests how a busser finds, reserves, picks up and throws away the dirty trays left on dining
 * tables. Test doubles stand in for the tray and the table and keep their state in plain fields,
 * while the stock, the staff registry, the city data and the busser are the game's own. Tables are
 * registered with the stock, which offers a tray to one busser at a time through the reservation
 * flag. The first tests call the busser and the stock directly; the later ones start its behaviour
 * tree and step frames until the outcome can be seen.
 */
#include "engine/behaviour/BehaviorTree.h"
#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/behaviourtree/staff/QVBTBusserTasks.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/map/interactable/InteractableServices.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/npc/staff/QVPfNPCStaffBusser.h"
#include "tests/game/staff/StaffTestSupport.h"
#include "tests/support/StockKindDoubles.h"

#include <list>

namespace {

using namespace stafftest;
using QVType = game::QVInteractableType::QVType;

// A dirty tray with the cash tip it shows.
class DirtyTray : public testdoubles::FakePlaced, public game::IQVPfCustomerTrayTrash {
public:
    // Starts at 1 rather than 0, so that reading 0 after a pick-up proves that SetCashTip was
    // called.
    float shownTip = 1.0f;
    // The tray reports no table and chair -1. The link between the two is held on the table's
    // side, in Chair::tray.
    QVPfInteractableObjectBase* ParentTable() const override { return nullptr; }
    int ParentChairIndex() const override { return -1; }
    void TryToClearTutorialHandForClick() override {}
    void RemoveFromParentTable() override {}
    void SetCashTip(float amount) override { shownTip = amount; }
};

// A dining table whose chairs hold dirty trays, customers and staff as a test sets them.
class CleaningTable : public testdoubles::FakePlaced,
                      public game::IQVPfTableBase,
                      public game::IQVTableChairPoints {
public:
    // State of one chair; the pointers do not own what they point to. The claim on the tray
    // (reserved) and the place at the chair (staff) are set and cleared by different calls, so one
    // can outlast the other.
    struct Chair {
        DirtyTray* tray = nullptr;
        bool reserved = false;
        bool customer = false;
        game::IQVPfNPCStaffBase* staff = nullptr;
        engine::Transform* cleaningPoint = nullptr;
    };
    std::vector<Chair> chairs = std::vector<Chair>(2);

    // Customers cannot take a seat through the interface here; a test sets Chair::customer
    // directly instead.
    bool TryOccupyTableForCustomer(game::IQVPfNPCCustomer*, int& chairIndex) override {
        chairIndex = -1;
        return false;
    }
    void UnOccupyCustomer(int, game::IQVPfNPCCustomer*) override {}
    int GetEmptyChairCountForCustomer(bool) const override { return 0; }
    // Returns the first chair with a tray that nobody has reserved, or -1. With trays on chairs 0
    // and 1 and chair 0 reserved, it returns 1. A seated customer is not considered, so refusing
    // such a chair is left to the busser's pick-up.
    int GetChairIndexToClean() const override {
        for (int i = 0; i < static_cast<int>(chairs.size()); ++i)
            if (chairs[i].tray && !chairs[i].reserved) return i;
        return -1;
    }
    // Also false for the staff member who already holds the chair, because there is no caller to
    // compare with. Staff_Occupy answers true in that case.
    bool Staff_CanOccupy(int chair) const override { return valid(chair) && !chairs[chair].staff; }
    int GetChairCount() const override { return static_cast<int>(chairs.size()); }
    bool IsChairOccupiedByCustomer(int chair) const override {
        return valid(chair) && chairs[chair].customer;
    }
    bool HasTrayTrash(int chair) const override { return valid(chair) && chairs[chair].tray; }
    // Succeeds for a valid chair whether or not it is reserved already, and records no owner. What
    // keeps a tray from being offered twice is that GetChairIndexToClean skips reserved chairs.
    bool ReserveTableToClean(int chair) override {
        if (!valid(chair)) return false;
        chairs[chair].reserved = true;
        return true;
    }
    bool UnreserveTableToClean(int chair) override {
        if (!valid(chair)) return false;
        chairs[chair].reserved = false;
        return true;
    }
    // Hands the tray over to the caller and forgets it, so a second call for the same chair
    // returns null.
    game::QVPfInteractableObjectBase* PopupTrayTrash(int chair) override {
        if (!valid(chair) || !chairs[chair].tray) return nullptr;
        DirtyTray* tray = chairs[chair].tray;
        // Clears the tray and its reservation together but keeps the customer, the staff member
        // and the cleaning point. The busser therefore still has to give up its place with
        // Staff_Unoccupy.
        chairs[chair] =
            Chair{nullptr, false, chairs[chair].customer, chairs[chair].staff, chairs[chair].cleaningPoint};
        return tray;
    }
    bool Staff_Occupy(game::IQVPfNPCStaffBase* staff, int chair) override {
        if (!valid(chair)) return false;
        // Has to come before the check for a taken chair, or a repeated call for one's own chair
        // would fail. It looks at the whole table: a staff member on chair 0 who asks for chair 1
        // gets true and stays on chair 0, so nobody holds two chairs.
        for (const Chair& c : chairs)
            if (c.staff == staff) return true;
        if (chairs[chair].staff) return false;
        chairs[chair].staff = staff;
        return true;
    }
    // Stopping at the first match is enough, since Staff_Occupy gives a staff member at most one
    // chair. Returns false if the caller holds none.
    bool Staff_Unoccupy(game::IQVPfNPCStaffBase* staff) override {
        for (Chair& c : chairs)
            if (c.staff == staff) {
                c.staff = nullptr;
                return true;
            }
        return false;
    }
    // The cleaning, sitting and entering points below all resolve to this one transform. It is
    // null for a chair whose point was not set, as with chair 1 of a table from tableWithTray.
    engine::Transform* GetChair(int chair) const override {
        return valid(chair) ? chairs[chair].cleaningPoint : nullptr;
    }
    engine::Transform* GetChairCleaningPoint(int chair) const override { return GetChair(chair); }
    engine::Transform* GetChairSittingPoint(int chair) const override { return GetChair(chair); }
    engine::Transform* GetChairEnteringPoint(int chair) const override { return GetChair(chair); }

private:
    // Lets the -1 from GetChairIndexToClean be passed on without harm: the methods above then
    // return false or null instead of indexing the vector.
    bool valid(int chair) const { return chair >= 0 && chair < static_cast<int>(chairs.size()); }
};

class OutdoorCan : public game::QVPfTrashCanBase {
public:
    // Sets an inherited reference directly, because this can is built in code and not from a
    // template that would fill it.
    void SetIndicatorPoint(engine::Transform* point) { _pointIndicator = engine::Ref<engine::Transform>(point); }
};

// The store's answers the shared tasks need: the stock's trash-can search.
class StockQueries : public game::IQVStoreTreeQueries {
public:
    engine::Transform* NextEntrancePoint() override { return nullptr; }
    engine::Transform* NextMenuWaitPoint() override { return nullptr; }
    game::QVPfInteractableObjectBase* GetMenuServeTable(QVType) override { return nullptr; }
    game::QVPfInteractableObjectBase* GetCounter(QVType) override { return nullptr; }
    // The one question with a real answer: it goes to the game's stock, so a can must be
    // registered there before a busser can find it. The other queries report that nothing exists.
    game::QVPfInteractableObjectBase* FindNearestTrashCan(const glm::vec3& from, bool outdoor,
                                                          bool indoor) override {
        return game::QVGameManager::Instance()->Stock()->FindNearestTrashCan(from, outdoor, indoor);
    }
    bool HasMachineToFill(QVType) override { return false; }
};

class BusserTest : public StaffTest {
protected:
    void TearDown() override {
        // The queries object is a local variable of a test body and is gone by now. The shared
        // pointer is cleared before the base class tears down, so that nothing running there can
        // follow it.
        game::BehaviourTreeServices::Current().store = nullptr;
        StaffTest::TearDown();
    }

    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }

    // A registered table at `position` with a dirty tray on chair 0 and the chair's leftovers record.
    CleaningTable* tableWithTray(std::uint64_t id, const glm::vec3& position, float tip) {
        engine::GameObject* object = engine().createForBuild("Table" + std::to_string(id));
        object->transform().setPosition(position);
        auto* table = object->addComponent<CleaningTable>();
        // Type and id are set before finishBuild, so the table is complete when its build ends.
        // The stock and the leftovers records both refer to it by this id.
        table->setType(QVType::Table_TableAnd2Chair_1);
        table->SetID(id);
        engine().finishBuild(*object);
        table->chairs[0].tray = makeTray();
        table->chairs[0].cleaningPoint = point(position + glm::vec3(0.0f, 0.0f, 1.0f));
        // From here on the stock can offer the table. The tray and the cleaning point are already
        // in place, so it is not offered half set up.
        stock().AddOrUpdateInstallableInventoryItem(table, true, false);
        // A negative tip means that no leftovers record is made at all. A tip of 0 would still
        // make one, holding no money.
        if (tip >= 0.0f) {
            auto data = std::make_shared<game::ArchiveCityDataTrashInTable::ArchiveCityDataTrashData>();
            data->TableID = id;
            data->CashTip = tip;
            city().TrashInTable().SetTrashInfo(id, 0, data, false);
        }
        return table;
    }
    DirtyTray* makeTray() {
        engine::GameObject* object = engine().createForBuild("Tray");
        auto* tray = object->addComponent<DirtyTray>();
        engine().finishBuild(*object);
        return tray;
    }
    // A busser from its shipped template through the staff registry, not yet working.
    game::QVPfNPCStaffBusser* busser(QVStaffType type, const glm::vec3& spawn = glm::vec3(5.0f, 0.0f, 5.0f)) {
        // The ready point lies one unit to the left of the spawn point, at (4, 0, 5) for the
        // default spawn.
        readyPoints.push_back(point(spawn + glm::vec3(-1.0f, 0.0f, 0.0f)));
        auto* created = game::QVGameManager::Instance()->Staff()->CreateStaffAt(
            type, point(spawn),
            &readyLists.emplace_back(std::vector<engine::Transform*>{readyPoints.back()}));
        return dynamic_cast<game::QVPfNPCStaffBusser*>(created);
    }
    float money() { return game::Managers::Instance()->Archive()->Items().GetMoney(); }

    std::vector<engine::Transform*> readyPoints;
    // A std::list because CreateStaffAt is given the address of an element. Adding further bussers
    // leaves the existing elements where they are, while a growing vector could move them and
    // leave those addresses dangling.
    std::list<std::vector<engine::Transform*>> readyLists;
};

TEST_F(BusserTest, PickupRulesAndTheTableTip) {
    struct Case {
        const char* name;
        bool customerSeated;
        bool alreadyCarrying;
        float recordTip; // below 0: no leftovers record
        bool picked;
        float moneyGained;
    };
    // The tray double shows a tip of 1 in each case, yet the expected gain is 2.5 or 0. The money
    // must therefore come from the leftovers record and not from what the tray displays.
    const Case cases[] = {
        {"a tray with a tip", false, false, 2.5f, true, 2.5f},
        {"a chair without a leftovers record", false, false, -1.0f, true, 0.0f},
        {"a new customer sits there", true, false, 2.5f, false, 0.0f},
        {"already carrying a tray", false, true, 2.5f, false, 0.0f},
    };
    // Incremented before use, so the tables get the ids 3001 to 3004. Refused cases leave their
    // record behind, and a fresh id keeps the next case from finding it.
    std::uint64_t id = 3000;
    QVStaffType type = QVStaffType::Busser1;
    for (const Case& c : cases) {
        CleaningTable* table = tableWithTray(++id, glm::vec3(0.0f), c.recordTip);
        table->chairs[0].customer = c.customerSeated;
        game::QVPfNPCStaffBusser* b = busser(type);
        ASSERT_NE(b, nullptr) << c.name;
        if (c.alreadyCarrying) b->SetCurrentTrayTrash(makeTray());
        b->SetCurrentTable(table);
        b->SetCurrentChairIndex(0);
        // Saved beforehand, since a successful pick-up empties the chair's tray field.
        DirtyTray* tray = table->chairs[0].tray;
        // Only the difference is compared, because money paid in an earlier case stays in the
        // account.
        const float before = money();
        EXPECT_EQ(b->TrayTrash_PickUp(), c.picked) << c.name;
        EXPECT_FLOAT_EQ(money() - before, c.moneyGained) << c.name;
        if (c.picked) {
            EXPECT_EQ(b->CurrentTrayTrash(), tray) << c.name;
            EXPECT_FLOAT_EQ(tray->shownTip, 0.0f) << c.name;
            EXPECT_EQ(city().TrashInTable().TrashDataOfChair(id, 0), nullptr) << "the record is gone";
            EXPECT_FALSE(b->TrayTrash_PickUp()) << "nothing left to take";
            EXPECT_FLOAT_EQ(money() - before, c.moneyGained) << "the tip is paid once";
        }
        game::QVGameManager::Instance()->Staff()->RemoveStaff(b);
        // Moves to the next staff type and wraps from 403 to 401, so that no two cases in a row
        // use the same one.
        type = static_cast<QVStaffType>(static_cast<int>(type) == 403 ? 401 : static_cast<int>(type) + 1);
        engine().runFrame();
    }
}

TEST_F(BusserTest, ARelocatedTableIsNeverChosenAndItsAbandonedReservationGoesToTheNextBusser) {
    CleaningTable* table = tableWithTray(3101, glm::vec3(0.0f), 1.0f);
    game::QVPfNPCStaffBusser* first = busser(QVStaffType::Busser1);
    game::QVPfNPCStaffBusser* second = busser(QVStaffType::Busser2, glm::vec3(7.0f, 0.0f, 5.0f));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    auto tableVar = std::make_shared<game::QVSharedTable>();
    auto chairVar = std::make_shared<engine::bt::SharedInt>();
    game::QVBTBusserFindTableToClean find;
    find.CurrentTable = tableVar;
    find.CurrentChairIndex = chairVar;
    game::IQVPfTableBase* found = nullptr;
    int chair = -1;

    // The first busser reserves the tray; then the player picks the table up.
    first->ReserveTableToClean(table, 0);
    EXPECT_FALSE(stock().FindTableToClean(found, chair)) << "reserved";
    table->SetIsRelocating(true);
    // Released while the table is still being moved. The next search can then fail only because of
    // the relocation, and its success once the flag is cleared shows that the release did reach
    // the table.
    first->ReleaseCleaningReservation();
    EXPECT_FALSE(stock().FindTableToClean(found, chair)) << "a relocated table is never chosen";
    table->SetIsRelocating(false);
    EXPECT_TRUE(stock().FindTableToClean(found, chair)) << "the abandoned tray is offered again";
    EXPECT_EQ(found, table);

    // Through the busser itself: cleaning it up gives the reservation back.
    second->ReserveTableToClean(table, 0);
    EXPECT_FALSE(stock().FindTableToClean(found, chair));
    // No release is called for this busser. Taking it out of the staff registry has to free the
    // tray by itself, or no one else could clean it.
    game::QVGameManager::Instance()->Staff()->RemoveStaff(second);
    EXPECT_TRUE(stock().FindTableToClean(found, chair));
}

TEST_F(BusserTest, TheCanCleanCheckFailsAtARelocatedTableAndReleasesTheTray) {
    CleaningTable* table = tableWithTray(3201, glm::vec3(0.0f), 1.0f);
    game::QVPfNPCStaffBusser* b = busser(QVStaffType::Busser1);
    ASSERT_NE(b, nullptr);
    b->StartWork(); // its tree runs the cleaning cycle
    b->SetHiringStatus(QVHiringStatus::HiredPermanantly);
    ASSERT_GT(framesUntil([&] { return table->chairs[0].reserved; }, 60), 0);
    // Set only after the reservation exists, because the stock does not choose a relocated table
    // and the busser would not set out at all.
    table->SetIsRelocating(true);
    // The busser walks there, finds the table moved and gives its tray back.
    ASSERT_GT(framesUntil([&] { return !table->chairs[0].reserved; }, 1200), 0);
    // PopupTrayTrash clears the reservation too. The tray still lying on the chair shows that it
    // was given back and not picked up.
    EXPECT_NE(table->chairs[0].tray, nullptr);
}

TEST_F(BusserTest, OnTheShippedTreeABusserCleansATableTakesItsTipAndGoesHomeAtClosing) {
    StockQueries queries;
    // The behaviour tree's tasks ask the store through this shared pointer, so it is set before
    // the busser starts to work. TearDown clears it.
    game::BehaviourTreeServices::Current().store = &queries;
    engine::GameObject* canObject = engine().createForBuild("Can");
    canObject->transform().setPosition({-4.0f, 0.0f, 0.0f});
    auto* can = canObject->addComponent<OutdoorCan>();
    engine().finishBuild(*canObject);
    engine::GameObject* mouth = engine().createObject("Mouth");
    // As a child of the can, the mouth belongs to it and can be recognised later as the tray's
    // parent.
    mouth->transform().setParent(&can->transform());
    can->SetIndicatorPoint(&mouth->transform());
    stock().RegisterTrashCanForPlayer(can);

    CleaningTable* table = tableWithTray(3301, glm::vec3(0.0f), 3.0f);
    DirtyTray* tray = table->chairs[0].tray;
    // The raw pointer alone cannot tell whether the tray still exists. The handle turns false when
    // the component is destroyed and is tested before the pointer is used below.
    engine::Ref<engine::Component> trayHandle(tray);
    city().Staff().HireStaffPermanantly(QVStaffType::Busser1, false);
    game::QVPfNPCStaffBusser* b = busser(QVStaffType::Busser1);
    ASSERT_NE(b, nullptr);
    b->StartWork();
    b->SetHiringStatus(QVHiringStatus::HiredPermanantly);
    const float before = money();

    bool intoTheMouth = false;
    const int frames = framesUntil(
        [&] {
            // Noted while the frames run, because the tray hangs under the mouth only for a time
            // and its parent may be different once the wait is over.
            if (trayHandle && tray->transform().parent() == &mouth->transform()) intoTheMouth = true;
            return !trayHandle || !tray->gameObject().activeInHierarchy();
        },
        60 * 30);
    // A negative count means the 1800 frames ran out. Before the assertion below ends the test,
    // this reports how far the cycle got: tray carried, tip paid, chair still reserved or held,
    // can found, and where the busser stands.
    if (frames < 0) {
        auto* tree = b->BehaviourTree()->tree();
        ADD_FAILURE() << "carried " << (b->CurrentTrayTrash() != nullptr) << " money " << money() - before
                      << " reserved " << table->chairs[0].reserved << " staff "
                      << (table->chairs[0].staff != nullptr) << " can "
                      << tree->variable<game::QVSharedTrashCanBase>("TrashCan")->hasValue() << " pos "
                      << b->transform().position().x << "," << b->transform().position().z;
    }
    ASSERT_GT(frames, 0) << "the tray fades into the can and goes back to the pool";
    EXPECT_TRUE(intoTheMouth) << "the tray fades out at the can's indicator point";
    EXPECT_FLOAT_EQ(money() - before, 3.0f);
    EXPECT_EQ(table->chairs[0].staff, nullptr) << "the chair's staff slot is released";
    EXPECT_EQ(b->CurrentTrayTrash(), nullptr);

    engine::Ref<engine::Component> busserHandle(b);
    clock().ResetElapsedSecondsWith(
        static_cast<float>(game::QVStaticData::Instance()->StoreOption->ClosingHour * 3600 + 10));
    // Makes sure the clock change really closed the store, so that a busser who stays can be
    // blamed on the busser and not on the clock.
    ASSERT_TRUE(clock().IsTimeStoreClosed());
    ASSERT_GT(framesUntil([&] { return !b->gameObject().activeSelf() || !busserHandle; }, 60 * 30), 0)
        << "walks home and returns to the pool";
    // Going home also has to free the staff type in the registry, not just hide the character.
    EXPECT_EQ(game::QVGameManager::Instance()->Staff()->FindStaff(QVStaffType::Busser1), nullptr);
}

} // namespace
