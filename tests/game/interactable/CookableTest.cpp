/*
 * Exercises the food objects: which look is shown for a cooking status, how slices, flips, dough
 * and sauce move, what cleanup resets, and how shipped ingredients travel through the object pool.
 * Foods come from shipped prefabs, from the pool, or from an inline template with sliced pieces.
 * Since animated changes take time, the tests start one, run simulated seconds and check just
 * before and after the expected end, while unanimated calls are checked without running a frame.
 */
#include "tests/game/interactable/WorldObjectTestSupport.h"

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/data/Resources.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/map/interactable/QVPfIngredientPizzaDough.h"
#include "game/map/interactable/QVPfIngredientSauce.h"

namespace worldtest {
namespace {

using Status = game::QVInteractableType::QVCookingStatus;
using QVType = game::QVInteractableType::QVType;
using game::QVObjectPoolItemType;

constexpr float kEps = 1e-4f;

class CookableTest : public WorldObjectTest {
protected:
    // Gives null if the prefab or its cookable component is absent. The dynamic_cast in some
    // callers passes null through, so their assert catches that as well as a wrong type.
    game::QVPfCookableObjectBase* shipped(const std::string& name) {
        engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/Element/" + name);
        return object ? object->getComponent<game::QVPfCookableObjectBase>() : nullptr;
    }
    // A cookable with one raw look of four slice entries, the second missing.
    game::QVPfCookableObjectBase* sliced() {
        auto doc = std::make_shared<engine::Template>("Tests/Sliced", nlohmann::json::parse(R"({
            "name": "Food", "components": [{"type": "QVPfCookableObjectBase", "fields": {
                "_interactableType": 10301, "_meshRaw": {"ref": "Food/Raw"}}}],
            "children": [{"name": "Raw", "components": [{"type": "QVPfIngredientMeshHandler", "fields": {
                "_slicedObject": [{"ref": "Food/Raw/S0"}, null, {"ref": "Food/Raw/S2"}, {"ref": "Food/Raw/S3"}]}}],
                "children": [{"name": "S0", "position": [0.1, 0, 0]}, {"name": "S2", "position": [0, 0, 0.1]},
                             {"name": "S3", "position": [-0.1, 0, 0]}]}]})"));
        return engine::Resources::of(engine())
            .instantiate(*doc)
            ->getComponent<game::QVPfCookableObjectBase>();
    }
    engine::Transform* piece(game::QVPfCookableObjectBase* food, const char* path) {
        return food->transform().find(path);
    }
};

TEST_F(CookableTest, LookFollowsTheCookingStatus) {
    auto* cheese = shipped("QVPfIngredientCheese");
    ASSERT_NE(cheese, nullptr);
    auto shown = [&] {
        return std::vector<bool>{cheese->MeshRaw()->IsVisible(), cheese->MeshCooked()->IsVisible(),
                                 cheese->MeshBurnedOut()->IsVisible()};
    };
    struct Step {
        Status status;
        std::vector<bool> looks;
    };
    // The order matters: None comes right after Cooked to show that it leaves the current look
    // alone rather than hiding it. Cooking still shows the raw look, and the last step shows that
    // a burned item can go back to raw.
    const Step steps[] = {
        {Status::Raw, {true, false, false}},    {Status::Cooking, {true, false, false}},
        {Status::Cooked, {false, true, false}}, {Status::None, {false, true, false}},
        {Status::Burned, {false, false, true}}, {Status::Raw, {true, false, false}},
    };
    for (const Step& step : steps) {
        cheese->SetCookingStatus(step.status);
        EXPECT_EQ(shown(), step.looks) << static_cast<int>(step.status);
    }
}

TEST_F(CookableTest, SliceMovesStaggerByTheSliceArrayLength) {
    auto* food = sliced();
    food->TryToSliceIngredient();
    ASSERT_TRUE(food->MeshRaw()->IsSliced());
    food->transform().setLocalPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    // Three present slices of four entries: delays 0, 0.05 and 0.1.
    EXPECT_NEAR(food->DO_LocalMove(0.0f, 0.5f, true, glm::vec3(0.0f), true, glm::quat()), 0.6f, kEps);
    EXPECT_EQ(food->transform().localPosition(), glm::vec3(0.0f)); // the object lands at once
    // The return value is the last delay plus the duration, 0.1 + 0.5 = 0.6. At 0.52 s the first
    // slice, with no delay, has arrived, while S3, which started at 0.1, is still under way; by
    // 0.62 s it is home too.
    runSeconds(0.52);
    EXPECT_NEAR(glm::distance(piece(food, "Raw/S0")->localPosition(), glm::vec3(0.1f, 0.0f, 0.0f)), 0.0f,
                kEps);
    EXPECT_GT(glm::distance(piece(food, "Raw/S3")->localPosition(), glm::vec3(-0.1f, 0.0f, 0.0f)), kEps);
    runSeconds(0.1);
    EXPECT_NEAR(glm::distance(piece(food, "Raw/S3")->localPosition(), glm::vec3(-0.1f, 0.0f, 0.0f)), 0.0f,
                kEps);

    food->transform().setLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    // A zero duration skips the animation and its 0.7 delay: the call returns 0 and the pieces are
    // at rest without a frame being run.
    EXPECT_FLOAT_EQ(food->DO_LocalMove(0.7f, 0.0f, true, glm::vec3(0.0f), true, glm::quat()), 0.0f);
    EXPECT_NEAR(glm::distance(piece(food, "Raw/S2")->localPosition(), glm::vec3(0.0f, 0.0f, 0.1f)), 0.0f,
                kEps);
}

TEST_F(CookableTest, SliceOnlyLooksStaySliced) {
    // The template gives the raw look slice entries and nothing else, so it counts as sliced from
    // the start and a request to unslice it has no effect.
    auto* food = sliced();
    EXPECT_TRUE(food->MeshRaw()->IsSliced());
    food->TryToNonSliceIngredient();
    EXPECT_TRUE(food->MeshRaw()->IsSliced());
}

TEST_F(CookableTest, FlipsAccumulateAndNormaliseTheAngle) {
    auto* patty = shipped("QVPfIngredientSteak");
    // Each flip adds 180. The third would reach 540 and is brought back to 180, but exactly 360 is
    // kept and not folded to 0.
    const float expected[] = {180.0f, 360.0f, 180.0f};
    for (float z : expected) {
        patty->DO_FlipIngredient();
        EXPECT_FLOAT_EQ(patty->MeshRaw()->CurrentLocalAngle().z, z);
    }
    // Hidden looks do not flip.
    EXPECT_FLOAT_EQ(patty->MeshCooked()->CurrentLocalAngle().z, 0.0f);
}

TEST_F(CookableTest, CleanupReturnsToRawUnslicedAndRestartsTheClock) {
    auto* cheese = shipped("QVPfIngredientCheese");
    cheese->TryToSliceIngredient();
    cheese->SetCookingStatus(Status::Cooked);
    // A default time is stored so that the final comparison can pass only if Cleanup writes a new
    // start time. The exact match also needs the archive clock to stand still between the two
    // reads.
    cheese->SetCookingStartTime(engine::DateTime());
    runSeconds(1.0);
    cheese->Cleanup();
    EXPECT_EQ(cheese->CookingStatus(), Status::Raw);
    EXPECT_TRUE(cheese->MeshRaw()->IsVisible());
    EXPECT_FALSE(cheese->MeshRaw()->IsSliced());
    EXPECT_EQ(cheese->CookingStartTime(), game::ArchiveClock::UtcNow());
}

TEST_F(CookableTest, DoughWeightsAndDelayedSpread) {
    // The weight falls as the spread grows, 100 * (1 - value) with the value clamped to 0 to 1:
    // 0.5 gives 50, -1 counts as 0 and gives 100, and 1.5 counts as 1 and gives 0.
    for (auto [value, weight] : {std::pair{-1.0f, 100.0f}, {0.5f, 50.0f}, {1.5f, 0.0f}})
        EXPECT_FLOAT_EQ(game::QVPfIngredientPizzaDough::WeightOf(value), weight) << value;

    auto* dough = dynamic_cast<game::QVPfIngredientPizzaDough*>(shipped("QVPfIngredientPizzaDough"));
    ASSERT_NE(dough, nullptr);
    auto* mesh = dough->getComponent<engine::SkinnedMeshRenderer>();
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 100.0f);
    dough->DO_SpreadIngredient(0.5f, true, 1.0f);
    // At 0.45 s the 0.5 s delay is still running, so the weight has not moved. At 0.8 s the spread
    // has finished, so the animation itself takes no more than 0.3 s.
    runSeconds(0.45);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 100.0f);
    runSeconds(0.35);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 0.0f);
    // Without animation the new weight applies inside the call, so it is checked with no time run.
    // Cleanup likewise puts the dough back to unspread at once.
    dough->DO_SpreadIngredient(0.0f, false, 0.5f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 50.0f);
    dough->Cleanup();
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 100.0f);
}

TEST_F(CookableTest, SauceLandsAtOnceButReportsTheFullMove) {
    auto* sauce = dynamic_cast<game::QVPfIngredientSauce*>(shipped("QVPfIngredientTomatoSauce"));
    ASSERT_NE(sauce, nullptr);
    sauce->transform().setLocalPosition(glm::vec3(1.0f));
    // The result is delay plus duration, 0.2 + 0.5 = 0.7, although the position is already zero
    // when the call returns.
    EXPECT_FLOAT_EQ(sauce->DO_LocalReset(0.2f, 0.5f, true, true), 0.7f);
    EXPECT_EQ(sauce->transform().localPosition(), glm::vec3(0.0f));
    engine::Transform* disc = sauce->transform().find("SauceDisc");
    // The disc is collapsed in x and z but keeps its height scale of 1, so it has no area until
    // the spread widens it.
    EXPECT_EQ(disc->localScale(), glm::vec3(0.0f, 1.0f, 0.0f));
    sauce->DO_SpreadIngredient(0.0f, true, 1.0f);
    runSeconds(0.55);
    EXPECT_NEAR(disc->localScale().x, 1.0f, kEps);
}

TEST_F(CookableTest, ShippedIngredientTemplatesComeFromThePool) {
    auto* pool = buildHolder()->ObjectPool();
    struct Row {
        QVObjectPoolItemType item;
        QVType type;
    };
    const Row rows[] = {
        {QVObjectPoolItemType::QVPfIngredientPizzaDough, QVType::Ingredient_Dough},
        {QVObjectPoolItemType::QVPfIngredientTomatoSauce, QVType::Ingredient_TomatoSauce},
        {QVObjectPoolItemType::QVPfIngredientBBQSauce, QVType::Ingredient_BBQSauce},
        {QVObjectPoolItemType::QVPfIngredientBuffaloSauce, QVType::Ingredient_BuffaloSauce},
        {QVObjectPoolItemType::QVPfIngredientCheese, QVType::Ingredient_Cheese},
        {QVObjectPoolItemType::QVPfIngredientPepperoni, QVType::Ingredient_Pepperoni},
        {QVObjectPoolItemType::QVPfIngredientMushroom, QVType::Ingredient_Mushroom},
        {QVObjectPoolItemType::QVPfIngredientBlackOlive, QVType::Ingredient_BlackOlive},
        {QVObjectPoolItemType::QVPfIngredientGreenPepper, QVType::Ingredient_GreenPepper},
        {QVObjectPoolItemType::QVPfIngredientSausage, QVType::Ingredient_Sausage},
        {QVObjectPoolItemType::QVPfIngredientSteak, QVType::Ingredient_Steak},
        {QVObjectPoolItemType::QVPfIngredientChicken, QVType::Ingredient_Chicken},
        {QVObjectPoolItemType::QVPfIngredientCola, QVType::Ingredient_Cola},
        {QVObjectPoolItemType::QVPfIngredientLemonLime, QVType::Ingredient_LemonLime},
        {QVObjectPoolItemType::QVPfIngredientFrenchFries, QVType::Ingredient_FrenchFries},
        {QVObjectPoolItemType::QVPfIngredientCheeseStick, QVType::Ingredient_CheeseStick},
    };
    for (const Row& row : rows) {
        auto* food = pool->PopupObject<game::QVPfCookableObjectBase>(row.item, nullptr);
        ASSERT_NE(food, nullptr) << static_cast<int>(row.item);
        EXPECT_EQ(food->InteractableType(), row.type);
        EXPECT_EQ(food->ObjectItemType(), row.item);
        EXPECT_NE(food->MeshRaw(), nullptr);
        EXPECT_GT(food->MeshHeight(), 0.0f);
        EXPECT_EQ(food->CookingStatus(), Status::Raw);
        // With both times at zero the food goes back to the pool within the call. It is returned
        // and not freed, which is why the pointer can still be queried on the next line.
        food->DestroySelf(0.0f, 0.0f);
        EXPECT_TRUE(food->IsObjectPooled());
    }
    // The pool fills a pizza through the food interfaces.
    auto* dough = pool->PopupObject<game::QVPfIngredientPizzaDough>(
        QVObjectPoolItemType::QVPfIngredientPizzaDough, nullptr);
    // The call goes through the interface pointer while the effect is read from the mesh of the
    // concrete object: a full spread without animation takes the weight straight to 0.
    game::IQVPfIngredientPizzaDough* spread = dough;
    spread->DO_SpreadIngredient(0.0f, false, 1.0f);
    EXPECT_FLOAT_EQ(dough->getComponent<engine::SkinnedMeshRenderer>()->getBlendShapeWeight(0), 0.0f);
}

} // namespace
} // namespace worldtest
