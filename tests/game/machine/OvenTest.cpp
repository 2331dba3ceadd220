/*
 * Follows pizzas through the oven: baking, taking out to the slice desk, cutting and storing the
 * finished box. baking() places a pizza with a start time in the past, a short run lets the
 * periodic check mark it as cooked, and taps on the oven and the desk move it on. Both the world
 * objects and the save's counts are read along the way, because the save decides several steps.
 * The last two tests cover boxes that are stored beyond the slots of a full rack.
 */
#include "tests/game/machine/MachineTestSupport.h"

#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"

namespace machinetest {
namespace {

// The given word is joined to the count with a space, while the fixed word already ends in one:
// "Baking" and "BAKED " both end up with a single space before the colour tag. A count of 0 gives
// an empty line whatever the words are.
TEST(OvenStatusLine, IsEmptyForNoneAndFallsBackToTheFixedWord) {
    using Oven = game::QVPfMachinePizzaOven;
    EXPECT_EQ(Oven::StatusLine("Baking", "BAKING ", "<#ff0000>", 0), "");
    EXPECT_EQ(Oven::StatusLine("Baking", "BAKING ", "<#ff0000>", 2), "Baking <#ff0000>2</color>");
    EXPECT_EQ(Oven::StatusLine("", "BAKED ", "<#00ff00>", 1), "BAKED <#00ff00>1</color>");
}

// The oven is occupied by the player from the start, as the taps in these tests are made by an
// occupant.
class OvenTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        makeGroup();
        ASSERT_TRUE(oven->Occupy(&player));
    }
    // A pizza baking at a point since `secondsAgo`, in the world and in the save, as the restore leaves it.
    game::QVPfPizza* baking(int point, double secondsAgo, QVMenuType menu = QVMenuType::PizzaCheese) {
        auto* pizza =
            game::Managers::Instance()->ObjectPool()->PopupMenu<game::QVPfPizza>(menu, false, nullptr);
        pizza->SetCookingStatus(QVCookingStatus::Cooking);
        // The status is set first; the start time is then read back from the pizza and moved into
        // the past, so the baking time has partly or fully gone by.
        pizza->SetCookingStartTime(pizza->CookingStartTime().addSeconds(-secondsAgo));
        game::QVDataTypeIngredientType record(menu, QVCookingStatus::Cooking);
        record.IngredientCount = 0;
        // The save gets the very start time the pizza has, so both agree on when it is done.
        record.CookingStartTime = pizza->CookingStartTime();
        city->StockMachine().Grill_PushIngredient(OvenID, 0, point, record, false);
        EXPECT_TRUE(oven->Grill_TryToPushIngredientAt(0, point, pizza, false, 0.0f));
        return pizza;
    }
    game::QVPfMachinePizzaOvenSliceDesk* desk() { return oven->PizzaSliceDesk(); }
    // Taps the oven and gives the pizza a second, 60 frames, to reach the desk before a test looks
    // there.
    void takeOutAndWait() {
        tap(*oven, *oven->OvenOven());
        runSeconds(1.0);
    }
};

// The names tell the order of going in: the pizza at point 1 started 30 s ago, the one at point 0
// only 20 s ago. The older one must leave first, although its point has the higher number.
TEST_F(OvenTest, TwoBakedPizzasLeaveInTheOrderTheyWentIn) {
    auto* second = baking(0, 20.0, QVMenuType::PizzaPepperoni);
    auto* first = baking(1, 30.0, QVMenuType::PizzaCheese);
    // 0.6 s is 36 frames, enough for the periodic cooking check to come round.
    runSeconds(0.6);
    EXPECT_EQ(second->GetCookingStatus(), QVCookingStatus::Cooked);
    EXPECT_EQ(oven->TextStatusBaked(), "BAKED <#00ff00>2</color>");
    EXPECT_EQ(oven->Grill_GetGrillWithCompletedIngredients(), oven->OvenOven());
    game::QVDataTypeIngredientType slot;
    // The cooked status must also reach the save's slot, not just the pizza in the world.
    ASSERT_TRUE(city->StockMachine().Grill_GetIngredients(OvenID, 0, 1, slot));
    EXPECT_EQ(slot.CookingStatus, QVCookingStatus::Cooked);
    takeOutAndWait();
    EXPECT_EQ(desk()->PizzaToSlice_GetMenuType(), QVMenuType::PizzaCheese);
    EXPECT_EQ(oven->OvenOven()->PeekCookingIngredient(1), nullptr);
    EXPECT_NE(oven->OvenOven()->PeekCookingIngredient(0), nullptr);
    (void)first;
}

TEST_F(OvenTest, ASavedDeskEntryKeepsTheBakedPizzaInTheOven) {
    baking(0, 30.0);
    runSeconds(0.6);
    // Only the save gets a desk entry; the desk in the world stays empty. Taking out is refused
    // all the same, so the save's entry is what blocks it.
    city->StockMachine().SliceDesk_PushMenu(OvenID, QVMenuType::PizzaPepperoni, false);
    takeOutAndWait();
    EXPECT_NE(oven->OvenOven()->PeekCookingIngredient(0), nullptr);
    EXPECT_FALSE(oven->SliceDesk_HasMenu());
}

TEST_F(OvenTest, LeavingAfterTwoCutsLeavesThePizzaUncutOnTheDesk) {
    baking(0, 30.0);
    runSeconds(0.6);
    takeOutAndWait();
    tap(*oven, *desk());
    tap(*oven, *desk());
    EXPECT_EQ(desk()->SlicedCount(), 2);
    // Leaving drops the two cuts made so far but keeps the pizza, so three new cuts are needed
    // below rather than one.
    oven->Unoccupy();
    EXPECT_EQ(desk()->SlicedCount(), 0);
    EXPECT_TRUE(oven->SliceDesk_HasMenu());
    EXPECT_EQ(city->StockMachine().SliceDesk_GetMenuCount(OvenID), 1) << "the desk entry stays";
    ASSERT_TRUE(oven->Occupy(&player));
    tap(*oven, *desk());
    tap(*oven, *desk());
    tap(*oven, *desk());
    // The third cut moves the pizza in the save from the desk entry to the finished menus, so one
    // count falls as the other rises.
    EXPECT_EQ(city->StockMachine().SliceDesk_GetMenuCount(OvenID), 0);
    EXPECT_EQ(city->StockMachine().CompletedMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 1);
}

TEST_F(OvenTest, AFullStoreWithPizzasWaitedForPushesPastTheLastRack) {
    auto* pool = game::Managers::Instance()->ObjectPool();
    for (int index = 0; index < 2; ++index) {
        game::QVPfStorageBase* rack = oven->CompletedMenuStorage_GetStorageOf(index);
        while (!rack->IsStorageFull()) {
            // World and save are filled together here, so C starts at the number of boxes in the
            // racks.
            ASSERT_TRUE(rack->TryToPushMenuItem(
                -1, pool->PopupFoodWrapper<game::QVPfFoodWrapper>(QVMenuType::PizzaCheese, nullptr), false));
            city->StockMachine().CompletedMenu_Push(OvenID, index, QVMenuType::PizzaCheese, false);
        }
    }
    baking(0, 30.0);
    runSeconds(0.6);
    takeOutAndWait();
    // Nobody waits: no cut is made.
    tap(*oven, *desk());
    EXPECT_EQ(desk()->SlicedCount(), 0);

    city->MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
    city->CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVType::MenuServeTable_Front, 7, 7, game::DescriptorElement::QVCustomerType::Customer1, 10.0f, 0.0f,
        0.0f, {QVMenuType::PizzaCheese, QVMenuType::PizzaCheese}, false);
    // Six finished, two waited for: C is above W, still refused.
    tap(*oven, *desk());
    EXPECT_EQ(desk()->SlicedCount(), 0);
    // Down to two finished for two waited for (C <= W): the cuts go on and the box lands past the last slot.
    for (int i = 0; i < 4; ++i)
        city->StockMachine().CompletedMenu_RemoveMenu(OvenID, i < 3 ? 0 : 1, QVMenuType::PizzaCheese, false);
    // The removals above touched the save only. The racks in the world are still full, which is
    // why the next box has to go past the last slot.
    game::QVPfStorageBase* last = oven->CompletedMenuStorage_GetStorageOf(1);
    const auto before = last->GetAllRetainedMenus()->size();
    for (int i = 0; i < 3; ++i)
        tap(*oven, *desk());
    EXPECT_EQ(city->StockMachine().SliceDesk_GetMenuCount(OvenID), 0);
    // Two finished plus the new one make 3. The save books the pizza with the last cut, before the
    // box has had its second to land.
    EXPECT_EQ(city->StockMachine().CompletedMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 3);
    runSeconds(1.0);
    EXPECT_EQ(last->GetAllRetainedMenus()->size(), before + 1);
}

// The last rack full and two boxes past its last slot; the first of them leaves while the second stays, so
// the slot the held count names is taken. The next finished pizza still lands, on the next free slot, and
// the save books no pizza more than the racks hold.
TEST_F(OvenTest, APizzaFinishedAfterABoxPastTheLastSlotLeftLandsAndIsBookedOnce) {
    auto* pool = game::Managers::Instance()->ObjectPool();
    // Puts one box on a rack and books it in the save, so both counts rise together.
    auto land = [&](int index) {
        game::QVPfStorageBase* rack = oven->CompletedMenuStorage_GetStorageOf(index);
        ASSERT_TRUE(rack->TryToPushMenuItem(
            -1, pool->PopupFoodWrapper<game::QVPfFoodWrapper>(QVMenuType::PizzaCheese, nullptr), false));
        city->StockMachine().CompletedMenu_Push(OvenID, index, QVMenuType::PizzaCheese, false);
    };
    // An assertion that fails inside the lambda leaves only the lambda, so the wrapper is what
    // ends the test and, with it, this loop.
    for (int index = 0; index < 2; ++index)
        while (!oven->CompletedMenuStorage_GetStorageOf(index)->IsStorageFull())
            ASSERT_NO_FATAL_FAILURE(land(index));
    game::QVPfStorageBase* last = oven->CompletedMenuStorage_GetStorageOf(1);
    // Read when the rack is just full, so this is also the index of the first place past its last
    // slot.
    const int slots = static_cast<int>(last->GetAllRetainedMenus()->size());
    ASSERT_NO_FATAL_FAILURE(land(1));
    ASSERT_NO_FATAL_FAILURE(land(1));
    // With three slots, for example, the boxes stand at 0 to 4 and the one at 3 leaves. Four are
    // then held, and index 4, which that count names, is still taken by the remaining box.
    ASSERT_NE(last->TryToPopupMenuItem(slots, nullptr), nullptr);
    city->StockMachine().CompletedMenu_RemoveMenu(OvenID, 1, QVMenuType::PizzaCheese, false);
    auto held = [&] {
        return oven->CompletedMenuStorage_GetStorageOf(0)->CountMenuObjects(QVMenuType::PizzaCheese) +
               last->CountMenuObjects(QVMenuType::PizzaCheese);
    };
    // Taken after the box has left in both world and save, so the two counts start out equal.
    const int before = held();
    ASSERT_EQ(city->StockMachine().CompletedMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), before);

    // Enough pizzas waited for that the full store still takes one more.
    city->MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
    city->CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVType::MenuServeTable_Front, 8, 8, game::DescriptorElement::QVCustomerType::Customer1, 10.0f, 0.0f,
        0.0f, std::vector<QVMenuType>(static_cast<std::size_t>(before + 1), QVMenuType::PizzaCheese), false);
    // One more pizza is waited for than is finished, so C <= W holds and the full store lets the
    // cuts go on.
    baking(0, 30.0);
    runSeconds(0.6);
    takeOutAndWait();
    for (int i = 0; i < 3; ++i)
        tap(*oven, *desk());
    runSeconds(1.0);
    EXPECT_EQ(held(), before + 1) << "the box landed";
    // A pizza booked without a landed box would put the save one above the racks.
    EXPECT_EQ(city->StockMachine().CompletedMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), held());
}

} // namespace
} // namespace machinetest
