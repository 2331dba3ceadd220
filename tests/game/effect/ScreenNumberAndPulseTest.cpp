/*
 * Checks a pooled number that floats up and fades, and a group of ring images that pulse one after
 * another. The number is sampled around its return and then taken again to see that it was reset.
 * The rings are built from JSON, and a helper runs the engine while noting when each one starts,
 * so the tests can compare the delays between rings and the period of a single ring.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/effect/ui/QVPfUIEffectLifeDecreased.h"
#include "game/effect/ui/QVUICircleEffect.h"
#include "tests/game/effect/EffectTestSupport.h"

#include <fmt/format.h>

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIEffectLifeDecreased;

class ScreenNumberAndPulseTest : public EffectTest {
protected:
    // Builds a root with its own image, a child A with a child B, and a child C. The nesting shows
    // that images at any depth are collected, and the root's image that it is skipped.
    game::QVUICircleEffect* rings(float period) {
        engine::GameObject* object = load(fmt::format(R"({{"objects": [{{"name": "Pulse", "components": [
            {{"type": "RectTransform"}}, {{"type": "Image"}},
            {{"type": "QVUICircleEffect", "fields": {{"_rootCircleEffect": {{"ref": "Pulse"}},
                "_circleEffectPeriod": {}}}}}],
            "children": [{{"name": "A", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}],
                "children": [{{"name": "B", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}}]}},
                {{"name": "C", "components": [{{"type": "RectTransform"}}, {{"type": "Image"}}]}}]}}]}})",
                                                      period));
        return object ? object->getComponent<game::QVUICircleEffect>() : nullptr;
    }
    // The seconds (from now, within `seconds`) at which each image turned active.
    std::vector<std::vector<double>> activations(game::QVUICircleEffect& fx, double seconds) {
        std::vector<std::vector<double>> out(fx.Images().size());
        std::vector<bool> was(fx.Images().size(), false);
        // The state is read before the frame runs, so a ring already showing after the start call
        // is noted at 0.
        for (int frame = 0; frame <= Frames(seconds); ++frame) {
            for (std::size_t i = 0; i < fx.Images().size(); ++i) {
                // A start counts only at nearly full alpha. A ring must therefore fade or be
                // hidden before its next start can be noticed as a change.
                const bool now =
                    fx.Images()[i]->gameObject().activeSelf() && fx.Images()[i]->alpha() > 0.999f;
                if (now && !was[i]) out[i].push_back(frame / 60.0);
                was[i] = now;
            }
            engine().runFrame();
        }
        return out;
    }
};

TEST_F(ScreenNumberAndPulseTest, NumberRisesTwoPercentOfTheScreenAndReturnsAfter16Seconds) {
    ASSERT_NE(shippedPool(), nullptr);
    auto* number = popup<QVPfUIEffectLifeDecreased>(QVObjectPoolItemType::QVPfUIEffectLifeDecreased);
    ASSERT_NE(number, nullptr);
    number->SetFontSize(30.0f);
    number->StartEffect(glm::vec4(1, 0, 0, 1), 2.5f, glm::vec3(0.0f));
    engine::Transform& pivot = *number->transform().child(0);
    auto* text = pivot.child(0)->gameObject().getComponent<engine::Text>();
    EXPECT_EQ(text->text(), "2.5");
    engine().runFrame();
    const float startY = pivot.localPosition().y;
    run(1.5);
    // The rise of 21.6 is 2 percent of 1080.
    EXPECT_NEAR(pivot.localPosition().y - startY, 21.6f, 1e-2f);
    EXPECT_NEAR(text->alpha(), 0.0f, 1e-3f);
    EXPECT_FALSE(number->IsObjectPooled());
    run(0.1);
    EXPECT_TRUE(number->IsObjectPooled());
    // The pool hands back the same object, so the font size of 30 must not survive from the first
    // use.
    EXPECT_EQ(popup<QVPfUIEffectLifeDecreased>(QVObjectPoolItemType::QVPfUIEffectLifeDecreased), number);
    EXPECT_FLOAT_EQ(number->FontSize(), QVPfUIEffectLifeDecreased::DEFAULT_FONT_SIZE);
    number->StartEffect(glm::vec4(1.0f), 3.0f, glm::vec3(0.0f));
    // A whole number is written without a decimal part.
    EXPECT_EQ(text->text(), "3");
}

TEST_F(ScreenNumberAndPulseTest, RingsStartOneBurstApartAndPulseEveryPeriodButTheRootStaysStill) {
    game::QVUICircleEffect* fx = rings(2.0f);
    ASSERT_EQ(fx->Images().size(), 3u); // A, B below A, then C; the root's own image is left out
    EXPECT_EQ(fx->Images()[1]->gameObject().name(), "B");
    for (const auto& image : fx->Images())
        EXPECT_FALSE(image->gameObject().activeSelf());
    fx->StartCircleEffect();
    // The last ring's second start is due at 2.3 s, so a window of 2.5 s holds exactly two starts
    // for each ring.
    const auto starts = activations(*fx, 2.5);
    const double expected[] = {0.0, 0.15, 0.3};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(starts[i].size(), 2u) << i;
        EXPECT_NEAR(starts[i][0], expected[i], 1.0 / 60.0 + 1e-6) << i;
        EXPECT_NEAR(starts[i][1] - starts[i][0], 2.0, 1.0 / 60.0 + 1e-6) << i;
    }
    // A restart hides every ring; the first starts again at once, the others after their delays.
    fx->StartCircleEffect();
    // No frame has run since the restart, so the first ring starts inside the call.
    EXPECT_TRUE(fx->Images()[0]->gameObject().activeSelf());
    EXPECT_EQ(fx->Images()[0]->transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(fx->Images()[1]->gameObject().activeSelf());
    EXPECT_FALSE(fx->Images()[2]->gameObject().activeSelf());
}

TEST_F(ScreenNumberAndPulseTest, AShortPeriodRestartsEachRingBeforeItHasFaded) {
    game::QVUICircleEffect* fx = rings(0.5f);
    fx->StartCircleEffect();
    run(0.5);
    // At 0.5 s the first ring is back at its starting size and full alpha, the beginning of its
    // second pulse.
    EXPECT_NEAR(fx->Images()[0]->transform().localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(fx->Images()[0]->alpha(), 1.0f, 1e-3f);
}

} // namespace
} // namespace effecttest
