/*
 * Drives couriers frame by frame through their trip from the spawn point to the delivery table and
 * back home, and checks each stage by status, position and bag. The fixture puts handled orders on
 * the shipped table and starts couriers from the pool; the tests then poll with runUntil and read
 * the result from the table, its wait line, the city's waiting records and the recording delivery
 * double. A hook on the write call also captures the waiting data as saved mid-trip, which the
 * in-memory state cannot show. Times are counted at 60 frames a second. The last test leaves the
 * couriers aside and covers the delivery desk with its dummy customer.
 */
#include "engine/core/Transform.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeCustomerTrayOrBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableDelivery.h"
#include "game/map/npc/delivery/QVPfNPCDeliveryMan.h"
#include "tests/game/cars/CarsTestSupport.h"

#include "engine/platform/Files.h"
#include "game/archive/ArchiveCityDataCustomerWaitingMenu.h"

#include <cstring>
#include <glm/gtx/norm.hpp>
#include <unistd.h>
#include <vector>

namespace carstest {
namespace {

using game::QVPfNPCDeliveryMan;
using Status = QVPfNPCDeliveryMan::_QVDeliveryManStatus;
using Move = QVPfNPCDeliveryMan::_QVMoveStatus;

// The waiting-order files written while it lives, as they were written.
class WaitingFileWrites {
public:
    // Keeps the current write function and puts a recording one in its place. The buffers are
    // static because a lambda that converts to a plain function pointer cannot capture this
    // object. All instances therefore share one list, and creating a second one empties what the
    // first has recorded.
    WaitingFileWrites() : m_saved(engine::Files::syscalls().write) {
        s_written.clear();
        engine::Files::syscalls().write = [](int fd, const void* buffer, std::size_t count) -> ssize_t {
            const auto* bytes = static_cast<const std::uint8_t*>(buffer);
            std::int32_t signature = 0;
            // Buffers shorter than four bytes leave the signature at 0 instead of being read past
            // their end. memcpy avoids assuming that the buffer is aligned for an int32.
            if (count >= sizeof signature) std::memcpy(&signature, bytes, sizeof signature);
            // Only the start of a buffer is looked at, so a waiting file is recognised when its
            // signature comes first in the write.
            if (signature == game::ArchiveCityDataCustomerWaitingMenu::Signature)
                s_written.emplace_back(bytes, bytes + count);
            // The bytes still go to disk, so saving works as usual while the hook is in place.
            return ::write(fd, buffer, count);
        };
    }
    // Puts back the function found at construction; without this the hook would stay installed for
    // later tests. Nested instances have to end in reverse order.
    ~WaitingFileWrites() { engine::Files::syscalls().write = m_saved; }
    // Parses each recorded buffer as a complete file, so a file split over several writes would
    // fail the Load check here. Every call loads fresh copies, in the order of writing.
    std::vector<game::ArchiveCityDataCustomerWaitingMenu> files() const {
        std::vector<game::ArchiveCityDataCustomerWaitingMenu> read(s_written.size());
        for (std::size_t i = 0; i < s_written.size(); ++i) {
            game::BinaryReader reader(s_written[i]);
            EXPECT_TRUE(read[i].Load(reader));
        }
        return read;
    }

private:
    static inline std::vector<std::vector<std::uint8_t>> s_written;
    ssize_t (*m_saved)(int, const void*, std::size_t);
};

// Couriers of the shipped template fetching bags from the shipped delivery table, from the city's courier
// spawn and home points.
class DeliveryManTest : public ShippedStoreTest {
protected:
    void SetUp() override {
        ShippedStoreTest::SetUp();
        store->OpenStoreService(game::DescriptorElement::QVStoreServiceType::Delivery);
        table = at<game::QVPfMenuServeTableDelivery>("Store/Pivot/ServeTables/T203");
        ASSERT_NE(table, nullptr);
        // The bag goes onto this table object while its order is filed under the table's type, so
        // both have to lead to the same table.
        ASSERT_EQ(stock().MenuServeTable_Get(QVType::MenuServeTable_Delivery), table);
        ASSERT_NE(table->WaitLine(), nullptr);
        // Spawn and home lie 1.5 units apart, far enough for a 0.5 unit check to tell a courier at
        // home from one back at its spawn point.
        spawn = point("CourierSpawn", {-22.0f, 0.0f, 4.5f}, 90.0f);
        home = point("CourierHome", {-22.0f, 0.0f, 3.0f}, 90.0f);
    }

    // A handled delivery order: its waiting record, its bag on the table and its handled mark.
    void handledOrder(std::uint64_t orderID, bool withWaitingRecord = true) {
        // Without a waiting record the order has a bag and a handled mark only, the state in which
        // removing the saved record fails. A failed ASSERT in here leaves just this helper, before
        // the mark is added, and the test runs on.
        auto& waiting = city().CustomerWaitingMenu();
        if (withWaitingRecord)
            waiting.AddCustomerWaitingMenu(QVType::MenuServeTable_Delivery, orderID, 9,
                                           QVCustomerType::Customer1, 8.0f, 0.0f, 0.0f,
                                           {QVMenuType::PizzaCheese}, true);
        ASSERT_NE(table->Tray_TryToPutMenuOnTray(orderID, QVCustomerOrderType::ToGo,
                                                 {{QVMenuType::PizzaCheese, 1}}, false),
                  nullptr);
        waiting.MenuServeTable_AddHandledOrderID(QVType::MenuServeTable_Delivery, orderID,
                                                 QVCustomerOrderType::ToGo, true);
    }

    // A courier from the pool, placed and started as the delivery sub-manager does.
    QVPfNPCDeliveryMan* courier(bool withHome = true) {
        // EXPECT with an early return stands in for ASSERT, which needs a void function. Placement
        // comes before TryToStartWork, so that the trip begins at the spawn point and not where a
        // pooled courier was last left.
        auto* man = game::Managers::Instance()->ObjectPool()->PopupObject<QVPfNPCDeliveryMan>(
            game::QVObjectPoolItemType::QVPfNPCDeliveryMan, nullptr);
        EXPECT_NE(man, nullptr);
        if (!man) return nullptr;
        man->SetPosition(spawn->position());
        man->SetLookAt(spawn->position() + spawn->forward());
        EXPECT_TRUE(man->TryToStartWork(spawn, withHome ? home : nullptr));
        return man;
    }
    int occupied() const { return table->WaitLine()->GetCurrentOccuypingPointCount(); }
    // Leaves out the height, so a difference in y between a courier and a marker does not count as
    // distance.
    static float flatDistance(const glm::vec3& a, const glm::vec3& b) {
        return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
    }

    game::QVPfMenuServeTableDelivery* table = nullptr;
    engine::Transform* spawn = nullptr;
    engine::Transform* home = nullptr;
};

TEST_F(DeliveryManTest, ACourierFetchesTheBagAndIsRemovedAtHome) {
    handledOrder(1201);
    QVPfNPCDeliveryMan* man = courier();
    ASSERT_NE(man, nullptr);
    EXPECT_EQ(man->DeliveryManStatus(), Status::MoveToMenuServeTable);

    // At the waiting spot: a 0.25 s stop, then a place is asked for on the frame after the stop ends.
    ASSERT_GT(runUntil([&] { return man->MoveStatus() == Move::Wait; }, 60 * 10), 0);
    // 0.25 s is 15 frames; the sixteenth allows for rounding in the summed frame times.
    const int stop = runUntil([&] { return man->MoveStatus() == Move::None; }, 60);
    EXPECT_GE(stop, 15);
    EXPECT_LE(stop, 16);
    EXPECT_EQ(man->DeliveryManStatus(), Status::Wait_UntilMenuServeTableAvailable);
    frames(1);
    EXPECT_EQ(man->DeliveryManStatus(), Status::PickUpBag);
    EXPECT_EQ(occupied(), 1);

    // At its place it turns to the place's facing, then takes the bag; both saved records are gone, in one
    // save: no waiting file written on the way holds the order without its handled mark.
    WaitingFileWrites writes;
    ASSERT_GT(runUntil([&] { return man->DeliveryManStatus() == Status::Wait_UntilPickUpBag; }, 60 * 5), 0);
    // Without a recorded file the loop below would check nothing and pass.
    ASSERT_FALSE(writes.files().empty());
    // A file may hold both the record and the mark, or neither. For order 1201 only a record
    // without its mark fails.
    for (game::ArchiveCityDataCustomerWaitingMenu& written : writes.files())
        EXPECT_FALSE(written.GetCustomerWaitingMenuOf(QVType::MenuServeTable_Delivery, 1201) &&
                     !written.MenuServeTable_HasOrderInTable(QVType::MenuServeTable_Delivery, 1201))
            << "a saved order waiting off its table would be bagged and served again";
    game::QVPfMenuServeCustomerTrayOrBag* bag = man->DeliveryBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->OrderID(), 1201u);
    EXPECT_EQ(table->Tray_PeekTray(1201), nullptr);
    EXPECT_FALSE(
        city().CustomerWaitingMenu().MenuServeTable_HasOrderInTable(QVType::MenuServeTable_Delivery, 1201));
    EXPECT_EQ(city().CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_Delivery, 1201),
              nullptr);
    // The courier reports the pick-up when it takes the bag, not when the bag reaches its hand.
    ASSERT_EQ(deliveries->pickedUp.size(), 1u);
    EXPECT_EQ(deliveries->pickedUp[0], man);

    // In the hand 1.5 s after the pick-up, leaving at 2 s and giving its place back.
    engine::Transform* hand = man->transform().find("RightHand");
    // Frames are counted from the pick-up: at 59 the bag is not yet in the hand's hierarchy, at 61
    // it is, at 91 (just past 1.5 s) it has settled on the hand's origin, and at 121 (just past 2
    // s) the courier leaves.
    frames(59);
    EXPECT_NE(bag->transform().parent(), hand);
    frames(2);
    EXPECT_EQ(bag->transform().parent(), hand);
    frames(30);
    EXPECT_LT(glm::length(bag->transform().localPosition()), 1e-3f);
    EXPECT_EQ(man->DeliveryManStatus(), Status::Wait_UntilPickUpBag);
    frames(30);
    EXPECT_EQ(man->DeliveryManStatus(), Status::GoBackToHome);
    // The place is free as soon as the courier turns for home, not only once it has been removed.
    EXPECT_EQ(occupied(), 0);

    ASSERT_GT(runUntil([&] { return !deliveries->removed.empty(); }, 60 * 10), 0);
    // The position comes from the double, which notes it before sending the courier to the pool.
    EXPECT_LT(flatDistance(deliveries->removedAt[0], home->position()), 0.5f);
    EXPECT_TRUE(man->IsObjectPooled());
    EXPECT_TRUE(bag->IsObjectPooled());
    EXPECT_EQ(man->DeliveryBag(), nullptr);
}

TEST_F(DeliveryManTest, WithEveryPlaceTakenTheCourierWaitsAtItsSpotAndAsksOnceASecond) {
    handledOrder(1301);
    std::vector<engine::GameObject*> others;
    std::vector<engine::Transform*> places;
    // Plain objects take the places, so none is given up until the test does so itself.
    for (int i = 0; i < 3; ++i) {
        others.push_back(engine().createObject("Other"));
        places.push_back(table->WaitPoint_OccupyPoint(others.back()));
        ASSERT_NE(places.back(), nullptr);
    }
    QVPfNPCDeliveryMan* man = courier();
    ASSERT_GT(runUntil([&] { return man->DeliveryManStatus() == Status::Wait_UntilMenuServeTableAvailable; },
                       60 * 10),
              0);
    int checks = 0;
    float previous = man->Elapsed();
    for (int i = 0; i < 60 * 5; ++i) {
        frames(1);
        // The elapsed time grows from frame to frame and drops only when a check restarts it, so
        // each drop counts as one check: 300 frames make 5.
        if (man->Elapsed() < previous) ++checks;
        previous = man->Elapsed();
    }
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(man->DeliveryManStatus(), Status::Wait_UntilMenuServeTableAvailable);

    table->WaitPoint_Unoccupy(others[1]);
    // The place may come free just after a check, so the wait can last a full second; 61 frames
    // cover that with one to spare.
    const int taken = runUntil([&] { return man->DeliveryManStatus() == Status::PickUpBag; }, 61);
    EXPECT_GT(taken, 0);
    // The freed place is the middle one, which shows that the courier got that very place and not
    // simply the first in the line.
    EXPECT_EQ(man->MoveDestination(), places[1]);
}

TEST_F(DeliveryManTest, TwoCouriersTakeTheHandledOrdersInTheirMapOrder) {
    // The map keeps the order the marks were added in, not the order of the ids.
    handledOrder(2002);
    handledOrder(1001);
    QVPfNPCDeliveryMan* first = courier();
    // The half second's head start lets the first courier reach the table first, so who gets which
    // order does not hang on a tie.
    frames(30);
    QVPfNPCDeliveryMan* second = courier();
    ASSERT_GT(runUntil([&] { return second->DeliveryBag() != nullptr; }, 60 * 15), 0);
    ASSERT_NE(first->DeliveryBag(), nullptr);
    EXPECT_EQ(first->DeliveryBag()->OrderID(), 2002u);
    EXPECT_EQ(second->DeliveryBag()->OrderID(), 1001u);
}

TEST_F(DeliveryManTest, FreshCouriersStopShortAndReusedOnesAtTheirAgentsDistance) {
    handledOrder(1401);
    QVPfNPCDeliveryMan* fresh = courier();
    // The override is already in force when work starts. A stop distance of 0.3 should leave a gap
    // near 0.3, and the range of 0.2 to 0.35 allows for the length of the last step.
    EXPECT_FLOAT_EQ(fresh->MoveOverrideStoppingDistance(), 0.3f);
    engine::Transform* spot = fresh->MoveDestination();
    ASSERT_GT(runUntil([&] { return fresh->MoveStatus() == Move::Wait; }, 60 * 10), 0);
    const float freshGap = flatDistance(fresh->transform().position(), spot->position());
    EXPECT_GT(freshGap, 0.2f);
    EXPECT_LT(freshGap, 0.35f);

    fresh->DestroySelf(0.0f, 0.0f);
    // Going back to the pool sets the override to -1, and from then on the agent's own distance
    // applies.
    EXPECT_FLOAT_EQ(fresh->MoveOverrideStoppingDistance(), -1.0f);
    QVPfNPCDeliveryMan* reused = courier();
    // The pool has to hand out the same object, or the second half would measure another fresh
    // courier.
    ASSERT_EQ(reused, fresh);
    spot = reused->MoveDestination();
    ASSERT_GT(runUntil([&] { return reused->MoveStatus() == Move::Wait; }, 60 * 10), 0);
    EXPECT_LT(flatDistance(reused->transform().position(), spot->position()), 0.1f);
}

TEST_F(DeliveryManTest, WithoutAHomeThePointCourierIsRemovedAtTheTableRightAfterItsWait) {
    handledOrder(1501);
    QVPfNPCDeliveryMan* man = courier(false);
    ASSERT_GT(runUntil([&] { return man->DeliveryManStatus() == Status::GoBackToHome; }, 60 * 15), 0);
    // Taken on the first frame of the way home. Removal one frame later at the same spot shows
    // that no walk took place.
    const glm::vec3 there = man->transform().position();
    frames(1);
    ASSERT_EQ(deliveries->removed.size(), 1u);
    EXPECT_TRUE(man->IsObjectPooled());
    EXPECT_LT(flatDistance(deliveries->removedAt[0], there), 1e-3f);
    EXPECT_LT(flatDistance(there, glm::vec3(-13.0f, 0.0f, 3.6f)), 1.0f);
}

TEST_F(DeliveryManTest, NothingToDeliverOrAFailedSavedRemovalSendsTheCourierHomeEmptyHanded) {
    // No handled order at all.
    QVPfNPCDeliveryMan* idle = courier();
    ASSERT_GT(runUntil([&] { return idle->DeliveryManStatus() == Status::GoBackToHome; }, 60 * 15), 0);
    EXPECT_EQ(idle->DeliveryBag(), nullptr);
    EXPECT_TRUE(deliveries->pickedUp.empty());
    // The first courier has to be gone before the next order is set up, so that only the second
    // one can deal with it.
    ASSERT_GT(runUntil([&] { return idle->IsObjectPooled(); }, 60 * 10), 0);

    // A handled mark without a waiting record: the bag comes off the table and stays where it is.
    handledOrder(1601, false);
    // Fetched beforehand, because the table no longer returns the bag once it has been taken off.
    game::QVPfMenuServeCustomerTrayOrBag* onTable = table->Tray_PeekTray(1601);
    ASSERT_NE(onTable, nullptr);
    QVPfNPCDeliveryMan* man = courier();
    ASSERT_GT(runUntil([&] { return man->DeliveryManStatus() == Status::GoBackToHome; }, 60 * 15), 0);
    EXPECT_EQ(man->DeliveryBag(), nullptr);
    EXPECT_TRUE(deliveries->pickedUp.empty());
    EXPECT_EQ(table->Tray_PeekTray(1601), nullptr);
    // Off the table's list, yet still its child and not pooled: the bag is neither carried away
    // nor given back.
    EXPECT_EQ(onTable->transform().parent(), &table->transform());
    EXPECT_FALSE(onTable->IsObjectPooled());
}

} // namespace
} // namespace carstest

#include "game/map/interactable/Counter/QVPfCounterDelivery.h"
#include "game/map/npc/delivery/QVPfNPCCustomerDummy.h"

namespace carstest {
namespace {

TEST_F(DeliveryManTest, TheDeliveryDeskHoldsAnInvisibleDummyCustomerThatClosingResets) {
    auto* desk = at<game::QVPfCounterDelivery>("Store/Pivot/Delivery/RootOpened/Counter41");
    auto* dummy = at<game::QVPfNPCCustomerDummy>("Store/Pivot/Delivery/RootOpened/Counter41/Dummy");
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(dummy, nullptr);
    // With its dummy the desk sets itself up and links its delivery device.
    EXPECT_NE(desk->POSDelivery(), nullptr);
    EXPECT_EQ(dummy->GetParentHandOfPaymentMethod(), &dummy->transform());
    // These calls have to pass without any visible effect on the dummy; no chat dialog exists
    // after them.
    dummy->ShowChatDialogRecipe({QVMenuType::PizzaCheese});
    dummy->ShowChatDialogEmojiWith(game::DescriptorElement::QVNPCEmotionType::Happy);
    dummy->_OnShowPaymentPassover(game::DescriptorElement::QVPaymentType::Cash, true);
    dummy->InvokeAnimWaitInCounter();
    EXPECT_EQ(dummy->ChatDialog(), nullptr);

    // A non-zero id makes the reset to 0 on closing visible.
    dummy->SetID(31);
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(dummy));
    desk->Notify_OnStoreClosing();
    EXPECT_EQ(desk->PendingCustomer(), nullptr);
    EXPECT_EQ(dummy->ID(), 0u);
    // Closing clears the dummy's data but leaves the object active, unlike a courier, which goes
    // back to the pool.
    EXPECT_TRUE(dummy->gameObject().activeSelf());
}

} // namespace
} // namespace carstest
