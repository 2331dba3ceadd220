/*
 * Checks a pooled toast message and the particle bursts shown in the interface. The toast is
 * placed, filled and started, then sampled while it rises, fades and returns, with and without a
 * delay. The burst is started twice to see which start decides its end. A last test takes each
 * burst template from the pool and places it.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/effect/ui/QVPfUIEffectToastMessage.h"
#include "game/effect/ui/QVPfUIEffectUIParticleAutoDestroy.h"
#include "game/managers/services/UIEffectServices.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIEffectToastMessage;
using game::QVPfUIEffectUIParticleAutoDestroy;

class ToastAndBurstTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        ASSERT_NE(shippedPool(), nullptr);
    }
    // Also points the shared label at the new toast's text, so it must be called before the label
    // is read.
    QVPfUIEffectToastMessage* toast() {
        auto* t = popup<QVPfUIEffectToastMessage>(QVObjectPoolItemType::QVPfUIEffectToastMessage);
        label = t ? t->gameObject().transform().child(0)->gameObject().getComponent<engine::Text>() : nullptr;
        return t;
    }
    engine::Text* label = nullptr;
};

TEST_F(ToastAndBurstTest, ToastRisesFadesAndReturnsAfterItsTimeWithOrWithoutDelay) {
    for (float delay : {0.0f, 1.0f}) {
        QVPfUIEffectToastMessage* t = toast();
        ASSERT_NE(t, nullptr);
        t->SetPositionToCenter();
        t->SetMessage("Video failed");
        t->SetFontSize(48.0f);
        // A negative size is ignored, and the 48 set before it stays.
        t->SetFontSize(-5.0f);
        EXPECT_FLOAT_EQ(label->fontSize(), 48.0f);
        t->StartEffect(delay);
        if (delay > 0.0f) {
            // With a delay the text stays fully transparent until its 1 s is over; from there both
            // passes share the same timeline.
            run(0.95);
            EXPECT_EQ(label->alpha(), 0.0f);
            run(0.05);
        }
        EXPECT_NEAR(label->transform().localPosition().y, 54.0f, 1e-3f);
        // Counted from the end of the delay, the text is opaque at 1.5 s, has risen 108 and faded
        // out at 2.5 s, and is returned by 2.6 s.
        run(1.5);
        EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
        run(1.0);
        EXPECT_NEAR(label->transform().localPosition().y, 54.0f + 108.0f, 1e-2f);
        EXPECT_FLOAT_EQ(label->alpha(), 0.0f);
        EXPECT_FALSE(t->IsObjectPooled());
        run(0.1);
        EXPECT_TRUE(t->IsObjectPooled()) << "delay " << delay;
    }
}

TEST_F(ToastAndBurstTest, BurstEmitsFiveSecondsAndReturnsSixSecondsAfterItsFirstStart) {
    auto* confetti = popup<game::IQVPfUIEffectConfetti>(QVObjectPoolItemType::QVPfUIEffectConfetti);
    ASSERT_NE(confetti, nullptr);
    // The interface offers the start call; the concrete type is needed to look at the particles.
    auto* burst = dynamic_cast<QVPfUIEffectUIParticleAutoDestroy*>(confetti);
    confetti->StartEffect();
    EXPECT_TRUE(burst->Particle()->isEmitting());
    run(2.0);
    confetti->StartEffect(); // a second end routine; the first still returns the burst
    // The checks fall at 4.95, 5.05 and 6.0 s after the first start. Counted from the second start
    // at 2 s, emission would have run until 7 s.
    run(2.95);
    EXPECT_TRUE(burst->Particle()->isEmitting());
    run(0.1);
    EXPECT_FALSE(burst->Particle()->isEmitting());
    EXPECT_FALSE(burst->IsObjectPooled());
    run(0.95);
    EXPECT_TRUE(burst->IsObjectPooled());
    // No particles may be left over for the next user of the pooled burst.
    EXPECT_EQ(burst->Particle()->particleCount(), 0);
}

TEST_F(ToastAndBurstTest, EveryBurstTemplateLoads) {
    for (QVObjectPoolItemType type :
         {QVObjectPoolItemType::QVPfUIEffectConfetti, QVObjectPoolItemType::QVPfUIEffectConfetti2,
          QVObjectPoolItemType::QVPfUIEffectUpgraded}) {
        auto* burst = popup<QVPfUIEffectUIParticleAutoDestroy>(type);
        ASSERT_NE(burst, nullptr) << static_cast<int>(type);
        burst->SetPositionInUI(glm::vec3(300.0f, 200.0f, 0.0f));
        engine().runFrame();
        // The position is checked on the first child, after a frame has run.
        EXPECT_EQ(burst->transform().child(0)->position(), glm::vec3(300.0f, 200.0f, 0.0f));
    }
}

} // namespace
} // namespace effecttest
