/*
 * Checks a text bubble from the shipped pool: the frame sized from its text, the arrow placed by a
 * ratio, and its life from delay through hold and fade back to the pool. SetUp pops one bubble,
 * reaches its parts by child order and runs a frame so the canvas has its size before a test
 * measures or places anything. The timed tests advance with run(), which converts seconds to
 * frames at 60 fps.
 */
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/effect/ui/QVPfUIEffectChatDialog.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIEffectChatDialog;

class ChatDialogTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        ASSERT_NE(shippedPool(), nullptr);
        bubble = popup<QVPfUIEffectChatDialog>(QVObjectPoolItemType::QVPfUIEffectChatDialog);
        ASSERT_NE(bubble, nullptr);
        // The lookups below depend on the template's child order: under the pivot comes first the
        // frame, with the text inside it, then the arrow.
        pivot = bubble->transform().child(0);
        frameText = pivot->child(0)->child(0)->gameObject().getComponent<engine::Text>();
        arrow = pivot->child(1);
        engine().runFrame(); // the canvas takes its screen size
    }
    QVPfUIEffectChatDialog* bubble = nullptr;
    engine::Transform* pivot = nullptr;
    engine::Text* frameText = nullptr;
    engine::Transform* arrow = nullptr;
};

TEST_F(ChatDialogTest, FrameFollowsTheTextAndTheArrowItsClampedRatio) {
    bubble->SetMessage("Soon");
    const glm::vec2 small = bubble->GetDialogFrameSize();
    // The frame adds 48 units to the text on both axes, so a text of 100 x 20 would give 148 x 68.
    EXPECT_EQ(small, frameText->renderedSize() + glm::vec2(48.0f));
    bubble->SetMessage("Coming soon to your store");
    EXPECT_GT(bubble->GetDialogFrameSize().x, small.x);
    EXPECT_EQ(bubble->GetDialogFrameSize(), frameText->renderedSize() + glm::vec2(48.0f));
    struct Case {
        float ratio;
        float x;
    };
    // The ratio is clamped to 0..1 and spread over -60..60. So 1.7 counts as 1 and gives 60, -1
    // counts as 0 and gives -60, and 0.25 gives -60 + 0.25 x 120 = -30.
    for (const Case& c : {Case{1.7f, 60.0f}, Case{-1.0f, -60.0f}, Case{0.25f, -30.0f}}) {
        bubble->SetChatArrowPositionRatio(c.ratio);
        EXPECT_NEAR(arrow->localPosition().x, c.x, 1e-3f) << c.ratio;
    }
    // Setting the ratio it already has must not cost another layout.
    const int layouts = bubble->LayoutCount();
    bubble->SetChatArrowPositionRatio(0.25f);
    EXPECT_EQ(bubble->LayoutCount(), layouts);
}

TEST_F(ChatDialogTest, DelayedBubbleStaysInvisibleThenLivesItsHoldAndFade) {
    bubble->SetMessage("Soon");
    bubble->SetDurationShow(0.0f);
    EXPECT_FLOAT_EQ(bubble->DurationShow(), 0.01f);
    bubble->SetDurationShow(1.0f);
    bool done = false;
    // The checkpoints fall at 0.45, 0.65, 2.05 and 2.15 s: inside the delay, early in the hold,
    // just before the end at 2.1 s and just after it.
    bubble->StartEffect(0.5f, [&done] { done = true; });
    run(0.45);
    EXPECT_EQ(frameText->alpha(), 0.0f);
    run(0.2);
    EXPECT_GT(frameText->alpha(), 0.5f);
    run(1.4); // 0.5 delay + 1 hold + 0.5 fade + 0.1 = 2.1 s
    EXPECT_FALSE(done);
    run(0.1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(bubble->IsObjectPooled());
}

TEST_F(ChatDialogTest, ABubbleReturnedEarlyNeverCallsBackAndComesBackWithTheDefaultHold) {
    bool done = false;
    bubble->SetDurationShow(3.0f);
    bubble->StartEffect(0.0f, [&done] { done = true; });
    run(0.5);
    bubble->DestroySelf(0.0f, 0.0f);
    // The full life would be 3 hold + 0.5 fade + 0.1 = 3.6 s, so a timer left running would have
    // called back by now.
    run(4.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(popup<QVPfUIEffectChatDialog>(QVObjectPoolItemType::QVPfUIEffectChatDialog), bubble);
    EXPECT_FLOAT_EQ(bubble->DurationShow(), 1.0f);
}

TEST_F(ChatDialogTest, PlacementWaitsAFrameAndCentreMeansTheLowerLeftCorner) {
    bubble->SetPositionInUI(glm::vec3(500.0f, 400.0f, 0.0f));
    // The pivot has not moved yet, so code that reads the position right after the call still gets
    // the old one.
    EXPECT_NE(pivot->position(), glm::vec3(500.0f, 400.0f, 0.0f));
    engine().runFrame();
    EXPECT_EQ(pivot->position(), glm::vec3(500.0f, 400.0f, 0.0f));
    bubble->SetPositionToCenter();
    engine().runFrame();
    EXPECT_EQ(pivot->position(), glm::vec3(0.0f));
}

} // namespace
} // namespace effecttest
