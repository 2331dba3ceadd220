/*
 * Checks the tween manager by running whole frames of 1/60 s and comparing the animated values
 * with ones worked out by hand. Tweens come from the manager belonging to an engine, are
 * configured by chained calls, and move only when the engine runs a frame, except that setFrom
 * writes its start value at once. Handles tell whether a tween is still running and can end it
 * early. Other tests cover delays, loops, time scale, destroyed targets and owners, and the path
 * rotations take.
 */
#include "engine/tween/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Engine engine{testsupport::quietSettings()};
    // Refers to the manager of the engine above, so the engine has to be declared first.
    TweenManager& tweens = TweenManager::of(engine);
};

// Starts a tween from an update, to show when tweens made during a frame first move.
class TweenStarter : public Component {
public:
    float value = 0.0f;
    // update runs every frame, so without this flag each frame would start another tween.
    bool started = false;
    void update() override {
        if (started) return;
        started = true;
        // The callback writes through this, so the component itself is passed along with it.
        TweenManager::of(engine())
            .tweenFloat(
                0.0f, 1.0f, 1.0f, [this](float v) { value = v; }, this)
            .setEase(Ease::Linear);
    }
};

struct EaseCase {
    Ease ease;
    int frames; // of a 1 s tween at 60 fps
    float expected;
};

} // namespace

TEST_F(TweenTest, EasedValuesAtChosenTimes) {
    const float pi = glm::pi<float>();
    // At half time InQuad gives 0.5 squared, 0.25, and OutQuad mirrors it to 0.75. InOutCubic is
    // 4t cubed in the first half, 0.0625 at t = 0.25, and the mirror image in the second, 0.9375
    // at t = 0.75.
    const EaseCase cases[] = {
        {Ease::Linear, 15, 0.25f},
        {Ease::Linear, 45, 0.75f},
        {Ease::InQuad, 30, 0.25f},
        {Ease::OutQuad, 30, 0.75f},
        {Ease::InSine, 30, 1.0f - std::cos(pi / 4.0f)},
        {Ease::InOutCubic, 15, 4.0f * 0.25f * 0.25f * 0.25f},
        {Ease::InOutCubic, 45, 1.0f - 4.0f * 0.25f * 0.25f * 0.25f},
    };
    for (const auto& c : cases) {
        // Each case gets a new engine, so its frame count starts at zero and no earlier tween is
        // running.
        Engine e(testsupport::quietSettings());
        // Outside the tween's range, so a callback that never ran cannot pass for a result.
        float value = -1.0f;
        TweenManager::of(e).tweenFloat(0.0f, 1.0f, 1.0f, [&](float v) { value = v; }).setEase(c.ease);
        e.runFrames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at frame " << c.frames;
    }
}

TEST_F(TweenTest, OvershootingEaseReachesTheCallback) {
    float peak = 0.0f;
    float last = 0.0f;
    tweens
        .tweenFloat(0.0f, 10.0f, 1.0f,
                    [&](float v) {
                        peak = std::max(peak, v);
                        last = v;
                    })
        .setEase(Ease::OutBack);
    engine.runFrames(60);
    // The eased value is not clamped to the range: OutBack runs past 10 and comes back to end on
    // it.
    EXPECT_GT(peak, 10.0f);
    EXPECT_FLOAT_EQ(last, 10.0f);
}

TEST_F(TweenTest, EndsInTheFirstFrameItsDurationIsReached) {
    float value = 0.0f;
    int completions = 0;
    auto h = tweens.tweenFloat(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                 .setEase(Ease::Linear)
                 .onComplete([&] { ++completions; });
    // Half a second is 30 frames, so after 29 the tween must still be short of its end.
    engine.runFrames(29);
    EXPECT_TRUE(h.isActive());
    EXPECT_LT(value, 1.0f);
    EXPECT_EQ(completions, 0);
    engine.runFrame();
    EXPECT_FALSE(h.isActive());
    // Compared exactly, because the last step must deliver the end value itself and not one with
    // rounding error.
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 1);
    // Further frames show that completion is reported once.
    engine.runFrames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, DelayIsUsedUpFirstAndTheStartIsReadWhenItEnds) {
    GameObject* go = engine.createObject("mover");
    // The delay takes 15 frames and the movement 30, so the tween ends at frame 45, not 30.
    auto h = tweens.tweenLocalPosition(go->transform(), {10.0f, 0.0f, 0.0f}, 0.5f)
                 .setEase(Ease::Linear)
                 .setDelay(0.25f);
    engine.runFrames(5);
    go->transform().setLocalPosition({2.0f, 0.0f, 0.0f}); // moved while the tween waits
    engine.runFrames(10);                                 // 0.25 s: the delay is over
    EXPECT_NEAR(go->transform().localPosition().x, 2.0f, 1e-4f);
    engine.runFrames(15); // half way
    // Half way from the start read after the delay: 2 + (10 - 2) / 2 = 6. Reading the start at
    // creation would give 5.
    EXPECT_NEAR(go->transform().localPosition().x, 6.0f, 1e-3f);
    engine.runFrames(14);
    EXPECT_TRUE(h.isActive());
    engine.runFrame(); // 0.75 s
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(go->transform().localPosition().x, 10.0f);
}

TEST_F(TweenTest, TweenMadeDuringAFrameFirstMovesInTheNext) {
    auto* starter = engine.createObject("starter")->addComponent<TweenStarter>();
    engine.runFrame(); // start() then update() creates the tween
    EXPECT_EQ(starter->value, 0.0f);
    EXPECT_EQ(tweens.activeCount(), 1);
    engine.runFrame();
    // One frame of movement, not two: the frame that created the tween does not count towards its
    // time.
    EXPECT_NEAR(starter->value, 1.0f / 60.0f, 1e-6f);

    // A tween started from a completion waits for the next frame too.
    float chained = -1.0f;
    tweens.tweenFloat(0.0f, 1.0f, 0.0f, nullptr).onComplete([&] {
        tweens.tweenFloat(5.0f, 6.0f, 1.0f, [&](float v) { chained = v; }).setEase(Ease::Linear);
    });
    engine.runFrame();
    // Not even the start value, 5, has been delivered: the zero-length tween completed in this
    // frame, and the tween made by its callback has not been stepped.
    EXPECT_EQ(chained, -1.0f);
    engine.runFrame();
    EXPECT_NEAR(chained, 5.0f + 1.0f / 60.0f, 1e-5f);
}

TEST_F(TweenTest, YoyoAndRestartLoops) {
    struct LoopCase {
        int loops;
        LoopType type;
        int frames;
        float expected;
        bool active;
    };
    // One loop is 30 frames. At frame 40 the second loop is a third done, so Yoyo reads 1 - 1/3
    // and Restart reads 1/3. At the end an even number of Yoyo loops rests on the start value and
    // an odd number on the end value, while Restart stays at the end value instead of jumping
    // back.
    const LoopCase cases[] = {
        {2, LoopType::Yoyo, 15, 0.5f, true},        {2, LoopType::Yoyo, 45, 0.5f, true},
        {2, LoopType::Yoyo, 40, 2.0f / 3.0f, true}, {2, LoopType::Yoyo, 60, 0.0f, false},
        {3, LoopType::Yoyo, 90, 1.0f, false},       {2, LoopType::Restart, 40, 1.0f / 3.0f, true},
        {2, LoopType::Restart, 60, 1.0f, false},
    };
    for (const auto& c : cases) {
        Engine e(testsupport::quietSettings());
        float value = -1.0f;
        auto h = TweenManager::of(e)
                     .tweenFloat(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                     .setEase(Ease::Linear)
                     .setLoops(c.loops, c.type);
        e.runFrames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4f)
            << c.loops << " loops, type " << static_cast<int>(c.type) << ", frame " << c.frames;
        EXPECT_EQ(h.isActive(), c.active);
    }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletes) {
    float value = -1.0f;
    bool completed = false;
    // A loop count of -1 means the tween has no last loop, so onComplete must not run.
    auto h = tweens.tweenFloat(0.0f, 1.0f, 1.0f, [&](float v) { value = v; })
                 .setEase(Ease::Linear)
                 .setLoops(-1, LoopType::Yoyo)
                 .onComplete([&] { completed = true; });
    // Loops are counted from zero, so even ones run forwards and odd ones back.
    engine.runFrames(615); // 10.25 s: loop 10 runs forwards
    EXPECT_NEAR(value, 0.25f, 1e-3f);
    engine.runFrames(60); // 11.25 s: loop 11 runs back
    EXPECT_NEAR(value, 0.75f, 1e-3f);
    EXPECT_TRUE(h.isActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, FromTweenAppliesItsStartAtOnce) {
    GameObject* go = engine.createObject("from");
    go->transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    // setFrom swaps the roles: the given value becomes the start and the current position, 5,
    // becomes the destination.
    tweens.tweenLocalPosition(go->transform(), {1.0f, 0.0f, 0.0f}, 1.0f).setEase(Ease::Linear).setFrom();
    // Read before any frame runs, so the start must be written by setFrom itself.
    EXPECT_EQ(go->transform().localPosition().x, 1.0f);
    engine.runFrames(30);
    EXPECT_NEAR(go->transform().localPosition().x, 3.0f, 1e-3f);
    engine.runFrames(30);
    EXPECT_EQ(go->transform().localPosition().x, 5.0f);

    // Relative: start at the current value plus the offset.
    tweens.tweenLocalScale(go->transform(), {1.0f, 1.0f, 1.0f}, 1.0f).setFrom(true);
    // The scale was 1, so the offset of 1 starts the tween at 2, and it returns to 1.
    EXPECT_EQ(go->transform().localScale(), glm::vec3(2.0f));
    engine.runFrames(60);
    EXPECT_EQ(go->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(TweenTest, RelativeTweenAddsToTheStart) {
    GameObject* parent = engine.createObject("parent");
    // The offset in y makes world and local positions differ, so mixing them up would show in the
    // y check below.
    parent->transform().setPosition({0.0f, 10.0f, 0.0f});
    GameObject* go = engine.createObject("child", &parent->transform());
    go->transform().setLocalPosition({1.0f, 0.0f, 0.0f});
    tweens.tweenPosition(go->transform(), {2.0f, 0.0f, 0.0f}, 0.5f).setRelative();
    engine.runFrames(30);
    // The world start is (1, 10, 0) and the offset adds 2 in x. The parent has no x offset, so
    // local x is 3 as well.
    EXPECT_NEAR(go->transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(go->transform().position().y, 10.0f, 1e-5f);
    EXPECT_NEAR(go->transform().localPosition().x, 3.0f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZero) {
    float scaled = -1.0f;
    float unscaled = -1.0f;
    tweens.tweenFloat(0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; }).setEase(Ease::Linear);
    auto h = tweens.tweenFloat(0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; })
                 .setEase(Ease::Linear)
                 .setUnscaledTime();
    // Set after both tweens were created, so the time scale has to be applied as they run.
    engine.setTimeScale(0.0f);
    engine.runFrames(30);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(h.isActive());
    // 0 and not the initial -1: the scaled tween still delivered its start value, but its time
    // never advanced.
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(tweens.activeCount(), 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    GameObject* go = engine.createObject("killed");
    int completions = 0;
    auto a = tweens.tweenLocalPosition(go->transform(), {4.0f, 0.0f, 0.0f}, 1.0f)
                 .setEase(Ease::Linear)
                 .onComplete([&] { ++completions; });
    engine.runFrames(15);
    a.kill();
    EXPECT_FALSE(a.isActive());
    // kill without an argument leaves the value where it was, here a quarter of the way to 4, and
    // skips the completion callback.
    EXPECT_NEAR(go->transform().localPosition().x, 1.0f, 1e-3f);
    EXPECT_EQ(completions, 0);

    tweens.tweenLocalScale(go->transform(), {3.0f, 3.0f, 3.0f}, 1.0f).onComplete([&] { ++completions; });
    tweens.tweenLocalPosition(go->transform(), {7.0f, 0.0f, 0.0f}, 1.0f).onComplete([&] { ++completions; });
    float other = 0.0f;
    auto untouched = tweens.tweenFloat(0.0f, 1.0f, 1.0f, [&](float v) { other = v; });
    engine.runFrames(10);
    // With true, each tween of this transform jumps to its end value and runs onComplete. The
    // float tween has no such target and is not counted.
    EXPECT_EQ(tweens.killTweensOf(go->transform(), true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(go->transform().localScale(), glm::vec3(3.0f));
    EXPECT_EQ(go->transform().localPosition().x, 7.0f);
    EXPECT_TRUE(untouched.isActive());

    // An id makes a tween without a transform findable, so it can be queried and killed through
    // the manager.
    untouched.setTargetId(42);
    EXPECT_TRUE(tweens.isTweening(42));
    EXPECT_EQ(tweens.killTarget(42), 1);
    EXPECT_FALSE(tweens.isTweening(42));
}

TEST_F(TweenTest, DestroyedTargetEndsQuietlyAndInactiveOneKeepsGoing) {
    GameObject* doomed = engine.createObject("doomed");
    GameObject* hidden = engine.createObject("hidden");
    int completions = 0;
    auto a = tweens.tweenLocalPosition(doomed->transform(), {1.0f, 0.0f, 0.0f}, 0.5f).onComplete([&] {
        ++completions;
    });
    auto b = tweens.tweenLocalPosition(hidden->transform(), {1.0f, 0.0f, 0.0f}, 0.5f)
                 .setEase(Ease::Linear)
                 .onComplete([&] { ++completions; });
    engine.runFrames(10);
    engine.destroy(doomed);
    hidden->setActive(false);
    // Destruction is not immediate, so frames have to run before the tween can be seen to have
    // ended.
    engine.runFrames(5);
    EXPECT_FALSE(a.isActive());
    EXPECT_TRUE(b.isActive());
    // 15 of 30 frames have run, five of them while the object was inactive, so the movement did
    // not pause.
    EXPECT_NEAR(hidden->transform().localPosition().x, 0.5f, 1e-3f);
    engine.runFrames(15);
    // Only the hidden object's tween reports completion; the destroyed one ended without a
    // callback.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(hidden->transform().localPosition().x, 1.0f);
}

TEST_F(TweenTest, CallbackOfADestroyedComponentIsSkipped) {
    GameObject* go = engine.createObject("owner");
    auto* owner = go->addComponent<TweenStarter>();
    int completions = 0;
    // The second argument ties the callback to a component. The tween still ends on time once that
    // component is gone; only the callback is dropped.
    auto h = tweens.tweenFloat(0.0f, 1.0f, 0.5f, nullptr).onComplete([&] { ++completions; }, owner);
    engine.destroy(owner);
    engine.runFrames(30);
    EXPECT_FALSE(h.isActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, HalfTurnGoesThroughPositiveY) {
    GameObject* go = engine.createObject("turner");
    // At 180 degrees both directions are equally long, so the shortest way does not decide and the
    // direction needs a rule of its own.
    tweens.tweenLocalEulerAngles(go->transform(), {0.0f, 180.0f, 0.0f}, 1.0f).setEase(Ease::Linear);
    engine.runFrames(30);
    const glm::vec3 f = go->transform().forward();
    EXPECT_NEAR(f.x, 1.0f, 1e-3f); // a positive quarter turn about +y points +z at +x
    EXPECT_NEAR(f.z, 0.0f, 1e-3f);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 90.0f, 1e-2f);
    engine.runFrames(30);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 180.0f, 1e-3f);

    // Starting from the other side the half turn still goes positively about +y.
    go->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    tweens.tweenLocalRotation(go->transform(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), 1.0f).setEase(Ease::Linear);
    engine.runFrames(30);
    // From 180 to 0 going positively passes 270; the other direction would pass 90.
    EXPECT_NEAR(go->transform().localEulerAngles().y, 270.0f, 1e-2f);
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    GameObject* go = engine.createObject("turner");
    go->transform().setLocalEulerAngles({0.0f, 10.0f, 0.0f});
    // From 10 up to 290 is 280 degrees, but down through zero it is only 80. Half of that is 10 -
    // 40 = -30, which reads back as 330.
    tweens.tweenLocalEulerAngles(go->transform(), {0.0f, 290.0f, 0.0f}, 1.0f).setEase(Ease::Linear);
    engine.runFrames(30);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 330.0f, 1e-2f);
    engine.runFrames(30);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 290.0f, 1e-2f);
}

TEST_F(TweenTest, CurveAsEaseAndMaterialColour) {
    Material material("glow", "Unlit");
    const int tint = Material::propertyToId("_Color");
    material.setColor(tint, {0.0f, 0.0f, 0.0f, 1.0f});
    GameObject* owner = engine.createObject("renderer");
    // A material has no place in the scene, so the owner object is passed to give the tween
    // something whose destruction ends it.
    tweens.tweenColor(material, tint, {1.0f, 1.0f, 1.0f, 0.0f}, 1.0f, owner)
        .setEase(AnimationCurve::easeInOut(0.0f, 0.0f, 2.0f, 1.0f));
    engine.runFrames(15); // s = 0.25 on the curve's range
    // The ease-in-out curve is 3s squared minus 2s cubed: 0.1875 - 0.03125 = 0.15625. Its 0 to 2
    // time range is stretched over the tween's duration, so a quarter of the tween is a quarter of
    // the curve.
    const float expected = 3.0f * 0.0625f - 2.0f * 0.015625f;
    EXPECT_NEAR(material.getColor(tint).x, expected, 1e-3f);
    // Alpha runs from 1 down to 0, the opposite way to the colour channels.
    EXPECT_NEAR(material.getColor(tint).w, 1.0f - expected, 1e-3f);
    engine.destroy(owner); // alive until the end of the next frame, so the tween moves once more
    engine.runFrame();
    // Taken after the owner's last frame; the 60 frames that follow would finish the tween if it
    // were still running.
    const float last = material.getColor(tint).x;
    engine.runFrames(60);
    EXPECT_EQ(material.getColor(tint).x, last);
    EXPECT_EQ(tweens.activeCount(), 0);
}
