/*
 * Checks how the city data parts behave in memory: which calls they accept, what they return for
 * missing or repeated keys, and when they write their file. Many mutators end with a bool that
 * asks for a save, and Counted shows whether a call really made one. The open helper gives a part
 * its path, the test acts on it, and a second part often loads the same file to prove that the
 * result lasts. Derived fixtures add a message listener, an order builder or a fake store, and
 * tests of timed behaviour move the fixture's clock or the store's day and seconds.
 */
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/config/AfxNumberBalancing.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "tests/game/archive/CityTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace game;
using citytest::ByteBuilder;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using Staff = DescriptorElement::QVStaffType;
using Customer = DescriptorElement::QVCustomerType;

namespace {

// Counts the writes of a part, so a test sees whether (and how often) a mutator saved.
template <typename Part> class Counted : public Part {
public:
    using Part::Load;
    // Mutators reach this override because Save() is virtual. It counts before writing, so a
    // failed write counts too. Declaring it hides the base class's other Save overloads, which the
    // using line brings back; calls to those are not counted.
    bool Save() override {
        ++saves;
        return Part::Save();
    }
    using Part::Save;
    int saves = 0;
};

class CityPartRulesTest : public citytest::CityTest {
protected:
    // The result is ignored because there is usually no file yet, and the call matters for the
    // path it leaves in the part. Parts opened in one test share this path, so a later one may
    // find the file of an earlier one and replaces it when it saves.
    template <typename Part> void open(Part& part) { part.Load(pathOf("part")); }
};

// Each kind of id has its own counter, so the first cooking order is 1001 although two
// interactable ids are already gone. Handing out an id takes no save flag and writes the file each
// time, hence three saves.
TEST_F(CityPartRulesTest, IdsStartAbove1000AndSurviveARestart) {
    Counted<ArchiveCityDataID> ids;
    open(ids);
    EXPECT_EQ(ids.GetNextInteractableID(), 1001u);
    EXPECT_EQ(ids.GetNextInteractableID(), 1002u);
    EXPECT_EQ(ids.GetNextCookingOrder(), 1001u);
    EXPECT_EQ(ids.saves, 3);
    // 1000 still counts as a default id and 1001, the first one handed out, does not. 0 is no
    // default id either.
    EXPECT_TRUE(ArchiveCityDataID::IsDefaultID(1000));
    EXPECT_FALSE(ArchiveCityDataID::IsDefaultID(1001));
    EXPECT_FALSE(ArchiveCityDataID::IsDefaultID(0));

    // Loading into a new part stands for the restart. It must go on with 1003, since repeating
    // 1001 or 1002 would give two objects the same id.
    ArchiveCityDataID again;
    ASSERT_TRUE(again.Load(pathOf("part")));
    EXPECT_EQ(again.GetNextInteractableID(), 1003u);
}

TEST_F(CityPartRulesTest, StoreLevelGainsSeveralLevelsAndSavesEvenWithoutOne) {
    Counted<ArchiveCityDataGlobal> global;
    open(global);
    int level = 0;
    // 599 is one short of the 600 that level 1 costs. The gain is kept and saved even though the
    // level stays the same.
    EXPECT_FALSE(global.StoreLevel_AddAndTryToUpgrade(599.0f, true, level));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(global.saves, 1);
    // 599 + 701 = 1300, which pays 600 for level 2 and 700 for level 3 with nothing left. Both
    // levels come from one call and one save.
    EXPECT_TRUE(global.StoreLevel_AddAndTryToUpgrade(701.0f, true, level));
    EXPECT_EQ(level, 3);
    EXPECT_FLOAT_EQ(global.StoreLevel_GetCurrentExp(), 0.0f);

    // A refused level returns false and writes nothing, so the count stays at 2.
    EXPECT_FALSE(global.SetCurrentStoreSectionLevel(0, true));
    EXPECT_EQ(global.saves, 2);
    // A serve table is not a counter, so the call is ignored: no entry, no save.
    global.Counter_SetOpened(QVType::MenuServeTable_Front, true);
    EXPECT_FALSE(global.Counter_IsOpened(QVType::MenuServeTable_Front));
    EXPECT_EQ(global.saves, 2);
    EXPECT_FALSE(global.StoreService_SetOpened(DescriptorElement::QVStoreServiceType::None, true));
    // Opening an open service again still returns true and saves again, which brings the count
    // from 2 to 4, but the service is listed once.
    EXPECT_TRUE(global.StoreService_SetOpened(DescriptorElement::QVStoreServiceType::Delivery, true));
    EXPECT_TRUE(global.StoreService_SetOpened(DescriptorElement::QVStoreServiceType::Delivery, true));
    EXPECT_EQ(global.saves, 4);
    EXPECT_EQ(global.StoreService_GetAllOpenedService().size(), 1u);
    EXPECT_FALSE(global.PRStaff_IsWorking(100.0f));
    EXPECT_EQ(global.GetMaximumCustomerToVisitStore(), 20);
}

TEST_F(CityPartRulesTest, StoreLevelsFromAFileRiseAsTheLoopSays) {
    ArchiveCityDataGlobal global;
    open(global);
    int level = -1;
    // A level 0 costs nothing to leave: it rises to 1 once, and the next call reports no level-up.
    global.StoreLevel_SetCurrentLevel(0, false);
    // The return value tells whether the level rose, and level receives the current one in either
    // case. From level 1 on, an experience of 0 is not enough, so the second call returns false.
    EXPECT_TRUE(global.StoreLevel_AddAndTryToUpgrade(0.0f, false, level));
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(global.StoreLevel_AddAndTryToUpgrade(0.0f, false, level));
    EXPECT_EQ(level, 1);
    // A level far below reaches 1 the same way.
    global.StoreLevel_SetCurrentLevel(std::numeric_limits<int>::min(), false);
    // The whole 600 goes into the step from 1 to 2, which shows that climbing up to level 1 took
    // none of it.
    EXPECT_TRUE(global.StoreLevel_AddAndTryToUpgrade(600.0f, false, level));
    EXPECT_EQ(level, 2);
    EXPECT_FLOAT_EQ(global.StoreLevel_GetCurrentExp(), 0.0f);
    // The largest level gains nothing and does not overflow.
    global.StoreLevel_SetCurrentLevel(std::numeric_limits<int>::max(), false);
    EXPECT_FALSE(global.StoreLevel_AddAndTryToUpgrade(1e9f, false, level));
    EXPECT_EQ(level, std::numeric_limits<int>::max());
    // A large experience gains many levels and stops with a remainder below the next threshold.
    global.StoreLevel_SetCurrentLevel(1, false);
    // Starts again from 0, so that the 1e9 below is the whole amount whatever the call at the
    // largest level left behind.
    global.StoreLevel_SetCurrentExp(0.0f, false);
    EXPECT_TRUE(global.StoreLevel_AddAndTryToUpgrade(1e9f, false, level));
    EXPECT_GT(level, 4000);
    // The threshold is asked for by the level to be reached, hence level + 1. The comparison is
    // strict because an experience equal to the threshold would already have bought that level.
    EXPECT_LT(global.StoreLevel_GetCurrentExp(),
              AfxNumberBalancing::StoreLevel_GetExpToStoreUpgrade(level + 1));
}

// Infinity minus a threshold is still infinity, so such a value would outlast any number of
// level-ups. Loading turns it into 0 and keeps the level that was stored beside it.
TEST_F(CityPartRulesTest, ANonFiniteExperienceInAFileReadsAsNone) {
    for (float exp : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        {
            ArchiveCityDataGlobal written;
            open(written);
            written.StoreLevel_SetCurrentLevel(3, false);
            // The setter takes the value as it is and true writes it out, so the bad number really
            // is in the file that the next part reads.
            written.StoreLevel_SetCurrentExp(exp, true);
        }
        ArchiveCityDataGlobal read;
        ASSERT_TRUE(read.Load(pathOf("part")));
        // NaN equals nothing, not even itself, so this comparison with 0 also proves that it was
        // replaced.
        EXPECT_EQ(read.StoreLevel_GetCurrentExp(), 0.0f) << exp;
        int level = 0;
        EXPECT_FALSE(read.StoreLevel_AddAndTryToUpgrade(10.0f, false, level));
        EXPECT_EQ(level, 3);
    }
}

TEST_F(CityPartRulesTest, PromoterWorksOnlyWhileTheStoreRunsAndTimeIsLeft) {
    ArchiveCityDataGlobal global;
    global.PRStaff_SetWorkingDayAndTime(1, 32400.0f, false);
    // No store exists yet, so the promoter is not working although a start time is set.
    EXPECT_FALSE(global.PRStaff_IsWorking(600.0f));
    // Creating the fake store is enough for the part to find it. It is held by pointer so that it
    // can appear after the check above.
    auto store = std::make_unique<citytest::FakeStore>();
    store->seconds = 32400.0f + 599.0f;
    // The end is exclusive: with a length of 600, second 599 still counts and second 600 does not.
    // With a length of 0 no moment counts.
    EXPECT_TRUE(global.PRStaff_IsWorking(600.0f));
    store->seconds = 32400.0f + 600.0f;
    EXPECT_FALSE(global.PRStaff_IsWorking(600.0f));
    EXPECT_FALSE(global.PRStaff_IsWorking(0.0f));
}

// The tables are written in the order of their internal places, not by key or age. Removing shelf
// 200 frees the middle place and shelf 400 takes it, so the file reads 100, 400, 300. Loading and
// writing again must keep that order, otherwise unchanged data would give different bytes.
TEST_F(CityPartRulesTest, RemovedKeysFreeTheirPlaceForTheNextKey) {
    ArchiveCityDataBoxShelf shelves;
    open(shelves);
    for (std::uint64_t shelf : {100u, 200u, 300u})
        shelves.AddBoxInShelf(shelf, 0, shelf + 1, false);
    // This overload takes a box id, not a shelf id. Box 201 is the only one on shelf 200, so the
    // shelf goes with it.
    EXPECT_TRUE(shelves.TryToRemoveBoxFromShelf(201, false));
    shelves.AddBoxInShelf(400, 0, 401, false);
    ASSERT_TRUE(shelves.Save());

    ArchiveCityDataBoxShelf read;
    ASSERT_TRUE(read.Load(pathOf("part")));
    EXPECT_EQ(citytest::bytesOf(read), ByteBuilder()
                                           .header(0x1000CB3D)
                                           .i32(3)
                                           .u64(100)
                                           .i32(1)
                                           .i32(0)
                                           .u64(101)
                                           .zeros(5)
                                           .u64(400)
                                           .i32(1)
                                           .i32(0)
                                           .u64(401)
                                           .zeros(5)
                                           .u64(300)
                                           .i32(1)
                                           .i32(0)
                                           .u64(301)
                                           .zeros(5)
                                           .zeros(5)
                                           .get());
}

TEST_F(CityPartRulesTest, BoxShelfRemovals) {
    Counted<ArchiveCityDataBoxShelf> shelves;
    open(shelves);
    shelves.AddBoxInShelf(100, 2, 7, false);
    // A second box in the same slot replaces the first, so box 7 is gone.
    shelves.AddBoxInShelf(100, 2, 9, false);
    EXPECT_EQ(shelves.GetAllBoxesInShelf(100)->find(2)->BoxID, 9u);
    shelves.AddBoxInShelf(100, 3, 10, false);
    // Slot 5 is empty but shelf 100 exists: the call returns true and saves nothing. False is
    // returned when the shelf or the box is not found, as with box 77 below and with shelf 100
    // once it is gone.
    EXPECT_TRUE(shelves.TryToRemoveBoxFromShelf(100, 5, 0, true));
    EXPECT_EQ(shelves.saves, 0);
    EXPECT_FALSE(shelves.TryToRemoveBoxFromShelf(77, true));
    EXPECT_TRUE(shelves.TryToRemoveBoxFromShelf(100, 2, 0, true));
    // Box 10 is the last one on the shelf, so the shelf's entry disappears and the lookup returns
    // null rather than an empty table.
    EXPECT_TRUE(shelves.TryToRemoveBoxFromShelf(10, true));
    EXPECT_EQ(shelves.GetAllBoxesInShelf(100), nullptr);
    EXPECT_EQ(shelves.saves, 2);
    EXPECT_FALSE(shelves.TryToRemoveBoxFromShelf(100, 2, 0, true));

    // A shelf stored with no slot is dropped on load.
    writeFile(pathOf("empty"), ByteBuilder().header(0x1000CB3D).i32(1).u64(100).i32(0).zeros(5).get());
    ArchiveCityDataBoxShelf read;
    ASSERT_TRUE(read.Load(pathOf("empty")));
    EXPECT_EQ(read.GetAllBoxesInShelf(100), nullptr);
}

TEST_F(CityPartRulesTest, CompletedMenuCountsFollowTheSlots) {
    Counted<ArchiveCityDataCompletedMenu> menus;
    open(menus);
    // Table id 0 and the menu None are both refused.
    EXPECT_FALSE(menus.AddCompletedMenu(0, 0, QVMenuType::PizzaCheese, true));
    EXPECT_FALSE(menus.AddCompletedMenu(5, 0, QVMenuType::None, true));
    for (QVMenuType menu : {QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni, QVMenuType::PizzaCheese})
        menus.AddCompletedMenu(5, 0, menu, false);
    EXPECT_TRUE(menus.ConsumeCompletedMenuAmount(5, 0, QVMenuType::PizzaCheese, true));
    // One of the two cheese pizzas is gone and PizzaPepperoni now stands last. Taking out the
    // first entry and moving the rest up would have left the opposite order.
    EXPECT_EQ(menus.GetAllCompletedMenuFor(5)->find(0)->MenuTypes,
              (std::vector<QVMenuType>{QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni}));
    // A menu that is not in the slot gives false and no save, so the count stays at 1.
    EXPECT_FALSE(menus.ConsumeCompletedMenuAmount(5, 0, QVMenuType::DrinkCola, true));
    EXPECT_EQ(menus.saves, 1);
    EXPECT_TRUE(menus.ConsumeCompletedMenuAmount(5, 0, QVMenuType::PizzaCheese, true));
    EXPECT_EQ(menus.GetRetainedMenuCount(QVMenuType::PizzaCheese), 0);
    EXPECT_FALSE(menus._HasMenu(QVMenuType::PizzaCheese, 1));
    ArchiveCityDataCompletedMenu::CountTable wanted;
    // A wanted amount of 0 still needs an entry in the part's own counts. PizzaCheese has one,
    // because its count fell to 0 and was kept. SideFrenchFries was never added, so the same 0
    // fails.
    wanted.set(QVMenuType::PizzaCheese, 0);
    EXPECT_TRUE(menus._HasAllMenus(&wanted));
    wanted.set(QVMenuType::SideFrenchFries, 0);
    EXPECT_FALSE(menus._HasAllMenus(&wanted));

    menus.AddCompletedMenu(6, 1, QVMenuType::PizzaSteak, false);
    menus.AddCompletedMenu(6, 1, QVMenuType::PizzaSteak, false);
    // Only this last call saves, and it writes the two earlier additions with it. After loading,
    // the count is summed over the slots: 2 in slot 1 and 1 in slot 2.
    menus.AddCompletedMenu(6, 2, QVMenuType::PizzaSteak, true);
    ArchiveCityDataCompletedMenu read;
    ASSERT_TRUE(read.Load(pathOf("part")));
    EXPECT_EQ(read.GetRetainedMenuCount(QVMenuType::PizzaSteak), 3);
}

// Messenger ties each handler to a component, so the tests need one even if it does nothing
// itself.
class Listener : public engine::Component {};

// Records each new-order message as a pair of table and order id, so that tests can compare
// messages with saves.
class WaitingOrdersTest : public CityPartRulesTest {
protected:
    void SetUp() override {
        CityPartRulesTest::SetUp();
        // The engine's object owns the component; the fixture keeps a plain pointer.
        listener = m_engine->createObject("listener")->addComponent<Listener>();
        // The template arguments have to match the table and id types that the part sends. The
        // handler captures this, so it may run only while the fixture is alive.
        Messenger::AddListener<QVType, std::uint64_t>(
            GameEvent::EVENT_NEW_MENUORDER_ADDED, listener,
            [this](QVType table, std::uint64_t id) { heard.emplace_back(table, id); });
        open(waiting);
    }
    void add(QVType table, std::uint64_t orderID, bool save,
             std::vector<QVMenuType> menus = {QVMenuType::PizzaCheese}) {
        waiting.AddCustomerWaitingMenu(table, orderID, 1500, Customer::Customer1, 10.0f, 0.0f, 0.0f, menus,
                                       save);
    }

    engine::Component* listener = nullptr;
    std::vector<std::pair<QVType, std::uint64_t>> heard;
    Counted<ArchiveCityDataCustomerWaitingMenu> waiting;
};

TEST_F(WaitingOrdersTest, AddBroadcastsAfterEveryAcceptedOrder) {
    // The message goes out even when the caller asks for no save.
    add(QVType::MenuServeTable_Front, 1001, false);
    EXPECT_EQ(waiting.saves, 0);
    // Of the next five calls the first four are refused: an id already waiting at this table, a
    // counter instead of a serve table, the End marker, and an order without menus. They cause
    // neither a message nor a save. The fifth is accepted, because an id has to be unique per
    // table only.
    add(QVType::MenuServeTable_Front, 1001, true);
    add(QVType::Counter_FrontDesk1, 1002, true);
    add(QVType::MenuServeTable_End, 1003, true);
    add(QVType::MenuServeTable_Front, 1004, true, {});
    add(QVType::MenuServeTable_DriveThru, 1001, true);
    EXPECT_EQ(waiting.saves, 1);
    EXPECT_EQ(heard, (std::vector<std::pair<QVType, std::uint64_t>>{
                         {QVType::MenuServeTable_Front, 1001}, {QVType::MenuServeTable_DriveThru, 1001}}));
    EXPECT_EQ(waiting.GetCountForCustomerWaitingMenuForAll(), 2);
}

TEST_F(WaitingOrdersTest, HandledOrdersAndEmptiedTables) {
    add(QVType::MenuServeTable_Front, 1001, false, {QVMenuType::PizzaCheese, QVMenuType::PizzaCheese});
    add(QVType::MenuServeTable_Front, 1002, false, {QVMenuType::DrinkCola, QVMenuType::None});
    waiting.MenuServeTable_AddHandledOrderID(QVType::MenuServeTable_Front, 1002,
                                             DescriptorElement::QVCustomerOrderType::ForHere, false);
    // True leaves out handled orders, so all of 1002 is missing and the two pizzas of 1001 remain.
    // The count with false below still finds the cola of 1002.
    auto needed = waiting.GetAllCustomerWaitingMenus(true);
    ASSERT_TRUE(needed);
    EXPECT_EQ(needed->size(), 1u);
    EXPECT_EQ(*needed->find(QVMenuType::PizzaCheese), 2);
    EXPECT_EQ(waiting.GetCustomerWaitingMenuCount(QVMenuType::DrinkCola, false), 1);
    EXPECT_EQ(waiting.MenuServeTable_GetOrderTypeOfOrderID(QVType::MenuServeTable_Front, 1002),
              DescriptorElement::QVCustomerOrderType::ForHere);
    // An order id that was not recorded as handled is reported as ToGo, so that answer alone does
    // not prove that the order was handled.
    EXPECT_EQ(waiting.MenuServeTable_GetOrderTypeOfOrderID(QVType::MenuServeTable_Front, 9),
              DescriptorElement::QVCustomerOrderType::ToGo);

    EXPECT_TRUE(waiting.RemoveCustomerWaitingMenu(QVType::MenuServeTable_Front, 1001, true));
    EXPECT_TRUE(waiting.RemoveCustomerWaitingMenu(QVType::MenuServeTable_Front, 1002, true));
    EXPECT_FALSE(waiting.RemoveCustomerWaitingMenu(QVType::MenuServeTable_Front, 1002, true));
    EXPECT_EQ(waiting.saves, 2);
    // With no order left the lookups return null instead of an empty table, so callers have to
    // test the pointer.
    EXPECT_FALSE(waiting.GetMenuServeTableForCustomerWaitingMenuForAll());
    EXPECT_FALSE(waiting.GetAllCustomerWaitingMenus(false));
    // The emptied serve table stays in the file with a count of 0.
    ArchiveCityDataCustomerWaitingMenu read;
    ASSERT_TRUE(read.Load(pathOf("part")));
    EXPECT_EQ(read.GetCountForCustomerWaitingMenu(QVType::MenuServeTable_Front), 0);
    EXPECT_NE(read._GetAllCustomerWaitingMenu(QVType::MenuServeTable_Front), nullptr);
}

TEST_F(WaitingOrdersTest, DuplicateOrderIdsAtOneServeTableAreRemovedFirstFirst) {
    // The game never stores an order twice at one table, but a file may hold it.
    ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData record;
    record.OrderID = 1001;
    record.CustomerID = 7;
    // Both copies carry order id 1001 and differ in the customer, 7 and 8, which tells later which
    // one was removed. The zero written after the header means no handled orders; then come one
    // table, key 201, and its two records.
    BinaryWriter first, second;
    record.Write(first);
    record.CustomerID = 8;
    record.Write(second);
    writeFile(pathOf("dup"), ByteBuilder()
                                 .header(0x023200A1)
                                 .i32(0)
                                 .i32(1)
                                 .i32(201)
                                 .i32(2)
                                 .bytes(first.bytes())
                                 .bytes(second.bytes())
                                 .zeros(5)
                                 .get());
    ArchiveCityDataCustomerWaitingMenu dup;
    ASSERT_TRUE(dup.Load(pathOf("dup")));
    EXPECT_EQ(dup.GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, 1001)->CustomerID, 7u);
    // One call removes one copy, the same one that the lookup returned, and the second then
    // becomes reachable.
    EXPECT_TRUE(dup.RemoveCustomerWaitingMenu(QVType::MenuServeTable_Front, 1001, false));
    EXPECT_EQ(dup.GetCountForCustomerWaitingMenu(QVType::MenuServeTable_Front), 1);
    EXPECT_EQ(dup.GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, 1001)->CustomerID, 8u);
}

// Tests the queue of stock orders, in which the head alone is being delivered. The fixture's
// clock, now, is moved by hand.
class StockOrderQueueTest : public CityPartRulesTest {
protected:
    // Passing 0 for boxes gives an order without items. The base time is the moment from which the
    // duration counts.
    std::shared_ptr<QVDataTypeOrderInfo> order(std::uint64_t id, int boxes, float duration,
                                               engine::DateTime base) {
        auto o = std::make_shared<QVDataTypeOrderInfo>();
        o->OrderID = id;
        o->OrderItems.assign(static_cast<std::size_t>(boxes), QVType::Ingredient_Cheese);
        o->DeliveryDuration = duration;
        o->DeliveryBaseTime = base;
        return o;
    }
};

TEST_F(StockOrderQueueTest, TheHeadIsDeliveredBoxByBoxAndTheRestReTimedFromNow) {
    ArchiveCityDataOrder orders;
    open(orders);
    EXPECT_EQ(orders.GetNewOrderDeliveryBaseTime(), now);
    ASSERT_TRUE(orders.AddNewOrder(order(1, 3, 60.0f, now), true));
    // A repeated id is refused and its box is not logged, which is why the log below shows 3 + 1 +
    // 1 = 5.
    EXPECT_FALSE(orders.AddNewOrder(order(1, 1, 5.0f, now), true));
    // Booked to start later: it starts counting from now when the head completes.
    ASSERT_TRUE(orders.AddNewOrder(order(2, 1, 30.0f, now.addSeconds(200)), true));
    ASSERT_TRUE(orders.AddNewOrder(order(3, 1, 10.0f, now.addSeconds(-500)), true));
    EXPECT_EQ(orders.LogOrderCount_Get(QVType::Ingredient_Cheese), 5);
    // A new order would start when the queue is through: 60 + 30 + 10 = 100 seconds from now. The
    // base times of orders 2 and 3, +200 and -500, play no part in this sum.
    EXPECT_EQ(orders.GetNewOrderDeliveryBaseTime(), now.addSeconds(100));

    // 0 means that nothing is due. The head becomes due once its full 60 seconds have passed.
    EXPECT_EQ(orders.PeekFirstOrderToDelivery(), 0u);
    now = now.addSeconds(60);
    EXPECT_EQ(orders.PeekFirstOrderToDelivery(), 1u);
    // Each call delivers one box. With three boxes the order stays at the head, and stays due,
    // until the third call.
    EXPECT_TRUE(orders.ProcessCurrentOrder(1, 1, true));
    EXPECT_EQ(orders.PeekFirstOrderToDelivery(), 1u);
    EXPECT_TRUE(orders.ProcessCurrentOrder(1, 1, true));
    EXPECT_EQ(orders.PeekFirstOrderToDelivery(), 1u);

    now = now.addSeconds(10);
    // The last box removes order 1 and sets new start times. Order 2 was booked for 200 seconds
    // after the start, but at second 70 it begins at once. Order 3 follows after the 30 seconds of
    // order 2, and its own early base of -500 is dropped.
    EXPECT_TRUE(orders.ProcessCurrentOrder(1, 1, true));
    EXPECT_EQ(orders.OrderOf(1), nullptr);
    EXPECT_EQ(orders.GetPendingOrderCount(), 2);
    EXPECT_EQ(orders.GetFirstDeliveryOrder()->DeliveryBaseTime, now);
    EXPECT_EQ(orders.OrderOf(3)->DeliveryBaseTime, now.addSeconds(30));

    ArchiveCityDataOrder read;
    ASSERT_TRUE(read.Load(pathOf("part")));
    EXPECT_EQ(read.OrderOf(3)->DeliveryBaseTime, now.addSeconds(30));
    // Finishing an order does not lower the log, which counts boxes ordered rather than boxes
    // still to come.
    EXPECT_EQ(read.LogOrderCount_Get(QVType::Ingredient_Cheese), 5);
}

TEST_F(StockOrderQueueTest, AHeadThatStartedEarlierKeepsItsStart) {
    ArchiveCityDataOrder orders;
    open(orders);
    // An order without boxes is finished by a single call, which makes order 2 the head.
    ASSERT_TRUE(orders.AddNewOrder(order(1, 0, 5.0f, now), false));
    ASSERT_TRUE(orders.AddNewOrder(order(2, 1, 30.0f, now.addSeconds(-100)), false));
    EXPECT_TRUE(orders.ProcessCurrentOrder(1, 1, false));
    // Here the new head's start lies in the past and is kept, so its 30 seconds are already over
    // and it is due immediately. Together with the test above: a new head starts at its own base
    // or now, whichever is earlier.
    EXPECT_EQ(orders.GetFirstDeliveryOrder()->DeliveryBaseTime, now.addSeconds(-100));
    EXPECT_EQ(orders.PeekFirstOrderToDelivery(), 2u);
    EXPECT_TRUE(orders.ProcessCurrentOrder(2, 1, false));
    EXPECT_FALSE(orders.ProcessCurrentOrder(2, 1, false));
}

// Gives the staff part two open counters, no machines and a running store. Neither global nor
// machines is given a path, so the changes made to them pass false for saving.
class StaffTest : public CityPartRulesTest {
protected:
    void SetUp() override {
        CityPartRulesTest::SetUp();
        open(staff);
        store = std::make_unique<citytest::FakeStore>();
        staff._SetCityParts(&global, &machines);
        global.Counter_SetOpened(QVType::Counter_FrontDesk1, false);
        global.Counter_SetOpened(QVType::Counter_DriveThru1, false);
    }
    void TearDown() override {
        // The store goes before the base fixture is torn down, because parts look it up from
        // outside and must not find it in the next test.
        store.reset();
        CityPartRulesTest::TearDown();
    }
    std::unique_ptr<citytest::FakeStore> store;
    ArchiveCityDataGlobal global;
    ArchiveCityDataStockMachine machines;
    // Declared last and so destroyed first, while the two parts it was given pointers to still
    // exist.
    Counted<ArchiveCityDataStaff> staff;
};

TEST_F(StaffTest, AHireThatGetsAWorkplaceWritesTheFileTwice) {
    // One save for the hire and one for the counter it receives. Cashier3 finds both counters
    // taken and causes a single save, so the total is 2 + 2 + 1 = 5.
    staff.HireStaffPermanantly(Staff::Cashier1, true);
    EXPECT_EQ(staff.saves, 2);
    EXPECT_EQ(staff.Cashier_GetWorkingCounter(Staff::Cashier1), QVType::Counter_FrontDesk1);
    staff.HireStaffPermanantly(Staff::Cashier2, true);
    EXPECT_EQ(staff.Cashier_GetWorkingCounter(Staff::Cashier2), QVType::Counter_DriveThru1);
    staff.HireStaffPermanantly(Staff::Cashier3, true);
    EXPECT_EQ(staff.saves, 5);
    EXPECT_EQ(staff.Cashier_GetWorkingCounter(Staff::Cashier3), QVType::None);
    // Having no counter does not undo the hire.
    EXPECT_TRUE(staff.IsStaffHired(Staff::Cashier3));
    EXPECT_EQ(staff.Cashier_GetCounterCount(true, true), 3);

    EXPECT_TRUE(staff.RemoveStaff(Staff::Cashier1, true));
    // Removing Cashier1 also gives up its counter, which is now offered to Cashier3.
    EXPECT_EQ(staff.Cashier_GetEmptyCounter(Staff::Cashier3), QVType::Counter_FrontDesk1);
    EXPECT_EQ(staff.Cashier_FindCashierWorkingOnCounter(QVType::MenuServeTable_Front), Staff::None);
    EXPECT_FALSE(staff.GetAllHiredStaff(false, false));
}

TEST_F(StaffTest, ChefsTakeTheFirstFreeStaffMachine) {
    staff.HireStaffPermanantly(Staff::Chef1, true);
    // 0 stands for no machine. Chef1 was hired before there was one, hence the single save.
    EXPECT_EQ(staff.Chef_GetWorkingMachine(Staff::Chef1), 0u);
    EXPECT_EQ(staff.saves, 1);
    auto drink = std::make_shared<QVArchiveTypeMachineData>();
    drink->ID = 30;
    drink->SelfType = QVType::DrinkMachine_Drink;
    auto fryer = std::make_shared<QVArchiveTypeMachineData>();
    fryer->ID = 31;
    fryer->SelfType = QVType::FryerMachine_Fryer;
    machines.AddOrUpdateMachine(drink, false);
    machines.AddOrUpdateMachine(fryer, false);
    // True limits the count to machines that staff can work, which leaves out the drink machine.
    EXPECT_EQ(machines.GetAllMachineCount(true), 1);
    staff.HireStaffPermanantly(Staff::Chef2, true);
    // The free fryer goes to the chef being hired now. Adding it did not assign it to Chef1, who
    // was already waiting.
    EXPECT_EQ(staff.Chef_GetWorkingMachine(Staff::Chef2), 31u);
    staff.Chef_SetWorkingMachine(Staff::Chef1, 0, true);
    // A cashier cannot take a machine, so the fryer stays with Chef2.
    staff.Chef_SetWorkingMachine(Staff::Cashier1, 31, true);
    EXPECT_EQ(staff.Chef_FindChefWorkingOnMachine(31), Staff::Chef2);
}

TEST_F(StaffTest, TemporaryHiresCountAndRunOut) {
    store->day = 1;
    store->seconds = 20 * 3600.0f;
    // The flag after the name marks a free hire. Both calls raise the total, and only this one
    // raises the free count.
    staff.HireStaffTemporarily(Staff::Busser1, true, true);
    staff.HireStaffTemporarily(Staff::Busser1, false, true);
    EXPECT_EQ(staff.GetTemporaryHireFreeCount(Staff::Busser1), 1);
    EXPECT_EQ(staff.GetTemporaryHireTotalCount(Staff::Busser1), 2);
    store->day = 2;
    store->seconds = 8 * 3600.0f;
    EXPECT_TRUE(staff.IsStaffHiredTemporarily(Staff::Busser1));
    // The stored duration less the working time used since 20:00 on day 1 leaves 18000 seconds,
    // five hours. The night does not simply count as twelve hours of work.
    EXPECT_FLOAT_EQ(staff.GetTemporarilyStaffHiredDuration(Staff::Busser1) -
                        store->ElapsedSecondsForWorkingHour(1, 20 * 3600.0f),
                    18000.0f);
    store->day = 3;
    EXPECT_FALSE(staff.IsStaffHired(Staff::Busser1));
    // The hire has run out, but its record stays and these flags still list it.
    EXPECT_EQ(staff.GetAllHiredStaff(false, true)->size(), 1u);

    staff.HireStaffPermanantly(Staff::Busser2, false);
    // The earlier hires have already saved, so the check compares with the count at this point
    // instead of with 0.
    const int saves = staff.saves;
    // Busser2 is already permanent, so a temporary hire is ignored: no save and nothing counted.
    staff.HireStaffTemporarily(Staff::Busser2, true, true);
    EXPECT_EQ(staff.saves, saves);
    EXPECT_EQ(staff.GetTemporaryHireTotalCount(Staff::Busser2), 0);
    EXPECT_EQ(staff.UpgradeStaffLevelOf(Staff::Busser2, true), 0);
}

TEST_F(CityPartRulesTest, TableTrashKeepsTablesWithChairsOnly) {
    Counted<ArchiveCityDataTrashInTable> trash;
    open(trash);
    EXPECT_FALSE(trash.HasTrashInTable(500));
    for (int chair : {0, 1})
        trash.SetTrashInfo(500, chair,
                           std::make_shared<ArchiveCityDataTrashInTable::ArchiveCityDataTrashData>(), false);
    EXPECT_TRUE(trash.HasTrashInTable(500));
    // Chair 1 still has trash, so the table stays. Removing the last chair below drops the table
    // as well, and later lookups return null. The repeated removals find nothing and do not save,
    // which leaves two saves.
    EXPECT_TRUE(trash.RemoveTrashOfChair(500, 0, true));
    EXPECT_NE(trash.TrashDataOfChair(500, 1), nullptr);
    EXPECT_FALSE(trash.RemoveTrashOfChair(500, 0, true));
    EXPECT_TRUE(trash.RemoveTrashOfChair(500, 1, true));
    EXPECT_EQ(trash.TrashesDataOfTable(500), nullptr);
    EXPECT_FALSE(trash.RemoveTrashesOfTable(500, true));
    EXPECT_EQ(trash.saves, 2);
}

TEST_F(CityPartRulesTest, BoxesGroupsAndPlacedObjects) {
    Counted<ArchiveCityDataStockContainerBox> boxes;
    open(boxes);
    auto box = std::make_shared<QVArchiveTypeContainerBox>();
    box->ID = 1001;
    box->SelfType = static_cast<QVType>(60001);
    box->PushStock(5);
    box->PushStock(6);
    EXPECT_TRUE(boxes.AddNewBox(box, true));
    // A different object with the same id is refused; the id decides, not the pointer.
    EXPECT_FALSE(boxes.AddNewBox(std::make_shared<QVArchiveTypeContainerBox>(*box), true));
    // Stock leaves the box in reverse order, 6 and then 5. The third call finds it empty, returns
    // 0 and does not save: one save for adding and two for taking out.
    EXPECT_EQ(boxes.PopupStockID(1001, true), 6u);
    EXPECT_EQ(boxes.PopupStockID(1001, true), 5u);
    EXPECT_EQ(boxes.PopupStockID(1001, true), 0u);
    EXPECT_EQ(boxes.saves, 3);
    // The box is empty by now. The second flag decides whether empty boxes are listed, and without
    // it the result is null.
    EXPECT_EQ(boxes.GetContainerBoxes(false, true)->front(), 1001u);
    EXPECT_FALSE(boxes.GetContainerBoxes(false, false));
    QVTransformValue tv;
    // Filled with 1 beforehand, so that the 0 afterwards shows that a failed lookup clears the
    // caller's value instead of leaving it alone.
    tv.OriginalScale = glm::vec3(1.0f);
    EXPECT_FALSE(boxes.GetTransformValue(9, tv));
    EXPECT_EQ(tv.OriginalScale, glm::vec3(0.0f));

    ArchiveCityDataStockGroupObjects groups;
    open(groups);
    auto group = std::make_shared<QVArchiveTypeGroupObjects>();
    group->ID = 2000;
    for (int slot = 0; slot < 3; ++slot)
        group->SetObjectIDAtIndex(slot, 2001 + static_cast<std::uint64_t>(slot));
    EXPECT_TRUE(groups.AddOrUpdateGroupObjects(group, true));
    ArchiveCityDataStockGroupObjects readGroups;
    ASSERT_TRUE(readGroups.Load(pathOf("part")));
    // The parent is found from a child's id after loading, so the search does not depend on the
    // part that added the group. 2004 is one past the last child, 2003, and gives 0.
    EXPECT_EQ(readGroups.GetParentGroupObjectIDOf(2002), 2000u);
    EXPECT_EQ(readGroups.GetParentGroupObjectIDOf(2004), 0u);

    Counted<ArchiveCityDataStocks> stocks;
    // Uses its own file name, because the shared path now holds the groups.
    stocks.Load(pathOf("stocks"));
    EXPECT_FALSE(stocks.RemoveStockItem(3, true));
    auto table = std::make_shared<QVDataTypeInteractableInfo>();
    table->ItemID = 3;
    EXPECT_TRUE(stocks.AddNewStock(table, false));
    EXPECT_EQ(stocks.PopupChildID(3, true), 0u);
    // One save in total, although neither of the two calls that asked for one changed any stock.
    EXPECT_EQ(stocks.saves, 1);
    EXPECT_FALSE(stocks.AddItemInMachine(3, QVType::Ingredient_Cheese, 1, true));
}

TEST_F(CityPartRulesTest, MachineContentOperations) {
    Counted<ArchiveCityDataStockMachine> machines;
    open(machines);
    auto machine = std::make_shared<QVArchiveTypeMachineData>();
    machine->ID = 40;
    machine->SelfType = QVType::PizzaMachine_PizzaMachine;
    EXPECT_TRUE(machines.AddOrUpdateMachine(machine, true));
    EXPECT_FALSE(machines.PopupIngredient(40, QVInteractableType::QVCookingStatus::Raw,
                                          QVType::Ingredient_Cheese, true));
    // The index -1 is answered with -1, while a valid index without that menu gives 0, so callers
    // can tell a bad index from nothing removed.
    EXPECT_EQ(machines.CompletedMenu_RemoveMenu(40, -1, QVMenuType::PizzaCheese, true), -1);
    EXPECT_EQ(machines.CompletedMenu_RemoveMenu(40, 0, QVMenuType::PizzaCheese, true), 0);
    EXPECT_EQ(machines.saves, 2);
    // Machine 41 does not exist. The lookups answer with -1 and a default time instead of failing.
    EXPECT_EQ(machines.Grill_GetEmptyPointIndex(41, 0, 4), -1);
    EXPECT_EQ(machines.Grill_GetWorkingStartTime(41, 0), engine::DateTime());
    // Machine 40 answers true although the test gave it no completed menu, so true is no proof
    // that one is there.
    EXPECT_TRUE(machines.CompletedMenu_HasMenu(40));
    EXPECT_FALSE(machines.CompletedMenu_HasMenu(41));

    ArchiveCityDataStockMachine read;
    ASSERT_TRUE(read.Load(pathOf("part")));
    EXPECT_EQ(read.GetAllMachineCount(true), 1);
}

} // namespace
