#include "tests/engine/core/Journal.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

// Journals its update and runs what it is told during it.
class Acting : public Component {
public:
    Journal* journal = nullptr;
    std::string label;
    std::function<void()> act;
    void update() override {
        journal->add(label);
        if (act) act();
    }
};

class Interface {
public:
    virtual ~Interface() = default;
};
class Plain : public Component {};
class WithInterface : public Component, public Interface {};
class Derived : public Plain {};

class FrameWalkTest : public testsupport::EngineTest {
protected:
    Acting* acting(const std::string& label) {
        auto* a = engine().createObject(label)->addComponent<Acting>();
        a->journal = &j;
        a->label = label;
        return a;
    }
    Journal j;
};

} // namespace

// What one component does in its update to the others decides, as in a walk of every component in
// creation order, which of them still run in the same frame.
TEST_F(FrameWalkTest, ChangesMadeDuringTheWalkReachOnlyTheComponentsAfterTheCurrentOne) {
    Acting* a = acting("a");
    Acting* b = acting("b");
    Acting* c = acting("c");
    Acting* d = acting("d");
    Acting* e = acting("e");
    engine().runFrame(); // starts
    j.take();
    e->gameObject().setActive(false);
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"a", "b", "c", "d"}));

    // b wakes e (after it: runs now) and stops a (before it: ran already); c disables d and goes itself.
    b->act = [&] {
        e->gameObject().setActive(true);
        a->gameObject().setActive(false);
    };
    c->act = [&] {
        d->setEnabled(false);
        engine().destroyImmediate(&c->gameObject());
    };
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"a", "b", "c", "e"}));
    b->act = nullptr;
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"b", "e"}));
    d->setEnabled(true);
    a->gameObject().setActive(true);
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"a", "b", "d", "e"}));
}

TEST_F(FrameWalkTest, AComponentPooledBeforeItStartedRunsOnceStartedAgainInItsPlace) {
    Acting* a = acting("a");
    Acting* b = acting("b");
    b->gameObject().setActive(false);
    Acting* c = acting("c");
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"a", "c"}));
    b->gameObject().setActive(true);
    engine().runFrame(); // b starts first, then updates with the rest
    EXPECT_EQ(j.take(), (Lines{"a", "b", "c"}));
    (void)a;
    (void)c;
}

// The finds by type answer as a walk of every object in creation order would, after any change.
TEST_F(FrameWalkTest, FindsByTypeKeepObjectOrderThroughAddsAndRemovals) {
    GameObject* first = engine().createObject("first");
    GameObject* second = engine().createObject("second");
    auto* d2 = second->addComponent<Derived>();
    EXPECT_EQ(engine().findFirstObjectOfType<Plain>(), d2); // the list is made now
    auto* p1 = first->addComponent<Plain>();                 // an older object: goes before
    auto* i1 = first->addComponent<WithInterface>();
    auto* p2 = second->addComponent<Plain>();
    EXPECT_EQ(engine().findObjectsOfType<Plain>(), (std::vector<Plain*>{p1, d2, p2}));
    EXPECT_EQ(engine().findFirstObjectOfType<Interface>(), static_cast<Interface*>(i1));
    EXPECT_EQ(engine().findObjectsOfType<Derived>(), (std::vector<Derived*>{d2}));

    p1->setEnabled(false);
    EXPECT_EQ(engine().findObjectsOfType<Plain>(), (std::vector<Plain*>{d2, p2}));
    EXPECT_EQ(engine().findObjectsOfType<Plain>(true), (std::vector<Plain*>{p1, d2, p2}));
    engine().destroyImmediate(d2);
    engine().destroyImmediate(first);
    EXPECT_EQ(engine().findObjectsOfType<Plain>(true), (std::vector<Plain*>{p2}));
    EXPECT_EQ(engine().findFirstObjectOfType<Interface>(true), nullptr);
    auto* i3 = engine().createObject("third")->addComponent<WithInterface>();
    EXPECT_EQ(engine().findFirstObjectOfType<Interface>(), static_cast<Interface*>(i3));
}
