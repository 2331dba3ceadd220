/*
 * Checks a two-leaf store door at three levels: the swing arithmetic of a single rotator, the
 * door's count of who stands inside, and a detector that reaches the door through physics. Apart
 * from the pure arithmetic, a test builds a door, drives it with entries and exits or moves its
 * leaf directly, runs whole frames, and then reads angles, the opened state and the logged sounds.
 * Time is counted in frames at 60 per second, so the expected moments follow from frame counts.
 */
#include "tests/game/gamemanager/StoreTestSupport.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioLog.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/map/common/StoreDoor/QVPfDoorDetectorCollider.h"
#include "game/map/common/StoreDoor/QVStoreDoor.h"
#include "game/map/common/StoreDoor/QVStoreDoorRotator.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using game::QVStoreDoor;
using game::QVStoreDoorRotator;

// The using-declarations make these base members public here, so a test can set the open angle
// directly. The closed angle and the speed keep their defaults, which the tests take to be 0
// degrees and 360 degrees a second.
struct TestRotator : QVStoreDoorRotator {
    using QVStoreDoorRotator::_angleClosed;
    using QVStoreDoorRotator::_angleOpened;
    using QVStoreDoorRotator::_rotateSpeed;
};

struct TestDoor : QVStoreDoor {
    using QVStoreDoor::_autoCloseDuration;
    using QVStoreDoor::_doorRotator;
};

// A door with two leaves (120 and -120 degrees open) in a run with the service holder, so the door sound
// can be counted.
class StoreDoorTest : public storetest::StoreRunTest {
protected:
    StoreDoorTest() : StoreRunTest("data") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        game::Managers::Instance()->Audio()->_sfxDoorOpen =
            engine::AudioClipRegistry::of(engine()).add("door", 0.3f);
    }

    // Leaves and fields are assigned between createForBuild and finishBuild, so the door already
    // has both leaves when it wakes. Each call repoints left and right at the leaves of the new
    // door.
    TestDoor* buildDoor(float autoClose = 3.0f) {
        engine::GameObject* frame = engine().createForBuild("Door");
        left = addLeaf(frame, "LeafL", glm::vec3(0.0f, 120.0f, 0.0f));
        right = addLeaf(frame, "LeafR", glm::vec3(0.0f, -120.0f, 0.0f));
        auto* door = frame->addComponent<TestDoor>();
        door->_doorRotator = {engine::Ref<QVStoreDoorRotator>(left), engine::Ref<QVStoreDoorRotator>(right)};
        door->_autoCloseDuration = autoClose;
        engine().finishBuild(*frame);
        return door;
    }

    // The leaf starts at 45 degrees, which is neither closed (0) nor open (120 or -120), so the
    // reset at wake can be seen.
    TestRotator* addLeaf(engine::GameObject* frame, const char* name, glm::vec3 opened) {
        engine::GameObject* leaf = engine().createForBuild(name, &frame->transform());
        leaf->transform().setLocalEulerAngles(glm::vec3(0.0f, 45.0f, 0.0f));
        auto* rotator = leaf->addComponent<TestRotator>();
        rotator->_angleOpened = opened;
        return rotator;
    }

    engine::Transform* character(const char* name) { return &engine().createObject(name)->transform(); }
    // Counts every logged play whatever its clip, so the expected numbers hold only while nothing
    // but the door makes a sound.
    std::size_t sounds() { return engine::AudioLog::of(engine()).plays().size(); }
    // Reads the rotator's own angle instead of the transform's, and the tests rely on it keeping
    // its sign: the right leaf ends at -120, not 240.
    float yaw(TestRotator* leaf) { return leaf->CurrentAngle().y; }

    TestRotator* left = nullptr;
    TestRotator* right = nullptr;
};

// The duration follows the turn between orientations, not the raw difference of the angles: from 0
// to 270 degrees is a 90-degree turn, so 90 / 360 = 0.25 s, where the raw difference would give
// 0.75 s. A speed of zero or less gives 0 s, never an endless or negative swing.
TEST_F(StoreDoorTest, SwingDurationIsTheAngleBetweenTheOrientationsOverTheSpeed) {
    struct Case {
        glm::vec3 from, to;
        float speed, seconds;
    } cases[] = {
        {{0, 0, 0}, {0, 120, 0}, 360.0f, 1.0f / 3.0f}, {{0, 0, 0}, {0, -120, 0}, 360.0f, 1.0f / 3.0f},
        {{0, 0, 0}, {0, 270, 0}, 360.0f, 0.25f}, // the shorter way round
        {{0, 60, 0}, {0, 60.00001f, 0}, 360.0f, 0.0f}, {{0, 0, 0}, {0, 120, 0}, 0.0f, 0.0f},
        {{0, 0, 0}, {0, 120, 0}, -5.0f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(QVStoreDoorRotator::SwingDuration(c.from, c.to, c.speed), c.seconds, 1e-4f)
            << c.to.y << " at " << c.speed;
}

TEST_F(StoreDoorTest, WakeClosesEveryLeafSilentlyAndAnOpeningSwingsForAThirdOfASecond) {
    TestDoor* door = buildDoor();
    EXPECT_FALSE(door->IsOpened());
    EXPECT_NEAR(left->transform().localEulerAngles().y, 0.0f, 1e-3f) << "the template's 45 degrees are reset";
    EXPECT_EQ(sounds(), 0u);

    door->EnterObject(character("a"), true);
    EXPECT_TRUE(door->IsOpened());
    EXPECT_EQ(sounds(), 1u);
    EXPECT_NEAR(left->Duration(), 1.0f / 3.0f, 1e-5f);
    // Ten frames are 10/60 s, half of the 1/3 s swing, so the leaves stand at half of 120 and -120
    // degrees. The next ten frames finish the swing, after which the angles must match the open
    // ones without a blending error.
    engine().runFrames(10);
    EXPECT_NEAR(yaw(left), 60.0f, 0.5f) << "the Euler angles are blended linearly";
    EXPECT_NEAR(yaw(right), -60.0f, 0.5f);
    engine().runFrames(10);
    EXPECT_FALSE(left->IsRotating()) << "20 frames at 60 fps";
    EXPECT_FLOAT_EQ(yaw(left), 120.0f);
    EXPECT_FLOAT_EQ(yaw(right), -120.0f);
}

TEST_F(StoreDoorTest, TheDoorStaysOpenWhileAnyoneIsInsideAndClosesAfterTheCountdown) {
    TestDoor* door = buildDoor(3.0f);
    engine::Transform* a = character("a");
    engine::Transform* b = character("b");
    door->EnterObject(a, true);
    door->EnterObject(b, true);
    EXPECT_EQ(sounds(), 1u) << "one sound per change of state";
    door->ExitObject(a, true);
    // 300 frames are 5 s, longer than the 3 s countdown, so a's exit cannot have started one while
    // b was inside.
    engine().runFrames(300);
    EXPECT_TRUE(door->IsOpened()) << "b is still in the doorway";

    door->ExitObject(b, true);
    // The countdown of 3 s is 180 frames. Looking after 179 and after 181 leaves one frame on
    // either side for rounding in the summed frame times.
    engine().runFrames(179);
    EXPECT_TRUE(door->IsOpened());
    engine().runFrames(2);
    EXPECT_FALSE(door->IsOpened()) << "3 s after the last one left";
    EXPECT_EQ(sounds(), 1u) << "the timed close is silent";

    // The door is closed by now, so this entry does change its state, and only the false flag
    // keeps it silent.
    door->EnterObject(a, false);
    EXPECT_EQ(sounds(), 1u) << "the character's flag says no sound";
}

TEST_F(StoreDoorTest, EnteringDuringTheCountdownKeepsTheDoorOpenAndRestartsIt) {
    TestDoor* door = buildDoor(3.0f);
    engine::Transform* a = character("a");
    door->EnterObject(a, true);
    door->ExitObject(a, true);
    engine().runFrames(120);
    door->EnterObject(a, true);
    door->ExitObject(a, true);
    // By now 270 frames, or 4.5 s, have passed since the first exit but only 2.5 s since the
    // second. A countdown that had not been restarted would have closed the door.
    engine().runFrames(150);
    EXPECT_TRUE(door->IsOpened());
    EXPECT_EQ(sounds(), 1u);
}

TEST_F(StoreDoorTest, WithoutAutoCloseTimeTheLastLeaverClosesTheDoorWithItsOwnSoundFlag) {
    TestDoor* door = buildDoor(0.0f);
    engine::Transform* a = character("a");
    engine::Transform* b = character("b");
    door->EnterObject(a, false);
    door->EnterObject(b, false);
    // This exit asks for a sound but gets none, because b keeps the door open and nothing changes
    // state. The single play counted below belongs to b's exit.
    door->ExitObject(a, true);
    EXPECT_TRUE(door->IsOpened());
    door->ExitObject(b, true);
    EXPECT_FALSE(door->IsOpened());
    EXPECT_EQ(sounds(), 1u) << "only the close asked for a sound";
}

TEST_F(StoreDoorTest, LeavingAZoneNeverEnteredOrClosingAClosedDoorChangesNothing) {
    // With no auto-close time an exit that counted would act inside the call, so the checks need
    // no frames in between.
    TestDoor* door = buildDoor(0.0f);
    door->ExitObject(character("stranger"), true);
    door->ExitObject(nullptr, true);
    door->EnterObject(nullptr, true);
    EXPECT_FALSE(door->IsOpened());
    EXPECT_FALSE(left->IsRotating());
    EXPECT_EQ(sounds(), 0u);
}

TEST_F(StoreDoorTest, ACharacterDestroyedInTheZoneDoesNotHoldTheDoorOpen) {
    TestDoor* door = buildDoor(1.0f);
    engine::Transform* a = character("a");
    door->EnterObject(a, false);
    engine().destroy(&a->gameObject());
    // No exit is ever reported for the destroyed character, so the door itself has to stop
    // counting it. The 62 frames cover the 1 s countdown, 60 frames, with two to spare.
    engine().runFrames(62);
    EXPECT_FALSE(door->IsOpened());
}

TEST_F(StoreDoorTest, AReversalHalfWayStartsFromThePresentAnglesForTheRemainingAngle) {
    buildDoor();
    // Moves the leaf without going through the door, so only the rotator's own state is under
    // test.
    left->OpenDoor(true, nullptr);
    engine().runFrames(10);
    const float halfWay = yaw(left);
    ASSERT_NEAR(halfWay, 60.0f, 0.5f);
    // About 60 degrees remain, so closing takes 60 / 360 s, or ten frames, instead of the 20 of a
    // full swing. The eleven frames run below are enough to end at exactly 0.
    left->CloseDoor(true, nullptr);
    EXPECT_NEAR(left->Duration(), halfWay / 360.0f, 1e-4f);
    engine().runFrame();
    EXPECT_LT(yaw(left), halfWay) << "no jump back to the open angle";
    engine().runFrames(10);
    EXPECT_FLOAT_EQ(yaw(left), 0.0f);
}

TEST_F(StoreDoorTest, APendingCallbackIsCalledOnceByTheNextSwingOrDroppedByCleanup) {
    buildDoor();
    int first = 0, second = 0, dropped = 0;
    left->OpenDoor(true, [&] { ++first; });
    // No frame has run since the opening began, so the first callback can only have been called
    // from inside this CloseDoor.
    left->CloseDoor(true, [&] { ++second; });
    EXPECT_EQ(first, 1) << "the interrupted swing's callback runs at once";
    engine().runFrames(30);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    left->OpenDoor(false, [&] { ++first; });
    EXPECT_EQ(first, 2) << "without animation the callback runs at once";

    // The leaf stands fully open here, so the close is a real 20-frame swing that Cleanup
    // interrupts before its first frame. Running 30 frames shows that the callback is not merely
    // late.
    left->CloseDoor(true, [&] { ++dropped; });
    left->Cleanup();
    engine().runFrames(30);
    EXPECT_EQ(dropped, 0);
    EXPECT_FLOAT_EQ(yaw(left), 0.0f);
}

// A detector meets a door zone only through the physics step; the pair reports only when one side has a
// body, which an agent-moved character's detector carries as a kinematic one.
TEST_F(StoreDoorTest, ADetectorOpensTheDoorOfATaggedZoneOnlyWithABody) {
    // Both passes differ only in the Rigidbody, so any difference in the result comes from it. An
    // auto-close time of 0 lets the door close as soon as the walker is out, without a countdown
    // to wait for.
    for (bool withBody : {true, false}) {
        TestDoor* door = buildDoor(0.0f);
        door->gameObject().setTag("TagDoor");
        auto* zone = door->gameObject().addComponent<engine::BoxCollider>();
        zone->setSize(glm::vec3(2.0f));
        zone->setTrigger(true);

        engine::GameObject* walker = engine().createForBuild("Walker");
        walker->transform().setPosition(glm::vec3(10.0f, 0.0f, 0.0f));
        walker->addComponent<engine::SphereCollider>()->setTrigger(true);
        if (withBody) walker->addComponent<engine::Rigidbody>()->setKinematic(true);
        walker->addComponent<game::QVPfDoorDetectorCollider>();
        engine().finishBuild(*walker);
        engine().runFrames(3);

        // Moves the walker from 10 units away into the 2-unit zone; the frames that follow give
        // the physics step time to report the pair.
        walker->transform().setPosition(glm::vec3(0.0f));
        engine().runFrames(3);
        EXPECT_EQ(door->IsOpened(), withBody) << (withBody ? "with" : "without") << " a body";
        EXPECT_EQ(door->ObjectCountInDoor(), withBody ? 1 : 0);

        walker->transform().setPosition(glm::vec3(10.0f, 0.0f, 0.0f));
        engine().runFrames(3);
        EXPECT_FALSE(door->IsOpened());
        // Both objects go at once, so the second pass does not meet the first pass's zone or
        // walker at the same place.
        engine().destroyImmediate(walker);
        engine().destroyImmediate(&door->gameObject());
    }
}

TEST_F(StoreDoorTest, ADetectorIgnoresUntaggedZonesAndSwitchesItsColliderObject) {
    TestDoor* door = buildDoor(0.0f);
    auto* zone = door->gameObject().addComponent<engine::BoxCollider>();
    zone->setSize(glm::vec3(2.0f));
    zone->setTrigger(true);

    // The walker is never moved, so it starts inside the zone, and with a body, as in the case
    // that does open a tagged door. The missing tag is the only difference that matters.
    engine::GameObject* walker = engine().createForBuild("Walker");
    walker->addComponent<engine::SphereCollider>()->setTrigger(true);
    walker->addComponent<engine::Rigidbody>()->setKinematic(true);
    auto* detector = walker->addComponent<game::QVPfDoorDetectorCollider>();
    engine().finishBuild(*walker);
    engine().runFrames(3);
    EXPECT_FALSE(door->IsOpened()) << "the zone carries no door tag";

    // The switch acts on the whole game object that carries the detector, not just on its
    // collider, so other components on that object are affected too.
    detector->EnableCollider(false);
    EXPECT_FALSE(walker->activeSelf());
    detector->EnableCollider(true);
    EXPECT_TRUE(walker->activeSelf());
}

} // namespace
