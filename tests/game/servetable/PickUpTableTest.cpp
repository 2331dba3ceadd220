/*
 * Checks the table where finished orders wait on trays until they are handed out. Each test files
 * an order under a number with Tray_TryToPutMenuOnTray and usually takes it back with
 * Tray_PopupTray, comparing trays, order counts and menu objects in between. The table keeps a set
 * of free trays, which filing draws from and handing out refills. A for-here order becomes
 * separate menu objects and leaves on a new tray, while a to-go order becomes one bag that leaves
 * by itself.
 */
#include "tests/game/counter/ServingTestSupport.h"

#include "game/map/interactable/QVPfMenuObjectBase.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCupBase.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"

#include <glm/geometric.hpp>

namespace servingtest {
namespace {

using Menus = std::map<QVMenuType, int>;

// A table with the shipped trays A, B and C.
class PickUpTableTest : public ServingTest {
protected:
    void SetUp() override {
        ServingTest::SetUp();
        // The order of the _trays array decides which free tray is used first, so the tests that
        // expect A before B before C depend on it.
        table = make<game::QVPfMenuServeTable>(R"({"name": "Table", "children": [
            {"template": "Prefabs/Element/QVPfMenuServeTableTray", "name": "A", "position": [-1, 1, 0]},
            {"template": "Prefabs/Element/QVPfMenuServeTableTray", "name": "B", "position": [0, 1, 0]},
            {"template": "Prefabs/Element/QVPfMenuServeTableTray", "name": "C", "position": [1, 1, 0]}],
            "components": [{"type": "BoxCollider"}, {"type": "QVPfMenuServeTable", "fields": {
            "_interactableType": 201, "_trays": [
            {"ref": "Table/A", "component": "QVPfMenuServeTableTray"},
            {"ref": "Table/B", "component": "QVPfMenuServeTableTray"},
            {"ref": "Table/C", "component": "QVPfMenuServeTableTray"}]}}]})");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use `table` without checking it.
        ASSERT_NE(table, nullptr);
    }
    // The name must be one of the table's children A, B or C, since the result of the lookup is
    // used directly.
    game::QVPfMenuServeTableTray* tray(const char* name) {
        return table->transform().find(name)->gameObject().getComponent<game::QVPfMenuServeTableTray>();
    }
    // One cheese pizza, for the tests in which only the filing matters and not what was ordered.
    const Menus toGo{{QVMenuType::PizzaCheese, 1}};

    game::QVPfMenuServeTable* table = nullptr;
};

TEST_F(PickUpTableTest, TheFreeTrayIsTheFirstInArrayOrder) {
    ASSERT_EQ(table->Tray_TryToPutMenuOnTray(1, QVCustomerOrderType::ToGo, toGo, false), tray("A"));
    ASSERT_EQ(table->Tray_TryToPutMenuOnTray(2, QVCustomerOrderType::ToGo, toGo, false), tray("B"));
    // Handing out order 1 frees A while B still holds order 2. Order 3 then goes to A and not on
    // to C, so the choice follows the array and not the time a tray was last used.
    ASSERT_NE(table->Tray_PopupTray(1, nullptr, false), nullptr);
    EXPECT_EQ(table->Tray_TryToPutMenuOnTray(3, QVCustomerOrderType::ToGo, toGo, false), tray("A"))
        << "B is filed; A comes first again";
    EXPECT_EQ(table->Tray_TryToPutMenuOnTray(4, QVCustomerOrderType::ToGo, toGo, false), tray("C"));
    EXPECT_TRUE(table->Tray_IsFull());
    EXPECT_EQ(table->Tray_TryToPutMenuOnTray(5, QVCustomerOrderType::ToGo, toGo, false), nullptr);
    // Four orders were filed and one was handed out, which leaves 3; the refused order 5 was not
    // counted.
    EXPECT_EQ(table->GetOrderCount_ToGo(), 3);
}

TEST_F(PickUpTableTest, AForHereOrderBuildsOneObjectPerRecipeAtItsServingPoint) {
    const Menus menus{
        {QVMenuType::PizzaCheese, 2}, {QVMenuType::DrinkCola, 1}, {QVMenuType::SideFrenchFries, 1}};
    game::QVPfMenuServeTableTray* t =
        table->Tray_TryToPutMenuOnTray(40, QVCustomerOrderType::ForHere, menus, false);
    ASSERT_EQ(t, tray("A"));
    // Two cheese pizzas were ordered, but the tray shows one object per recipe whatever the
    // quantity, so each count is 1.
    EXPECT_EQ(
        t->GetAllMenusOnTray(),
        (Menus{{QVMenuType::PizzaCheese, 1}, {QVMenuType::DrinkCola, 1}, {QVMenuType::SideFrenchFries, 1}}));
    ASSERT_EQ(t->ForHereAllMenus().size(), 3u);
    // The pizza does not lie on the tray directly: the tray's object is a box, and the pizza is
    // the food inside it. The drink and the side are the tray's own objects.
    auto* box = dynamic_cast<game::QVPfFoodWrapper*>(t->ForHereAllMenus()[0].get());
    ASSERT_NE(box, nullptr);
    auto* pizza = dynamic_cast<game::QVPfPizzaCooked*>(box->PeekFood());
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza->GetMenuType(), QVMenuType::PizzaCheese);
    EXPECT_EQ(box->transform().parent(), t->transform().find("Serving/Pizza"));
    auto* cup = dynamic_cast<game::QVPfCustomerCupBase*>(t->ForHereAllMenus()[1].get());
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->GetMenuType(), QVMenuType::DrinkCola);
    EXPECT_EQ(cup->transform().parent(), t->transform().find("Serving/Drink"));
    EXPECT_EQ(t->ForHereAllMenus()[2]->GetMenuType(), QVMenuType::SideFrenchFries);
    EXPECT_EQ(t->ForHereAllMenus()[2]->transform().parent(), t->transform().find("Serving/Side"));
    // The zero scale can be seen only before time runs; after 0.6 simulated seconds the box has
    // grown to full size.
    EXPECT_EQ(box->transform().localScale(), glm::vec3(0.0f)) << "popping up";
    runSeconds(0.6);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(1.0f));
    // This counts orders, not objects: three menu objects on one tray are still 1.
    EXPECT_EQ(table->GetOrderCount_ForHere(), 1);
}

TEST_F(PickUpTableTest, HandingOutAForHereOrderGivesANewTrayAndFreesTheTablesTray) {
    const Menus menus{{QVMenuType::PizzaCheese, 1}, {QVMenuType::DrinkCola, 1}};
    game::QVPfMenuServeTableTray* filed =
        table->Tray_TryToPutMenuOnTray(8, QVCustomerOrderType::ForHere, menus, false);
    ASSERT_NE(filed, nullptr);
    // The pointers are noted before the hand-out because that empties the filed tray's list. They
    // prove afterwards that the objects were moved and not built again.
    std::vector<game::QVPfMenuObjectBase*> objects;
    for (const auto& m : filed->ForHereAllMenus())
        objects.push_back(m.get());
    engine::GameObject* hands = engine().createObject("Hands");

    auto* given =
        dynamic_cast<game::QVPfMenuServeTableTray*>(table->Tray_PopupTray(8, &hands->transform(), false));
    ASSERT_NE(given, nullptr);
    EXPECT_NE(given, filed);
    EXPECT_EQ(given->transform().parent(), &hands->transform());
    // The new tray hangs under the hands but starts at the table tray's place in the world, so it
    // does not jump when it is handed out.
    EXPECT_LT(glm::distance(given->transform().position(), filed->transform().position()), 1e-5f);
    EXPECT_EQ(given->GetOrderIDOfTray(), 8u);
    EXPECT_EQ(given->OrderTypeOnTray(), QVCustomerOrderType::ForHere);
    ASSERT_EQ(given->ForHereAllMenus().size(), 2u);
    EXPECT_EQ(given->ForHereAllMenus()[0].get(), objects[0]) << "the same menu objects";
    EXPECT_FALSE(given->IsTrayRendererShown());
    EXPECT_TRUE(filed->ForHereAllMenus().empty());
    // The table's tray goes back to order number 0 and an empty list, and can then take the next
    // order.
    EXPECT_EQ(filed->GetOrderIDOfTray(), 0u);
    EXPECT_EQ(table->GetOrderCount_ForHere(), 0);
    EXPECT_EQ(table->Tray_TryToPutMenuOnTray(9, QVCustomerOrderType::ToGo, toGo, false), filed)
        << "free again";

    // Order 8 is gone from the table, so a second request finds nothing and leaves the for-here
    // count at 0. The to-go order 9 filed just before is counted separately.
    EXPECT_EQ(table->Tray_PopupTray(8, nullptr, false), nullptr) << "handed out once";
    EXPECT_EQ(table->GetOrderCount_ForHere(), 0) << "never below 0";
}

TEST_F(PickUpTableTest, AToGoOrderIsOneBagAndTheMeshFollowsIt) {
    game::QVPfMenuServeTableTray* t =
        table->Tray_TryToPutMenuOnTray(21, QVCustomerOrderType::ToGo, toGo, false);
    ASSERT_NE(t, nullptr);
    game::QVPfDeliveryBag* bag = t->ToGoDeliveryBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->OrderID(), 21u);
    EXPECT_EQ(bag->OrderTypeOnTray(), QVCustomerOrderType::ToGo);
    EXPECT_TRUE(t->IsTrayMeshShown()) << "shown with a bag";
    // Peeking gives the tray and leaves the order filed, which is why the pop below still finds
    // 21.
    EXPECT_EQ(table->Tray_PeekTray(21), t);

    auto* out = table->Tray_PopupTray(21, nullptr, false);
    // For a to-go order the pop returns the bag itself, not a tray as it does for a for-here
    // order.
    EXPECT_EQ(out, bag);
    EXPECT_FALSE(t->IsTrayMeshShown()) << "hidden once its bag is handed out";
    EXPECT_EQ(table->GetOrderCount_ToGo(), 0);
}

TEST_F(PickUpTableTest, AnOrderOfTypeNoneIsNotFiledAndTheTrayStaysFree) {
    // The tray is given its number before the type is refused, so A shows 30 although it still
    // counts among the 3 free trays. A number on a tray is therefore no proof that an order is
    // filed.
    EXPECT_EQ(table->Tray_TryToPutMenuOnTray(30, QVCustomerOrderType::None, toGo, false), nullptr);
    EXPECT_EQ(tray("A")->GetOrderIDOfTray(), 30u) << "keeps the id it was given";
    EXPECT_EQ(table->FreeTrayCount(), 3u);
    // A valid type is not enough: an order with no menus is refused too.
    EXPECT_EQ(table->Tray_TryToPutMenuOnTray(31, QVCustomerOrderType::ToGo, {}, false), nullptr);
}

// Cleanup empties the free set, and nothing refills it until the scene loads again.
TEST_F(PickUpTableTest, AfterCleanupNoTrayIsFree) {
    // An order is filed first so that Cleanup has a bag to remove and a count to reset.
    ASSERT_NE(table->Tray_TryToPutMenuOnTray(1, QVCustomerOrderType::ToGo, toGo, false), nullptr);
    table->Cleanup();
    EXPECT_EQ(table->GetOrderCount_ToGo(), 0);
    EXPECT_EQ(tray("A")->ToGoDeliveryBag(), nullptr);
    // No order is left and A holds no bag, yet the table reports full, because fullness goes by
    // the free set and not by what lies on the trays.
    EXPECT_TRUE(table->Tray_IsFull());
    EXPECT_EQ(table->Tray_TryToPutMenuOnTray(2, QVCustomerOrderType::ToGo, toGo, false), nullptr);
}

TEST_F(PickUpTableTest, TheCustomersTrayFeedsItBiteByBite) {
    const Menus menus{{QVMenuType::PizzaCheese, 1}, {QVMenuType::DrinkCola, 1}};
    ASSERT_NE(table->Tray_TryToPutMenuOnTray(5, QVCustomerOrderType::ForHere, menus, false), nullptr);
    auto* given = dynamic_cast<game::QVPfMenuServeTableTray*>(table->Tray_PopupTray(5, nullptr, false));
    ASSERT_NE(given, nullptr);
    game::IQVPfMenuServeTableTray& eating = *given;
    // Moves the menu objects from the tray's Serving points to its OnTable points; the box is
    // looked up again below to show its new parent.
    eating.PrepareForCustomerToEatOnTable();
    auto* box = dynamic_cast<game::QVPfFoodWrapper*>(given->ForHereAllMenus()[0].get());
    EXPECT_EQ(box->transform().parent(), given->transform().find("OnTable/Pizza"));

    // Takes the pizza out of its box while the empty box stays on the tray. The drink is not
    // offered as a bite, so the next call returns null although the cup is still there.
    game::QVPfMenuObjectBase* bite = eating.PopupRandomMenu();
    ASSERT_NE(bite, nullptr);
    EXPECT_EQ(box->PeekFood(), nullptr);
    EXPECT_EQ(eating.PopupRandomMenu(), nullptr) << "the only box is empty";
    // Pushing the bite back puts it into the emptied box. With one box on the tray, the extra
    // pizza further down then finds no room and is refused.
    EXPECT_TRUE(eating.PushForHereMenu(bite, false, false));
    EXPECT_EQ(box->PeekFood(), bite);
    auto* extra =
        game::Managers::Instance()->ObjectPool()->PopupCookedPizza(QVMenuType::PizzaCheese, nullptr);
    EXPECT_FALSE(eating.PushForHereMenu(dynamic_cast<game::QVPfPizzaCooked*>(extra), false, false))
        << "every box is filled";
}

} // namespace
} // namespace servingtest
