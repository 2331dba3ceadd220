/*
 * Checks that the prefabs and data tables shipped with the game agree with each other and with the
 * classes that use them. Most objects come from the object pool, which maps an item or menu number
 * to a template; the store's fixed parts are loaded by path. Each object is then compared with its
 * table row, its menu type or its expected starting state. The tables and the pool are set up
 * before each test, and the tests depend on both.
 */
#include "tests/game/stockobjects/StockObjectTestSupport.h"

#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfMenuTag.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/QVPfTrashCan.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfCustomerCup.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaCooked.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizzaWorkingBoard.h"

namespace stocktest {
namespace {

using Pool = game::QVObjectPoolItemType;

class ShippedTemplatesTest : public StockObjectTest {
protected:
    // The base set-up runs first, then the tables are loaded, and only then is the holder built
    // that supplies the pool.
    void SetUp() override {
        StockObjectTest::SetUp();
        loadTables();
        pool = buildHolder()->ObjectPool();
    }
    // Borrowed from the holder and set in SetUp, so it must not be deleted here or used before
    // that.
    game::ObjectPoolManager* pool = nullptr;
};

// Each stock box holds what its item's row says; the drinks' 2x2 space carries three points.
TEST_F(ShippedTemplatesTest, EveryBoxHoldsWhatItsItemRowSays) {
    const auto* items = game::QVStaticData::Instance()->InventoryItemInfo();
    // Each number is used directly as a pool type. Mapping the box's interactable type back to a
    // pool type must give the same number, so the two numberings have to stay in step.
    for (int item : {10201, 10202, 10203, 10204, 10205, 10206, 10207, 10208, 10209, 10210, 10211, 10301,
                     10302, 10303, 10401, 10402, 10501, 10502}) {
        auto* box = pool->PopupObject<game::QVPfContainerBox>(static_cast<Pool>(item), nullptr);
        ASSERT_NE(box, nullptr) << item;
        EXPECT_TRUE(game::QVInteractableType::IsInteractableKindContainerBox(box->InteractableType()))
            << item;
        EXPECT_EQ(game::ObjectPoolManager::PoolTypeOfInteractable(box->InteractableType()),
                  static_cast<Pool>(item));
        EXPECT_FALSE(box->IsBoxOpened()) << item;
        game::QVPfContainerBoxSpace* space = box->ContainerBoxSpace();
        ASSERT_NE(space, nullptr) << item;
        const int count = game::QVInteractableType::ContainableCountOf(space->SpaceType());
        // Dividing by 100 picks out 10401 and 10402, the drinks, whose three points differ from
        // the count their space type states.
        EXPECT_EQ(space->SlotCount(), item / 100 == 104 ? 3 : count) << item;
        // 10201 and 10202 are checked for their slots only; the row lookup starts at 10203.
        if (item >= 10203) {
            bool found = false;
            // Searches the item rows for the first one delivered in this box. Numbers without a
            // row give null and are skipped, and the search ends at the first match, so just that
            // row's space type is compared.
            for (int type = 10101; type <= 10602 && !found; ++type) {
                const auto* row = items->InventoryInfoItemOf(static_cast<QVType>(type));
                if (row && row->DeliveryBox == box->InteractableType()) {
                    found = true;
                    EXPECT_EQ(row->SpaceType, space->SpaceType()) << item;
                }
            }
            EXPECT_TRUE(found) << item;
        }
    }
}

TEST_F(ShippedTemplatesTest, ThePoolFillsARealPizzaWithItsCookedLook) {
    auto* pizza = pool->PopupMenu<game::QVPfPizza>(QVMenuType::PizzaCheese, true, nullptr);
    ASSERT_NE(pizza, nullptr);
    EXPECT_EQ(pizza->MenuType(), QVMenuType::PizzaCheese);
    const auto* recipe = game::QVStaticData::Instance()->MenuInfo->MenuInfoOf(QVMenuType::PizzaCheese);
    ASSERT_NE(recipe, nullptr);
    EXPECT_GT(pizza->GetAllIngredientCount(), 0);
    // The ingredients went in with cheese last, so it is the one on top.
    EXPECT_EQ(pizza->PeekLastIngredient(), QVType::Ingredient_Cheese);
    game::QVPfPizzaCooked* cooked = pizza->CookedPizza();
    ASSERT_NE(cooked, nullptr);
    EXPECT_EQ(cooked->MenuType(), QVMenuType::PizzaCheese);
    // Three cuts only move the pieces apart, so all six must still be on the pizza.
    cooked->SetSliceCount(3, false);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(cooked->HasPieceOnPizza(i));

    // Another menu swaps the look; the clean-up keeps the menu type and its look.
    pizza->SetMenuType(QVMenuType::PizzaPepperoni);
    ASSERT_NE(pizza->CookedPizza(), nullptr);
    EXPECT_EQ(pizza->CookedPizza()->MenuType(), QVMenuType::PizzaPepperoni);
    // The earlier cheese look must go back to the pool when the menu changes. A count of 0 here
    // would mean that it was lost or left on the pizza.
    EXPECT_EQ(pool->ParkedCount(Pool::QVPfPizzaCookedCheese), 1u);
    // Cleaning up empties the ingredients only, so the pizza can be filled again for the same menu
    // without fetching a new look.
    pizza->Cleanup();
    EXPECT_EQ(pizza->MenuType(), QVMenuType::PizzaPepperoni);
    EXPECT_EQ(pizza->GetAllIngredientCount(), 0);
    EXPECT_NE(pizza->CookedPizza(), nullptr);
}

TEST_F(ShippedTemplatesTest, MenuObjectsRacksAndStorePartsLoad) {
    for (int menu = 1001; menu <= 1007; ++menu) {
        auto* wrapper = pool->PopupFoodWrapper<game::QVPfFoodWrapper>(static_cast<QVMenuType>(menu), nullptr);
        ASSERT_NE(wrapper, nullptr) << menu;
        EXPECT_EQ(wrapper->MenuType(), static_cast<QVMenuType>(menu));
        // A duration above zero shows that the wrapper found its lid, or at least has a time for
        // opening it.
        EXPECT_GT(wrapper->DurationOpen(), 0.0f);
    }
    EXPECT_NE(pool->PopupObject<game::QVPfPizzaWorkingBoard>(Pool::QVPfPizzaWorkingBoard, nullptr), nullptr);
    for (QVMenuType side : {QVMenuType::SideFrenchFries, QVMenuType::SideCheeseSticks}) {
        auto* menu = pool->PopupMenu<game::QVPfMenuObjectBase>(side, false, nullptr);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->MenuType(), side);
    }
    auto* cup = pool->PopupCustomerCup<game::QVPfCustomerCup>(QVMenuType::DrinkCola, false, nullptr);
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(cup->HasLid());
    // The lid exists but starts hidden, and it must stay so until the cup is closed.
    EXPECT_FALSE(cup->transform().find("Lid")->gameObject().activeSelf());
    auto* pizzas = pool->PopupObject<game::QVPfStorageContainer>(Pool::QVPfStorageRackPizza, nullptr);
    auto* sides = pool->PopupObject<game::QVPfStorageContainer>(Pool::QVPfStorageRackSide, nullptr);
    ASSERT_TRUE(pizzas && sides);
    // The two racks share a class, so what they accept comes from their prefabs: pizzas on one,
    // sides on the other.
    EXPECT_TRUE(pizzas->IsAcceptableMenu(QVMenuType::PizzaSupreme));
    EXPECT_FALSE(pizzas->IsAcceptableMenu(QVMenuType::SideFrenchFries));
    EXPECT_TRUE(sides->IsAcceptableMenu(QVMenuType::SideCheeseSticks));
    EXPECT_NE(pool->PopupObject<game::QVPfADContainerBox>(Pool::QVPfADContainerBoxItem, nullptr), nullptr);

    auto* sign = shipped<game::QVPfSignBoardOpen>("Map/Store/Parts/QVPfSignBoardOpen");
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->GetOpened());
    EXPECT_NE(shipped<game::QVPfMenuTag>("Map/Store/Parts/QVPfMenuTag"), nullptr);
    EXPECT_NE(shipped<game::QVPfTrashCanIndoor>("Map/Store/Parts/QVPfTrashCanIndoor"), nullptr);
    auto* can = shipped<game::QVPfTrashCan>("Map/Store/Parts/QVPfTrashCan");
    ASSERT_NE(can, nullptr);
    // The collider used for interaction has to be the one on the Body child, so renaming that
    // child in the prefab breaks this check.
    EXPECT_EQ(can->GetInteractableCollider(),
              can->transform().find("Body")->gameObject().getComponent<engine::Collider>());
    EXPECT_FALSE(can->IsOpened());
}

// The store reaches its fixed parts through its fixture interfaces: a thrown box reaches the store's
// handler as plain components.
TEST_F(ShippedTemplatesTest, StorePartsAnswerTheStoresFixtureInterfaces) {
    auto* tag = shipped<game::QVPfMenuTag>("Map/Store/Parts/QVPfMenuTag");
    ASSERT_NE(tag, nullptr);
    // The cast compiles only while the tag derives from the interface. Both calls must then give
    // the same menu type, whichever way the tag is reached.
    auto* asTag = static_cast<game::IQVPfMenuTag*>(tag);
    EXPECT_EQ(asTag->MenuType(), tag->MenuType());
    // Casting a null pointer up to a base gives null again, so this also fails when the sign board
    // can't be loaded.
    EXPECT_NE(static_cast<game::IQVPfSignBoardOpen*>(
                  shipped<game::QVPfSignBoardOpen>("Map/Store/Parts/QVPfSignBoardOpen")),
              nullptr);

    auto* can = shipped<game::QVPfTrashCan>("Map/Store/Parts/QVPfTrashCan");
    ASSERT_NE(can, nullptr);
    engine::Component* seenCan = nullptr;
    engine::Component* seenTrash = nullptr;
    // The handler keeps references to the two local pointers, so it must not be called once the
    // test has returned. It is set through the interface and then called through the can's own
    // member, which shows that both share one handler.
    static_cast<game::IQVPfTrashCanBase*>(can)->SetOnHandleThrowAway(
        [&](engine::Component* c, engine::Component* t) {
            seenCan = c;
            seenTrash = t;
        });
    ASSERT_TRUE(can->OnHandleThrowAway);
    // The can stands in for the trash as well, since the handler only needs two components to pass
    // on.
    can->OnHandleThrowAway(can, can);
    EXPECT_EQ(seenCan, can);
    EXPECT_EQ(seenTrash, can);
    // Setting null must leave the member empty. If the setter wrapped the null in a function of
    // its own, the member would still test as true.
    static_cast<game::IQVPfTrashCanBase*>(can)->SetOnHandleThrowAway(nullptr);
    EXPECT_FALSE(can->OnHandleThrowAway);
}

} // namespace
} // namespace stocktest
