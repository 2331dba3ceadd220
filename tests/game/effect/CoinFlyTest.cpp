/*
 * Times and counts the flying coin effects from the shipped pool: coins that bend towards a money
 * counter and coins that first spread into a ring. A counter double supplies a destination and
 * counts pulses, while a flag set by the completion callback lets framesUntil() measure an
 * effect's length in frames. An effect parks itself when it completes, so a later popup of its
 * type can return the same object, with its durations reset. A request made while an effect is
 * showing is dropped, so its callback never runs.
 */
#include "engine/core/Transform.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedBend.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedCircle.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/services/UIEffectServices.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIEffectCoinCollectedBend;
using game::QVPfUIEffectCoinCollectedCircle;

// Takes the place of the money counter. One call adds one pulse, so the total can be compared with
// the number of landed coins.
class CounterDouble : public game::IQVPfUIMoney {
public:
    void ShowMoneyEarningEffect() override { ++pulses; }
    glm::vec3 GetMoneyIconPosition() const override { return {1700.0f, 1000.0f, 0.0f}; }
    int pulses = 0;
};

class CoinFlyTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        ASSERT_NE(shippedPool(), nullptr);
        engine().runFrame();
    }
    QVPfUIEffectCoinCollectedBend* bend() {
        return popup<QVPfUIEffectCoinCollectedBend>(QVObjectPoolItemType::QVPfUIEffectCoinCollectedBend);
    }
    // Frames from now until `done` turns true (capped at 5 s).
    int framesUntil(const bool& done) {
        for (int frame = 1; frame <= 300; ++frame) {
            engine().runFrame();
            if (done) return frame;
        }
        // -1 lies far from the expected frame counts, so an effect that never completes fails the
        // comparison.
        return -1;
    }
    CounterDouble counter;
};

TEST_F(CoinFlyTest, CoinCountIsTruncatedClampedAndCapped) {
    QVPfUIEffectCoinCollectedBend* fx = bend();
    ASSERT_NE(fx, nullptr);
    struct Case {
        float money;
        int cap;
        int coins;
    };
    // The amount is cut to a whole number and held between 1 and 15: 7.9 gives 7, while 0.4 and -3
    // give 1. A cap of 0 sets no further limit, and a positive cap can lower the count but not
    // raise it, so 1000 with cap 20 still gives 15.
    for (const Case& c : {Case{0.4f, 0, 1}, Case{7.9f, 0, 7}, Case{1000.0f, 0, 15}, Case{1000.0f, 1, 1},
                          Case{1000.0f, 20, 15}, Case{-3.0f, 0, 1}})
        EXPECT_EQ(fx->CoinCount(c.money, c.cap), c.coins) << c.money << " cap " << c.cap;
}

TEST_F(CoinFlyTest, BendCoinsLandOnTheCounterAndCompleteAfterTheirFlights) {
    struct Case {
        float money;
        double completesAt;
    };
    // Fourteen more coins take 0.7 s longer, so a further coin adds 0.05 s. In frames the two
    // cases are 72 and 114.
    for (const Case& c : {Case{1.0f, 1.2}, Case{15.0f, 1.9}}) {
        QVPfUIEffectCoinCollectedBend* fx = bend();
        counter.pulses = 0;
        bool done = false;
        fx->ShowEffect(
            true, counter.GetMoneyIconPosition(), true, 0, c.money, [&done] { done = true; }, &counter);
        EXPECT_TRUE(fx->IsShowing());
        const int frames = framesUntil(done);
        EXPECT_NEAR(frames, Frames(c.completesAt), 2) << c.money;
        // One pulse for each coin: 1 in the first round, 15 in the second.
        EXPECT_EQ(counter.pulses, static_cast<int>(c.money));
        EXPECT_TRUE(fx->IsObjectPooled());
        EXPECT_FALSE(fx->IsShowing());
    }
}

TEST_F(CoinFlyTest, ALandedCoinHidesShortOfNothingAndTheLabelReadsTheAmount) {
    QVPfUIEffectCoinCollectedBend* fx = bend();
    fx->ShowEffect(true, glm::vec3(1700.0f, 1000.0f, 0.0f), true, 0, 1.0f, nullptr, &counter);
    run(0.1);
    ASSERT_EQ(fx->AllImages().size(), 1u);
    engine::Image* coin = fx->AllImages().front().get();
    auto* label = engine()
                      .find("QVPfUIEffectCoinCollectedBend(Clone)/ImageRoot/TextCoin")
                      ->getComponent<engine::Text>();
    EXPECT_EQ(label->text(), "+ " + game::AfxGlobal::MoneyToString(1.0f));
    EXPECT_EQ(coin->transform().localPosition(), glm::vec3(0.0f)); // a single coin is not scattered
    // Stops in the very frame that hides the coin, so the pulse and the position below belong to
    // its landing. The coin may vanish a little before the target, hence the tolerance of 60
    // units.
    while (coin->gameObject().activeSelf())
        engine().runFrame();
    EXPECT_EQ(counter.pulses, 1);
    EXPECT_LT(glm::length(coin->transform().position() - glm::vec3(1700.0f, 1000.0f, 0.0f)), 60.0f);
}

TEST_F(CoinFlyTest, ASecondRequestDuringAShowIsDroppedWithoutCallback) {
    QVPfUIEffectCoinCollectedBend* fx = bend();
    int first = 0, second = 0;
    fx->ShowEffect(
        true, glm::vec3(0.0f), false, 0, 3.0f, [&first] { ++first; }, nullptr);
    run(0.3);
    fx->ShowEffect(
        true, glm::vec3(0.0f), false, 0, 3.0f, [&second] { ++second; }, nullptr);
    // By now the first show has ended and parked the effect. The second request was not queued
    // either, so a caller that waits for its callback would wait forever.
    run(2.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(fx->IsObjectPooled());
}

TEST_F(CoinFlyTest, StayingCoinsDoNotPulseAndDurationsResetAtEveryPopup) {
    QVPfUIEffectCoinCollectedBend* fx = bend();
    // Zero and negative durations are both raised to 0.01, so the move never gets a length of
    // zero.
    fx->SetDurationMove(0.0f);
    EXPECT_FLOAT_EQ(fx->DurationMove(), 0.01f);
    fx->SetDurationMove(-1.0f);
    EXPECT_FLOAT_EQ(fx->DurationMove(), 0.01f);
    fx->SetDurationMove(0.5f);
    bool done = false;
    fx->ShowEffect(
        false, glm::vec3(0.0f), false, 0, 4.0f, [&done] { done = true; }, &counter);
    // 0.05 + 0.6 + 0.5 = 1.15 s, which is 69 frames.
    EXPECT_NEAR(framesUntil(done), Frames(0.05 + 0.6 + 0.5), 2);
    // The counter is passed in, but coins that do not fly to it must leave it alone.
    EXPECT_EQ(counter.pulses, 0);
    // Set while the effect is parked, to show that the next popup discards it: the text duration
    // reads 1.7 afterwards, not a clamped -2.
    fx->SetDurationText(-2.0f);
    EXPECT_EQ(bend(), fx);
    EXPECT_FLOAT_EQ(fx->DurationMove(), 0.5f);
    EXPECT_FLOAT_EQ(fx->DurationText(), 1.7f);
}

TEST_F(CoinFlyTest, CircleCoinsSpreadToTheRingThenRestOnTheDestination) {
    auto* fx = popup<QVPfUIEffectCoinCollectedCircle>(QVObjectPoolItemType::QVPfUIEffectCoinCollectedCircle);
    ASSERT_NE(fx, nullptr);
    bool done = false;
    const glm::vec3 target(900.0f, 700.0f, 0.0f);
    fx->ShowEffect(true, target, false, 0, 4.0f, [&done] { done = true; });
    run(0.6);
    ASSERT_EQ(fx->AllImages().size(), 4u);
    // Four coins stand 90 degrees apart at radius 160, starting on the right and going through the
    // positive y side: coin 1 sits at (0, 160).
    const glm::vec3 ring[] = {{160, 0, 0}, {0, 160, 0}, {-160, 0, 0}, {0, -160, 0}};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_LT(glm::length(fx->AllImages()[i]->transform().localPosition() - ring[i]), 1e-2f) << i;
    // At 1.15 s the coins already lie on the target but the callback has not run; it comes within
    // the next 0.1 s. Code that needs the end of the effect has to wait for the callback, not for
    // the coins' arrival.
    run(0.55);
    for (const auto& coin : fx->AllImages())
        EXPECT_LT(glm::length(coin->transform().position() - target), 1e-2f);
    EXPECT_FALSE(done);
    run(0.1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(fx->IsObjectPooled());
}

TEST_F(CoinFlyTest, ACallbackTooBigToStoreInlineRunsOnceAfterTheFlight) {
    auto* fx = popup<QVPfUIEffectCoinCollectedCircle>(QVObjectPoolItemType::QVPfUIEffectCoinCollectedCircle);
    ASSERT_NE(fx, nullptr);
    int calls = 0;
    // Captures well past any small-buffer size, so the callback lives on the heap.
    const std::array<double, 16> payload{};
    // Adds 1 if the captured array arrives intact and 2 if not, so a total of 1 rules out a
    // damaged copy as well as a second run.
    fx->ShowEffect(true, glm::vec3(900.0f, 700.0f, 0.0f), false, 0, 2.0f,
                   [&calls, payload] { calls += payload[0] == 0.0 ? 1 : 2; });
    run(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(fx->IsObjectPooled());
}

TEST_F(CoinFlyTest, EveryFlyTemplateLoads) {
    // Both pool types are popped as the same bend class, so a null result means that no such
    // effect could be had for that type.
    for (QVObjectPoolItemType type : {QVObjectPoolItemType::QVPfUIEffectCoinCollectedBend,
                                      QVObjectPoolItemType::QVPfUIEffectEnergyCollectedBend})
        EXPECT_NE(popup<QVPfUIEffectCoinCollectedBend>(type), nullptr);
}

} // namespace
} // namespace effecttest
