/*
 * Pins down the order in which the engine calls component hooks, from the first wake to teardown,
 * and when objects, handles and scenes change state. Probe components write a line per hook into
 * the journal j, and the tests compare what has gathered since the last take() with an exact list.
 * Calls such as setActive take effect at once, while starts, updates, deferred destruction and
 * scene loads wait for runFrame. The later tests look at what must stay right between frames as
 * components come and go: the update order and the typed lookups.
 */
#include "tests/engine/core/Journal.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Lines = std::vector<std::string>;

namespace {

class LifecycleTest : public testsupport::EngineTest {
protected:
    // root(r1, r2) -> a(a1) -> a/b(b1); root -> c(c1), built whole before any wake.
    GameObject* buildTree(bool activeChildC = true) {
        // createForBuild holds back waking for the object and for what is created under it, so the
        // probes stay silent until finishBuild. Without that, r1 would wake before the children
        // exist.
        GameObject* root = engine().createForBuild("root");
        addProbe(root, j, "r1");
        addProbe(root, j, "r2");
        GameObject* a = engine().createObject("a", &root->transform());
        addProbe(a, j, "a1");
        GameObject* b = engine().createObject("b", &a->transform());
        addProbe(b, j, "b1");
        GameObject* c = engine().createObject("c", &root->transform());
        addProbe(c, j, "c1");
        c->setActive(activeChildC);
        EXPECT_TRUE(j.lines.empty());
        engine().finishBuild(*root);
        return root;
    }
    Journal j;
};

} // namespace

TEST_F(LifecycleTest, ActivationWalksParentFirstAndWakesThenEnablesEachComponent) {
    buildTree();
    // Each component gets awake and enable together before the next one wakes: r2 is not yet awake
    // when r1 is enabled. start waits for the next frame, in the same order.
    EXPECT_EQ(j.take(), (Lines{"r1.awake", "r1.enable", "r2.awake", "r2.enable", "a1.awake", "a1.enable",
                               "b1.awake", "b1.enable", "c1.awake", "c1.enable"}));
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"r1.start", "r2.start", "a1.start", "b1.start", "c1.start"}));
}

TEST_F(LifecycleTest, LookupsDuringWakeSeeObjectsLaterInTheDocument) {
    GameObject* root = engine().createForBuild("root");
    JournalProbe* first = addProbe(root, j, "first");
    GameObject* later = engine().createObject("later", &root->transform());
    addProbe(later, j, "later");
    bool sawLater = false;
    // Runs inside finishBuild while the first probe wakes, before the later one has woken; find
    // needs the object to exist, not to be awake.
    first->onAwake = [&] { sawLater = engine().find("later") != nullptr; };
    engine().finishBuild(*root);
    EXPECT_TRUE(sawLater);
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnlyWhenFirstActivated) {
    GameObject* root = buildTree(false);
    j.take();
    GameObject* c = root->transform().find("c") ? &root->transform().find("c")->gameObject() : nullptr;
    ASSERT_NE(c, nullptr);
    c->setActive(true);
    EXPECT_EQ(j.take(), (Lines{"c1.awake", "c1.enable"}));
    // A second round brings no c1.awake: waking happens once in a component's life.
    c->setActive(false);
    c->setActive(true);
    EXPECT_EQ(j.take(), (Lines{"c1.disable", "c1.enable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeInWalkOrder) {
    GameObject* root = buildTree();
    engine().runFrame();
    j.take();
    root->setActive(false);
    // Disabling runs parent first as enabling does, not in reverse.
    EXPECT_EQ(j.take(), (Lines{"r1.disable", "r2.disable", "a1.disable", "b1.disable", "c1.disable"}));
    root->setActive(true);
    EXPECT_EQ(j.take(), (Lines{"r1.enable", "r2.enable", "a1.enable", "b1.enable", "c1.enable"}));
    engine().runFrame();
    EXPECT_TRUE(j.take().empty()) << "start runs only once";
}

TEST_F(LifecycleTest, StartRunsInTheNextFrameBeforeFixedStepsAndUpdates) {
    GameObject* go = engine().createObject("go");
    addProbe(go, j, "p")->logUpdates = true;
    EXPECT_EQ(j.take(), (Lines{"p.awake", "p.enable"}));
    engine().runFrame(); // 1/60 s: no fixed step yet
    EXPECT_EQ(j.take(), (Lines{"p.start", "p.update"}));
    // 0.0333 s lies past 0.02 but short of 0.04, so exactly one step runs, and it comes before the
    // update.
    engine().runFrame(); // 2/60 s passes the first 0.02 s step
    EXPECT_EQ(j.take(), (Lines{"p.fixed", "p.update"}));
}

TEST_F(LifecycleTest, SixFramesHoldFiveFixedSteps) {
    GameObject* go = engine().createObject("go");
    addProbe(go, j, "p")->logUpdates = true;
    // Six frames make 0.1 s, and 0.1 / 0.02 = 5. The fifth step is due right at the sixth frame's
    // time, so a clock lagging by a rounding error would give 4.
    engine().runFrames(6);
    const auto lines = j.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.fixed"), 5);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "p.update"), 6);
}

TEST_F(LifecycleTest, FixedTimeStaysOnTheStepGridOverALongRun) {
    engine().runFrames(36000); // 600 s at 60 fps
    // 600 / 0.02 = 30000 steps. The tight tolerance on fixedTime leaves little room for the
    // rounding error that adding 0.02 again and again would gather.
    EXPECT_EQ(engine().time().fixedStepCount, 30000);
    EXPECT_NEAR(engine().time().fixedTime, 600.0, 1e-9);
}

TEST_F(LifecycleTest, AQueuedStartWhoseComponentWasDestroyedIsDropped) {
    GameObject* kept = engine().createObject("kept");
    addProbe(kept, j, "k");
    GameObject* gone = engine().createObject("gone");
    addProbe(gone, j, "g");
    engine().destroyImmediate(gone); // freed while its start is still queued
    j.take();
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"k.start"}));
}

TEST_F(LifecycleTest, ADisabledComponentWakesButNeitherEnablesNorStarts) {
    GameObject* root = engine().createForBuild("root");
    JournalProbe* p = addProbe(root, j, "p");
    // awake depends on the object being active, enable and start on the component being enabled as
    // well, so this leaves p.awake alone.
    p->setEnabled(false);
    engine().finishBuild(*root);
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"p.awake"}));
    p->setEnabled(true);
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"p.enable", "p.start"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithDisableThenDestroy) {
    GameObject* root = buildTree();
    engine().runFrame();
    j.take();
    Ref<GameObject> rootRef(root);
    Ref<Component> childProbe(root->transform().find("a/b")->gameObject().getComponent<JournalProbe>());
    engine().destroy(root);
    EXPECT_TRUE(rootRef) << "alive until the end of the frame";
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"r1.disable", "r1.destroy", "r2.disable", "r2.destroy", "a1.disable",
                               "a1.destroy", "b1.disable", "b1.destroy", "c1.disable", "c1.destroy"}));
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(childProbe);
    EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateNullsHandlesAtOnce) {
    GameObject* go = engine().createObject("go");
    Ref<JournalProbe> probe(addProbe(go, j, "p"));
    j.take();
    engine().destroyImmediate(go);
    EXPECT_EQ(j.take(), (Lines{"p.disable", "p.destroy"}));
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* go = engine().createObject("go");
    JournalProbe* p = addProbe(go, j, "p");
    addProbe(go, j, "q");
    j.take();
    // Destruction waits for the end of the frame, so p still gets its queued start first.
    engine().destroy(p);
    engine().runFrame();
    EXPECT_EQ(j.take(), (Lines{"p.start", "q.start", "p.disable", "p.destroy"}))
        << "alive until the end of the frame";
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(LifecycleTest, AnInactiveComponentThatNeverWokeGetsNoDestroy) {
    GameObject* go = engine().createObject("go");
    // Inactive before the probe is added, so p does not wake, and its destruction then brings
    // neither a disable nor a destroy hook.
    go->setActive(false);
    addProbe(go, j, "p");
    engine().destroy(go);
    engine().runFrame();
    EXPECT_TRUE(j.take().empty());
}

TEST_F(LifecycleTest, TeardownRemovesEverythingWithTheSameHooks) {
    buildTree();
    j.take();
    // Destroys the engine while the fixture, and with it j, is still alive to receive the hooks;
    // engine() must not be used after this.
    m_engine.reset();
    EXPECT_EQ(j.take(), (Lines{"r1.disable", "r1.destroy", "r2.disable", "r2.destroy", "a1.disable",
                               "a1.destroy", "b1.disable", "b1.destroy", "c1.disable", "c1.destroy"}));
}

TEST_F(LifecycleTest, QuitNotificationReachesWokenComponents) {
    GameObject* go = engine().createObject("go");
    addProbe(go, j, "p");
    j.take();
    // No frame has run, so p has woken but not started; that is enough to be notified.
    engine().sendQuit();
    EXPECT_EQ(j.take(), (Lines{"p.quit"}));
}

TEST_F(LifecycleTest, BoundCallbacksAreSkippedOnceTheComponentIsGone) {
    GameObject* go = engine().createObject("go");
    JournalProbe* p = addProbe(go, j, "p");
    int calls = 0;
    // The wrapper ties the call to p's life: the second cb() finds p gone and leaves the count at
    // 1.
    auto cb = p->bound([&] { ++calls; });
    cb();
    engine().destroyImmediate(go);
    cb();
    EXPECT_EQ(calls, 1);
}

TEST(HandleAcrossRuns, AHandleFromAnEarlierRunReadsNull) {
    Ref<GameObject> kept;
    {
        Engine first(testsupport::EngineTest::defaultSettings());
        kept = Ref<GameObject>(first.createObject("x"));
        EXPECT_TRUE(kept);
    }
    Engine second(testsupport::EngineTest::defaultSettings());
    // An object made in the same way in the new engine must not be taken for the old one by the
    // kept handle.
    second.createObject("x");
    EXPECT_FALSE(kept);
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivingRootsWithTheirChildren) {
    engine().scenes().registerScene("next", [this](Engine& e) {
        GameObject* n = e.createObject("fresh");
        addProbe(n, j, "n");
        return true;
    });
    GameObject* keep = engine().createObject("keep");
    addProbe(keep, j, "k");
    engine().dontDestroyOnLoad(keep);
    // Made after keep was marked: survival covers whatever hangs under the root when the load
    // happens.
    GameObject* lateChild = engine().createObject("late", &keep->transform());
    addProbe(lateChild, j, "kc");
    GameObject* gone = engine().createObject("gone");
    addProbe(gone, j, "g");
    engine().runFrame();
    j.take();
    engine().scenes().loadScene("next");
    EXPECT_EQ(engine().scenes().activeSceneName(), "");
    engine().runFrame();
    // The old scene's object goes before the new one wakes, and nothing is written for k or kc.
    // The load comes after the frame's starts, so n.start is not in the list.
    EXPECT_EQ(j.take(), (Lines{"g.disable", "g.destroy", "n.awake", "n.enable"}));
    EXPECT_EQ(engine().scenes().activeSceneName(), "next");
    EXPECT_NE(engine().find("keep/late"), nullptr);
}

TEST_F(LifecycleTest, TheLastOfSeveralLoadsInOneFrameWins) {
    int a = 0, b = 0;
    engine().scenes().registerScene("a", [&](Engine&) { return ++a > 0; });
    engine().scenes().registerScene("b", [&](Engine&) { return ++b > 0; });
    engine().scenes().loadScene("a");
    // Replaces the request for a before a frame could carry it out, so that loader is not called
    // at all and a warning is logged.
    engine().scenes().loadScene("b");
    engine().runFrame();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(engine().log().contains(LogLevel::Warning, "replaces"));
}

TEST_F(LifecycleTest, FindFirstObjectOfTypeIsTheEarliestCreatedActive) {
    GameObject* first = engine().createObject("first");
    addProbe(first, j, "1");
    GameObject* second = engine().createObject("second");
    JournalProbe* p2 = addProbe(second, j, "2");
    // Once inactive, the older object is passed over, unless the argument true asks for inactive
    // ones as well.
    first->setActive(false);
    EXPECT_EQ(engine().findFirstObjectOfType<JournalProbe>(), p2);
    EXPECT_EQ(engine().findFirstObjectOfType<JournalProbe>(true), first->getComponent<JournalProbe>());
}

TEST_F(LifecycleTest, ObjectsMadeForTheBuildUnderARootWakeWithIt) {
    GameObject* root = engine().createForBuild("root");
    GameObject* nested = engine().createForBuild("nested", &root->transform());
    addProbe(nested, j, "n");
    // Finishing the root is enough; nested was made with createForBuild too but needs no
    // finishBuild of its own.
    engine().finishBuild(*root);
    EXPECT_TRUE(nested->activeInHierarchy());
    EXPECT_EQ(j.take(), (Lines{"n.awake", "n.enable"}));
}

namespace {

// Overrides no per-frame hook: the engine stops calling it after the first frame.
class NoFrameWork : public Component {};

// Works only in late updates.
class LateOnly : public Component {
public:
    // Used without a null check, so it must be set before the next frame runs.
    Journal* journal = nullptr;
    void lateUpdate() override { journal->add("late"); }
};

} // namespace

TEST_F(LifecycleTest, UpdatesKeepCreationOrderWhileComponentsWithoutFrameWorkDropOut) {
    std::vector<GameObject*> idle;
    // Three probes, each followed by 100 idle objects, so that the entries to be dropped lie
    // between those that must keep their order.
    for (int i = 0; i < 3; ++i) {
        addProbe(engine().createObject("p"), j, "p" + std::to_string(i))->logUpdates = true;
        for (int k = 0; k < 100; ++k) {
            idle.push_back(engine().createObject("idle"));
            idle.back()->addComponent<NoFrameWork>();
        }
    }
    engine().createObject("late")->addComponent<LateOnly>()->journal = &j;
    engine().runFrame();
    j.take();
    // The idle ones went off the lists, which were compacted; now they go altogether.
    for (GameObject* go : idle)
        engine().destroy(go);
    engine().runFrame();
    j.take();
    addProbe(engine().createObject("p"), j, "p3")->logUpdates = true;
    engine().runFrame();
    engine().runFrame();
    // These are the third and fourth frames, at 0.05 and 0.0667 s, which pass the steps at 0.04
    // and 0.06: one fixed step each. p3 starts before the first of them, so it already takes part
    // there.
    const Lines frame{"p0.fixed",  "p1.fixed",  "p2.fixed",  "p3.fixed", "p0.update",
                      "p1.update", "p2.update", "p3.update", "late"};
    Lines expected{"p3.awake", "p3.enable", "p3.start"};
    expected.insert(expected.end(), frame.begin(), frame.end());
    expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(j.take(), expected);
}

namespace {

class Named {
public:
    virtual ~Named() = default;
};
// An interface reached through a second base, so its pointer differs from the component's.
class NamedLate : public LateOnly, public Named {};

} // namespace

// Typed lookups answer from what they found before only while the object's components stay the same: an
// added component, a destroyed one and a destroyed-at-once one are seen at the next lookup.
TEST_F(LifecycleTest, TypedLookupsFollowComponentsAddedAndDestroyed) {
    GameObject* go = engine().createObject("go");
    go->addComponent<NoFrameWork>();
    // Asked while there is nothing to find, so that a remembered miss would show once the
    // component is added.
    EXPECT_EQ(go->getComponent<LateOnly>(), nullptr);
    EXPECT_EQ(go->getComponent<Named>(), nullptr);
    auto* late = go->addComponent<NamedLate>();
    late->journal = &j;
    EXPECT_EQ(go->getComponent<LateOnly>(), late);
    EXPECT_EQ(go->getComponent<Named>(), static_cast<Named*>(late));
    EXPECT_EQ(go->getComponentExact<LateOnly>(), nullptr) << "a derived type is not the exact one";
    EXPECT_EQ(go->getComponentExact<NamedLate>(), late);
    EXPECT_EQ(static_cast<const GameObject*>(go)->getComponent<const Named>(), static_cast<Named*>(late));
    engine().destroy(late);
    EXPECT_EQ(go->getComponent<LateOnly>(), late) << "alive until the end of the frame";
    engine().runFrame();
    EXPECT_EQ(go->getComponent<LateOnly>(), nullptr);
    EXPECT_EQ(go->getComponent<Named>(), nullptr);
    EXPECT_EQ(go->getComponentExact<NamedLate>(), nullptr);
    auto* second = go->addComponent<NamedLate>();
    second->journal = &j;
    EXPECT_EQ(go->getComponent<Named>(), static_cast<Named*>(second));
    engine().destroyImmediate(second);
    EXPECT_EQ(go->getComponent<Named>(), nullptr);
    // Removing its neighbours leaves the object's first component to be found as before.
    EXPECT_NE(go->getComponent<NoFrameWork>(), nullptr);
}
