/*
 * Checks the drink machine's rules: one customer at a time, one cup under each drink's outlet, and
 * a lever that pours for a set time. The fixture takes a machine from the object pool, and cups
 * come from the same pool and go back there on clean-up. A cup's menu type decides its outlet, and
 * the same type is used later to start or stop the filling and to take the cup away. Two further
 * tests build machines and levers from JSON to control their fields.
 */
#include "tests/game/fryer/FryerTestSupport.h"

#include "game/map/interactable/Machine/QVPfBeverageMachineLeverBase.h"
#include "game/map/interactable/Machine/QVPfBeverageMachineShotCupBase.h"
#include "game/map/interactable/Machine/QVPfMachineDrink.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCup.h"
#include "tests/support/NeighbourDoubles.h"

namespace fryertest {
namespace {

using CustomerStub = testdoubles::NullCustomer;

class DrinkMachineTest : public MachineTest {
protected:
    // The base set-up comes first, since the object pool is reached through the managers. If no
    // machine can be had, the failed assertion in SetUp keeps the test body from running.
    void SetUp() override {
        MachineTest::SetUp();
        drink = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfMachineDrink>(
            game::QVObjectPoolItemType::QVPfMachineDrink, nullptr);
        ASSERT_NE(drink, nullptr);
    }
    game::QVPfCustomerCup* cup(QVMenuType menu) {
        auto* c = game::Managers::Instance()->ObjectPool()->PopupCustomerCup<game::QVPfCustomerCup>(
            menu, false, nullptr);
        // Set explicitly because pushing a cup reads the menu type from the cup itself; no outlet
        // is passed in.
        c->SetMenuType(menu);
        return c;
    }
    game::QVPfMachineDrink* drink = nullptr;
};

// The first customer holds the machine until that same customer lets go; a second one is turned
// away and cannot free it either.
TEST_F(DrinkMachineTest, OneCustomerAtATimeAndOnlyThatCustomerFreesIt) {
    CustomerStub first;
    CustomerStub second;
    drink->Customer_Occupy(&first);
    drink->Customer_Occupy(&second);
    EXPECT_EQ(drink->OccupyingCustomer(), &first);
    drink->Customer_Unoccupy(&second);
    EXPECT_EQ(drink->OccupyingCustomer(), &first);
    drink->Customer_Unoccupy(&first);
    EXPECT_FALSE(drink->Customer_IsCustomerOccupying());
    drink->Customer_Occupy(&second);
    EXPECT_EQ(drink->OccupyingCustomer(), &second);
    // Passing null does not clear the place.
    drink->Customer_Occupy(nullptr);
    EXPECT_EQ(drink->OccupyingCustomer(), &second);
}

TEST_F(DrinkMachineTest, ACupGoesUnderItsDrinksOutletWhichHoldsOneAtATime) {
    game::QVPfCustomerCup* cola = cup(QVMenuType::DrinkCola);
    // The cup counts as being under the outlet as soon as it is pushed, while the 0.5 seconds are
    // the time it takes to move there.
    ASSERT_TRUE(drink->PushCustomerCup(cola, 0.5f));
    EXPECT_EQ(drink->OutletOf(QVMenuType::DrinkCola)->PeekCup(), cola);
    EXPECT_FALSE(drink->PushCustomerCup(cup(QVMenuType::DrinkCola), 0.5f)) << "the outlet is taken";
    EXPECT_FALSE(drink->PushCustomerCup(cup(QVMenuType::SideFrenchFries), 0.5f)) << "no outlet for it";
    EXPECT_TRUE(drink->PushCustomerCup(cup(QVMenuType::DrinkLemonLime), 0.5f));
    // Slightly longer than the move, after which the cup rests exactly at its parent's origin.
    runSeconds(0.6);
    EXPECT_NEAR(glm::length(cola->transform().localPosition()), 0.0f, 1e-4f);

    drink->TryToStartFillCustomerCup(QVMenuType::DrinkCola);
    EXPECT_TRUE(drink->OutletOf(QVMenuType::DrinkCola)->LiquidDrip()->IsDripping());
    drink->TryToStopFillCustomerCup(QVMenuType::DrinkCola);
    EXPECT_FALSE(drink->OutletOf(QVMenuType::DrinkCola)->LiquidDrip()->IsDripping());
    // No outlet serves this menu type, so the call must simply do nothing.
    drink->TryToStartFillCustomerCup(QVMenuType::SideFrenchFries);

    engine::GameObject* hand = engine().createObject("Hand");
    // Taking the cup reparents it to the hand and empties the outlet, which is why the second
    // attempt gives null.
    EXPECT_EQ(drink->PopupCustomerCup(QVMenuType::DrinkCola, &hand->transform()), cola);
    EXPECT_EQ(cola->transform().parent(), &hand->transform());
    EXPECT_EQ(drink->PopupCustomerCup(QVMenuType::DrinkCola, &hand->transform()), nullptr);

    // Clean-up sends the cup still under an outlet back to the pool and frees the machine.
    game::QVPfCustomerCupBase* left = drink->OutletOf(QVMenuType::DrinkLemonLime)->PeekCup();
    CustomerStub customer;
    drink->Customer_Occupy(&customer);
    drink->Cleanup();
    // The pointer was fetched before the clean-up, as the outlet no longer knows the cup
    // afterwards.
    EXPECT_TRUE(left->IsObjectPooled());
    EXPECT_EQ(drink->OutletOf(QVMenuType::DrinkLemonLime)->PeekCup(), nullptr);
    EXPECT_FALSE(drink->Customer_IsCustomerOccupying());
}

TEST_F(DrinkMachineTest, TheFirstOutletEntryOfADrinkWinsAndTheMachineHasNoGrillsOrTaps) {
    // Menu 2001 is listed twice, first with outlet A and then with B, so the name of the outlet
    // found tells which entry was kept.
    auto* twice = make<game::QVPfMachineDrink>(R"({"name": "M", "components": [
        {"type": "QVPfMachineDrink", "fields": {"_interactableType": 5201, "_outletInfo": [
            {"DrinkMenu": 2001, "Outlet": {"ref": "M/A"}}, {"DrinkMenu": 2001, "Outlet": {"ref": "M/B"}},
            {"DrinkMenu": 2101, "Outlet": {"ref": "M/B"}}]}}],
        "children": [{"name": "A", "components": [{"type": "QVPfMachineDrinkOutlet"}]},
                     {"name": "B", "components": [{"type": "QVPfMachineDrinkOutlet"}]}]})");
    ASSERT_NE(twice, nullptr);
    ASSERT_NE(twice->OutletOf(QVMenuType::DrinkCola), nullptr);
    EXPECT_EQ(twice->OutletOf(QVMenuType::DrinkCola)->gameObject().name(), "A");
    EXPECT_EQ(twice->OutletOf(QVMenuType::SideFrenchFries), nullptr) << "only drinks are filed";
    // The grill and tap queries give neutral answers: a count of 0, index -1, an empty optional
    // and false.
    EXPECT_EQ(twice->Grill_GetGrillCount(), 0);
    EXPECT_EQ(twice->Grill_GetEmptyIndex(0), -1);
    EXPECT_FALSE(twice->Grill_GetEmptyIndices(0).has_value());
    EXPECT_FALSE(twice->Simulate_TapObject(QVType::PreparationTray, 101, 10501));
}

TEST_F(DrinkMachineTest, TheLeverPoursForTheDripTimeOfItsIngredient) {
    auto* lever = make<game::QVPfBeverageMachineLeverBase>(R"({"name": "L", "components": [
        {"type": "QVPfBeverageMachineLeverBase", "fields": {"_interactableType": 1, "IngredientType": 10501}}]})");
    ASSERT_NE(lever, nullptr);
    std::vector<float> progress;
    int ends = 0;
    // Both callbacks refer to local variables, so the pour has to finish before the test returns.
    lever->OnMaking = [&](float p) { progress.push_back(p); };
    lever->OnMakingEnd = [&] { ++ends; };
    lever->StartLeverAction(1.0f, true, true);
    runSeconds(0.75);
    // Progress of 0.5 after 0.75 seconds means a pour of about 1.5 seconds. This second pull must
    // not restart it: the pour is over at 1.75 seconds, whereas a restart would keep it working
    // until about 2.25.
    lever->StartLeverAction(1.0f, true, true);
    EXPECT_TRUE(lever->IsWorking());
    EXPECT_NEAR(lever->Progress(), 0.5f, 0.05f);
    runSeconds(1.0);
    EXPECT_FALSE(lever->IsWorking());
    EXPECT_EQ(ends, 1) << "a pull while pouring does nothing";
    ASSERT_FALSE(progress.empty());
    // The last report must be exactly 1, so a listener can rely on seeing the full value although
    // frames do not end precisely on the pour time.
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(std::ranges::all_of(progress, [](float p) { return p >= 0.0f && p <= 1.0f; }));

    auto* shot = make<game::QVPfBeverageMachineShotCupBase>(R"({"name": "S", "components": [
        {"type": "QVPfBeverageMachineShotCupBase"}]})");
    ASSERT_NE(shot, nullptr);
    // No time is run here; both calls hand back their figure immediately.
    EXPECT_FLOAT_EQ(shot->ShowMixAnimation(QVType::Ingredient_Cola, &lever->transform(), 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(shot->ResetToOriginal(), 0.2f);
}

} // namespace
} // namespace fryertest
