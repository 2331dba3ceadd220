/*
 * Checks the move, popup and fade-out animations of QVPfTweenObjectBase on the engine's own frame
 * loop. Tests wake an item through make(), start an animation, compare the returned end time with
 * delay plus duration, then advance frames with runSeconds and read the transform back. A zero
 * duration takes the other path: the result is applied within the call and the returned time is 0.
 * Tests that touch pooling call buildHolder() first, so that the service holder and its pool exist
 * before the item does.
 */
#include "tests/game/interactable/WorldObjectTestSupport.h"

#include "engine/math/MathUtil.h"
#include "game/map/QVPfTweenObjectBase.h"

namespace worldtest {
namespace {

// Counts its once-per-life set-up.
class CountingTweenObject : public game::QVPfTweenObjectBase {
public:
    int setups = 0;

protected:
    // The awaked check comes before the base call, so a repeated call returns early and leaves the
    // counter as it is.
    void _VerifyAwake() override {
        if (_IsVerifyAwaked()) return;
        QVPfTweenObjectBase::_VerifyAwake();
        ++setups;
    }
};

class TweenObjectBaseTest : public WorldObjectTest {
protected:
    CountingTweenObject* make(engine::Transform* parent = nullptr) {
        engine::GameObject* object =
            build("Item", [](engine::GameObject& o) { o.addComponent<CountingTweenObject>(); });
        // The parent is attached after build() has finished the object, so the component sets
        // itself up without one.
        if (parent) object->transform().setParent(parent, false);
        return object->getComponent<CountingTweenObject>();
    }
};

constexpr float kEps = 1e-4f;
const glm::quat kTurned = engine::eulerDegreesToQuat(glm::vec3(0.0f, 90.0f, 0.0f));

TEST_F(TweenObjectBaseTest, InstantAndTimedMovesReturnTheirEndTime) {
    auto* item = make();
    item->transform().setLocalPosition(glm::vec3(1.0f, 2.0f, 3.0f));

    // The 0.3 s delay is dropped because the duration is 0. The position flag is false, so the
    // target of 9 is ignored, while the rotation is applied at once.
    EXPECT_FLOAT_EQ(item->DO_LocalMove(0.3f, 0.0f, false, glm::vec3(9.0f), true, kTurned), 0.0f);
    EXPECT_EQ(item->transform().localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    // Two unit quaternions with a dot product of 1 describe the same rotation.
    EXPECT_NEAR(glm::dot(item->transform().localRotation(), kTurned), 1.0f, kEps);

    // No flag set: no tween starts, yet the caller is told when the move would end.
    EXPECT_FLOAT_EQ(item->DO_LocalMove(0.2f, 0.5f, false, glm::vec3(9.0f), false, kTurned), 0.7f);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweenObjectBaseTest, HopCurveRisesMidwayAndLandsExactlyOnTheTarget) {
    auto* item = make();
    const auto hop = engine::AnimationCurve::easeInOut(0.0f, 0.0f, 0.5f, 1.0f);
    engine::AnimationCurve arc = hop;
    // The added key brings the curve back down: 0 at the start, 1 halfway, 0 at the end.
    arc.addKey(1.0f, 0.0f);
    const glm::vec3 target(2.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(item->DO_LocalMove(0.0f, 0.5f, true, target, false, glm::quat(), nullptr, &arc), 0.5f);
    // 0.15 s is 9 frames, 30 % of the move. Start and target both have y 0, so the height comes
    // from the curve alone.
    runSeconds(0.15);
    EXPECT_GT(item->transform().localPosition().y, 0.8f);
    runSeconds(0.4);
    EXPECT_NEAR(glm::distance(item->transform().localPosition(), target), 0.0f, kEps);
}

TEST_F(TweenObjectBaseTest, CurveOffsetsFollowWorldAxesThroughTheObjectsOwnRotation) {
    auto* item = make();
    // Turned a quarter about z: the object's own x axis points along world y, so a world-y lift of 1 reads
    // back through the object's transform as +1 on local x.
    item->transform().setLocalRotation(engine::eulerDegreesToQuat(glm::vec3(0.0f, 0.0f, 90.0f)));
    // A constant curve gives the full lift from the first frame, and start and target are both
    // zero, so one frame is enough to read the offset.
    const auto lift = engine::AnimationCurve::constant(0.0f, 1.0f, 1.0f);
    item->DO_LocalMove(0.0f, 1.0f, true, glm::vec3(0.0f), false, glm::quat(), nullptr, &lift);
    engine().runFrame();
    const glm::vec3 p = item->transform().localPosition();
    EXPECT_NEAR(p.x, 1.0f, kEps);
    EXPECT_NEAR(p.y, 0.0f, kEps);
}

TEST_F(TweenObjectBaseTest, PopupShowsZeroScaleDuringItsDelay) {
    auto* item = make();
    EXPECT_FLOAT_EQ(item->DO_LocalPopup(0.2f, 0.3f, glm::vec3(2.0f)), 0.5f);
    // 0.1 s still lies inside the 0.2 s delay; the later 0.5 s run takes the total to 0.6 s, past
    // the end at 0.5 s.
    runSeconds(0.1);
    EXPECT_EQ(item->transform().localScale(), glm::vec3(0.0f));
    runSeconds(0.5);
    EXPECT_NEAR(item->transform().localScale().x, 2.0f, kEps);
    EXPECT_FLOAT_EQ(item->DO_LocalPopup(1.0f, 0.0f, glm::vec3(3.0f)), 0.0f);
    EXPECT_EQ(item->transform().localScale(), glm::vec3(3.0f));
}

TEST_F(TweenObjectBaseTest, FadeOutHidesAtOnceOrReturnsToThePoolWhenItEnds) {
    buildHolder();
    auto* parent = &engine().createObject("Parent")->transform();
    auto* instant = make(parent);
    instant->transform().setLocalPosition(glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(instant->DoLocalFadeOut(0.0f, 0.0f, true), 0.0f);
    EXPECT_EQ(instant->transform().localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(instant->IsObjectPooled());

    auto* faded = make(parent);
    EXPECT_FLOAT_EQ(faded->DoLocalFadeOut(0.1f, 0.2f, true), 0.3f);
    // 0.2 s is before the end at 0.3 s, and the next 0.15 s takes the total to 0.35 s.
    runSeconds(0.2);
    EXPECT_FALSE(faded->IsObjectPooled());
    runSeconds(0.15);
    EXPECT_TRUE(faded->IsObjectPooled());
}

TEST_F(TweenObjectBaseTest, ANewAnimationCancelsAPendingFadeOutDestruction) {
    buildHolder();
    auto* item = make();
    item->DoLocalFadeOut(0.0f, 0.2f, true);
    // The popup starts while the fade still has its 0.2 s to run. A destruction left pending would
    // have pooled the item well before the 0.5 s are over.
    item->DO_LocalPopup(0.0f, 0.1f, glm::vec3(1.0f));
    runSeconds(0.5);
    EXPECT_FALSE(item->IsObjectPooled());
    EXPECT_NEAR(item->transform().localScale().x, 1.0f, kEps);
}

TEST_F(TweenObjectBaseTest, KillingTheTransformsTweensStopsTheMoveWithoutCompleting) {
    auto* item = make();
    item->DO_LocalMove(0.0f, 1.0f, true, glm::vec3(4.0f, 0.0f, 0.0f), false, glm::quat());
    runSeconds(0.2);
    tweens().killTweensOf(item->transform(), false);
    const glm::vec3 stopped = item->transform().localPosition();
    runSeconds(1.0);
    EXPECT_EQ(item->transform().localPosition(), stopped);
    // Had the kill completed the tween, x would already be 4 here.
    EXPECT_LT(stopped.x, 4.0f);
}

TEST_F(TweenObjectBaseTest, APooledObjectSetsUpOncePerLife) {
    auto* pool = buildHolder()->ObjectPool();
    auto* item = make();
    EXPECT_EQ(item->setups, 1);
    pool->ReturnObject(item);
    item->SetObjectActive(true);
    EXPECT_EQ(item->setups, 1);
}

} // namespace
} // namespace worldtest
