/*
 * Checks which objects hear trigger and collision hooks, in what order and at which step.
 * ContactLog components turn the hooks into strings in one list shared through the fixture, so a
 * test can compare the sequence across several listeners. A typical test places colliders, runs a
 * few frames to let the first contacts arrive, clears the list, changes something and runs on.
 * Changes show up only after further frames, since contacts are worked out in fixed steps.
 */
#include "PhysicsFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using physics_test::PhysicsTest;

namespace {

// Records every contact hook it receives as "label:kind:other".
class ContactLog : public Component {
public:
    std::string label;
    // Borrowed from the fixture; while null, nothing is recorded.
    std::vector<std::string>* events = nullptr;
    // Copies, so that contacts and velocities can be examined after the hook has returned.
    std::vector<Collision> collisions;
    bool destroyOtherOnEnter = false;

    void onTriggerEnter(Collider& other) override { record("trigger-enter", other); }
    void onTriggerStay(Collider& other) override {
        // Counted and not listed, as stays repeat with each step and would bury the enters and
        // exits.
        ++stays;
        (void)other;
    }
    void onTriggerExit(Collider& other) override { record("trigger-exit", other); }
    void onCollisionEnter(const Collision& c) override {
        collisions.push_back(c);
        record("collision-enter", *c.collider);
    }
    void onCollisionExit(const Collision& c) override { record("collision-exit", *c.collider); }

    int stays = 0;

private:
    void record(const char* kind, Collider& other) {
        if (!events) return;
        // Written before the destruction below, because the name is read from the other object.
        events->push_back(label + ":" + kind + ":" + other.gameObject().name());
        // Matches both enter kinds but no exit, so the exit that follows the destruction does not
        // destroy again.
        if (destroyOtherOnEnter && std::string(kind).find("enter") != std::string::npos) {
            engine().destroyImmediate(&other.gameObject());
        }
    }
};

class ContactTest : public PhysicsTest {
protected:
    // Tearing the engine down delivers the exits of colliders still in contact, after `events` is gone.
    void TearDown() override {
        // A test may have destroyed the listener's object already, so the reference is checked
        // first.
        for (const Ref<ContactLog>& l : listeners) {
            if (l) l->events = nullptr;
        }
    }
    ContactLog* listen(GameObject& go, const std::string& label) {
        auto* l = go.addComponent<ContactLog>();
        l->label = label;
        l->events = &events;
        listeners.emplace_back(l);
        return l;
    }
    // A kinematic box that code moves around.
    BoxCollider* mover(const std::string& name, const glm::vec3& position) {
        BoxCollider* c = box(name, position);
        // The body matters: two colliders without one count as static and do not report to each
        // other.
        c->gameObject().addComponent<Rigidbody>()->setKinematic(true);
        return c;
    }
    BoxCollider* zone(const std::string& name, const glm::vec3& position) {
        BoxCollider* c = box(name, position, glm::vec3(2.0f));
        c->setTrigger(true);
        return c;
    }
    std::vector<std::string> events;
    std::vector<Ref<ContactLog>> listeners;
};

} // namespace

TEST_F(ContactTest, TriggerEnterStayExitReachEveryComponentOnce) {
    BoxCollider* area = zone("zone", {0, 0, 0});
    listen(area->gameObject(), "zone1");
    listen(area->gameObject(), "zone2");
    BoxCollider* visitor = mover("visitor", {5, 0, 0});
    ContactLog* v = listen(visitor->gameObject(), "visitor");

    engine.runFrames(3);
    EXPECT_TRUE(events.empty());
    visitor->transform().setPosition({0.5f, 0, 0});
    engine.runFrames(6); // five fixed steps
    // The zone was created first, so its listeners come first, in the order they were added, and
    // the visitor's follows.
    EXPECT_EQ(events, (std::vector<std::string>{"zone1:trigger-enter:visitor", "zone2:trigger-enter:visitor",
                                                "visitor:trigger-enter:zone"}));
    // Of the five steps the first delivers the enter and the other four a stay each.
    EXPECT_EQ(v->stays, 4);
    events.clear();
    visitor->transform().setPosition({5, 0, 0});
    engine.runFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"zone1:trigger-exit:visitor", "zone2:trigger-exit:visitor",
                                                "visitor:trigger-exit:zone"}));
}

TEST_F(ContactTest, StaticCollidersNeverReportToEachOther) {
    listen(zone("zone", {0, 0, 0})->gameObject(), "zone");
    // Overlaps the zone, but neither of the two has a body.
    box("wall", {0.5f, 0, 0});
    engine.runFrames(5);
    EXPECT_TRUE(events.empty());
}

TEST_F(ContactTest, TwoTriggersReportEachOther) {
    listen(zone("door", {0, 0, 0})->gameObject(), "door");
    // Kinematic, so this pair of triggers has one side that is not static.
    BoxCollider* detector = mover("detector", {0.5f, 0, 0});
    detector->setTrigger(true);
    engine.runFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"door:trigger-enter:detector"}));
}

TEST_F(ContactTest, DisablingOrDeactivatingInsideATriggerDeliversExitNextStep) {
    listen(zone("zone", {0, 0, 0})->gameObject(), "zone");
    BoxCollider* a = mover("a", {0, 0, 0});
    BoxCollider* b = mover("b", {0.2f, 0, 0});
    listen(a->gameObject(), "a");
    engine.runFrames(3);
    // The zone hears a and b, and a hears the zone. The two movers overlap as well, but kinematic
    // bodies do not report to each other.
    ASSERT_EQ(events.size(), 3u);
    events.clear();

    // Two ways of leaving without moving: the first switches off the collider alone, the second
    // the whole object.
    a->setEnabled(false);
    b->gameObject().setActive(false);
    EXPECT_TRUE(events.empty()); // not until the next fixed step
    engine.runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"zone:trigger-exit:a", "a:trigger-exit:zone",
                                                "zone:trigger-exit:b"}));
    events.clear();
    // Only the first mover comes back; the second is still inactive, so no event names it.
    a->setEnabled(true);
    engine.runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"zone:trigger-enter:a", "a:trigger-enter:zone"}));
}

TEST_F(ContactTest, DestroyingInsideATriggerDeliversExitToThePartner) {
    listen(zone("zone", {0, 0, 0})->gameObject(), "zone");
    BoxCollider* a = mover("a", {0, 0, 0});
    BoxCollider* b = mover("b", {0.2f, 0, 0});
    engine.runFrames(3);
    events.clear();
    engine.destroy(&a->gameObject());
    engine.destroy(b); // only the collider
    engine.runFrames(3);
    // Both names are still readable in the exit, though one object and one collider have been
    // destroyed by then.
    EXPECT_EQ(events, (std::vector<std::string>{"zone:trigger-exit:a", "zone:trigger-exit:b"}));
}

TEST_F(ContactTest, ChildColliderOfABodyReachesBothObjects) {
    listen(zone("zone", {0, 0, 0})->gameObject(), "zone");
    GameObject* cart = engine.createObject("cart");
    cart->transform().setPosition({0, 5, 0});
    cart->addComponent<Rigidbody>()->setKinematic(true);
    listen(*cart, "cart");
    GameObject* bumper = engine.createObject("bumper", &cart->transform());
    // The cart stands at y = 5, so the bumper ends up at 5 - 5 = 0, inside the zone. The cart has
    // no collider of its own and can hear of the contact only through its body.
    bumper->transform().setLocalPosition({0, -5, 0});
    bumper->addComponent<BoxCollider>();
    listen(*bumper, "bumper");
    engine.runFrames(3);
    // The zone is told of the collider that touches it, not of the body above it.
    EXPECT_EQ(events, (std::vector<std::string>{"zone:trigger-enter:bumper", "bumper:trigger-enter:zone",
                                                "cart:trigger-enter:zone"}));
}

TEST_F(ContactTest, CollisionEnterAndExitWithContactsAndVelocity) {
    BoxCollider* ground = floor();
    listen(ground->gameObject(), "floor");
    // The crate is 1 m high, so its underside starts 2 - 0.5 = 1.5 m above the floor; falling that
    // far gives sqrt(2 x 9.81 x 1.5), about 5.4 m/s.
    Rigidbody* crate = dynamicBox("crate", {0, 2, 0});
    ContactLog* log = listen(crate->gameObject(), "crate");
    simulate(2.0);
    EXPECT_EQ(events,
              (std::vector<std::string>{"floor:collision-enter:crate", "crate:collision-enter:floor"}));
    // One enter for the whole landing, however long the crate then rests.
    ASSERT_EQ(log->collisions.size(), 1u);
    const Collision& hit = log->collisions.front();
    EXPECT_EQ(hit.collider, ground);
    // The floor has no Rigidbody, so there is none to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& p : hit.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f); // out of the floor, towards the crate
        EXPECT_NEAR(p.point.y, 0.0f, 0.05f);
        EXPECT_EQ(p.thisCollider, crate->getComponent<Collider>());
    }
    // It fell 1.5 m: about 5.4 m/s, and the floor rises towards it at that speed.
    EXPECT_NEAR(hit.relativeVelocity.y, 5.4f, 0.3f);

    events.clear();
    // High enough that the crate cannot land again within the three frames, which would add an
    // enter.
    crate->transform().setPosition({0, 5, 0});
    engine.runFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"floor:collision-exit:crate", "crate:collision-exit:floor"}));
}

TEST_F(ContactTest, HandlersMayDestroyTheOtherObject) {
    ContactLog* z = listen(zone("zone", {0, 0, 0})->gameObject(), "zone");
    z->destroyOtherOnEnter = true;
    mover("doomed", {0, 0, 0});
    engine.runFrames(3);
    // Destroyed while in contact: the zone hears it leave, and nothing more after.
    EXPECT_EQ(events, (std::vector<std::string>{"zone:trigger-enter:doomed", "zone:trigger-exit:doomed"}));
    EXPECT_EQ(engine.find("doomed"), nullptr);
    // More steps, to show that the exit is not repeated for an object that is gone.
    engine.runFrames(3);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ContactTest, SimultaneousEntriesComeInCreationOrder) {
    BoxCollider* first = mover("first", {5, 0, 0});
    listen(zone("zone", {0, 0, 0})->gameObject(), "zone");
    BoxCollider* second = mover("second", {-5, 0, 0});
    engine.runFrames(2);
    // Moved in the reverse of their creation order, so the expected order cannot come from the
    // moves.
    second->transform().setPosition({-0.5f, 0, 0});
    first->transform().setPosition({0.5f, 0, 0});
    engine.runFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"zone:trigger-enter:first", "zone:trigger-enter:second"}));
}

// Pairs whose two sides both stand still are not looked at again; a move of either side must end or start
// their contact all the same, whether the static side, the mover or the floor under a sleeping body moves.
// Each move leaves a 4 cm gap, so the broadphase still keeps the pair and only its contact points can tell.
TEST_F(ContactTest, ContactsFollowWhicheverSideMovesAfterBothRested) {
    BoxCollider* ground = floor();
    listen(ground->gameObject(), "floor");
    BoxCollider* area = zone("zone", {0, 0, 0});
    listen(area->gameObject(), "zone");
    BoxCollider* visitor = mover("visitor", {0.5f, 0, 0});
    Rigidbody* crate = dynamicBox("crate", {6, 0.5f, 6});
    // Long enough for the crate to fall asleep, which the floor moves below depend on.
    simulate(4.0);
    ASSERT_TRUE(crate->isSleeping());
    EXPECT_EQ(events, (std::vector<std::string>{"floor:collision-enter:crate", "zone:trigger-enter:visitor"}));

    constexpr float kGap = 0.04f;
    // Each entry pairs a move with the events it must cause, and starts from where the one before
    // left the scene, so the order is fixed. In the third, the visitor's near side lies at 1.54 -
    // 0.5 = 1.04, just past the zone's edge at 1. The fourth lowers the floor's top from 0 to
    // -0.04 while the crate's underside stays at 0.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> moves = {
        {[&] { area->transform().setPosition({-1.5f - kGap, 0, 0}); }, {"zone:trigger-exit:visitor"}},
        {[&] { area->transform().setPosition({0, 0, 0}); }, {"zone:trigger-enter:visitor"}},
        {[&] { visitor->transform().setPosition({1.5f + kGap, 0, 0}); }, {"zone:trigger-exit:visitor"}},
        {[&] { ground->transform().setPosition({0, -0.5f - kGap, 0}); }, {"floor:collision-exit:crate"}},
        {[&] { ground->transform().setPosition({0, -0.5f, 0}); }, {"floor:collision-enter:crate"}},
    };
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i));
        engine.runFrames(30); // both sides rest again
        // Cleared after the rest, so that the list holds just what this move causes.
        events.clear();
        moves[i].first();
        engine.runFrames(3);
        EXPECT_EQ(events, moves[i].second);
    }
    // The crate has not been left awake by the floor's moves, though its contact ended and began
    // again.
    EXPECT_TRUE(crate->isSleeping());
}

// A touching trigger pair that nobody hears stays for is passed over; a listener added while it touches
// hears its stays from the next step.
TEST_F(ContactTest, StaysReachAListenerAddedWhileThePairTouches) {
    BoxCollider* area = zone("zone", {0, 0, 0});
    mover("visitor", {0.5f, 0, 0});
    // Lets the enter pass while nobody listens.
    engine.runFrames(10);
    ContactLog* late = listen(area->gameObject(), "zone");
    engine.runFrames(6); // five fixed steps
    // One more than in the first test for the same six frames: the enter is long past, so all five
    // steps deliver a stay.
    EXPECT_EQ(late->stays, 5);
    EXPECT_TRUE(events.empty()) << "the pair was touching before the listener came";
}
