/*
 * Checks that Animator keeps parameter values by name or hashed id and also records each accepted
 * write in order. The tests follow both through refused writes, deactivation and the end of a
 * frame, where set triggers are cleared. The record is bounded by an engine setting, while the
 * current values are not. The last test covers SkinnedMeshRenderer, whose blend shape weights are
 * addressed by index and clamped.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Engine.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AnimatorTest, WritesAreRecordedInOrderAndReadBack) {
    Engine engine(testsupport::quietSettings());
    auto* animator = engine.createObject("cook")->addComponent<Animator>();
    // Hashing needs no animator instance, so the id can be made once, before the parameter is
    // declared.
    static const int kWalk = Animator::stringToHash("Walk");
    EXPECT_EQ(kWalk, Animator::stringToHash("Walk"));

    animator->addParameter("Walk", AnimatorParameterType::Bool);
    animator->setBool(kWalk, true);
    // Speed, Throw and Hold are never declared: a write by name creates the parameter.
    animator->setFloat("Speed", 2.5f);
    animator->setTrigger("Throw");
    animator->setInteger("Hold", 3);
    animator->resetTrigger("Throw");
    animator->setFloat("Walk", 1.0f); // wrong kind: refused

    EXPECT_TRUE(animator->getBool("Walk"));
    EXPECT_FLOAT_EQ(animator->getFloat(Animator::stringToHash("Speed")), 2.5f);
    EXPECT_EQ(animator->getInteger("Hold"), 3);
    EXPECT_FALSE(animator->isTriggerSet("Throw"));
    EXPECT_FALSE(animator->getBool("Unknown"));
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "'Walk' is a bool"));

    const auto& w = animator->writes();
    // Seven calls leave five entries: declaring a parameter is not a write, and the refused
    // setFloat is not recorded.
    ASSERT_EQ(w.size(), 5u);
    const std::pair<std::string, AnimatorParameterType> expected[] = {
        {"Walk", AnimatorParameterType::Bool},     {"Speed", AnimatorParameterType::Float},
        {"Throw", AnimatorParameterType::Trigger}, {"Hold", AnimatorParameterType::Int},
        {"Throw", AnimatorParameterType::Trigger},
    };
    for (std::size_t i = 0; i < w.size(); ++i) {
        EXPECT_EQ(w[i].name, expected[i].first) << i;
        EXPECT_EQ(w[i].type, expected[i].second) << i;
    }
    EXPECT_EQ(w[2].value, 1.0f);
    // Resetting a trigger is recorded as a Trigger write too; only the value, 0 instead of 1,
    // tells it from setting one.
    EXPECT_EQ(w[4].value, 0.0f);

    animator->setTrigger(Animator::stringToHash("Nobody")); // an id never declared cannot name a parameter
    EXPECT_EQ(animator->writes().size(), 5u);
}

TEST(AnimatorTest, ValuesSurviveDeactivation) {
    Engine engine(testsupport::quietSettings());
    GameObject* go = engine.createObject("pooled");
    auto* animator = go->addComponent<Animator>();
    animator->setBool("Open", true);
    animator->setFloat("Blend", 0.5f);
    animator->speed = 2.0f;
    go->setActive(false);
    // A full frame passes while the object is inactive, so the values must last through it and not
    // just through the two setActive calls.
    engine.runFrame();
    go->setActive(true);
    EXPECT_TRUE(animator->getBool("Open"));
    EXPECT_FLOAT_EQ(animator->getFloat("Blend"), 0.5f);
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
}

// A trigger set in a frame is seen for the rest of it, late updates included, and is gone after it.
class TriggerReader : public Component {
public:
    // Must be assigned before the first frame, since lateUpdate dereferences it without a check.
    Animator* animator = nullptr;
    // One entry for each frame in which lateUpdate ran.
    std::vector<bool> seenLate;
    void lateUpdate() override { seenLate.push_back(animator->isTriggerSet("Throw")); }
};

TEST(AnimatorTest, ATriggerIsConsumedAtTheEndOfTheFrameThatSetIt) {
    Engine engine(testsupport::quietSettings());
    GameObject* go = engine.createObject("cook");
    auto* animator = go->addComponent<Animator>();
    auto* reader = go->addComponent<TriggerReader>();
    reader->animator = animator;
    engine.runFrame();
    animator->setTrigger("Throw");
    animator->setBool("Hold", true);
    engine.runFrames(2);
    // The first frame ran before the trigger was set, the second saw it, and the third came after
    // it was consumed.
    EXPECT_EQ(reader->seenLate, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(animator->isTriggerSet("Throw"));
    EXPECT_TRUE(animator->getBool("Hold")) << "only triggers are consumed";
    animator->setTrigger("Throw");
    EXPECT_TRUE(animator->isTriggerSet("Throw")) << "a trigger can be set again";
    engine.runFrame();
    EXPECT_FALSE(animator->isTriggerSet("Throw"));
}

TEST(AnimatorTest, OnlyTheLatestWritesAreKeptUpToTheSetting) {
    EngineSettings settings = testsupport::quietSettings();
    // The limit is set before the engine is built from these settings.
    settings.callRecordLimit = 10;
    Engine engine(settings);
    auto* animator = engine.createObject("cook")->addComponent<Animator>();
    for (int i = 0; i < 25; ++i)
        animator->setInteger("Step", i);
    ASSERT_EQ(animator->writes().size(), 10u);
    // Steps 0 to 24 were written and ten are kept, so the oldest entry left is 15. The total still
    // counts the dropped ones.
    EXPECT_EQ(animator->writes().front().value, 15.0f);
    EXPECT_EQ(animator->writes().back().value, 24.0f);
    EXPECT_EQ(animator->writes().total(), 25u);
    EXPECT_EQ(animator->getInteger("Step"), 24) << "the current state is kept whole";
}

TEST(AnimatorTest, BlendShapeWeightsAreClampedToTheirRange) {
    Engine engine(testsupport::quietSettings());
    auto* mesh = engine.createObject("dough")->addComponent<SkinnedMeshRenderer>();
    // The position in this list is the index used by the weight calls, so Round is 1.
    mesh->setBlendShapeNames({"Flat", "Round"});
    const int round = mesh->getBlendShapeIndex("Round");
    EXPECT_EQ(round, 1);
    EXPECT_EQ(mesh->getBlendShapeIndex("Square"), -1);
    mesh->setBlendShapeWeight(round, 40.0f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(round), 40.0f);
    // Weights run from 0 to 100: 250 is stored as 100, and -3 below as 0.
    mesh->setBlendShapeWeight(round, 250.0f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(round), 100.0f);
    mesh->setBlendShapeWeight(0, -3.0f);
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 0.0f);
    // Only indices 0 and 1 exist; a write outside them is logged as a warning.
    mesh->setBlendShapeWeight(5, 10.0f);
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "no blend shape 5"));
}
