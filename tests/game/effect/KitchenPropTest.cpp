/*
 * Checks two pooled kitchen props that move between two points and then return to the pool: a
 * knife and a sauce bottle. The knife tests count single frames, because its start call already
 * makes one step. The bottle test samples a fixed sequence of moving, tipping and pouring at
 * chosen times. Both props must come back with their pose reset, since the pool hands the same
 * objects out again.
 */
#include "engine/core/Transform.h"
#include "game/effect/kitchen/QVPfVisualEffectPizzaKnife.h"
#include "game/effect/kitchen/QVPfVisualEffectSaucePouring.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfVisualEffectPizzaKnife;
using game::QVPfVisualEffectSaucePouring;
using Type = game::QVInteractableType::QVType;

class KitchenPropTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        pool = shippedPool();
        ASSERT_NE(pool, nullptr);
        engine().runFrame(); // so that a call outside the frames sees a frame's delta
    }
    QVPfVisualEffectPizzaKnife* knife() {
        return popup<QVPfVisualEffectPizzaKnife>(QVObjectPoolItemType::QVPfVisualEffectPizzaKnife);
    }
    game::ObjectPoolManager* pool = nullptr;
};

// One frame is 1/60 s, which is 1/15 of a 0.25 s cut. The call and the next 13 frames make 14
// steps, so the knife stands at 14/15 of 1.2, or 1.12; the fifteenth step uses up the time and
// returns it.
TEST_F(KitchenPropTest, KnifeStepsInTheCallAndAtEveryFrameEndAndVanishesWhenItsTimeIsUp) {
    QVPfVisualEffectPizzaKnife* k = knife();
    ASSERT_NE(k, nullptr);
    const glm::vec3 from(0.0f), to(1.2f, 0.0f, 0.0f);
    k->StartVisualEffect(from, to, 0.25f);
    // The step inside the call already adds one frame.
    EXPECT_NEAR(k->transform().position().x, 1.2f / 15.0f, 1e-4f);
    // The blade's forward axis points against the direction of travel.
    EXPECT_NEAR(k->transform().forward().x, -1.0f, 1e-4f);
    // Called between frames: the next frame's step follows.
    engine().runFrame();
    EXPECT_NEAR(k->transform().position().x, 2.0f * 1.2f / 15.0f, 1e-4f);
    engine().runFrames(12); // elapsed 14 frames: 0.2333 s
    EXPECT_FALSE(k->IsObjectPooled());
    EXPECT_LT(k->transform().position().x, 1.2f);
    engine().runFrame();
    EXPECT_TRUE(k->IsObjectPooled());
    // glm::quat takes w first, so this is the identity rotation.
    EXPECT_EQ(k->transform().rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(KitchenPropTest, KnifeWithNoTimeReturnsInsideTheCallAndASecondCutRestarts) {
    QVPfVisualEffectPizzaKnife* k = knife();
    k->StartVisualEffect(glm::vec3(2.0f, 0.0f, 0.0f), glm::vec3(3.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_TRUE(k->IsObjectPooled());

    k = knife();
    k->StartVisualEffect(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 0.0f), 0.25f);
    engine().runFrames(5);
    k->StartVisualEffect(glm::vec3(0.0f, 0.0f, 5.0f), glm::vec3(0.0f, 0.0f, 6.0f), 0.25f);
    // The restart must clear the elapsed time. The first cut made 6 steps and the second makes 11,
    // still under 15; carried over, the 17 steps would have ended it. The new path also replaces
    // the old one, giving x = 0 and z of about 5.73.
    engine().runFrames(10);
    EXPECT_FALSE(k->IsObjectPooled());
    EXPECT_EQ(k->transform().position().x, 0.0f);
    EXPECT_GT(k->transform().position().z, 5.0f);
}

TEST_F(KitchenPropTest, EverySauceHasItsBottleAndOthersNone) {
    EXPECT_EQ(pool->PopupVisualEffectSaucePouring(Type::Ingredient_Cheese, nullptr), nullptr);
    for (Type sauce :
         {Type::Ingredient_TomatoSauce, Type::Ingredient_BBQSauce, Type::Ingredient_BuffaloSauce})
        EXPECT_NE(
            dynamic_cast<QVPfVisualEffectSaucePouring*>(pool->PopupVisualEffectSaucePouring(sauce, nullptr)),
            nullptr);
}

TEST_F(KitchenPropTest, BottleTipsOpensAndPoursDownThenReturnsAfterAboutOneSecond) {
    auto* bottle = dynamic_cast<QVPfVisualEffectSaucePouring*>(
        pool->PopupVisualEffectSaucePouring(Type::Ingredient_TomatoSauce, nullptr));
    ASSERT_NE(bottle, nullptr);
    engine::Transform* stream =
        engine().find("QVPfVisualEffectSaucePouringTomato(Clone)/Bottle/Stream")
            ? &engine().find("QVPfVisualEffectSaucePouringTomato(Clone)/Bottle/Stream")->transform()
            : nullptr;
    ASSERT_NE(stream, nullptr);
    // A z scale of zero keeps the stream closed until the bottle pours.
    EXPECT_EQ(stream->localScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    bottle->transform().setLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    bottle->StartVisualEffect(glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 2.0f), 0.5f);
    // The checks fall at 0.45, 0.70, 0.95 and 1.10 s after the start: arrived, tipped to 120
    // degrees, stream fully open, returned.
    run(0.45);
    EXPECT_NEAR(bottle->transform().position().z, 2.0f, 1e-3f);
    run(0.25);
    EXPECT_NEAR(bottle->transform().localEulerAngles().z, 120.0f, 0.5f);
    run(0.25);
    EXPECT_NEAR(stream->localScale().z, 1.0f, 1e-3f);
    // The stream points straight down although its parent bottle is turned and tipped.
    EXPECT_NEAR(stream->forward().y, -1.0f, 1e-4f);
    EXPECT_FALSE(bottle->IsObjectPooled());
    run(0.15);
    EXPECT_TRUE(bottle->IsObjectPooled());
    EXPECT_EQ(stream->localScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_NEAR(bottle->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

} // namespace
} // namespace effecttest
