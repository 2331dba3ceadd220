/*
 * Checks particle effects that return by themselves after a time, and a liquid drip driven through
 * material values. Most tests build a loose effect from JSON or take one from the pool, start it
 * and count frames until its object is inactive. The main rule is how the return time is chosen
 * and what happens when several returns are requested. The drip test follows two shader values as
 * the flow builds up, holds and ebbs.
 */
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/effect/particle/QVPfEffectBulletHit.h"
#include "game/effect/particle/QVPfEffectLiquidDrip.h"
#include "game/effect/particle/QVPfEffectParticleAutoDestroy.h"
#include "tests/game/effect/EffectTestSupport.h"

#include <fmt/format.h>

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfEffectParticleAutoDestroy;

class ParticleEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        ASSERT_NE(shippedPool(), nullptr);
    }
    // A loose effect whose particle system has the given duration and loop flag.
    template <class T = QVPfEffectParticleAutoDestroy>
    T* effect(const char* type, float autoDestroy, float duration, bool loop) {
        // The type, times and loop flag are pasted into the JSON, so the type must name a
        // component that is a T; otherwise the lookup yields no usable effect.
        engine::GameObject* object = load(fmt::format(R"({{"objects": [{{"name": "Fx", "components": [
            {{"type": "{}", "fields": {{"_autoDestroy": {}, "_particle": {{"ref": "Fx/P"}}}}}}],
            "children": [{{"name": "P", "components": [{{"type": "ParticleSystem",
                "fields": {{"duration": {}, "loop": {}}}}}]}}]}}]}})",
                                                      type, autoDestroy, duration, loop ? "true" : "false"));
        return object ? object->getComponent<T>() : nullptr;
    }
    // Seconds after the start at which the effect is no longer active (capped at 10 s).
    double returnTime(QVPfEffectParticleAutoDestroy* fx) {
        // The engine is advanced before the check, so a return during the first frame reads as
        // 1/60 s. Calling this also moves the scene on.
        for (int frame = 1; frame <= 600; ++frame) {
            engine().runFrame();
            if (!fx->gameObject().activeSelf()) return frame / 60.0;
        }
        // Marks an effect still active after 600 frames; it lies far outside the real results, so
        // it fails a check for an early return and serves as the expected value for one that never
        // returns.
        return 99.0;
    }
};

// An automatic time above zero wins over the duration: 2.0 gives 2.2 s, whether the particles last
// 1.5 s or loop. Without it a one-shot uses its duration, 1.5 giving 1.7 s, and a loop has no end
// to wait for, so it stays.
TEST_F(ParticleEffectTest, ReturnComesTwoTenthsAfterTheAutoTimeOrTheOneShotDuration) {
    struct Case {
        const char* type;
        float autoDestroy;
        float duration;
        bool loop;
        double returnsAt;
    };
    const Case cases[] = {
        {"QVPfEffectParticleAutoDestroy", 0.0f, 1.5f, false, 1.7},
        {"QVPfEffectParticleAutoDestroy", 2.0f, 1.5f, false, 2.2},
        {"QVPfEffectParticleAutoDestroy", 2.0f, 5.0f, true, 2.2},
        {"QVPfEffectParticleAutoDestroy", 0.0f, 5.0f, true, 99.0},
        {"QVPfEffectBulletHit", 0.0f, 1.5f, false, 1.7},
    };
    for (const Case& c : cases) {
        QVPfEffectParticleAutoDestroy* fx = effect(c.type, c.autoDestroy, c.duration, c.loop);
        ASSERT_NE(fx, nullptr);
        fx->StartEffect();
        EXPECT_TRUE(fx->IsPlaying());
        EXPECT_NEAR(returnTime(fx), c.returnsAt, 1.0 / 60.0 + 1e-6) << c.type << " " << c.autoDestroy;
    }
}

TEST_F(ParticleEffectTest, ALaterDelayedReturnKeepsTheEarlierOne) {
    // A looping system without an automatic time is used, so the two explicit requests are the
    // only returns in play.
    QVPfEffectParticleAutoDestroy* fx = effect("QVPfEffectParticleAutoDestroy", 0.0f, 1.0f, true);
    fx->DestroySelf(0.5f, 0.0f);
    fx->DestroySelf(1.0f, 0.0f);
    EXPECT_NEAR(returnTime(fx), 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(ParticleEffectTest, ADirectReturnClearsThePendingOneSoTheNextUseReturnsByItself) {
    auto* fx = popup<QVPfEffectParticleAutoDestroy>(QVObjectPoolItemType::QVPfEffectRepackFurniture);
    ASSERT_NE(fx, nullptr);
    fx->StartEffect();
    EXPECT_TRUE(fx->HasPendingReturn());
    run(0.5);
    // The start planned a return at 1.2 s. If this direct return left it pending, it could end the
    // next use after 0.7 s instead of the full 1.2 s.
    fx->DestroySelf(0.0f, 0.0f);
    EXPECT_TRUE(fx->IsObjectPooled());
    EXPECT_FALSE(fx->HasPendingReturn());

    auto* again = popup<QVPfEffectParticleAutoDestroy>(QVObjectPoolItemType::QVPfEffectRepackFurniture);
    ASSERT_EQ(again, fx);
    EXPECT_FALSE(again->IsPlaying());
    again->StartEffect();
    EXPECT_NEAR(returnTime(again), 1.2, 1.0 / 60.0 + 1e-6);
}

TEST_F(ParticleEffectTest, ShippedTemplatesLoadAndTheShimmerStaysUntilReturned) {
    for (QVObjectPoolItemType type :
         {QVObjectPoolItemType::QVPfEffectConfetti, QVObjectPoolItemType::QVPfEffectRepackFurniture}) {
        auto* fx = popup<QVPfEffectParticleAutoDestroy>(type);
        ASSERT_NE(fx, nullptr) << static_cast<int>(type);
        fx->StartEffect();
        // An effect that never returns would read as 99 and fail here too.
        EXPECT_LT(returnTime(fx), 5.0);
    }
    auto* shimmer = popup<QVPfEffectParticleAutoDestroy>(QVObjectPoolItemType::QVPfEffectHeatDistortion);
    ASSERT_NE(shimmer, nullptr);
    shimmer->StartEffect();
    // Eight seconds is well past the limit for the other templates, so this one has no timer of
    // its own and must be returned by its user.
    run(8.0);
    EXPECT_FALSE(shimmer->IsObjectPooled());
    shimmer->DestroySelf(0.0f, 0.0f);
    EXPECT_TRUE(shimmer->IsObjectPooled());
}

TEST_F(ParticleEffectTest, DripBuildsUpAndEbbsThroughItsOwnMaterialCopy) {
    // The argument is pasted in as raw JSON, so a material path must bring its own quotes while
    // null goes without.
    auto drip = [this](const char* material) {
        engine::GameObject* object = load(fmt::format(R"({{"objects": [{{"name": "Tap", "components": [
            {{"type": "QVPfEffectLiquidDrip", "fields": {{"_pivot": {{"ref": "Tap/Stream"}},
                "_rendererLiquid": {{"ref": "Tap/Stream", "component": "MeshRenderer"}},
                "_liquidMaterial": {}}}}}],
            "children": [{{"name": "Stream", "components": [{{"type": "MeshRenderer"}}]}}]}}]}})",
                                                      material));
        return object ? object->getComponent<game::QVPfEffectLiquidDrip>() : nullptr;
    };
    game::QVPfEffectLiquidDrip* inert = drip("null");
    // Without a material the start must be harmless and make no copy.
    inert->StartLiquidFlow();
    EXPECT_EQ(inert->CopiedMaterial(), nullptr);

    game::QVPfEffectLiquidDrip* tap = drip(R"("Materials/EffectLiquidDrip")");
    ASSERT_NE(tap, nullptr);
    engine::Material* copy = tap->CopiedMaterial();
    ASSERT_NE(copy, nullptr);
    engine::GameObject* stream =
        tap->transform().child(0) ? &tap->transform().child(0)->gameObject() : nullptr;
    EXPECT_FALSE(stream->activeSelf());
    struct Sample {
        double after;
        float liquidState;
        float flowAmount;
        bool dripping;
    };
    tap->StartLiquidFlow();
    EXPECT_TRUE(stream->activeSelf());
    // The times are steps, not totals: the checks fall at 0.1, 0.2 and 0.7 s. Over 0.2 s the state
    // climbs from 0 to 0.5 and the flow from 0.001 to 0.99, whose midpoint is 0.4955; after that
    // both hold.
    for (const Sample& s : {Sample{0.1, 0.25f, 0.4955f, true}, Sample{0.1, 0.5f, 0.99f, true},
                            Sample{0.5, 0.5f, 0.99f, true}}) {
        run(s.after);
        EXPECT_NEAR(copy->getFloat("_LiquidState"), s.liquidState, 1e-3f);
        EXPECT_NEAR(copy->getFloat("_FlowAmount"), s.flowAmount, 1e-3f);
        EXPECT_EQ(tap->IsDripping(), s.dripping);
    }
    // Dripping ends in the call, but the stream stays visible while it ebbs. The state goes on
    // from 0.5 to 1 in 0.2 s, passing 0.75 halfway, and then the stream is hidden.
    tap->StopLiquidFlow();
    EXPECT_FALSE(tap->IsDripping());
    run(0.1);
    EXPECT_NEAR(copy->getFloat("_LiquidState"), 0.75f, 1e-3f);
    run(0.1);
    EXPECT_NEAR(copy->getFloat("_LiquidState"), 1.0f, 1e-3f);
    EXPECT_NEAR(copy->getFloat("_FlowAmount"), 0.001f, 1e-4f);
    EXPECT_FALSE(stream->activeSelf());
    EXPECT_FALSE(tap->IsDripping());
}

} // namespace
} // namespace effecttest
