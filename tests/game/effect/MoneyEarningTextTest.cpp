/*
 * Checks two floating texts taken from the pool: a money amount that rises or sinks while it
 * fades, and a count that pops up and bobs. In both, the first child is the pivot that moves and
 * the text sits below it, so position is read from one and alpha from the other. Time is advanced
 * in steps that fall just before and just after each change of state.
 */
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "game/effect/ui/QVPfUIEffectMoneyEarningText.h"
#include "game/effect/ui/QVPfUIEffectTextCount.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIEffectMoneyEarningText;

TEST_F(EffectTest, AGainRisesFivePercentOfTheScreenFadesAndReturnsAfter13Seconds) {
    ASSERT_NE(shippedPool(), nullptr);
    engine::Screen::of(engine()).setSize(1080, 1920);
    engine().runFrame();
    struct Case {
        bool moveDown;
        float dy;
    };
    // Five percent of the 1920 screen height is 96, and the flag only flips the sign.
    for (const Case& c : {Case{false, 96.0f}, Case{true, -96.0f}}) {
        auto* amount =
            popup<QVPfUIEffectMoneyEarningText>(QVObjectPoolItemType::QVPfUIEffectMoneyEarningText);
        ASSERT_NE(amount, nullptr);
        engine::Transform& pivot = *amount->transform().child(0);
        auto* text = pivot.child(0)->gameObject().getComponent<engine::Text>();
        amount->StartEffect("+$3.20", glm::vec4(0, 1, 0, 1), glm::vec3(400.0f, 1700.0f, 0.0f), c.moveDown);
        EXPECT_EQ(text->text(), "+$3.20");
        engine().runFrame();
        // The start height is read after one frame, so the placement made by the start call does
        // not count as movement.
        const float startY = pivot.localPosition().y;
        run(1.0);
        EXPECT_NEAR(pivot.localPosition().y - startY, c.dy, 1e-2f);
        EXPECT_NEAR(text->alpha(), 1.0f, 0.1f);
        run(0.2);
        EXPECT_NEAR(text->alpha(), 0.0f, 1e-3f);
        EXPECT_FALSE(amount->IsObjectPooled());
        run(0.1);
        EXPECT_TRUE(amount->IsObjectPooled());
        EXPECT_EQ(text->text(), "");
    }
}

TEST_F(EffectTest, ACountPopsBobsFadesAndReturnsAfterAbout196Seconds) {
    ASSERT_NE(shippedPool(), nullptr);
    engine().runFrame();
    auto* count = popup<game::QVPfUIEffectTextCount>(QVObjectPoolItemType::QVPfUIEffectTextCount);
    ASSERT_NE(count, nullptr);
    engine::Transform& pivot = *count->transform().child(0);
    auto* text = pivot.child(0)->gameObject().getComponent<engine::Text>();
    const float startY = pivot.localPosition().y;
    count->StartEffect(-4, 0.0f);
    // A negative count is shown as zero, still with its plus sign.
    EXPECT_EQ(text->text(), "+0");
    // The item is started again without returning to the pool, and the new count replaces the old
    // text.
    count->StartEffect(5, 0.0f);
    EXPECT_EQ(text->text(), "+5");
    run(0.25);
    EXPECT_NEAR(pivot.localPosition().y - startY, 128.0f, 1e-2f);
    EXPECT_NEAR(pivot.localScale().x, 1.0f, 1e-3f);
    run(0.5);
    EXPECT_LT(pivot.localPosition().y - startY, 128.0f - 20.0f); // bobbing down
    run(0.55);                                                   // 1.3 s: the fade starts at 1.36 s
    EXPECT_FLOAT_EQ(text->alpha(), 1.0f);
    // At 1.9 s the text has faded out but is not yet returned; by 2.0 s it is back, with its alpha
    // restored for the next use.
    run(0.6);
    EXPECT_NEAR(text->alpha(), 0.0f, 1e-3f);
    EXPECT_FALSE(count->IsObjectPooled());
    run(0.1);
    EXPECT_TRUE(count->IsObjectPooled());
    EXPECT_FLOAT_EQ(text->alpha(), 1.0f);
}

} // namespace
} // namespace effecttest
