/*
 * Checks what machines share: the periodic cooking check, the list of ingredient trays, the recipe
 * test, the rule for storing finished menus and the panel that refills an empty tray. Two states
 * matter throughout, the objects in the world and the counts in the city's save, and the helpers
 * often change just one of them to show which one a decision reads. TestMachine stands in for
 * machines of other types and can borrow the oven's racks. The panel tests build on the same
 * fixture, with cheese as the one ingredient lacking in the save.
 */
#include "tests/game/machine/MachineTestSupport.h"

#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"

namespace machinetest {
namespace {

// A machine of any kind over another machine's racks, counting its cooking checks.
class TestMachine : public game::QVPfMachineBase {
public:
    void setType(QVType type) { _interactableType = type; }
    // Points this machine at a container that belongs to another one, so both answer for the same
    // racks.
    void setCompleted(game::QVPfStorageContainer* container) {
        _defaultCompletedMenuStorageContainer = container;
    }
    int checks = 0;

protected:
    // Replaces the check without calling the base, so a due check does nothing but count.
    void _OnCheckIngredientCooked() override { ++checks; }
};

class MachineBaseTest : public MachineTest {
protected:
    TestMachine* machine(QVType type) {
        engine::GameObject* object =
            build("Machine", [](engine::GameObject& o) { o.addComponent<TestMachine>(); });
        auto* m = object->getComponent<TestMachine>();
        // The type is set after the object has been built, so set-up on waking does not see it.
        m->setType(type);
        return m;
    }
    // A paid order waiting for these menus.
    void waitFor(std::vector<QVMenuType> menus) {
        // Raised before use, so the first order gets 101 and no two orders in a test share an id.
        ++orderID;
        city->CustomerWaitingMenu().AddCustomerWaitingMenu(QVType::MenuServeTable_Front, orderID, orderID,
                                                           game::DescriptorElement::QVCustomerType::Customer1,
                                                           10.0f, 0.0f, 0.0f, menus, false);
    }
    // Adds finished menus to the save only, under the oven's id and rack 0; the racks in the world
    // stay as they are. This raises C in the storing rule, where C counts finished menus and W
    // those waited for.
    void finished(QVMenuType menu, int count) {
        for (int i = 0; i < count; ++i)
            city->StockMachine().CompletedMenu_Push(OvenID, 0, menu, false);
    }
    // Fills the racks in the world only, so the save still counts no finished menu afterwards.
    void fillOvenRacks() {
        auto* pool = game::Managers::Instance()->ObjectPool();
        for (int index = 0; index < 2; ++index) {
            game::QVPfStorageBase* rack = oven->CompletedMenuStorage_GetStorageOf(index);
            // A failed push ends the helper through the assertion; without it a rack that never
            // fills would keep this loop running.
            while (!rack->IsStorageFull())
                ASSERT_TRUE(rack->TryToPushMenuItem(
                    -1, pool->PopupFoodWrapper<game::QVPfFoodWrapper>(QVMenuType::PizzaCheese, nullptr),
                    false));
        }
    }
    std::uint64_t orderID = 100;
};

// Frames of 0.3 s make a check due on every second frame: 0.3 is too early, 0.6 is enough, then
// the timer starts again from zero. If the remainder were kept, a period of 0.5 s, for example,
// would give 0, 1, 1, 2, 3, 3 instead.
TEST_F(MachineBaseTest, TheCookingCheckRestartsAtThePeriodWithoutCarryOver) {
    TestMachine* m = machine(QVType::FryerMachine_Fryer);
    engine().setTimeScale(18.0f); // 0.3 s frames
    std::vector<int> counts;
    for (int frame = 0; frame < 6; ++frame) {
        engine().runFrame();
        counts.push_back(m->checks);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

TEST_F(MachineBaseTest, TheTrayWalkEndsAtATrayOfNoStockType) {
    // Four children are walked in order: A has a stock type, Plain has no tray component, B has
    // stock type 0 and C has a stock type again. A list of one tray shows that C, though usable by
    // itself, is not reached.
    auto* m = make<game::QVPfMachinePizza>(R"({"name": "M", "children": [{"name": "Trays", "children": [
        {"name": "A", "components": [{"type": "QVPfPrepTrayBase", "fields": {"_stockType": 10301}}]},
        {"name": "Plain"},
        {"name": "B", "components": [{"type": "QVPfPrepTrayBase", "fields": {"_stockType": 0}}]},
        {"name": "C", "components": [{"type": "QVPfPrepTrayBase", "fields": {"_stockType": 10302}}]}]}],
        "components": [{"type": "QVPfMachinePizza", "fields": {"_rootPrepTray": {"ref": "M/Trays"}}}]})");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->PrepTrayList().size(), 1u);
    EXPECT_NE(m->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Cheese), nullptr);
    EXPECT_EQ(m->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Pepperoni), nullptr);
    // Status and type must both match; the cheese tray is not found under another status.
    EXPECT_EQ(m->PrepTray_Find(QVCookingStatus::None, QVType::Ingredient_Cheese), nullptr);
}

TEST_F(MachineBaseTest, AllIngredientsCountsTheFirstTrayOfEachTypeAgainstTheRecipesRows) {
    makeGroup();
    EXPECT_FALSE(station->HasAllIngredientToMakeMenu(QVMenuType::PizzaCheese));
    // Filling dough and sauce first leaves cheese as the only ingredient that can decide the
    // result.
    for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce})
        fill(*station, type);
    auto* pool = game::Managers::Instance()->ObjectPool();
    game::QVPfPrepTrayBase* cheese = station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Cheese);
    // Cheese is pushed one piece at a time, so the answer can be read at one piece and again at
    // two.
    ASSERT_TRUE(cheese->PushInventoryItemInContainerSpace(
        pool->PopupInteractableItem<game::QVPfCookableObjectBase>(QVType::Ingredient_Cheese, nullptr), false,
        false));
    EXPECT_FALSE(station->HasAllIngredientToMakeMenu(QVMenuType::PizzaCheese))
        << "the recipe row needs two cheese";
    ASSERT_TRUE(cheese->PushInventoryItemInContainerSpace(
        pool->PopupInteractableItem<game::QVPfCookableObjectBase>(QVType::Ingredient_Cheese, nullptr), false,
        false));
    EXPECT_TRUE(station->HasAllIngredientToMakeMenu(QVMenuType::PizzaCheese));
}

TEST_F(MachineBaseTest, FullRacksStillTakeAMenuThatWaitingCustomersNeed) {
    makeGroup();
    fillOvenRacks();
    TestMachine* fryer = machine(QVType::FryerMachine_Fryer);
    fryer->setCompleted(oven->CompletedMenuStorageContainer());
    // Here C and W are both 0, so C <= W alone would accept. The refusal shows that full racks
    // also need at least one such menu to be waited for.
    EXPECT_FALSE(oven->HasSpaceToStoreCompletedMenu(QVMenuType::PizzaCheese)) << "nobody waits";
    EXPECT_FALSE(fryer->HasSpaceToStoreCompletedMenu(QVMenuType::SideFrenchFries));

    city->MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
    waitFor({QVMenuType::PizzaCheese, QVMenuType::SideFrenchFries});
    finished(QVMenuType::PizzaCheese, 1);
    // The oven accepts while C <= W on any pizza waited for, even another one than it stores.
    EXPECT_TRUE(oven->HasSpaceToStoreCompletedMenu(QVMenuType::PizzaCheese));
    EXPECT_TRUE(oven->HasSpaceToStoreCompletedMenu(QVMenuType::PizzaPepperoni));
    // The fryer counts fries apart from pizzas, so the finished pizza does not raise its C.
    EXPECT_TRUE(fryer->HasSpaceToStoreCompletedMenu(QVMenuType::SideFrenchFries)) << "C 0 < W 1";
    finished(QVMenuType::SideFrenchFries, 1);
    // Equal counts are refused here, while the oven accepted C 1 with W 1 above: the fryer's
    // comparison is strict, the oven's is not.
    EXPECT_FALSE(fryer->HasSpaceToStoreCompletedMenu(QVMenuType::SideFrenchFries)) << "C 1, W 1";
    finished(QVMenuType::PizzaCheese, 1);
    EXPECT_FALSE(oven->HasSpaceToStoreCompletedMenu(QVMenuType::PizzaCheese)) << "C 2 above W 1";

    TestMachine* other = machine(QVType::DrinkMachine_Drink);
    other->setCompleted(oven->CompletedMenuStorageContainer());
    EXPECT_FALSE(other->HasSpaceToStoreCompletedMenu(QVMenuType::PizzaCheese));
}

// Starts with the state in which the panel is offered: day two, only the cheese pizza to make, and
// one unit each of dough and sauce in the save. Cheese is then the one needed ingredient the save
// lacks. The trays in the world are not filled, which keeps the two states apart.
class FillTrayPanelTest : public MachineBaseTest {
protected:
    void SetUp() override {
        MachineBaseTest::SetUp();
        makeGroup();
        // Narrows the three pizzas set by makeGroup() to one, so that no other topping can be the
        // empty one.
        station->SetPossibleMenu({QVMenuType::PizzaCheese});
        for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce})
            city->StockMachine().PushIngredient(StationID, QVCookingStatus::Raw, type, 1, false);
        city->DayAndNight().SetCurrentDay(2, false);
    }
    game::IQVPfUIFillTrayByRV* enter() {
        // Leaving first makes the following Occupy a new entry that decides about the panel again.
        // The result is null when nothing is offered.
        station->Unoccupy();
        station->Occupy(&player);
        return station->UIFillTrayByRV();
    }
    game::QVPfPrepTrayBase* cheese() {
        return station->PrepTray_Find(QVCookingStatus::Raw, QVType::Ingredient_Cheese);
    }
    int tickets() { return game::Managers::Instance()->Archive()->Items().GetVideoTicket(); }
};

TEST_F(FillTrayPanelTest, OffersTheTrayEmptyByTheSaveFromDayTwo) {
    city->DayAndNight().SetCurrentDay(1, false);
    EXPECT_EQ(enter(), nullptr);
    city->DayAndNight().SetCurrentDay(2, false);
    game::IQVPfUIFillTrayByRV* panel = enter();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->IngredientTypeToFill(), QVType::Ingredient_Cheese);
    // The panel goes away together with the occupant.
    station->Unoccupy();
    EXPECT_EQ(station->UIFillTrayByRV(), nullptr);
    // One unit of eight (or nine) in the save is not empty.
    city->StockMachine().PushIngredient(StationID, QVCookingStatus::Raw, QVType::Ingredient_Cheese, 1, false);
    EXPECT_EQ(enter(), nullptr);
}

TEST_F(FillTrayPanelTest, DuringTheCookingQuestsThePanelWaitsForThePizzaTutorials) {
    // Completes tasks one by one until the cooking task is current; the assertion stops the loop
    // if a task cannot be completed.
    while (game::QVPfMachineBase::CurrentQuestTask() != game::QVTaskType::QVTask::Task_CookMenu)
        ASSERT_TRUE(city->Task().SetCurrentTaskComplete(false));
    EXPECT_EQ(enter(), nullptr);
    auto& tutorial = game::Managers::Instance()->Archive()->Tutorial();
    // One of the two tutorials is not enough: the panel stays away until both ids have their shows
    // counted.
    tutorial.AddTutorialShowCountForTutorialID(10001, 2, false);
    EXPECT_EQ(enter(), nullptr);
    tutorial.AddTutorialShowCountForTutorialID(10011, 2, false);
    EXPECT_NE(enter(), nullptr);
}

TEST_F(FillTrayPanelTest, TheRewardFillsTheTrayOnlyOnSuccessOfItsOwnType) {
    game::IQVPfUIFillTrayByRV* panel = enter();
    ASSERT_NE(panel, nullptr);
    // Neither call may fill the tray: the first has both flags true but carries 12, the second
    // carries 11 with its second flag false.
    station->_OnRewardFillTray(true, true, 12, QVType::Ingredient_Cheese);
    station->_OnRewardFillTray(true, false, 11, QVType::Ingredient_Cheese);
    EXPECT_EQ(cheese()->GetContainingIngredientCount(), 0);
    EXPECT_EQ(station->UIFillTrayByRV(), panel) << "the panel stays";

    // With a ticket in hand the button spends it and fills the tray within the call, so the
    // results can be read straight away.
    game::Managers::Instance()->Archive()->Items().SetVideoTicket(1);
    station->_OnButtonFillTrayByRV(panel);
    EXPECT_EQ(tickets(), 0);
    const int capacity = cheese()->GetTotalContainerSpaceCount();
    EXPECT_EQ(cheese()->GetContainingIngredientCount(), capacity);
    // The save must end at the same count as the tray, or the two would disagree about the stock.
    EXPECT_EQ(saved(StationID, QVType::Ingredient_Cheese), capacity);
    EXPECT_EQ(station->UIFillTrayByRV(), nullptr) << "nothing left to offer";
}

TEST_F(FillTrayPanelTest, AFullTrayByTheSaveRequestsNoVideo) {
    game::IQVPfUIFillTrayByRV* panel = enter();
    ASSERT_NE(panel, nullptr);
    // The save becomes full while the panel is already open and the world tray is still empty. The
    // button has to look at the save again, so the ticket stays unspent and the tray stays at 0.
    city->StockMachine().PushIngredient(StationID, QVCookingStatus::Raw, QVType::Ingredient_Cheese,
                                        cheese()->GetTotalContainerSpaceCount(), false);
    game::Managers::Instance()->Archive()->Items().SetVideoTicket(1);
    station->_OnButtonFillTrayByRV(panel);
    EXPECT_EQ(tickets(), 1);
    EXPECT_EQ(cheese()->GetContainingIngredientCount(), 0);
}

} // namespace
} // namespace machinetest
