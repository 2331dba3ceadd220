#include "engine/core/FrameProfile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using FrameProfileTest = testsupport::EngineTest;

// Every frame section is charged while a profile is set, the layout pass apart from the late updates it
// runs in, and nothing more once it is taken away.
TEST_F(FrameProfileTest, FramesChargeEachSectionWhileAProfileIsSet) {
    createUiObject(engine(), "Screen")->gameObject().addComponent<Canvas>();
    engine().runFrames(1);
    FrameProfile profile;
    FrameProfile::attach(engine(), &profile);
    engine().runFrames(3);
    FrameProfile::attach(engine(), nullptr);
    double sum = 0.0;
    for (std::size_t i = 0; i < FrameProfile::kSections; ++i) {
        const auto section = static_cast<FrameSection>(i);
        EXPECT_GT(profile.seconds(section), 0.0) << FrameProfile::name(section);
        sum += profile.seconds(section);
    }
    EXPECT_DOUBLE_EQ(profile.totalSeconds(), sum);
    const double total = profile.totalSeconds();
    engine().runFrames(2);
    EXPECT_EQ(profile.totalSeconds(), total);
}

TEST(FrameProfileUnitTest, AnUnmatchedLeaveChargesNothing) {
    FrameProfile profile;
    profile.leave();
    profile.enter(FrameSection::Updates);
    profile.leave();
    profile.leave();
    EXPECT_GE(profile.seconds(FrameSection::Updates), 0.0);
    EXPECT_EQ(profile.totalSeconds(), profile.seconds(FrameSection::Updates));
}
