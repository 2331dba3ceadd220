/*
 * Tests trays and grills one at a time on small objects built from JSON, without a full machine
 * group. The tray cases push and pop pooled ingredients and follow what the tray shows: a drink
 * volume, a sauce level or an empty signal, each trailing the real content or switching with it.
 * The grill cases take a grill, a fryer basket and an oven chamber through start, completion and
 * reset, and check which points they offer and which items count as cooked. Shown values move with
 * engine time, so frames or seconds have to run between a change and its check.
 */
#include "tests/game/machine/MachineTestSupport.h"

#include "game/map/interactable/Machine/QVPfMachineFryerFryer.h"
#include "game/map/interactable/Machine/QVPfPrepTrayDrink.h"
#include "game/map/interactable/Machine/QVPfPrepTraySauce.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"

namespace machinetest {
namespace {

using Status = game::QVInteractableType::QVGrillWorkingStatus;

// The first argument is in millilitres and the second counts units of 300 ml. So 1500 and 10 give
// 1.5 of 3.0 litres, and 2100 and 8 give 2.1 of 2.4.
TEST(DrinkTrayText, ReadsLitresWithOneDecimal) {
    EXPECT_EQ(game::QVPfPrepTrayDrink::FormatContents(1500, 10), "1.5 /3.0  L");
    EXPECT_EQ(game::QVPfPrepTrayDrink::FormatContents(0, 0), "0.0 /0.0  L");
    EXPECT_EQ(game::QVPfPrepTrayDrink::FormatContents(2100, 8), "2.1 /2.4  L");
}

// Supplies pooled ingredients and builds the object under test from a short document, so each case
// sets only the fields it needs.
class TrayAndGrillTest : public MachineTest {
protected:
    // Takes the item from the pool and sets its status explicitly, raw by default. A null from the
    // pool is passed on to the caller.
    game::QVPfCookableObjectBase* ingredient(QVType type, QVCookingStatus status = QVCookingStatus::Raw) {
        auto* item =
            game::Managers::Instance()->ObjectPool()->PopupInteractableItem<game::QVPfCookableObjectBase>(
                type, nullptr);
        if (item) item->SetCookingStatus(status);
        return item;
    }
    // The text in extra is pasted directly behind the stock type number, so it has to start with a
    // comma. The order of the children counts too: the sauce case finds the plane as child 1. End
    // lies one unit above Begin.
    template <class Tray> Tray* tray(const char* cls, QVType stock, const char* extra = "") {
        const std::string doc =
            std::string(R"({"name": "T", "children": [{"name": "Pivot"}, {"name": "Plane"},
            {"name": "Begin"}, {"name": "End", "position": [0, 1, 0]}],
            "components": [{"type": "QVPfIngredientSpace", "fields": {"_pivot": {"ref": "T/Pivot"}, "_useSpaceType": true}},
            {"type": ")") +
            cls + R"(", "fields": {"_stockType": )" + std::to_string(static_cast<int>(stock)) +
            std::string(extra) + "}}]}";
        return make<Tray>(doc);
    }
    // Builds a grill with two points, P0 and P1, so the valid indices are 0 and 1 and an idle
    // empty grill offers two places.
    template <class Grill> Grill* grill(const char* cls) {
        return make<Grill>(std::string(R"({"name": "G", "children": [{"name": "P0"}, {"name": "P1"}],
            "components": [{"type": "QVPfPointSpace", "fields": {"_points": [{"ref": "G/P0"}, {"ref": "G/P1"}]}},
            {"type": ")") + cls +
                           R"(", "fields": {"_spaces": {"ref": "G"}}}]})");
    }
};

TEST_F(TrayAndGrillTest, ADrinkTrayRunsItsShownVolumeAt900MillilitresASecond) {
    auto* drink = tray<game::QVPfPrepTrayDrink>("QVPfPrepTrayDrink", QVType::Ingredient_Cola);
    ASSERT_NE(drink, nullptr);
    EXPECT_FALSE(
        drink->PushInventoryItemInContainerSpace(ingredient(QVType::Ingredient_LemonLime), true, false))
        << "another type is refused";
    ASSERT_TRUE(drink->PushInventoryItemInContainerSpace(ingredient(QVType::Ingredient_Cola), true, false));
    EXPECT_EQ(drink->TargetVolume(), 300);
    // A frame shorter than 1/900 s moves nothing.
    engine().setTimeScale(0.05f);
    engine().runFrames(5);
    EXPECT_EQ(drink->CurrentVolume(), 0);
    engine().setTimeScale(1.0f);
    engine().runFrames(1);
    // One frame at full speed lasts 1/60 s, and 900 / 60 gives 15 ml.
    EXPECT_EQ(drink->CurrentVolume(), 15);
    runSeconds(0.5);
    EXPECT_EQ(drink->CurrentVolume(), 300);
    // Taken out while still rising: the display turns back down.
    ASSERT_TRUE(drink->PushInventoryItemInContainerSpace(ingredient(QVType::Ingredient_Cola), true, false));
    // The second unit sets the target to 600, and two frames lift the display by about 30 ml.
    // Taking the unit out puts the target back to 300, which 0.2 s is ample to reach.
    engine().runFrames(2);
    ASSERT_NE(drink->PopupInventoryItemInContainerSpace(nullptr, true, false), nullptr);
    runSeconds(0.2);
    EXPECT_EQ(drink->CurrentVolume(), 300);
}

TEST_F(TrayAndGrillTest, TheSauceLevelRisesAtHalfAndFallsAtFullSpeed) {
    auto* sauce = tray<game::QVPfPrepTraySauce>(
        "QVPfPrepTraySauce", QVType::Ingredient_TomatoSauce,
        R"(, "_saucePlane": {"ref": "T/Plane"}, "_saucePosBegin": {"ref": "T/Begin"}, "_saucePosEnd": {"ref": "T/End"})");
    ASSERT_NE(sauce, nullptr);
    const int capacity = sauce->GetTotalContainerSpaceCount();
    ASSERT_GT(capacity, 0) << "an empty tray reports what its stock type holds";
    // Every space is filled and one more push is refused, so the target of 1.0 below stands for a
    // full tray.
    for (int i = 0; i < capacity; ++i)
        ASSERT_TRUE(sauce->PushInventoryItemInContainerSpace(ingredient(QVType::Ingredient_TomatoSauce), true,
                                                             false));
    EXPECT_FALSE(
        sauce->PushInventoryItemInContainerSpace(ingredient(QVType::Ingredient_TomatoSauce), true, false));
    EXPECT_FLOAT_EQ(sauce->SaucePlanePosTarget(), 1.0f);
    runSeconds(1.0);
    // One second of rising covers half the way, a rate of 0.5 per second.
    EXPECT_NEAR(sauce->SaucePlanePosCurrent(), 0.5f, 0.01f);
    // The loop ends when the tray has nothing left and returns null.
    while (sauce->PopupInventoryItemInContainerSpace(nullptr, true, false)) {
    }
    EXPECT_FLOAT_EQ(sauce->SaucePlanePosTarget(), 0.0f);
    runSeconds(0.25);
    // Falling runs at 1.0 per second: from 0.5 the level is at 0.25 after 0.25 s. The next 0.3 s
    // would pass zero, so the exact 0.0 shows that the level stops at its target.
    EXPECT_NEAR(sauce->SaucePlanePosCurrent(), 0.25f, 0.02f);
    runSeconds(0.3);
    EXPECT_FLOAT_EQ(sauce->SaucePlanePosCurrent(), 0.0f);
    // The plane is reached by its place in the document, and the name check guards against a
    // changed child order. At level zero the plane is switched off.
    engine::Transform* plane = sauce->transform().children()[1];
    ASSERT_EQ(plane->gameObject().name(), "Plane");
    EXPECT_FALSE(plane->gameObject().activeSelf());
}

TEST_F(TrayAndGrillTest, AnEmptyUnlockedTrayShowsItsSignalUntilLockedOrFilled) {
    auto* plain = make<game::QVPfPrepTrayBase>(R"({"name": "T", "children": [{"name": "Pivot"},
        {"name": "Signal", "children": [{"name": "P"}], "components": [{"type": "QVPfPrepTrayEmptySignal",
        "fields": {"_pivot": {"ref": "T/Signal/P"}}}]}],
        "components": [{"type": "QVPfIngredientSpace", "fields": {"_pivot": {"ref": "T/Pivot"}, "_useSpaceType": true}},
        {"type": "QVPfPrepTrayBase", "fields": {"_stockType": 10301, "_hideAtLock": false,
        "_emptySignal": {"ref": "T/Signal"}}}]})");
    ASSERT_NE(plain, nullptr);
    // The signal is on without any push or unlock: a new tray counts as empty and unlocked.
    EXPECT_TRUE(plain->EmptySignal()->IsShowing());
    plain->SetUnlocked(false);
    EXPECT_FALSE(plain->EmptySignal()->IsShowing());
    // Unlocking comes before the push so that the signal is due again, and its going out can then
    // be put down to the new unit.
    plain->SetUnlocked(true);
    ASSERT_TRUE(
        plain->PushInventoryItemInContainerSpace(ingredient(QVType::Ingredient_Cheese), false, false));
    EXPECT_FALSE(plain->EmptySignal()->IsShowing());
}

TEST_F(TrayAndGrillTest, GrillStatesFollowStartAndCompletion) {
    auto* g = grill<game::QVPfMachineGrillBase>("QVPfMachineGrillBase");
    // A point takes one item. The second push fails because point 0 is taken, the third because
    // index 5 lies beyond the two points.
    ASSERT_TRUE(g->TryToPushIngredientAt(0, ingredient(QVType::Ingredient_FrenchFries), false, 0.0f));
    EXPECT_FALSE(g->TryToPushIngredientAt(0, ingredient(QVType::Ingredient_FrenchFries), false, 0.0f));
    EXPECT_FALSE(g->TryToPushIngredientAt(5, ingredient(QVType::Ingredient_FrenchFries), false, 0.0f));
    EXPECT_EQ(g->GetCookingReadyIngredientCount(), 1);
    g->TryToStartCooking();
    const engine::DateTime started = g->GrillWorkingStartTime();
    EXPECT_EQ(g->GetWorkingStatus(), Status::Working);
    EXPECT_EQ(g->GetCookingCookingIngredientCount(), 1);
    EXPECT_EQ(g->PeekCookingIngredient(0)->GetCookingStatus(), QVCookingStatus::Cooking);
    runSeconds(1.0);
    // The second start comes a second later on purpose; a start time that was overwritten would
    // show a difference of about 1.0.
    g->TryToStartCooking();
    EXPECT_EQ(g->GrillWorkingStartTime().secondsSince(started), 0.0) << "a second start keeps the first time";
    g->TryToMakeCookingComplete();
    EXPECT_EQ(g->GetWorkingStatus(), Status::Complete);
    EXPECT_EQ(g->PeekCookingIngredient(0)->GetCookingStatus(), QVCookingStatus::Cooked);
    // Going back to ready resets the grill's own status only. Removing the items is a separate
    // step.
    g->TryToSetCookingStatusReady();
    EXPECT_EQ(g->GetWorkingStatus(), Status::None);
    EXPECT_NE(g->PeekCookingIngredient(0), nullptr) << "items stay on their points";

    auto* idle = grill<game::QVPfMachineGrillBase>("QVPfMachineGrillBase");
    idle->TryToStartCooking();
    idle->TryToMakeCookingComplete();
    EXPECT_EQ(idle->GetWorkingStatus(), Status::Complete) << "completes with nothing cooking";
    // The status reads complete, yet this check answers false for a grill that never held an item.
    EXPECT_FALSE(idle->CheckGrillWorkingComplete());
}

TEST_F(TrayAndGrillTest, ABasketOffersPointsOnlyWhileIdle) {
    auto* basket = grill<game::QVPfMachineFryerFryer>("QVPfMachineFryerFryer");
    ASSERT_NE(basket, nullptr);
    EXPECT_EQ(basket->GetEmptyCount(), 2);
    ASSERT_TRUE(basket->TryToPushIngredientAt(0, ingredient(QVType::Ingredient_FrenchFries), false, 0.0f));
    EXPECT_EQ(basket->GetFryingIngredient(), QVType::Ingredient_FrenchFries);
    basket->TryToStartCooking();
    // Point 1 is physically free, but a working basket offers no points at all: the count is 0,
    // the index -1 and the list has no value.
    EXPECT_EQ(basket->GetEmptyCount(), 0);
    EXPECT_EQ(basket->GetEmptyIndex(), -1);
    EXPECT_FALSE(basket->GetEmptyIndices().has_value());
    basket->TryToMakeCookingComplete();
    EXPECT_FALSE(basket->HasHeatEffect());
    EXPECT_EQ(basket->GetEmptyCount(), 0) << "complete and still holding items";
    // Two steps make the basket usable again: the item is taken out, then the status is set back
    // to ready. Completion alone does not free it.
    ASSERT_NE(basket->PopupCookingIngredient(0, nullptr), nullptr);
    EXPECT_EQ(basket->GetFryingIngredient(), QVType::None);
    basket->TryToSetCookingStatusReady();
    EXPECT_EQ(basket->GetEmptyCount(), 2);
}

// The first flag asks for sorting and the second for one entry per kind.
TEST_F(TrayAndGrillTest, TheCookedListSortsByStartTimeAndKeepsTheFirstOfEachKind) {
    auto* g = grill<game::QVPfMachineGrillBase>("QVPfMachineGrillBase");
    auto* later = ingredient(QVType::Ingredient_FrenchFries, QVCookingStatus::Cooked);
    auto* earlier = ingredient(QVType::Ingredient_FrenchFries, QVCookingStatus::Cooked);
    // The item started five seconds earlier goes to point 1, so listing by point and listing by
    // start time give different orders.
    earlier->SetCookingStartTime(later->CookingStartTime().addSeconds(-5.0));
    ASSERT_TRUE(g->TryToPushIngredientAt(0, later, false, 0.0f));
    auto single = g->GetCookingCompleteIngredients(true, true);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->size(), 1u);
    ASSERT_TRUE(g->TryToPushIngredientAt(1, earlier, false, 0.0f));
    auto sorted = g->GetCookingCompleteIngredients(true, false);
    ASSERT_EQ(sorted->size(), 2u);
    // Index 1 in front shows that the start time decided, not the point.
    EXPECT_EQ(sorted->front().Index, 1);
    auto unique = g->GetCookingCompleteIngredients(true, true);
    ASSERT_EQ(unique->size(), 1u);
    // Sorting comes before the reduction to one per kind, so the earliest item is the one that
    // survives.
    EXPECT_EQ(unique->front().Item, earlier);
}

TEST_F(TrayAndGrillTest, ARestoredWorkingOvenRestartsItsClockWhilePizzasKeepTheirs) {
    auto* chamber = grill<game::QVPfMachinePizzaOvenOven>("QVPfMachinePizzaOvenOven");
    auto* pizza = game::Managers::Instance()->ObjectPool()->PopupMenu<game::QVPfPizza>(
        QVMenuType::PizzaCheese, false, nullptr);
    pizza->SetCookingStatus(QVCookingStatus::Cooking);
    // The pizza's start is moved back an hour, as if it had been baking since long before the oven
    // was set up.
    const engine::DateTime savedStart = pizza->CookingStartTime().addSeconds(-3600.0);
    pizza->SetCookingStartTime(savedStart);
    ASSERT_TRUE(chamber->TryToPushIngredientAt(0, pizza, false, 0.0f));
    chamber->TryToStartCooking();
    // The chamber's clock starts about 3600 s after the pizza's; the limit of 3000 leaves room for
    // the time the test itself takes.
    EXPECT_GT(chamber->GrillWorkingStartTime().secondsSince(savedStart), 3000.0);
    EXPECT_EQ(pizza->CookingStartTime().secondsSince(savedStart), 0.0);
    // Whether a pizza is cooked goes by its own start time, so it is due at once although the
    // chamber has just started. The answer lists the points concerned, here point 0, and the pizza
    // then counts as complete.
    const auto cooked = chamber->CheckIngredientCooked();
    ASSERT_TRUE(cooked.has_value());
    EXPECT_EQ(*cooked, std::vector<int>{0});
    EXPECT_EQ(chamber->GetCookingCompleteIngredientCount(), 1);
}

} // namespace
} // namespace machinetest
