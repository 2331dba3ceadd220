/*
 * Checks which menus the stock puts into a customer's order, depending on licences, placed
 * machines and saved syrup. The helpers set up one condition at a time, and draw() then asks for
 * many orders and tallies them, because a single order is random. Absent menus are checked as
 * exact zeros, while the shares of drinks, sides and pizzas are checked against wide margins.
 */
#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/StockKindDoubles.h"

#include <algorithm>
#include <memory>

namespace flowtest {
namespace {

using QVCookingStatus = game::QVInteractableType::QVCookingStatus;

class CustomerOrderTest : public FlowTest {
protected:
    game::QVGameManagerStock& stock() { return *manager().Stock(); }

    void license(std::initializer_list<QVMenuType> menus) {
        for (QVMenuType menu : menus)
            city().MenuPrice().AcquireMenu(menu, false);
        // The refresh follows the whole loop, so one pass picks up the full set of new licences.
        stock().RefreshAcquiredMenu();
    }
    // A placed machine in the registry.
    void install(QVType type, std::uint64_t id) {
        engine::GameObject* object = engine().createForBuild("Machine" + std::to_string(id));
        auto* machine = object->addComponent<testdoubles::FakeMachine>();
        // Type and id are set before the build is finished and the machine registered, so the
        // registry does not receive a machine without them.
        machine->setType(type);
        machine->SetID(id);
        engine().finishBuild(*object);
        stock().AddOrUpdateInstallableInventoryItem(machine, true, false);
    }
    // Raw syrup units in a saved drink machine.
    void syrup(QVType ingredient, int units) {
        auto record = std::make_shared<game::QVArchiveTypeMachineData>();
        // The record gets an id of its own, not that of the machine given to install(): a placed
        // drink machine and saved syrup are two separate conditions for drinks.
        record->ID = city().ID().GetNextInteractableID();
        record->SelfType = QVType::DrinkMachine_Drink;
        record->PushIngredient(QVCookingStatus::Raw, ingredient, units);
        // A failed ASSERT returns from this helper and not from the test, and it compiles here
        // because the helper returns void. draw() returns a value and so uses EXPECT.
        ASSERT_TRUE(city().StockMachine().AddMachine(record, false));
    }

    struct Tally {
        int orders = 0;
        int empty = 0;
        int pizzas = 0;
        // Looking up a menu that was not drawn adds an entry of 0, which leaves countOf unchanged.
        std::map<QVMenuType, int> menus;
        // Holds while the menus in each order ascend by enum value; a single order out of sequence
        // clears it for the rest of the tally.
        bool ordered = true;
    };
    Tally draw(int count) {
        Tally tally;
        for (int i = 0; i < count; ++i) {
            const auto order = stock().GetNextCustomerMenuToOrder();
            if (!order) {
                ++tally.empty;
                continue;
            }
            ++tally.orders;
            EXPECT_FALSE(order->empty());
            EXPECT_LE(order->size(), 3u);
            // Pizza, then drink, then side.
            if (!std::ranges::is_sorted(*order)) tally.ordered = false;
            for (QVMenuType menu : *order)
                ++tally.menus[menu];
        }
        return tally;
    }
    static int countOf(const Tally& tally, bool (*kind)(QVMenuType)) {
        int n = 0;
        for (const auto& [menu, count] : tally.menus)
            if (kind(menu)) n += count;
        return n;
    }
};

TEST_F(CustomerOrderTest, NothingLicensedGivesNoOrder) {
    // Machines and syrup are in place, so the missing licences are the one reason for getting no
    // order.
    install(QVType::FryerMachine_Fryer, 3001);
    install(QVType::DrinkMachine_Drink, 3002);
    syrup(QVType::Ingredient_Cola, 5);
    Tally tally = draw(20);
    EXPECT_EQ(tally.empty, 20);
}

TEST_F(CustomerOrderTest, SidesNeedAFryerAndDrinksNeedSyrupInTheMachines) {
    license({QVMenuType::PizzaCheese, QVMenuType::DrinkCola, QVMenuType::DrinkLemonLime,
             QVMenuType::SideFrenchFries});
    Tally tally = draw(50);
    EXPECT_EQ(tally.orders, 50);
    EXPECT_EQ(tally.menus[QVMenuType::PizzaCheese], 50) << "a pizza in every order";
    EXPECT_EQ(countOf(tally, game::QVInteractableType::IsMenuTypeSide), 0) << "no fryer";
    EXPECT_EQ(countOf(tally, game::QVInteractableType::IsMenuTypeDrink), 0) << "no drink machine";

    install(QVType::DrinkMachine_Drink, 3002);
    tally = draw(50);
    EXPECT_EQ(countOf(tally, game::QVInteractableType::IsMenuTypeDrink), 0) << "no syrup saved";

    syrup(QVType::Ingredient_Cola, 1);
    install(QVType::FryerMachine_Fryer, 3001);
    tally = draw(100);
    EXPECT_GT(tally.menus[QVMenuType::DrinkCola], 0);
    EXPECT_EQ(tally.menus[QVMenuType::DrinkLemonLime], 0) << "no lemon-lime syrup";
    EXPECT_GT(tally.menus[QVMenuType::SideFrenchFries], 0);
    EXPECT_TRUE(tally.ordered);
}

TEST_F(CustomerOrderTest, WithoutAPizzaAnOrderMayStillHoldADrinkAndASide) {
    license({QVMenuType::DrinkCola, QVMenuType::SideCheeseSticks});
    install(QVType::FryerMachine_Fryer, 3001);
    install(QVType::DrinkMachine_Drink, 3002);
    syrup(QVType::Ingredient_Cola, 2);
    Tally tally = draw(200);
    EXPECT_EQ(countOf(tally, game::QVInteractableType::IsMenuTypePizza), 0);
    // If the two draws are independent at nine and six in ten, both miss with a chance of 0.1 *
    // 0.4 = 0.04, which makes about 8 empty results in 200.
    EXPECT_GT(tally.empty, 0) << "neither drawn: no order";
    EXPECT_EQ(tally.orders + tally.empty, 200);
    EXPECT_GT(tally.menus[QVMenuType::DrinkCola], 0);
    EXPECT_GT(tally.menus[QVMenuType::SideCheeseSticks], 0);
}

TEST_F(CustomerOrderTest, SeededDrawsPickDrinksAboutNineTimesInTenAndSidesSixInTen) {
    license({QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni, QVMenuType::DrinkCola,
             QVMenuType::SideFrenchFries, QVMenuType::SideCheeseSticks});
    install(QVType::FryerMachine_Fryer, 3001);
    install(QVType::DrinkMachine_Drink, 3002);
    syrup(QVType::Ingredient_Cola, 3);
    // Expected counts are shares of 400: 0.9 gives 360 drinks, 0.6 gives 240 sides, and two
    // equally likely pizzas get 200 each. The drink margin of 30 is five standard deviations,
    // since the square root of 400 * 0.9 * 0.1 is 6; the pizza margin of 40 is four, as theirs is
    // 10.
    Tally tally = draw(400);
    EXPECT_EQ(tally.orders, 400);
    EXPECT_EQ(countOf(tally, game::QVInteractableType::IsMenuTypePizza), 400);
    EXPECT_NEAR(tally.menus[QVMenuType::DrinkCola], 360, 30);
    EXPECT_NEAR(countOf(tally, game::QVInteractableType::IsMenuTypeSide), 240, 35);
    EXPECT_NEAR(tally.menus[QVMenuType::PizzaCheese], 200, 40) << "pizzas drawn uniformly";
    EXPECT_NEAR(tally.menus[QVMenuType::SideFrenchFries], tally.menus[QVMenuType::SideCheeseSticks], 50);
}

} // namespace
} // namespace flowtest
