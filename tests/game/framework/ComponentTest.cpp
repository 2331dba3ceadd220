/*
 * Exercises the framework's component helpers in a running test engine: showing and hiding,
 * transform shortcuts, log headers, component lookups redirected to another object, forwarded
 * particle hits, scaling by size and limited turning. Small probe components count the callbacks
 * they receive, which lets a test tell a call that acted from one that changed nothing. The timed
 * cases count frames at 60 per second.
 */
#include "engine/math/MathUtil.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/framework/debug/MyDebug.h"
#include "game/framework/util/UtilCollisionDelegator.h"
#include "game/framework/util/UtilCollisionDetector.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "game/framework/util/UtilScaleToMeter.h"
#include "game/framework/util/UtilTransformSourceCode.h"
#include "tests/support/EngineTest.h"

#include <glm/gtc/epsilon.hpp>

using game::ComponentProperty;

namespace {

// Counts real activations and deactivations. Adding it to an active object already enables it
// once, so tests start from enables == 1.
class Shown : public ComponentProperty {
public:
    int enables = 0;
    int disables = 0;
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

// Overrides a setter: the reset goes through it.
class OffsetProperty : public ComponentProperty {
public:
    void SetLocalPosition(const glm::vec3& position) override {
        ComponentProperty::SetLocalPosition(position + 1.0f);
    }
};

// Serves both as the component that lookups search for and as a counter of particle hits.
class Logic : public engine::Component {
public:
    int particles = 0;
    void onParticleCollision(engine::GameObject& /*other*/) override { ++particles; }
};

using ComponentTest = testsupport::EngineTest;

} // namespace

TEST_F(ComponentTest, ShowObjectOnlyActsWhenTheFlagDiffers) {
    auto* shown = engine().createObject("o")->addComponent<Shown>();
    ASSERT_EQ(shown->enables, 1);
    shown->ShowObject(true, false);
    EXPECT_EQ(shown->enables, 1) << "already active: no activation";
    shown->ShowObject(false, false);
    // The repeated call finds the object hidden already, so onDisable must not run a second time.
    shown->ShowObject(false, false);
    EXPECT_EQ(shown->disables, 1);
    EXPECT_FALSE(shown->IsVisible());
}

TEST_F(ComponentTest, ShowObjectWithoutDelayActsInsideTheCallEvenOnAHiddenObject) {
    auto* shown = engine().createObject("o")->addComponent<Shown>();
    shown->gameObject().setActive(false);
    shown->ShowObject(0.0f, true, false);
    EXPECT_TRUE(shown->IsVisible());
    // A negative delay counts as no delay.
    shown->ShowObject(-1.0f, false, false);
    EXPECT_FALSE(shown->IsVisible());
}

TEST_F(ComponentTest, ShowObjectWithADelayWaitsGameTime) {
    auto* shown = engine().createObject("o")->addComponent<Shown>();
    shown->ShowObject(0.5f, false, false);
    // 29 frames are about 0.483 s, just short of the delay.
    engine().runFrames(29);
    EXPECT_TRUE(shown->IsVisible());
    engine().runFrame();
    EXPECT_FALSE(shown->IsVisible()) << "hidden at 0.5 s, the 30th frame at 60 fps";
}

TEST_F(ComponentTest, ADelayedShowDiesWithItsComponent) {
    engine::GameObject* object = engine().createObject("o");
    auto* shown = object->addComponent<Shown>();
    shown->ShowObject(0.5f, false, false);
    // Only the component goes; the object lives on, so its active flag can still be read after 1
    // s, well past the 0.5 s delay.
    engine().destroyImmediate(shown);
    engine().runFrames(60);
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(ComponentTest, VisibilityInHierarchyFollowsTheParents) {
    engine::GameObject* parent = engine().createObject("parent");
    auto* shown = engine().createObject("child", &parent->transform())->addComponent<Shown>();
    parent->setActive(false);
    // IsVisible looks at the object's own flag only, so an inactive parent does not change it.
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(shown->IsVisibleInHierarchy());
}

TEST_F(ComponentTest, ResetLocalTransformUsesTheVirtualSettersAndKeepsScaleWhenAsked) {
    auto* property = engine().createObject("o")->addComponent<OffsetProperty>();
    property->transform().setLocalScale(glm::vec3(2.0f));
    // Starts away from the defaults, so that each part of the reset shows.
    property->transform().setLocalEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    property->ResetLocalTransform(false);
    // The reset passes zero to the overridden setter, which adds 1 to every axis.
    EXPECT_EQ(property->LocalPosition(), glm::vec3(1.0f));
    EXPECT_EQ(property->LocalScale(), glm::vec3(2.0f));
    EXPECT_NEAR(property->LocalEuler().y, 0.0f, 1e-4f);
    property->ResetLocalTransform(true);
    EXPECT_EQ(property->LocalScale(), glm::vec3(1.0f));
}

TEST_F(ComponentTest, TransformShortcutsReadWorldAndLocalValues) {
    engine::GameObject* parent = engine().createObject("parent");
    parent->transform().setPosition({1.0f, 0.0f, 0.0f});
    auto* property = engine().createObject("child", &parent->transform())->addComponent<ComponentProperty>();
    property->SetPosition({3.0f, 2.0f, 0.0f});
    // The parent sits at x = 1, so world x 3 is local x 2.
    EXPECT_EQ(property->LocalPosition(), glm::vec3(2.0f, 2.0f, 0.0f));
    property->SetEuler({0.0f, 45.0f, 0.0f});
    EXPECT_NEAR(property->Euler().y, 45.0f, 1e-3f);
}

TEST_F(ComponentTest, DebugLogCarriesItsHeader) {
    // One of the messages below is an error on purpose, which the fixture has to be told to
    // accept.
    allowLoggedErrors();
    game::MyDebug::Log("hello");
    game::MyDebug::LogWarning("careful");
    game::MyDebug::LogError("broken");
    EXPECT_TRUE(engine().log().contains(engine::LogLevel::Info, "[ MYDEBUG ] hello"));
    EXPECT_TRUE(engine().log().contains(engine::LogLevel::Warning, "[ MYDEBUG ] careful"));
    EXPECT_TRUE(engine().log().contains(engine::LogLevel::Error, "[ MYDEBUG ] broken"));
}

TEST_F(ComponentTest, ComponentFinderFollowsTheDelegator) {
    engine::GameObject* owner = engine().createObject("owner");
    auto* logic = owner->addComponent<Logic>();
    engine::GameObject* collider = engine().createObject("collider", &owner->transform());
    auto* finder = collider->addComponent<game::UtilComponentFinder>();

    EXPECT_EQ(game::UtilComponentFinder::FindComponent<Logic>(collider), nullptr)
        << "no delegator: own components";
    finder->SetDelegator(owner);
    EXPECT_EQ(game::UtilComponentFinder::FindComponent<Logic>(collider), logic);
    // The owner carries no finder of its own, so its components are searched directly.
    EXPECT_EQ(game::UtilComponentFinder::FindComponent<Logic>(owner), logic);
    EXPECT_EQ(game::UtilComponentFinder::FindComponent<Logic>(nullptr), nullptr);

    auto* own = collider->addComponent<Logic>();
    EXPECT_EQ(game::UtilComponentFinder::FindComponent<Logic>(collider), logic) << "the delegator wins";
    engine().destroyImmediate(logic);
    // The delegator is still alive but has lost its component. The search does not fall back to
    // the collider's own one, so the result is null.
    EXPECT_EQ(game::UtilComponentFinder::FindComponent<Logic>(collider), nullptr);
    engine::GameObject* other = engine().createObject("other");
    finder->SetDelegator(other);
    // Destroyed while still set as delegator: the finder must notice this and go back to the
    // collider's own components.
    engine().destroyImmediate(other);
    EXPECT_EQ(game::UtilComponentFinder::FindComponent<Logic>(collider), own)
        << "a destroyed delegator counts as none";
}

TEST_F(ComponentTest, CollisionDelegatorRedirectsTheSameWay) {
    engine::GameObject* owner = engine().createObject("owner");
    auto* logic = owner->addComponent<Logic>();
    engine::GameObject* part = engine().createObject("part");
    auto* own = part->addComponent<Logic>();
    auto* redirect = part->addComponent<game::UtilCollisionDelegator>();
    EXPECT_EQ(game::UtilCollisionDelegator::FindComponent<Logic>(part), own);
    redirect->SetDelegator(owner);
    EXPECT_EQ(game::UtilCollisionDelegator::FindComponent<Logic>(part), logic);
}

TEST_F(ComponentTest, ParticleCollisionsGoToTheReceiverUnlessItWasHit) {
    engine::GameObject* receiver = engine().createObject("receiver");
    auto* first = receiver->addComponent<Logic>();
    // Two components of the same type on the receiver show that a hit is passed to both and not
    // just to the first.
    auto* second = receiver->addComponent<Logic>();
    engine::GameObject* emitter = engine().createObject("emitter");
    auto* detector = emitter->addComponent<game::UtilParticleCollisionDetector>();
    engine::GameObject* wall = engine().createObject("wall");

    detector->onParticleCollision(*wall);
    EXPECT_EQ(first->particles, 0) << "no receiver yet";
    detector->SetReceiver(receiver);
    detector->onParticleCollision(*wall);
    // A hit on the receiver itself is not passed on, so both counters stay at the 1 from the wall.
    detector->onParticleCollision(*receiver);
    EXPECT_EQ(first->particles, 1);
    EXPECT_EQ(second->particles, 1);
}

TEST_F(ComponentTest, ScaleToMeterMultipliesTheWakingScale) {
    // Built in steps so that the 0.5 scale is in place before the scaler wakes in finishBuild and
    // remembers it.
    engine::GameObject* object = engine().createForBuild("o");
    object->transform().setLocalScale(glm::vec3(0.5f));
    auto* scaler = object->addComponent<game::UtilScaleToMeter>();
    engine().finishBuild(*object);
    scaler->SetSize({2.0f, 1.0f, 1.0f});
    EXPECT_EQ(object->transform().localScale(), glm::vec3(1.0f, 0.5f, 0.5f));
    engine().runFrame();
    EXPECT_EQ(object->transform().localScale(), glm::vec3(1.0f, 0.5f, 0.5f)) << "start applies the same size";
    // The remembered 0.5 is multiplied, not the current scale: x becomes 1 * 0.5 = 0.5 although it
    // was 1.0 just before.
    scaler->SetSize({1.0f, 4.0f, 1.0f});
    EXPECT_EQ(object->transform().localScale(), glm::vec3(0.5f, 2.0f, 0.5f));
}

TEST_F(ComponentTest, TurningTowardATargetIsLimitedPerFrameAndStopsWithinADegree) {
    engine::GameObject* turner = engine().createObject("turner");
    auto* turn = turner->addComponent<game::UtilTransformSourceCode>();
    engine::GameObject* target = engine().createObject("target");
    target->transform().setPosition({10.0f, 0.0f, 0.0f}); // 90 degrees to the right
    turn->TurnToLookAtTarget(&target->transform());
    engine().runFrame();
    const float afterOne = engine::angle(turner->transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f));
    // The limit is 2 radians per second, so one frame turns by 2 / 60 rad, about 1.91 degrees.
    EXPECT_NEAR(afterOne, glm::degrees(2.0f / 60.0f), 0.05f) << "one step on the first resume";
    // 90 degrees at 1.91 per frame take about 47 frames, so 60 are enough. The turn may stop
    // slightly short, hence the check for less than 1 degree and not for equality.
    engine().runFrames(60);
    EXPECT_LT(engine::angle(turner->transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 1.0f);
}
