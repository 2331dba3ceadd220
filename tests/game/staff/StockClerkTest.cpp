/*
 * Follows stock clerks as they carry a dough box from the floor or a shelf to a pizza station and
 * then to the trash can, a shelf or back to the floor. The fixture builds stations, boxes, shelves
 * and clerks, most of them entered in both the live registry and the city's save. Tests compare
 * the two sides, because a unit moved in one and not in the other would be lost or doubled. Timing
 * is read by waiting for one status after another, so each wait starts where the previous one
 * ended and their order matters.
 */
#include "engine/data/Resources.h"
#include "game/archive/ArchiveCityDataStockMachine.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/map/character/QVPlaceStockItem.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfTrashCan.h"
#include "game/map/npc/staff/QVPfNPCStaffStockClerk.h"
#include "tests/game/staff/StaffTestSupport.h"

#include <glm/geometric.hpp>
#include <list>

namespace {

using namespace stafftest;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;
using Clerk = game::QVPfNPCStaffStockClerk;
using ClerkStatus = Clerk::_QVStockClerkStatus;

constexpr int DoughPerBox = 9;

// Shipped stock boxes, pizza stations, box shelves and the outdoor trash can, filed in the save and the
// stock registry, and clerks from their shipped templates.
class StockClerkTest : public StaffTest {
protected:
    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }

    // A pizza station at `position`, in the registry and, with `saved`, in the save.
    game::QVPfMachinePizza* station(const glm::vec3& position, bool saved = true) {
        auto* group =
            game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfInteractableObjectGroup>(
                game::QVObjectPoolItemType::QVPfPizzaMachineGroup, nullptr);
        if (!group) return nullptr;
        group->transform().setPosition(position);
        auto* machine = group->FindObjectForType<game::QVPfMachinePizza>();
        if (!machine) return nullptr;
        // The ID must be in place before the record copies it and before the machine enters the
        // registry. The counter is raised first, so the first object of a test gets 7001.
        machine->SetID(++nextID);
        machine->SetPossibleMenu({QVMenuType::PizzaCheese});
        // Without the record the station can still be found through the registry, but the save has
        // no entry in which to count its dough.
        if (saved) {
            auto record = std::make_shared<game::QVArchiveTypeMachineData>();
            record->ID = machine->ID();
            record->SelfType = machine->InteractableType();
            city().StockMachine().AddMachine(record, false);
        }
        stock().AddOrUpdateInstallableInventoryItem(machine, true, false);
        return machine;
    }
    game::QVPfPrepTrayBase* doughTray(game::QVPfMachinePizza* machine) {
        return machine->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Dough);
    }
    // Reads the saved count, where doughTray leads to the live one. Tests check both, since a
    // refill has to change the two together.
    int savedDough(game::QVPfMachineBase* machine) {
        return city().StockMachine().GetIngredientCount(machine->ID(), QVCookingStatus::Raw,
                                                        QVType::Ingredient_Dough);
    }

    // A saved dough box holding `count` units, lying at `position`.
    game::QVPfContainerBox* doughBox(int count, const glm::vec3& position) {
        auto record = std::make_shared<game::QVArchiveTypeContainerBox>();
        record->ID = ++nextID;
        record->SelfType = QVType::ContainerBox_PizzaDough;
        record->StockType = QVType::Ingredient_Dough;
        // Every unit takes an ID of its own from the shared counter. A box of 3 that gets ID 7001
        // holds units 7002 to 7004.
        for (int i = 0; i < count; ++i)
            record->PushStock(++nextID);
        // The record is filed before the box appears in the world, and both steps use the same
        // record, so the saved and the live box start with the same ID and stock.
        city().StockContainerBox().AddNewBox(record, false);
        return stock().CreateNewContainerBoxAt(record.get(), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                               record->ID);
    }
    int savedStock(std::uint64_t boxID) { return city().StockContainerBox().GetStockCount(boxID); }
    // Counts the items lying in the live box, while savedStock asks the save. After a refused item
    // both must still give the old number.
    static int itemsIn(game::QVPfContainerBox* box) {
        return box->ContainerBoxSpace()->GetCurrentOccupyCount();
    }

    // Enters the shelf in the registry and leaves the city's shelf data alone; putOnShelf is what
    // adds an entry there.
    game::QVPfBoxStorageContainer* shelf(const glm::vec3& position) {
        auto* made = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfBoxStorageContainer>(
            game::QVObjectPoolItemType::QVPfBoxStorageContainer, nullptr);
        if (!made) return nullptr;
        made->transform().setPosition(position);
        made->SetID(++nextID);
        stock().AddOrUpdateInstallableInventoryItem(made, true, false);
        return made;
    }
    void putOnShelf(game::QVPfBoxStorageContainer* onto, game::QVPfContainerBox* box) {
        game::QVPfBoxStorageBase* slot = onto->GetStorageOf(0);
        // The box goes into the live slot first and is filed only if the slot took it. The slot's
        // own StorageIndex is saved, so both sides name the same place.
        ASSERT_TRUE(slot && slot->AddBox(box, false));
        city().BoxShelf().AddBoxInShelf(onto->ID(), slot->StorageIndex, box->ID(), false);
    }

    // The store's outdoor can, from its shipped part.
    game::QVPfTrashCan* outdoorCan(const glm::vec3& position) {
        // The can is instantiated from resources and not taken from the pool, and it is registered
        // through a call of its own instead of as an installable item.
        engine::GameObject* object =
            engine::Resources::of(engine()).instantiate("Map/Store/Parts/QVPfTrashCan");
        if (!object) return nullptr;
        object->transform().setPosition(position);
        auto* can = object->getComponent<game::QVPfTrashCan>();
        stock().RegisterTrashCanForPlayer(can);
        return can;
    }

    // A hired clerk from its shipped template, working, with one ready point beside its spawn point.
    Clerk* clerk(QVStaffType type, const glm::vec3& spawn, float speed = 1.0f) {
        city().Staff().HireStaffPermanantly(type, false);
        readyPoints.push_back(point(spawn + glm::vec3(0.0f, 0.0f, 1.0f)));
        // The clerk gets the address of its ready list, so the list has to stay where it is for as
        // long as the clerk is in use.
        auto* made = dynamic_cast<Clerk*>(game::QVGameManager::Instance()->Staff()->CreateStaffAt(
            type, point(spawn),
            &readyLists.emplace_back(std::vector<engine::Transform*>{readyPoints.back()})));
        if (!made) return nullptr;
        made->StartWork();
        made->SetHiringStatus(QVHiringStatus::HiredPermanantly);
        // At the default of 1 the speed is left as the hire set it, so SetActionSpeed plays no
        // part in those tests.
        if (speed != 1.0f) made->SetActionSpeed(speed);
        return made;
    }

    // Ends a table row: the clerk leaves and the row's objects leave the registry.
    void forget(Clerk* c, std::initializer_list<game::QVPfInteractableObjectBase*> objects) {
        // The clerk goes first, so it is no longer at work when the objects around it are removed.
        game::QVGameManager::Instance()->Staff()->RemoveStaff(c);
        for (game::QVPfInteractableObjectBase* object : objects)
            if (object) stock().RemoveInteractableObject(object->ID(), 0.0f, true);
        // One frame lets the removals take effect before the next row builds its own objects.
        engine().runFrame();
    }

    // Frames until the clerk enters `status`; -1 after `maxFrames`.
    int framesUntilStatus(Clerk* c, ClerkStatus status, int maxFrames = 60 * 30) {
        // At least one frame runs before the status is looked at. A status that begins and ends
        // within a single frame is not seen.
        return framesUntil([&] { return c->StockClerkStatus() == status; }, maxFrames);
    }

    // One counter serves machines, boxes, units and shelves, so no two of them share an ID within
    // a test.
    std::uint64_t nextID = 7000;
    std::vector<engine::Transform*> readyPoints;
    // A std::list keeps its elements in place as it grows. In a vector of vectors, hiring a second
    // clerk could move the first clerk's ready list and leave its pointer dangling.
    std::list<std::vector<engine::Transform*>> readyLists;
};

// ---- the shipped store's stock run

TEST_F(StockClerkTest, AClerkTakesTheDoughBoxOffTheShelfFillsTheStationAndTrashesTheEmptyBox) {
    game::QVPfMachinePizza* machine = station({0.0f, 0.0f, -6.0f});
    game::QVPfBoxStorageContainer* boxShelf = shelf({6.0f, 0.0f, 0.0f});
    game::QVPfTrashCan* can = outdoorCan({-6.0f, 0.0f, 2.0f});
    ASSERT_TRUE(machine && boxShelf && can);
    game::QVPfContainerBox* box = doughBox(DoughPerBox, {6.0f, 0.0f, 0.0f});
    ASSERT_NE(box, nullptr);
    putOnShelf(boxShelf, box);
    // The ID is copied now because the box object may be gone by the time the save is asked about
    // it.
    const std::uint64_t boxID = box->ID();
    // The handle turns false if the component is destroyed, which the raw pointer cannot show.
    engine::Ref<engine::Component> boxHandle(box);
    // The tray starts empty, so the nine units counted later can only have come out of this box.
    ASSERT_EQ(doughTray(machine)->GetContainingIngredientCount(), 0);

    Clerk* c = clerk(QVStaffType::StockClerk1, {3.0f, 0.0f, 4.0f});
    ASSERT_NE(c, nullptr) << "the shipped template 19121";
    EXPECT_FALSE(c->IsStaffInteractable()) << "a hired clerk is not tappable";

    ASSERT_GT(framesUntil([&] { return c->HoldingBox() == box; }, 60 * 20), 0) << "fetched from the shelf";
    EXPECT_EQ(box->transform().parent(), c->ParentBox());
    EXPECT_EQ(boxShelf->GetStorageOf(0)->PeekBox(), nullptr);
    EXPECT_EQ(city().BoxShelf().GetAllBoxesInShelf(boxShelf->ID()), nullptr) << "off the saved shelf";

    // Waiting for the saved record to disappear covers the whole run, from walking to the station
    // and filling it to the throw into the can.
    ASSERT_GT(framesUntil([&] { return !city().StockContainerBox().HasBoxItem(boxID); }, 60 * 40), 0)
        << "filled and thrown away";
    EXPECT_EQ(doughTray(machine)->GetContainingIngredientCount(), DoughPerBox);
    EXPECT_EQ(savedDough(machine), DoughPerBox);
    EXPECT_EQ(c->HoldingBox(), nullptr);
    EXPECT_EQ(c->StockClerkStatus(), ClerkStatus::FindBoxToPickupInstantly);
    EXPECT_TRUE(can->IsOpened()) << "the lid opens for the throw";
    // The wait is 36 frames, slightly more than the 30 that the lid stays open.
    runSeconds(0.6);
    EXPECT_FALSE(can->IsOpened()) << "and closes after half a second";
    // The handle is tested first, so the box is touched only while it still exists.
    EXPECT_TRUE(!boxHandle || !box->gameObject().activeInHierarchy()) << "faded out into the can";
}

// ---- timers, in frames at 60 fps

TEST_F(StockClerkTest, PickupPauseAndEachItemTakeTheirScaledTime) {
    struct Case {
        float speed;
        int pickup;    // standing at the box until it is held: 0.75 s
        int decide;    // the pause after the pickup: 0.75 s
        int open;      // at the machine until the box opens: 1 s
        int firstItem; // the pause after opening, then 1 s
        int nextItem;  // 1 s
    };
    // Each count is seconds * 60 / speed, rounded up. The first item takes 0.75 + 1 = 1.75 s, so
    // 105 frames at speed 1 and 52.5, written as 53, at speed 2.
    const Case cases[] = {{1.0f, 45, 45, 60, 105, 60}, {2.0f, 23, 23, 30, 53, 30}};
    QVStaffType type = QVStaffType::StockClerk1;
    float x = -12.0f;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speed);
        game::QVPfMachinePizza* machine = station({x, 0.0f, -6.0f});
        ASSERT_NE(machine, nullptr);
        game::QVPfContainerBox* box = doughBox(DoughPerBox, {x, 0.0f, 0.0f});
        Clerk* c = clerk(type, {x, 0.0f, 3.0f}, k.speed);
        ASSERT_NE(c, nullptr);
        // The status is still MovingToPickUpBox while the clerk stands at the box. Waiting for
        // both conditions leaves the walk out of the pickup count.
        ASSERT_GT(framesUntil(
                      [&] {
                          return c->StockClerkStatus() == ClerkStatus::MovingToPickUpBox &&
                                 c->IsStandingStill();
                      },
                      60 * 20),
                  0);
        // Allows one frame either way, so 45 accepts 44 to 46. A timeout returns -1 and fails
        // against every row, as the smallest expected count is 23.
        auto near = [](int frames, int expected) { return frames >= expected - 1 && frames <= expected + 1; };
        const int pickup = framesUntil([&] { return c->HoldingBox() == box; }, 200);
        EXPECT_TRUE(near(pickup, k.pickup)) << pickup;
        const int decide = framesUntilStatus(c, ClerkStatus::MovingToPlaceOnMachine, 200);
        EXPECT_TRUE(near(decide, k.decide)) << decide;
        // The walk to the machine has no fixed length, so it is waited out here and the opening
        // time is counted from standstill.
        ASSERT_GT(framesUntil([&] { return c->IsStandingStill(); }, 60 * 20), 0);
        const int open = framesUntil([&] { return box->IsBoxOpened(); }, 200);
        EXPECT_TRUE(near(open, k.open)) << open;
        // The box goes from 9 items to 8. The count begins on the frame in which the box opened,
        // so it includes the pause after opening.
        const int first = framesUntil([&] { return itemsIn(box) == DoughPerBox - 1; }, 300);
        EXPECT_TRUE(near(first, k.firstItem)) << first;
        const int next = framesUntil([&] { return itemsIn(box) == DoughPerBox - 2; }, 200);
        EXPECT_TRUE(near(next, k.nextItem)) << next;
        // Removing the station keeps the second row's clerk from choosing it. That row also uses
        // another clerk type and a place 24 units away.
        forget(c, {machine});
        type = QVStaffType::StockClerk2;
        x = 12.0f;
    }
}

TEST_F(StockClerkTest, WithNothingToCarryAClerkStaysAtItsReadyPointAndAsksAgainAboutEverySecond) {
    struct Case {
        QVStaffType type;
        float speed;
        int period; // a little more than 1 s scaled, plus the frame of the search
    };
    // The second of waiting is divided by the speed and two frames are added: 60 + 2 = 62 at speed
    // 1 and 120 + 2 = 122 at speed 0.5.
    const Case cases[] = {{QVStaffType::StockClerk1, 1.0f, 62}, {QVStaffType::StockClerk2, 0.5f, 122}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.speed);
        // Taking 300 from the type's number gives each row its own x position, so the two clerks
        // do not start on the same spot.
        Clerk* c = clerk(k.type, {static_cast<float>(k.type) - 300.0f, 0.0f, 3.0f}, k.speed);
        ASSERT_NE(c, nullptr);
        ASSERT_GT(framesUntilStatus(c, ClerkStatus::FindBoxToPickupInstantly), 0);
        const glm::vec3 at = c->transform().position();
        ASSERT_GT(framesUntilStatus(c, ClerkStatus::Ready, 5), 0) << "nothing given: straight back to Ready";
        // The added 1 stands for the frame spent going from the search back to Ready, which the
        // wait above has already used. The sum then runs from one search to the next.
        const int frames = framesUntilStatus(c, ClerkStatus::FindBoxToPickupInstantly, 400) + 1;
        EXPECT_GE(frames, k.period - 1);
        EXPECT_LE(frames, k.period + 1);
        EXPECT_LT(glm::distance(c->transform().position(), at), 1e-3f) << "asks without walking";
        EXPECT_TRUE(c->IsStandingStill());
    }
}

// ---- where a box goes when its machine fills up halfway

TEST_F(StockClerkTest, ABoxWhoseMachineFillsUpGoesToAnotherMachineElseAShelfElseBackWhereItWas) {
    enum class Elsewhere { Machine, Shelf, Nothing };
    struct Case {
        const char* name;
        Elsewhere elsewhere;
        ClerkStatus next;
    };
    // The rows follow the order of preference: another machine, then a shelf, then the floor. Each
    // row offers one option at most, so the expected status can have only one cause.
    const Case cases[] = {
        {"another station with room", Elsewhere::Machine, ClerkStatus::MovingToPlaceOnMachine},
        {"a shelf with a free slot", Elsewhere::Shelf, ClerkStatus::MovingToPlaceOnBoxShelf},
        {"nowhere", Elsewhere::Nothing, ClerkStatus::MovingToDropBox},
    };
    QVStaffType type = QVStaffType::StockClerk1;
    float z = -20.0f;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The first station already holds five units from a box of the player's.
        game::QVPfMachinePizza* first = station({-6.0f, 0.0f, z});
        ASSERT_NE(first, nullptr);
        // The player's box lies 14 units from the first station and ends up empty, so it leaves
        // the clerk nothing to fetch.
        game::QVPfContainerBox* players = doughBox(5, {-20.0f, 0.0f, z});
        // Five placed units leave 9 - 5 = 4 free places in the tray, fewer than the nine in the
        // clerk's box.
        for (int i = 0; i < 5; ++i)
            ASSERT_EQ(game::PlaceOneStockItemIntoMachine(*players, *first), game::QVPlaceStockResult::Placed);
        runSeconds(1.0);
        const glm::vec3 lying(-2.0f, 0.0f, z);
        game::QVPfContainerBox* box = doughBox(DoughPerBox, lying);
        Clerk* c = clerk(type, {0.0f, 0.0f, z + 2.0f});
        ASSERT_NE(c, nullptr);
        ASSERT_GT(framesUntil([&] { return c->HoldingBox() == box; }, 60 * 20), 0);
        // Noted while the box is in hand, for comparison with the spot where it is put down in the
        // last row.
        const glm::vec3 pickedAt = c->OriginalBoxPickupPosition();
        ASSERT_GT(framesUntil([&] { return c->MachineToPlace() == first; }, 60 * 5), 0);

        game::QVPfMachinePizza* second = nullptr;
        game::QVPfBoxStorageContainer* boxShelf = nullptr;
        // The alternative is built only after the clerk has settled on the first station. Built
        // earlier, it could have been chosen from the start and the halfway case would not arise.
        if (k.elsewhere == Elsewhere::Machine) second = station({6.0f, 0.0f, z});
        if (k.elsewhere == Elsewhere::Shelf) boxShelf = shelf({4.0f, 0.0f, z});
        // Four of the nine units fit, so the box is down to 5 when the station is full.
        ASSERT_GT(framesUntil([&] { return itemsIn(box) == DoughPerBox - 4; }, 60 * 20), 0)
            << "room for four";
        // The clerk has to decide anew before it heads elsewhere, so the two statuses are awaited
        // in this order.
        ASSERT_GT(framesUntilStatus(c, ClerkStatus::DecideWhatToDoAtPickUpBox, 60 * 5), 0);
        ASSERT_GT(framesUntilStatus(c, k.next, 60 * 5), 0);
        if (second) {
            EXPECT_EQ(c->MachineToPlace(), second);
            ASSERT_GT(
                framesUntil([&] { return doughTray(second)->GetContainingIngredientCount() == 5; }, 60 * 30),
                0)
                << "the rest goes into the second station";
        }
        if (boxShelf) {
            EXPECT_EQ(c->BoxShelf(), boxShelf);
            ASSERT_GT(framesUntil([&] { return boxShelf->GetStorageOf(0)->PeekBox() == box; }, 60 * 20), 0);
            EXPECT_FALSE(box->IsBoxOpened()) << "shelved closed";
            EXPECT_EQ(c->HoldingBox(), nullptr);
        }
        if (k.elsewhere == Elsewhere::Nothing) {
            ASSERT_GT(framesUntil([&] { return c->HoldingBox() == nullptr; }, 60 * 20), 0);
            // Only x and z are compared. The 1.5 units of slack allow for the gap between a clerk
            // and the box it puts down.
            EXPECT_LT(glm::distance(glm::vec2(box->transform().position().x, box->transform().position().z),
                                    glm::vec2(pickedAt.x, pickedAt.z)),
                      1.5f)
                << "put down where it was picked up";
            EXPECT_TRUE(box->CanPickUp());
        }
        EXPECT_EQ(doughTray(first)->GetContainingIngredientCount(), DoughPerBox);
        // Nine units came from this box and five from the player's, 14 in all. With a second
        // station they end as 0 + 9 + 5, otherwise as 5 + 9 + 0.
        EXPECT_EQ(savedStock(box->ID()) + savedDough(first) + (second ? savedDough(second) : 0),
                  DoughPerBox + 5)
            << "no unit lost or made";
        // The entries for the options a row did not use are null, and forget skips them.
        forget(c, {first, second, boxShelf, players});
        // Moves to the next clerk type by number, so the three types used here must have
        // consecutive enum values.
        type = static_cast<QVStaffType>(static_cast<int>(type) + 1);
        // Rows lie 14 units apart, at z of -20, -6 and 8, which keeps the objects of one row away
        // from the next.
        z += 14.0f;
    }
}

// ---- sharing, closing, termination, saving

TEST_F(StockClerkTest, TwoClerksNeverCarryTheSameBox) {
    ASSERT_NE(station({0.0f, 0.0f, -6.0f}), nullptr);
    game::QVPfContainerBox* box = doughBox(DoughPerBox, {0.0f, 0.0f, 0.0f});
    Clerk* a = clerk(QVStaffType::StockClerk1, {-2.0f, 0.0f, 3.0f});
    Clerk* b = clerk(QVStaffType::StockClerk2, {2.0f, 0.0f, 3.0f});
    ASSERT_TRUE(a && b);
    // Waits for the first claim, so the frames checked below include the time when the second
    // clerk is looking too.
    ASSERT_GT(framesUntil([&] { return a->TargetBox() || b->TargetBox(); }, 60 * 5), 0);
    // Checks after every one of 360 frames, so even a single frame in which both clerks claim the
    // box fails.
    for (int i = 0; i < 60 * 6; ++i) {
        engine().runFrame();
        const bool aHas = a->TargetBox() == box || a->HoldingBox() == box;
        const bool bHas = b->TargetBox() == box || b->HoldingBox() == box;
        ASSERT_FALSE(aHas && bHas) << "frame " << i;
    }
    // Without this the loop would also pass if neither clerk ever picked the box up.
    EXPECT_TRUE(a->HoldingBox() == box || b->HoldingBox() == box);
}

TEST_F(StockClerkTest, AtClosingAClerkPutsItsBoxDownWhereItStandsAndWalksHome) {
    ASSERT_NE(station({0.0f, 0.0f, -8.0f}), nullptr);
    game::QVPfContainerBox* box = doughBox(DoughPerBox, {0.0f, 0.0f, 0.0f});
    Clerk* c = clerk(QVStaffType::StockClerk1, {0.0f, 0.0f, 3.0f});
    ASSERT_NE(c, nullptr);
    ASSERT_GT(framesUntil([&] { return c->HoldingBox() == box; }, 60 * 20), 0);
    runSeconds(1.5); // on its way to the station
    // Noted before the clock jumps, because the box must land where the clerk stood and not
    // somewhere along its way home.
    const glm::vec3 at = c->transform().position();
    // The clerk may be destroyed or only switched off once it is home. The handle lets the last
    // wait accept either without touching a dead object.
    engine::Ref<engine::Component> handle(c);
    clock().ResetElapsedSecondsWith(
        static_cast<float>(game::QVStaticData::Instance()->StoreOption->ClosingHour * 3600 + 10));
    // After one frame the box must already be down, parented to the stock root and free to pick
    // up, well before the clerk gets home.
    engine().runFrame();
    EXPECT_EQ(c->HoldingBox(), nullptr);
    EXPECT_EQ(c->StockClerkStatus(), ClerkStatus::Common_GoBackToHome);
    EXPECT_EQ(box->transform().parent(), stock().RootInteractableObject());
    EXPECT_LT(glm::distance(glm::vec2(box->transform().position().x, box->transform().position().z),
                            glm::vec2(at.x, at.z)),
              1.0f);
    EXPECT_TRUE(box->CanPickUp());
    ASSERT_GT(framesUntil([&] { return !handle || !c->gameObject().activeSelf(); }, 60 * 20), 0)
        << "home and back in the pool";
}

TEST_F(StockClerkTest, AClerkWhoseHireEndsOnItsWayLeavesTheBoxToTheNextClerk) {
    ASSERT_NE(station({0.0f, 0.0f, -8.0f}), nullptr);
    game::QVPfContainerBox* box = doughBox(DoughPerBox, {0.0f, 0.0f, -4.0f});
    Clerk* first = clerk(QVStaffType::StockClerk1, {0.0f, 0.0f, 6.0f});
    ASSERT_NE(first, nullptr);
    // The hire has to end while the box is claimed but not yet held, because that is when a
    // reservation could be left behind.
    ASSERT_GT(framesUntil([&] { return first->TargetBox() == box; }, 60 * 5), 0);
    EXPECT_TRUE(box->IsBoxReserved());
    // Ending a hire takes two steps: the city data drops it, and the clerk object is told through
    // its status.
    city().Staff().RemoveStaff(QVStaffType::StockClerk1, false);
    first->SetHiringStatus(QVHiringStatus::HiredTerminated);
    // It walks on to the box, and there turns for home.
    ASSERT_GT(framesUntil([&] { return first->TargetBox() == nullptr; }, 60 * 20), 0);
    EXPECT_FALSE(box->IsBoxReserved()) << "given back on the way home";

    Clerk* second = clerk(QVStaffType::StockClerk2, {3.0f, 0.0f, 6.0f});
    ASSERT_NE(second, nullptr);
    // The second clerk can take the box only because the reservation was given back, so this shows
    // the release from the other side.
    ASSERT_GT(framesUntil([&] { return second->HoldingBox() == box; }, 60 * 20), 0);
    ASSERT_GT(framesUntil([&] { return first->HiringStatus() == QVHiringStatus::JobSeeking; }, 60 * 20), 0)
        << "home, a job seeker again";
}

TEST_F(StockClerkTest, ABoxTakenFromAShelfIsSavedAtTheClerksPositionWhileCarried) {
    ASSERT_NE(station({0.0f, 0.0f, -8.0f}), nullptr);
    game::QVPfBoxStorageContainer* boxShelf = shelf({6.0f, 0.0f, 0.0f});
    ASSERT_NE(boxShelf, nullptr);
    game::QVPfContainerBox* box = doughBox(DoughPerBox, {6.0f, 0.0f, 0.0f});
    // Starting on a shelf matters here: the box is filed by shelf slot, so a pose in the world has
    // to be written when it is lifted off.
    putOnShelf(boxShelf, box);
    Clerk* c = clerk(QVStaffType::StockClerk1, {3.0f, 0.0f, 3.0f});
    ASSERT_NE(c, nullptr);
    ASSERT_GT(framesUntil([&] { return c->HoldingBox() == box; }, 60 * 20), 0);
    // Read on the frame the box is taken, while the clerk still stands at the shelf. A position
    // read later, during the walk, would not match the saved one.
    const glm::vec3 clerkAt = c->transform().position();

    // What the save on disk holds, read back by a fresh load of the part.
    game::ArchiveCityDataStockContainerBox reloaded;
    // Loading from the file into a new object shows what has reached the disk. The store's own
    // instance could hold the change in memory alone.
    ASSERT_TRUE(reloaded.Load(city().StockContainerBox().GetFilePath()));
    game::QVTransformValue pose;
    ASSERT_TRUE(reloaded.GetTransformValue(box->ID(), pose));
    // The expected position is the clerk's, not the shelf's at x = 6 and not that of the hand
    // holding the box.
    EXPECT_LT(glm::distance(pose.OriginalPosition, clerkAt), 1e-4f);
    EXPECT_EQ(pose.OriginalScale, glm::vec3(1.0f));
    EXPECT_EQ(reloaded.GetStockCount(box->ID()), DoughPerBox);
}

// ---- mends

TEST_F(StockClerkTest, AnItemTheMachineSaveRefusesChangesNothing) {
    // The station stands in the registry but has no saved record, so its save cannot book a unit.
    game::QVPfMachinePizza* unsaved = station({0.0f, 0.0f, -6.0f}, false);
    ASSERT_NE(unsaved, nullptr);
    game::QVPfContainerBox* box = doughBox(DoughPerBox, {0.0f, 0.0f, 0.0f});
    Clerk* c = clerk(QVStaffType::StockClerk1, {0.0f, 0.0f, 3.0f});
    ASSERT_NE(c, nullptr);
    // An open box means that the clerk has arrived and is about to try the first item, so the next
    // status change comes from the refusal.
    ASSERT_GT(framesUntil([&] { return box->IsBoxOpened(); }, 60 * 30), 0) << "at the station";
    ASSERT_GT(framesUntilStatus(c, ClerkStatus::DecideWhatToDoAtPickUpBox, 60 * 5), 0)
        << "the item is refused";
    // The live box, its saved stock and the live tray must all keep their old numbers. A change in
    // one of them alone would lose a unit or create one.
    EXPECT_EQ(itemsIn(box), DoughPerBox);
    EXPECT_EQ(savedStock(box->ID()), DoughPerBox);
    EXPECT_EQ(doughTray(unsaved)->GetContainingIngredientCount(), 0);
    EXPECT_TRUE(c->IsWaiting()) << "it pauses before choosing again";
}

// ---- the pause holds everything

class PausingClerk : public Clerk {
public:
    // Fills the fields that makeStaff would otherwise set. No job seeking sign is given, and the
    // test goes straight to a permanent hire.
    void configure(QVStaffType type, game::QVPfStaffRemainedTime* label) {
        _staffType = type;
        _uiRemainedTime = label;
    }
    // Opens the protected pause, so the test can choose its length and moment instead of waiting
    // for the clerk to pause by itself.
    void pause(float seconds) { _Pause(seconds); }
};

TEST_F(StockClerkTest, APendingPauseHoldsTheMoveMachineToo) {
    engine::GameObject* go = engine().createForBuild("Clerk");
    go->addComponent<game::QVPfNPCBodyPointManager>();
    go->addComponent<game::QVAnimStaff>();
    go->addComponent<engine::NavMeshAgent>()->stoppingDistance = 0.1f;
    auto* label = engine().createForBuild("Label", &go->transform())->addComponent<TestLabel>();
    auto* c = go->addComponent<PausingClerk>();
    c->configure(QVStaffType::StockClerk1, label);
    // configure has already run, so the type and the label are set when the build completes.
    engine().finishBuild(*go);
    c->SetHiringStatus(QVHiringStatus::HiredPermanantly);
    c->SetPosition(glm::vec3(0.0f));
    // One frame passes before the start position is read, so any settling onto the floor is not
    // mistaken for a step.
    engine().runFrame();
    const glm::vec3 start = c->transform().position();
    // The pause comes before the move order, so the walk is requested while the pause is already
    // pending.
    c->pause(0.75f);
    c->MoveStaffTo(point({5.0f, 0.0f, 0.0f}), false);
    // 44 frames are about 0.733 s, one frame short of the 45 that make up 0.75 s, so the pause
    // must still hold.
    engine().runFrames(44);
    EXPECT_TRUE(c->IsWaiting());
    // The order has been accepted and the status reads Move even though the clerk has not stirred:
    // the pause holds back the step, not the request.
    EXPECT_EQ(c->MoveStatus(), game::QVPfNPCStaffBase::_QVMoveStatus::Move);
    EXPECT_LT(glm::distance(c->transform().position(), start), 1e-4f) << "no step while paused";
    // A shift of more than 0.01 counts as walking. The 30 frames leave room for the end of the
    // pause and the first steps.
    ASSERT_GT(framesUntil([&] { return glm::distance(c->transform().position(), start) > 0.01f; }, 30), 0)
        << "walks once the pause is over";
    EXPECT_FALSE(c->IsWaiting());
}

} // namespace
