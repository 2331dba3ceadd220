/*
 * Runs small physics scenes to check that contact notifications are passed from a collider's
 * object to a receiver elsewhere, that a raycast hit on a child part leads to the component of its
 * owner, and that stopping a body affects dynamic ones alone. The helpers at the top place
 * colliders, a ball moved by hand and a detector, while a recording component writes down what
 * arrives. A contact shows up only after the engine has run for a moment, so each move is followed
 * by a short run.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/UtilCollisionDetector.h"
#include "game/framework/util/UtilComponentFinder.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

// Records the contact notifications it receives as "kind:other".
class ContactRecorder : public engine::Component {
public:
    // Kept in order of arrival, so comparing the whole list also catches repeated or misplaced
    // notifications.
    std::vector<std::string> events;

    void onTriggerEnter(engine::Collider& other) override { Record("trigger-enter", other); }
    void onTriggerExit(engine::Collider& other) override { Record("trigger-exit", other); }
    // The collision's collider belongs to the other party: a recorder fed by the floor notes the
    // crate.
    void onCollisionEnter(const engine::Collision& c) override { Record("collision-enter", *c.collider); }
    void onCollisionExit(const engine::Collision& c) override { Record("collision-exit", *c.collider); }

private:
    void Record(const char* kind, const engine::Collider& other) {
        events.push_back(std::string(kind) + ":" + other.gameObject().name());
    }
};

// A component without contact handlers: forwarding to it must be harmless.
class Bystander : public engine::Component {};

class UtilPhysicsTest : public testsupport::EngineTest {
protected:
    // The position is set after parenting and is a world position. The size is the full edge
    // length, so the floor, 1 high and centred at y = -0.5, has its top at y = 0.
    engine::BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine().createObject(name, parent);
        object->transform().setPosition(position);
        auto* collider = object->addComponent<engine::BoxCollider>();
        collider->setSize(size);
        return collider;
    }
    // A kinematic ball the test moves through the scene.
    engine::GameObject* Ball(const glm::vec3& position) {
        // Being kinematic, the ball is not moved by gravity or contacts and stays where the test
        // puts it.
        engine::GameObject* ball = engine().createObject("Ball");
        ball->transform().setPosition(position);
        ball->addComponent<engine::SphereCollider>()->setRadius(0.25f);
        ball->addComponent<engine::Rigidbody>()->setKinematic(true);
        return ball;
    }
    // The detector's object and a receiver elsewhere, whose components get what the detector forwards.
    game::UtilCollisionDetector* Detector(engine::Collider& collider, engine::GameObject* receiver) {
        // The detector has to sit on the collider's own object, because that is where the engine
        // delivers the contact notifications.
        auto* detector = collider.gameObject().addComponent<game::UtilCollisionDetector>();
        detector->SetReceiver(receiver);
        return detector;
    }
};

} // namespace

TEST_F(UtilPhysicsTest, TriggerEntriesAndExitsReachTheReceiver) {
    engine::GameObject* receiver = engine().createObject("Receiver");
    // Placed ahead of the recorder, so forwarding must carry on past a component that ignores
    // contacts.
    receiver->addComponent<Bystander>();
    auto* recorder = receiver->addComponent<ContactRecorder>();
    // The zone reaches from -1 to 1, so the ball of radius 0.25 is clear of it at x = 5 and fully
    // inside at x = 0.
    engine::BoxCollider* zone = Box("Zone", {0, 0, 0}, glm::vec3(2.0f));
    zone->setTrigger(true);
    Detector(*zone, receiver);
    engine::GameObject* ball = Ball({5, 0, 0});

    engine().runFor(0.1);
    EXPECT_TRUE(recorder->events.empty());
    ball->transform().setPosition({0, 0, 0});
    engine().runFor(0.1);
    ball->transform().setPosition({5, 0, 0});
    engine().runFor(0.1);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"trigger-enter:Ball", "trigger-exit:Ball"}));
}

TEST_F(UtilPhysicsTest, CollisionsStartingAndEndingReachTheReceiver) {
    engine::GameObject* receiver = engine().createObject("Receiver");
    auto* recorder = receiver->addComponent<ContactRecorder>();
    engine::BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    Detector(*floor, receiver);
    // The crate's underside starts at y = 1.5, so it falls that far before it touches the floor.
    engine::BoxCollider* crate = Box("Crate", {0, 2, 0}, glm::vec3(1.0f));
    auto* body = crate->gameObject().addComponent<engine::Rigidbody>();

    engine().runFor(1.5);
    // A crate lying on the floor must be reported once and not again at each step. The test stops
    // here if that fails, as the exit check builds on it.
    ASSERT_EQ(recorder->events, std::vector<std::string>{"collision-enter:Crate"});
    // Clearing the velocity keeps leftover motion out of the second part. From y = 5 the crate
    // cannot fall back to the floor within 0.1 seconds, so no second entry can follow the exit.
    body->setVelocity(glm::vec3(0.0f));
    crate->transform().setPosition({0, 5, 0}); // teleported off the floor
    engine().runFor(0.1);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"collision-enter:Crate", "collision-exit:Crate"}));
}

TEST_F(UtilPhysicsTest, NothingIsForwardedToItsOwnObjectOrWithoutAReceiver) {
    engine::BoxCollider* zone = Box("Zone", {0, 0, 0}, glm::vec3(2.0f));
    zone->setTrigger(true);
    auto* own = zone->gameObject().addComponent<ContactRecorder>();
    // The receiver is the detector's own object, which the engine already notifies. Forwarding as
    // well would record the ball twice.
    auto* detector = Detector(*zone, &zone->gameObject());
    engine::BoxCollider* other = Box("Other", {0, 0, 0}, glm::vec3(2.0f));
    other->setTrigger(true);
    // This zone overlaps the first and also meets the ball, so its detector really does get a
    // contact with no receiver set.
    Detector(*other, nullptr);
    Ball({0, 0, 0});

    engine().runFor(0.1);
    EXPECT_EQ(own->events, std::vector<std::string>{"trigger-enter:Ball"}) << "once, from the engine alone";
    detector->SetReceiver(nullptr);
    EXPECT_EQ(detector->Receiver(), nullptr);
}

TEST_F(UtilPhysicsTest, ARaycastHitOnAChildColliderFindsTheOwnersComponent) {
    engine::GameObject* owner = engine().createObject("Machine");
    auto* logic = owner->addComponent<ContactRecorder>();
    engine::BoxCollider* part = Box("Handle", {0, 0, 0}, glm::vec3(1.0f), &owner->transform());
    engine::BoxCollider* plain = Box("Plain", {3, 0, 0}, glm::vec3(1.0f));
    auto* plainLogic = plain->gameObject().addComponent<ContactRecorder>();
    engine::Physics& physics = engine::Physics::get(engine());

    const auto FoundUnder = [&physics](float x) -> ContactRecorder* {
        // The ray starts at y = 10 and points straight down. At x = 0 it meets the handle, at x =
        // 3 the plain box, which spans 2.5 to 3.5, and at x = 6 nothing.
        const auto hit = physics.raycast({x, 10, 0}, {0, -1, 0});
        return hit ? game::UtilComponentFinder::FindComponent<ContactRecorder>(&hit->collider->gameObject())
                   : nullptr;
    };
    // The search does not climb to the parent by itself, even though the handle is a child of the
    // machine.
    EXPECT_EQ(FoundUnder(0), nullptr) << "no finder: the child has no logic of its own";
    // The finder on the hit object redirects the search to the owner, where the logic component
    // lives.
    part->gameObject().addComponent<game::UtilComponentFinder>()->SetDelegator(owner);
    EXPECT_EQ(FoundUnder(0), logic);
    EXPECT_EQ(FoundUnder(3), plainLogic) << "no finder: its own component";
    EXPECT_EQ(FoundUnder(6), nullptr) << "missed";
}

TEST_F(UtilPhysicsTest, StopRigidbodyStopsDynamicBodiesOnly) {
    engine::GameObject* object = engine().createObject("Body");
    auto* body = object->addComponent<engine::Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({1, 2, 3});
    body->setAngularVelocity({0, 1, 0});
    game::AfxGlobal::StopRigidbody(body);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f));

    body->setKinematic(true);
    // Set after the switch to kinematic, so there is a velocity that a wrong stop would wipe out.
    body->setVelocity({1, 0, 0});
    game::AfxGlobal::StopRigidbody(body);
    EXPECT_EQ(body->velocity(), glm::vec3(1, 0, 0)) << "a kinematic body is left alone";
    // A null body must be accepted; reaching the end without a crash is the check.
    game::AfxGlobal::StopRigidbody(nullptr);
}
