/*
 * Checks how the object pool turns item types into template paths, hands out and takes back
 * objects, and maps game types to pool types. A pop reuses the object parked longest or, with none
 * parked, copies the template, stamps the requested type on the copy and runs its init hook. A
 * return runs the cleanup hook and parks the object under the type it carries. TestPooledItem
 * writes these hooks to the engine's journal, which the tests read back.
 */
#include "tests/game/managers/ManagersTestSupport.h"

namespace managerstest {
namespace {

using game::QVObjectPoolItemType;
using Pool = game::ObjectPoolManager;

class ObjectPoolTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        buildHolder();
        pool = game::Managers::Instance()->ObjectPool();
        parent = &engine().createObject("Parent")->transform();
        // The parent sits off the origin because, with it at zero, an object at world zero could
        // not be told from one at local zero.
        parent->setPosition(glm::vec3(5.0f, 0.0f, 0.0f));
    }
    TestPooledItem* popCup() {
        return pool->PopupObject<TestPooledItem>(QVObjectPoolItemType::QVPfCustomerCup, parent);
    }

    Pool* pool = nullptr;
    engine::Transform* parent = nullptr;
};

// The folder comes from the number's range and the file from the enum member's name, or from the
// number itself when there is no such member. 10999 lies in the element range without a member;
// 25000 falls in no range with a folder, so it gets none.
TEST_F(ObjectPoolTest, ResourcePathsFollowTheNumberRangeAndMemberName) {
    EXPECT_EQ(Pool::ResourcePathOf(QVObjectPoolItemType::QVPfCity1), "Prefabs/Element/QVPfCity1");
    EXPECT_EQ(Pool::ResourcePathOf(QVObjectPoolItemType::QVPfUISetting), "Prefabs/UI/QVPfUISetting");
    EXPECT_EQ(Pool::ResourcePathOf(QVObjectPoolItemType::QVPfUIEffectInformMessage),
              "Prefabs/Effect/QVPfUIEffectInformMessage");
    EXPECT_EQ(Pool::ResourcePathOf(QVObjectPoolItemType::QVPfUITutorialTap),
              "Prefabs/Tutorial/QVPfUITutorialTap");
    EXPECT_EQ(Pool::ResourcePathOf(static_cast<QVObjectPoolItemType>(25000)), "Prefabs/25000");
    EXPECT_EQ(Pool::ResourcePathOf(static_cast<QVObjectPoolItemType>(10999)), "Prefabs/Element/10999");
}

TEST_F(ObjectPoolTest, CreatedObjectCarriesItsTypeAndStartsAtTheOrigin) {
    TestPooledItem* cup = popCup();
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->ObjectItemType(), QVObjectPoolItemType::QVPfCustomerCup);
    EXPECT_EQ(cup->transform().parent(), parent);
    EXPECT_EQ(cup->transform().position(), glm::vec3(0.0f));
    EXPECT_EQ(journal().events, std::vector<std::string>{"init:cup"});
    // With both arguments 0, DestroySelf parks a pooled object at once instead of destroying it.
    // It moves from the scene parent to the pool, and so outlives a scene load.
    cup->DestroySelf(0, 0);
    EXPECT_EQ(pool->ParkedCount(QVObjectPoolItemType::QVPfCustomerCup), 1u);
    EXPECT_TRUE(cup->IsObjectPooled());
    EXPECT_EQ(cup->transform().parent(), &pool->transform());
    EXPECT_TRUE(engine().survivesSceneLoad(cup->gameObject()));
}

TEST_F(ObjectPoolTest, ReuseIsFirstInFirstOutAndADoubleReturnIsIgnored) {
    TestPooledItem* a = popCup();
    TestPooledItem* b = popCup();
    ASSERT_NE(a, b);
    pool->ReturnObject(a);
    pool->ReturnObject(b);
    // The second return of a must be dropped: a queue of a, b, a would later hand the same object
    // to two users.
    pool->ReturnObject(a);
    EXPECT_EQ(pool->ParkedCount(QVObjectPoolItemType::QVPfCustomerCup), 2u);
    EXPECT_EQ(std::count(journal().events.begin(), journal().events.end(), "cleanup:cup"), 2);
    EXPECT_EQ(popCup(), a);
    EXPECT_EQ(popCup(), b);
    EXPECT_EQ(a->transform().parent(), parent);
    EXPECT_TRUE(a->gameObject().activeSelf());
}

// CreateObject neither stamps the requested type nor runs the init hook, unlike PopupObject, so
// the type stored in the template decides where a return parks the copy.
TEST_F(ObjectPoolTest, CopiesMadeOutsideThePoolParkUnderTheirTemplatesType) {
    // The fixture template stores None, so the copy parks under 0.
    TestPooledItem* cup = pool->CreateObject<TestPooledItem>(QVObjectPoolItemType::QVPfCustomerCup, parent);
    ASSERT_NE(cup, nullptr);
    EXPECT_TRUE(journal().events.empty());
    pool->ReturnObject(cup);
    EXPECT_EQ(pool->ParkedCount(QVObjectPoolItemType::None), 1u);
}

// A failed request has to leave the object count and the parent's children as they were, or stray
// copies would pile up with repeated calls.
TEST_F(ObjectPoolTest, MissingTemplatesAndCopiesWithoutThePooledComponentLeaveNothing) {
    const std::size_t objects = engine().objectCount();
    EXPECT_EQ(pool->PopupObject<TestPooledItem>(QVObjectPoolItemType::QVPfKiosk, parent), nullptr);
    // The bare template has no pooled component: its copy is removed rather than left in the scene.
    EXPECT_EQ(pool->PopupObject<TestPooledItem>(QVObjectPoolItemType::QVPfCashItem, parent), nullptr);
    EXPECT_EQ(pool->CreateObject<TestPooledItem>(QVObjectPoolItemType::QVPfCashItem, parent), nullptr);
    EXPECT_EQ(engine().objectCount(), objects);
    EXPECT_EQ(parent->children().size(), 0u);
    // Returning nothing parks nothing and creates nothing.
    pool->ReturnObject(nullptr);
    EXPECT_EQ(pool->ParkedCount(QVObjectPoolItemType::None), 0u);
    EXPECT_EQ(engine().objectCount(), objects);
}

// The casts feed plain numbers to the mappings: customer 204 gives car 4, and interactable 50306
// gives small plant 6. Types with no pooled counterpart give None.
TEST_F(ObjectPoolTest, TypedRequestsMapGameTypes) {
    using Desc = game::DescriptorElement;
    using IT = game::QVInteractableType;
    EXPECT_EQ(Pool::PoolTypeOfStaff(Desc::QVStaffType::Chef6), QVObjectPoolItemType::QVPfNPCStaffChef6);
    EXPECT_EQ(Pool::PoolTypeOfStaff(Desc::QVStaffType::ADStaff_PRStaff), QVObjectPoolItemType::None);
    EXPECT_EQ(Pool::PoolTypeOfStaff(Desc::QVStaffType::ADStaff_Investor), QVObjectPoolItemType::None);
    EXPECT_EQ(Pool::PoolTypeOfCustomer(static_cast<Desc::QVCustomerType>(204)),
              QVObjectPoolItemType::QVPfNPCCustomerCar4);
    EXPECT_EQ(Pool::PoolTypeOfPaymentMethod(Desc::QVPaymentType::Cash),
              QVObjectPoolItemType::QVPfUICheckoutCash);
    EXPECT_EQ(Pool::PoolTypeOfFoodWrapper(IT::QVMenuType::PizzaBuffaloChicken),
              QVObjectPoolItemType::QVPfPizzaWrapperBuffaloChicken);
    // Drinks, sides and no menu at all have neither a wrapper nor a cooked pizza.
    for (auto menu : {IT::QVMenuType::DrinkCola, IT::QVMenuType::SideFrenchFries, IT::QVMenuType::None}) {
        EXPECT_EQ(Pool::PoolTypeOfFoodWrapper(menu), QVObjectPoolItemType::None);
        EXPECT_EQ(Pool::PoolTypeOfCookedPizza(menu), QVObjectPoolItemType::None);
    }
    EXPECT_EQ(Pool::PoolTypeOfSaucePouring(IT::QVType::Ingredient_BuffaloSauce),
              QVObjectPoolItemType::QVPfVisualEffectSaucePouringBuffalo);
    EXPECT_EQ(Pool::PoolTypeOfInteractable(IT::QVType::Ingredient_Chicken),
              QVObjectPoolItemType::QVPfIngredientChicken);
    EXPECT_EQ(Pool::PoolTypeOfInteractable(static_cast<IT::QVType>(60112)),
              QVObjectPoolItemType::QVPfContainerBoxChicken);
    EXPECT_EQ(Pool::PoolTypeOfInteractable(static_cast<IT::QVType>(50306)),
              QVObjectPoolItemType::QVPfDecoratorPlantSmall6);
    TestPooledItem* cup =
        pool->PopupCustomerCup<TestPooledItem>(IT::QVMenuType::DrinkLemonLime, true, parent);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->ObjectItemType(), QVObjectPoolItemType::QVPfCustomerCup);
    EXPECT_EQ(pool->PopupMenu<TestPooledItem>(IT::QVMenuType::DrinkCola, true, parent), nullptr);
}

} // namespace
} // namespace managerstest
