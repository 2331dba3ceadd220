/*
 * Exercises the static helpers that classify, name, list and convert interactable, menu, task,
 * direction and tip values. Many checks feed in raw numbers instead of enumerators, so that both
 * edges of a range and values without a name are reached. The lists and predicates are tested
 * separately but have to agree: a number accepted as a counter or machine in one test turns up in
 * the matching list in another. Each test stands alone and calls the helpers directly, without an
 * object to set up.
 */
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVDirectionType.h"
#include "game/datatype/QVGameTipType.h"
#include "game/datatype/QVTaskType.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <algorithm>

using namespace game;
using T = QVInteractableType;
using QVType = T::QVType;
using QVMenuType = T::QVMenuType;
using Rot = T::QVRotationType;

namespace {

// Lets an expected list be written as plain integers. Order and duplicates are kept, so comparing
// the result also checks the order of the source list.
std::vector<int> numbers(const std::vector<QVType>& types) {
    std::vector<int> out;
    for (QVType t : types)
        out.push_back(static_cast<int>(t));
    return out;
}

// Casts without any check, which is the point: bounds, gaps and negative numbers must reach the
// predicates unchanged.
QVType type(int n) {
    return static_cast<QVType>(n);
}

} // namespace

TEST(QVInteractableType, NameTablesAreCompleteAndAscending) {
    // The argument only selects the table that belongs to its enum; its value does not matter.
    // That is why None is enough here, and why the task table below can still name 29021.
    const auto entries = T::NamesOf(QVType::None).Entries();
    EXPECT_EQ(entries.size(), 155u);
    // The comparison is a strict less-than, so two neighbouring names with the same value would
    // still count as sorted.
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const EnumName& a, const EnumName& b) { return a.value < b.value; }));
    EXPECT_EQ(T::ToString(QVType::Kiosk_Kiosk), "Kiosk_Kiosk");
    // A number without a name comes back as its decimal digits, not as an empty string.
    EXPECT_EQ(T::ToString(type(1008)), "1008");
    EXPECT_EQ(T::ToString(QVMenuType::PizzaBBQChicken), "PizzaBBQChicken");
    EXPECT_EQ(QVTaskType::NamesOf(QVTaskType::QVTask::None).Entries().size(), 34u);
    EXPECT_EQ(QVTaskType::NamesOf(QVTaskType::QVTask::None).NameOf(29021), "Task_OpenDelivery");
}

// Each row pairs one predicate with numbers it must accept and numbers it must refuse. The refused
// ones sit mostly on or beside a bound: for kiosks 41002 and 41998 pass, while 41001 and 41999
// fail.
TEST(QVInteractableType, GroupTestsExcludeTheirBounds) {
    struct Case {
        // A bare function pointer is enough because the predicates are static and need no object.
        bool (*test)(QVType);
        std::vector<int> yes, no;
    };
    // Some ranges nest without sharing an end. 59998 is still an inventory number but no longer a
    // decorator, whose last accepted number is 59997. A kiosk such as 41002 is refused as a plain
    // counter and accepted only by the predicate that covers both.
    const Case cases[] = {
        {T::IsTypeCounter, {11, 12, 31, 41}, {0, 10, 13, 30, 32, 40, 42, 41002, 63, 64, -1}},
        {T::IsTypeCounterOrKiosk, {11, 41, 41002, 41998}, {41001, 41999}},
        {T::IsInteractableTypeKiosk, {41002, 41998}, {41001, 41999, 11}},
        {T::IsInteractableKindIngredient, {10002, 10101, 19998}, {10001, 19999}},
        {T::IsInteractableKindIngredientSauce, {10201, 10203}, {10200, 10204}},
        {T::IsIngredientTypeDrink, {10501, 10502}, {10500, 10503}},
        {T::IsInteractableKindContainerBox, {60001, 69998}, {60000, 69999}},
        {T::IsInteractableKindInventory, {4500, 59998}, {4499, 59999}},
        {T::IsInteractableKindInventoryTable, {40001, 40998}, {40000, 40999, 41002}},
        {T::IsInteractableKindInventoryDecorator, {50001, 59997}, {50000, 59998}},
        {T::IsInteractableKindMachine, {5001, 5011, 5101, 5201}, {4501, 5000, 5002}},
        {T::IsMachineStaffCanWork, {5001, 5011, 5101}, {5201}},
        {T::IsInteractableTypeBoxStorage, {80001}, {80000, 80002}},
        {T::CanInstallInteractableTypeAtPlace,
         {4501, 5201, 30001, 32998, 40001, 41002, 59997},
         {4001, 60011, 10101}},
        {T::IsFreeIngredient, {}, {10101, 0}},
    };
    for (const Case& c : cases) {
        // An empty list simply runs no check, so IsFreeIngredient is tested for refusals alone.
        // The number is streamed into the message because one check serves the whole table.
        for (int n : c.yes)
            EXPECT_TRUE(c.test(type(n))) << n;
        for (int n : c.no)
            EXPECT_FALSE(c.test(type(n))) << n;
    }
}

// Different number ranges can share a kind, as the counter 11 and the kiosk 41002 do. A valid type
// may also have no kind: 4501 can be installed and 80001 is box storage, yet both give None.
TEST(QVInteractableType, KindOfObjectType) {
    using K = T::QVInteractableKind;
    const std::pair<int, K> cases[] = {
        {11, K::Counter},
        {41002, K::Counter},
        {5001, K::InventoryPizzaMachine},
        {4501, K::None},
        {10002, K::InventoryIngredient},
        {32101, K::InventroyStorageContainerBox},
        {40112, K::InventoryTable},
        {50306, K::InventoryDecoratorPlant},
        {60001, K::ContainerBox},
        {82, K::FryerGrill},
        {70102, K::Storage_Pizza},
        {70202, K::Storage_Side},
        {80001, K::None},
        {0, K::None},
    };
    for (const auto& [n, kind] : cases)
        EXPECT_EQ(T::InteractableKindOf(type(n)), kind) << n;
}

TEST(QVInteractableType, Conversions) {
    // The two lookups differ for a kiosk: this one sends it to the front table, while the
    // counter-only lookup below answers None.
    EXPECT_EQ(T::GetMenuServeTableFor(QVType::Kiosk_Kiosk), QVType::MenuServeTable_Front);
    EXPECT_EQ(T::MenuServeTableOfCounter(QVType::Kiosk_Kiosk), QVType::None);
    EXPECT_EQ(T::MenuServeTableOfCounter(QVType::Counter_Delivery1), QVType::MenuServeTable_Delivery);
    using S = T::QVContainerSpaceType;
    // The three widths differ in layout but not in capacity: 2 x 2 is 4 each time, as 4 x 2 is 8
    // further down.
    for (S s : {S::Space2x2Narrow, S::Space2x2Medium, S::Space2x2Wide})
        EXPECT_EQ(T::ContainableCountOf(s), 4);
    EXPECT_EQ(T::ContainableCountOf(S::None), 0);
    EXPECT_EQ(T::ContainableCountOf(S::Space4x2Wide), 8);
    EXPECT_EQ(T::ContainableCountOf(S::SpaceIngredientLiquid), 12);
    // 204 lies just past Space2x2Wide, which is 203. A layout the helper does not know holds
    // nothing, the same answer as for None.
    EXPECT_EQ(T::ContainableCountOf(static_cast<S>(204)), 0);
    using A = T::QVInteractionType;
    using B = T::QVInteractionButtonKind;
    EXPECT_EQ(T::InteractionButtonKindOf(A::BoxOpen), B::OpenClose);
    EXPECT_EQ(T::InteractionButtonKindOf(A::CommonDrop), B::Drop);
    // An interaction may have no button of its own, so callers have to expect None here.
    EXPECT_EQ(T::InteractionButtonKindOf(A::PlaceFurniture_Place), B::None);
    EXPECT_EQ(T::InteractionButtonKindOf(A::Trash_CleanUpTable), B::HandPick);
}

TEST(QVInteractableType, MenuRanges) {
    // 1008 has no name but lies inside the pizza range. Membership goes by number, so a pizza
    // needs no entry in the name table to be recognised.
    EXPECT_TRUE(T::IsMenuTypePizza(static_cast<QVMenuType>(1008)));
    EXPECT_FALSE(T::IsMenuTypePizza(QVMenuType::Pizza_End));
    // The range markers are not menus themselves: both the lower and the upper one are refused.
    EXPECT_EQ(T::MenuKindOf(QVMenuType::Pizza_Begin), T::QVMenuKind::None);
    EXPECT_EQ(T::MenuKindOf(QVMenuType::SideCheeseSticks), T::QVMenuKind::Side);
    EXPECT_TRUE(
        T::IsMenuTypeCanBeCookedInMachine(QVType::InteractableGroup_PizzaMachine, QVMenuType::PizzaCheese));
    const std::vector<QVMenuType> menus{QVMenuType::PizzaCheese, QVMenuType::SideFrenchFries,
                                        QVMenuType::DrinkCola};
    // The result tests false although PizzaCheese is in the list and the check above says this
    // machine type can cook it. Being cookable and being offered by this query are separate
    // answers.
    EXPECT_FALSE(T::GetPossibleMenusInMachine(QVType::InteractableGroup_PizzaMachine, &menus));
    const std::vector<QVMenuType> pizzaOnly{QVMenuType::PizzaCheese};
    // When nothing in the list fits the machine, the result itself is empty rather than pointing
    // at an empty list. A null list gives the same answer, so test the result before dereferencing
    // it.
    EXPECT_FALSE(T::GetPossibleMenusInMachine(QVType::FryerMachine_Fryer, &pizzaOnly));
    EXPECT_FALSE(T::GetPossibleMenusInMachine(QVType::FryerMachine_Fryer, nullptr));
    EXPECT_EQ(*T::GetPossibleMenusInMachine(QVType::FryerMachine_Fryer, &menus),
              std::vector<QVMenuType>{QVMenuType::SideFrenchFries});
}

TEST(QVInteractableType, ValueLists) {
    const auto& all = T::GetAllInteractableTypes();
    // Fatal on mismatch, because the lines below index into the list.
    ASSERT_EQ(all.size(), 91u);
    EXPECT_EQ(all[0], QVType::None);
    EXPECT_EQ(all[1], QVType::NotUsed);
    // Range markers have names in the table but must stay out of this list; otherwise code walking
    // the types would treat a bound as a real object.
    for (QVType t : all) {
        const auto name = T::NamesOf(t).Find(static_cast<std::int32_t>(t));
        EXPECT_EQ(name.find("_Begin"), std::string_view::npos);
        EXPECT_EQ(name.find("_End"), std::string_view::npos);
    }
    EXPECT_EQ(T::GetAllInventoryTypes().front(), QVType::InteractableGroup_PizzaMachine);
    EXPECT_EQ(T::GetAllInventoryTypes().back(), QVType::DecorationShelf_Plant);
    EXPECT_EQ(T::GetAllInventoryTypeIngredient().size(), 16u);
    // These are the same four numbers that the machine predicate accepts above; a new machine type
    // has to be added to both.
    EXPECT_EQ(numbers(T::GetAllInteractableMachineTypes()), (std::vector<int>{5001, 5011, 5101, 5201}));
    EXPECT_EQ(numbers(T::GetAllCounterTypesForStaff()), (std::vector<int>{11, 12, 31, 41}));
    EXPECT_EQ(numbers(T::GetAllCounterTypesForKiosk()), (std::vector<int>{41002}));
    EXPECT_TRUE(T::GetAllInteractablePriceTagTypes().empty());
    // Equal addresses show that repeated calls hand out one shared list, not a fresh one per call.
    EXPECT_EQ(&T::GetAllInventoryTypes(), &T::GetAllInventoryTypes());
    EXPECT_EQ(T::GetAllInteractionForBox().size(), 5u);
    EXPECT_EQ(T::GetAllInteractableActions().front(), T::QVInteractionType::None);
    EXPECT_EQ(T::GetAllInteractableKinds().size(), 23u);
}

TEST(QVInteractableType, RecipeLists) {
    // The drink query comes first on purpose: any recipe query builds every recipe list.
    EXPECT_EQ(*T::GetMenuTypesFor(T::QVMenuKind::Drink),
              (std::vector<QVMenuType>{QVMenuType::DrinkCola, QVMenuType::DrinkLemonLime}));
    // No recipe kind gives a null pointer, not an empty list, so callers must check before
    // dereferencing.
    EXPECT_EQ(T::GetMenuTypesFor(T::QVMenuKind::None), nullptr);
    EXPECT_EQ(T::GetMenuTypesFor(T::QVMenuKind::Pizza)->size(), 7u);
    const auto& all = T::GetAllMenuTypes();
    // 7 pizzas and 2 drinks leave 2 entries for the side dishes. None is kept out, as the next
    // check shows.
    EXPECT_EQ(all.size(), 11u);
    EXPECT_EQ(std::count(all.begin(), all.end(), QVMenuType::None), 0);
    EXPECT_EQ(T::GetAllDefaultAcquiredMenus(), std::vector<QVMenuType>{QVMenuType::PizzaCheese});
}

TEST(QVInteractableType, RotationSteps) {
    // None steps as if it were Rotation0, so an object that was never turned goes to 90 degrees
    // first.
    EXPECT_EQ(T::RotateTypeRotate(Rot::None), Rot::Rotation90);
    EXPECT_EQ(T::RotateTypeRotate(Rot::Rotation270), Rot::Rotation0);
    // A value that is not a step yields None instead of being carried on.
    EXPECT_EQ(T::RotateTypeRotate(static_cast<Rot>(5)), Rot::None);
    EXPECT_EQ(T::RotateTypeInverseRotate(Rot::Rotation0), Rot::Rotation270);
    Rot r = Rot::Rotation0;
    for (int i = 0; i < 4; ++i)
        r = T::RotateTypeRotate(r);
    EXPECT_EQ(r, Rot::Rotation0);

    // The glm constructor takes w first, so this is the rotation that leaves vectors unchanged.
    const glm::quat identity(1, 0, 0, 0);
    const glm::vec3 forward = T::RotationOf(identity, Rot::Rotation180) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.z, -1.0f, 1e-6f);
    const glm::quat q = glm::angleAxis(0.3f, glm::normalize(glm::vec3(1, 2, 3)));
    // Compared exactly: a zero step has to return the base rotation without adding rounding.
    EXPECT_EQ(T::RotationOf(q, Rot::Rotation0), q);
    // The step turns in the object's own frame: the base rotation is applied after it.
    const glm::quat tilted = glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
    // The step takes x to -z, then the tilt takes -z to +y, so the result is (0, 1, 0). In the
    // opposite order the tilt would leave x alone and the step would end at (0, 0, -1).
    const glm::vec3 x = T::RotationOf(tilted, Rot::Rotation90) * glm::vec3(1, 0, 0);
    const glm::vec3 expected = tilted * glm::vec3(0, 0, -1);
    EXPECT_NEAR(glm::distance(x, expected), 0.0f, 1e-6f);
}

TEST(QVDirectionType, MovingDirectionTies) {
    using D = QVDirectionType::QVDirection;
    // The axis with the larger change decides. On a tie x beats y in three dimensions, but in two
    // dimensions the vertical axis wins: (1, 1) gives Up and (2, -2) gives Down, while (3, -2) is
    // Right.
    EXPECT_EQ(QVDirectionType::MovingDirectionOf(glm::vec3(0), glm::vec3(1, 1, 0)), D::Right);
    EXPECT_EQ(QVDirectionType::MovingDirectionOf(glm::vec3(0), glm::vec3(0, 0, -2)), D::Backward);
    EXPECT_EQ(QVDirectionType::MovingDirectionOf(glm::vec3(1), glm::vec3(1)), D::None);
    EXPECT_EQ(QVDirectionType::MovingDirectionOf(glm::vec2(0), glm::vec2(1, 1)), D::Up);
    EXPECT_EQ(QVDirectionType::MovingDirectionOf(glm::vec2(0), glm::vec2(-2, 1)), D::Left);
    EXPECT_EQ(QVDirectionType::MovingDirectionOf(glm::ivec2(0), glm::ivec2(2, -2)), D::Down);
    EXPECT_EQ(QVDirectionType::MovingDirectionOf(glm::ivec2(0), glm::ivec2(3, -2)), D::Right);
    // Forward has no counterpart on a plane and becomes None. The three-dimensional form keeps
    // just the axis, so Backward turns into Z and loses its sign.
    EXPECT_EQ(QVDirectionType::DirectionToSimple2D(D::Forward), QVDirectionType::QVDirectionSimple2D::None);
    EXPECT_EQ(QVDirectionType::DirectionToSimple3D(D::Backward), QVDirectionType::QVDirectionSimple3D::Z);
    EXPECT_EQ(QVGameTipType::TipKindOf(QVGameTipType::QVTipType::NoStock),
              QVGameTipType::QVTipKind::StockInStore);
}
