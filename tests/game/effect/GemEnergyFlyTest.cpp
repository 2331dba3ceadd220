/*
 * Checks the gem and energy effects from the shipped pool. The gem class sends out six icons under
 * both pool types tested and has to start from the same homes when it is reused, while the energy
 * class enlarges one icon, flies it and writes the amount. The tests advance frame by frame until
 * the completion callback sets a flag, and take positions during the show or inside the callback,
 * because the effect is parked once it completes.
 */
#include "engine/core/Transform.h"
#include "game/effect/fly/QVPfUIEffectEnergyCollected.h"
#include "game/effect/fly/QVPfUIEffectGemCollected.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIEffectEnergyCollected;
using game::QVPfUIEffectGemCollected;

class GemEnergyFlyTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        ASSERT_NE(shippedPool(), nullptr);
        engine().runFrame();
    }
    int framesUntil(const bool& done) {
        for (int frame = 1; frame <= 300; ++frame) {
            engine().runFrame();
            if (done) return frame;
        }
        return -1;
    }
};

TEST_F(GemEnergyFlyTest, SixGemsFlyWhateverTheAmountAndCompleteAfter112Seconds) {
    for (QVObjectPoolItemType type :
         {QVObjectPoolItemType::QVPfUIEffectGemCollected, QVObjectPoolItemType::QVPfUIEffectCoinCollected}) {
        auto* fx = popup<QVPfUIEffectGemCollected>(type);
        ASSERT_NE(fx, nullptr);
        bool done = false;
        int second = 0;
        const glm::vec3 target(1500.0f, 900.0f, 0.0f);
        fx->ShowEffect(true, target, true, 1.0f, [&done] { done = true; });
        // Sent before a single frame has passed, while the first show is already under way, so it
        // is dropped and its counter stays at 0.
        fx->ShowEffect(true, target, true, 1.0f, [&second] { ++second; });
        // About 0.05 + 6 x 0.02 + 0.45 + 0.5 = 1.12 s; at 60 fps each 0.02 s step takes two frames.
        EXPECT_NEAR(framesUntil(done), 3 + 6 * 2 + Frames(0.45 + 0.5), 1);
        EXPECT_EQ(fx->AllImages().size(), 6u);
        EXPECT_EQ(second, 0);
        EXPECT_TRUE(fx->IsObjectPooled());
    }
}

TEST_F(GemEnergyFlyTest, GemsRiseInPlaceAndStartFromTheSameHomesNextTime) {
    auto* fx = popup<QVPfUIEffectGemCollected>(QVObjectPoolItemType::QVPfUIEffectGemCollected);
    bool done = false;
    fx->ShowEffect(false, glm::vec3(0.0f), false, 1.0f, [&done] { done = true; });
    // Starts far below the screen so that the first position seen replaces it. The frame that sets
    // done is not sampled, nor are hidden gems, so what remains is the peak of the visible rise.
    std::vector<float> highest(6, -1e9f);
    while (!done) {
        engine().runFrame();
        for (std::size_t i = 0; i < fx->AllImages().size() && !done; ++i)
            if (fx->AllImages()[i]->gameObject().activeSelf())
                highest[i] = std::max(highest[i], fx->AllImages()[i]->transform().position().y);
    }
    const std::vector<glm::vec3> homes = fx->OriginalPositions();
    ASSERT_EQ(homes.size(), 6u);
    // A gem peaks 300 above its home: a home at y 200 would give 500.
    for (std::size_t i = 0; i < homes.size(); ++i)
        EXPECT_NEAR(highest[i], homes[i].y + 300.0f, 1e-2f) << i;
    // Were the homes taken again from where the gems ended, a reused effect would start higher
    // each time.
    auto* again = popup<QVPfUIEffectGemCollected>(QVObjectPoolItemType::QVPfUIEffectGemCollected);
    ASSERT_EQ(again, fx);
    EXPECT_EQ(again->OriginalPositions(), homes);
}

TEST_F(GemEnergyFlyTest, EnergyIconDoublesFliesAndReadsTheWholeAmount) {
    auto* fx = popup<QVPfUIEffectEnergyCollected>(QVObjectPoolItemType::QVPfUIEffectEnergyCollected);
    ASSERT_NE(fx, nullptr);
    bool done = false;
    glm::vec3 landed(0.0f);
    const glm::vec3 target(200.0f, 1000.0f, 0.0f);
    engine::Transform& root = *fx->transform().child(1);
    engine::Transform& icon = *root.child(0);
    // The label cuts 3.9 to "+3", and the 9 does not show in it. The landing point is stored
    // inside the callback, since the icon may be reset when the effect is parked.
    fx->ShowEffect(true, target, true, 9, 3.9f, [&] {
        done = true;
        landed = icon.position();
    });
    auto* label = root.child(1)->gameObject().getComponent<engine::Text>();
    run(0.35);
    EXPECT_EQ(label->text(), "+3");
    EXPECT_NEAR(icon.localScale().x, 2.0f, 1e-3f);
    // framesUntil() counts from the current moment, so the 21 frames already run are added to
    // compare with the full second.
    EXPECT_NEAR(framesUntil(done) + Frames(0.35), Frames(1.0), 2);
    EXPECT_LT(glm::length(landed - target), 1e-2f);
    // The icon was doubled during the show and must be back at 1 for the next use.
    EXPECT_FLOAT_EQ(icon.localScale().x, 1.0f);
    EXPECT_TRUE(fx->IsObjectPooled());
}

} // namespace
} // namespace effecttest
