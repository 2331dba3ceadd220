/*
 * Owns the objects of a run, drives their components' hooks and steps the frame. A change of
 * activity sets all flags first, through collectFlagChanges, and then runs hooks, through
 * runActivationHooks. Enabled components queue for runStarts, and only started ones enter the hook
 * lists that forEachRunning walks. destroy only queues; applyDestructions removes at the end of
 * the frame. Hooks may create, switch or destroy things, which is why many loops copy Refs and
 * test them again after each call.
 */
#include "engine/core/Engine.h"

#include "engine/core/ComponentSetStamp.h"
#include "engine/core/FrameProfile.h"

#include "engine/platform/FileFlusher.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Engine* g_current = nullptr;
// Every engine time test allows this much.
constexpr double kTimeEpsilon = 1e-6;
} // namespace

Engine::Engine(EngineSettings settings) : m_settings(std::move(settings)), m_random(&m_log), m_scenes(*this) {
    // Engines nest: the destructor puts the previous one back, so they have to be destroyed in
    // reverse order of creation.
    m_previous = g_current;
    g_current = this;
    m_log.setLevel(m_settings.logLevel);
    m_log.setEcho(m_settings.echoLog);
    // runFrame divides by fps, so zero or a negative setting becomes 60.
    m_time.fps = m_settings.fps > 0 ? m_settings.fps : 60;
    if (m_settings.seed) m_random.pinSeed(*m_settings.seed);
    m_clock.configure(m_settings.startInstant, m_settings.localOffsetSeconds, m_settings.realtime);
    m_app.dataPath = m_settings.dataPath;
    m_app.persistentDataPath = m_settings.persistentDataPath;
    m_phases.resize(static_cast<std::size_t>(FramePhase::Count));
    // Passed by address, so the scheduler can read the values that runFrame advances.
    m_routines.setClock(&m_time.time, &m_time.unscaledTime, &m_time.frameCount);
}

Engine::~Engine() {
    // Comes before the previous engine is put back, so hooks run by the teardown still find this
    // one through current().
    teardown();
    g_current = m_previous;
}

Engine& Engine::current() {
    // Needs a living engine; tryCurrent is the one to call where there may be none, as it returns
    // null then.
    return *g_current;
}
Engine* Engine::tryCurrent() {
    return g_current;
}

// ---- objects -------------------------------------------------------------------------------------------

GameObject* Engine::createObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* obj = owned.get();
    m_objects.emplace(obj->instanceId(), std::move(owned));
    obj->m_transform.m_parent = parent;
    (parent ? parent->m_children : m_roots).push_back(&obj->m_transform);
    // Set directly, without a pass of activation hooks; components added afterwards are woken by
    // onComponentAdded when this is true.
    obj->m_activeInHierarchy = parent ? parent->gameObject().activeInHierarchy() : true;
    return obj;
}

GameObject* Engine::createForBuild(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* obj = owned.get();
    // collectFlagChanges counts a suspended object as inactive whatever its own flag says, so it
    // and everything below it stay inactive until finishBuild lifts the suspension.
    obj->m_suspended = true;
    m_objects.emplace(obj->instanceId(), std::move(owned));
    obj->m_transform.m_parent = parent;
    (parent ? parent->m_children : m_roots).push_back(&obj->m_transform);
    return obj;
}

void Engine::clearSuspension(GameObject& object) {
    object.m_suspended = false;
    for (Transform* child : object.m_transform.m_children)
        clearSuspension(child->gameObject());
}

void Engine::finishBuild(GameObject& root) {
    finishBuild(std::vector<GameObject*>{&root});
}

// Objects made for the build anywhere under a root (nested builds) are released with it.
void Engine::finishBuild(const std::vector<GameObject*>& roots) {
    // Three rounds, each finished for all roots before the next: suspensions, flags, hooks. A hook
    // in the first root therefore already sees the objects of the last one as active.
    for (GameObject* root : roots) {
        if (root) clearSuspension(*root);
    }
    std::vector<Ref<GameObject>> changed;
    for (GameObject* root : roots) {
        if (!root) continue;
        const Transform* parent = root->transform().parent();
        collectFlagChanges(*root, parent ? parent->gameObject().activeInHierarchy() : true, changed);
    }
    runActivationHooks(changed);
}

bool Engine::survivesSceneLoad(const GameObject& object) const {
    // Only the mark on the topmost object counts, so a whole tree stays or goes together.
    const Transform* t = &object.transform();
    while (t->parent())
        t = t->parent();
    return t->gameObject().m_survivesSceneLoad;
}

void Engine::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().parent()) {
        m_log.warning("dontDestroyOnLoad on '{}', which is not a root; its root decides", object->name());
    }
    // The mark is set on a child too, where it has no effect until the object becomes a root
    // itself.
    object->m_survivesSceneLoad = true;
}

GameObject* Engine::find(std::string_view nameOrPath) const {
    // With a slash, the first part names a root and the rest is looked up below it: "A/B/C" seeks
    // "B/C" under each root called "A". Roots can share a name, so a miss or an inactive match
    // moves on to the next root.
    if (nameOrPath.find('/') != std::string_view::npos) {
        const auto slash = nameOrPath.find('/');
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (Transform* r : m_roots) {
            if (r->gameObject().name() != rootName) continue;
            if (Transform* t = r->find(nameOrPath.substr(slash + 1));
                t && t->gameObject().activeInHierarchy())
                return &t->gameObject();
        }
        return nullptr;
    }
    for (auto& [id, obj] : m_objects) {
        if (obj->activeInHierarchy() && obj->name() == nameOrPath) return obj.get();
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& [id, obj] : m_objects) {
        if (obj->activeInHierarchy() && obj->tag() == tag) return obj.get();
    }
    return nullptr;
}

// ---- activation ----------------------------------------------------------------------------------------

void Engine::collectFlagChanges(GameObject& object, bool parentActive,
                                std::vector<Ref<GameObject>>& changed) {
    const bool now = parentActive && object.m_activeSelf && !object.m_suspended;
    if (now != object.m_activeInHierarchy) {
        object.m_activeInHierarchy = now;
        // The hook lists follow the flag at once, before any onDisable runs, so a walk under way
        // no longer reaches the components of an object just switched off.
        refreshHookLists(object);
        changed.emplace_back(&object);
    }
    // Children are visited even if this object's flag stayed as it was, since lifting a suspension
    // can change a child alone. Parents are recorded before their children, which gives the hooks
    // their order.
    for (Transform* child : object.m_transform.m_children)
        collectFlagChanges(child->gameObject(), now, changed);
}

// Flags for the whole subtree are set first, so lookups during the hooks see every object that is now
// active, woken or not; then the hooks run depth-first, parent before children.
void Engine::onActiveChanged(GameObject& object) {
    const Transform* parent = object.transform().parent();
    const bool parentActive = parent ? parent->gameObject().activeInHierarchy() : true;
    std::vector<Ref<GameObject>> changed;
    collectFlagChanges(object, parentActive, changed);
    runActivationHooks(changed);
}

void Engine::runActivationHooks(const std::vector<Ref<GameObject>>& changed) {
    const ActivationHooksScope hooks;
    for (auto& ref : changed) {
        GameObject* obj = ref.get();
        // An earlier hook in this pass may have destroyed the object or begun to remove it.
        if (!obj || obj->m_removing) continue;
        // The flag is read now and not as it was when recorded: an object switched on and then off
        // again by an earlier hook takes the second branch.
        if (obj->m_activeInHierarchy) {
            activateComponents(*obj);
        } else {
            deactivateComponents(*obj);
        }
    }
}

void Engine::activateComponents(GameObject& object) {
    // Works on a copy, because awake or onEnable may add or remove components and so change
    // m_components during the loop.
    std::vector<Ref<Component>> list;
    list.reserve(object.m_components.size());
    for (auto& c : object.m_components)
        list.emplace_back(c.get());
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c || !object.m_activeInHierarchy) continue;
        if (!c->m_woke) {
            // Set before the call, so a nested activation from inside awake does not wake the
            // component twice.
            c->m_woke = true;
            c->awake();
        }
        // awake may have destroyed or disabled the component, or switched its object off, so
        // everything is tested again. m_enableCalled pairs the hooks: no second onEnable comes
        // before an onDisable.
        if (ref && c->m_enabled && !c->m_enableCalled && object.m_activeInHierarchy) {
            c->m_enableCalled = true;
            c->onEnable();
            if (ref) queueStart(*c);
        }
    }
}

void Engine::deactivateComponents(GameObject& object) {
    std::vector<Ref<Component>> list;
    list.reserve(object.m_components.size());
    for (auto& c : object.m_components)
        list.emplace_back(c.get());
    // The routines of all components are stopped before the first onDisable, so that hook never
    // finds a sibling's routine still going.
    for (auto& ref : list) {
        if (Component* c = ref.get()) m_routines.stopAllOf(*c);
    }
    for (auto& ref : list) {
        Component* c = ref.get();
        // If an onDisable switched the object back on, the remaining components keep their enabled
        // state and get neither hook.
        if (!c || object.m_activeInHierarchy) continue;
        if (c->m_enableCalled) {
            c->m_enableCalled = false;
            c->onDisable();
        }
    }
}

void Engine::onComponentAdded(Component& component) {
    // The index is also the component's place in m_componentOrder, so removal can blank that slot
    // without a search.
    component.m_orderIndex = m_componentOrder.size();
    m_componentOrder.push_back(&component);
    m_index.add(component);
    GameObject& obj = component.gameObject();
    // On an inactive object nothing runs yet; activateComponents calls awake when the object turns
    // active.
    if (!obj.m_activeInHierarchy) return;
    Ref<Component> ref(&component);
    component.m_woke = true;
    component.awake();
    // awake may have disabled or destroyed the component, or enabled it through setEnabled, in
    // which case onEnable has already run.
    if (ref && component.m_enabled && !component.m_enableCalled && obj.m_activeInHierarchy) {
        component.m_enableCalled = true;
        component.onEnable();
        if (ref) queueStart(component);
    }
}

void Engine::onComponentEnabledChanged(Component& component) {
    refreshHookLists(component);
    GameObject& obj = component.gameObject();
    // A component that is not awake, or whose object is inactive, gets no hook here; m_enabled is
    // read when it is activated later. During removal runRemovalHooks calls onDisable itself.
    if (!obj.m_activeInHierarchy || !component.m_woke || obj.m_removing) return;
    if (component.m_enabled && !component.m_enableCalled) {
        component.m_enableCalled = true;
        component.onEnable();
        queueStart(component);
    } else if (!component.m_enabled && component.m_enableCalled) {
        component.m_enableCalled = false;
        component.onDisable();
    }
}

void Engine::dropFromHook(Component& component, FrameHook hook) {
    component.m_wantsHook[static_cast<std::size_t>(hook)] = false;
    refreshHookLists(component);
}

void Engine::leaveHookLists(Component& component) {
    // With all wishes cleared, no later change of flags can bring a dead component back into a
    // list.
    component.m_wantsHook.fill(false);
    refreshHookLists(component);
}

// Keeps the component's place in each hook list in step with its flags; called wherever one of them changes.
void Engine::refreshHookLists(Component& component) {
    // A component is listed only once it has started, so update and the other frame hooks never
    // come before start.
    const bool running =
        component.m_started && component.m_enabled && component.m_gameObject->m_activeInHierarchy;
    for (std::size_t hook = 0; hook < m_hookLists.size(); ++hook) {
        const bool belongs = running && component.m_wantsHook[hook];
        // Skipping a list that already agrees prevents double entries, and guarantees that an
        // erase below finds the component present.
        if (belongs == component.m_inHookList[hook]) continue;
        component.m_inHookList[hook] = belongs;
        HookList& list = m_hookLists[hook];
        // Tells a walk in forEachRunning that places in the list may have shifted.
        ++list.changes;
        // Order indices are unique, so this lands on the component itself when it is listed, and
        // otherwise on the place where it belongs.
        const auto at = std::lower_bound(
            list.running.begin(), list.running.end(), component.m_orderIndex,
            [](const Component* c, std::size_t order) { return c->m_orderIndex < order; });
        if (belongs) {
            list.running.insert(at, &component);
        } else {
            list.running.erase(at);
        }
    }
}

void Engine::refreshHookLists(GameObject& object) {
    for (auto& c : object.m_components)
        refreshHookLists(*c);
}

void Engine::queueStart(Component& component) {
    // start comes once in a component's life, and enabling it several times before its turn queues
    // it once.
    if (component.m_started || component.m_startQueued) return;
    component.m_startQueued = true;
    m_pendingStarts.emplace_back(&component);
}

// ---- destruction ---------------------------------------------------------------------------------------

void Engine::destroy(GameObject* object) {
    // A second request for the same object, or one made by its own removal hooks, is ignored.
    if (!object || object->m_destroyQueued || object->m_removing) return;
    object->m_destroyQueued = true;
    m_pendingDestroy.emplace_back(Ref<GameObject>(object));
}

void Engine::destroy(Component* component) {
    if (!component || component->m_destroyQueued) return;
    component->m_destroyQueued = true;
    m_pendingDestroy.emplace_back(Ref<Component>(component));
}

void Engine::destroyImmediate(GameObject* object) {
    if (object && !object->m_removing) removeObject(*object);
}

void Engine::destroyImmediate(Component* component) {
    if (component) removeComponent(*component);
}

void Engine::applyDestructions() {
    // Removal hooks may queue further destructions. These go into the emptied member list while
    // the batch is walked, and the loop goes on until none are left.
    while (!m_pendingDestroy.empty()) {
        std::vector<Pending> batch;
        batch.swap(m_pendingDestroy);
        for (auto& entry : batch) {
            if (auto* obj = std::get_if<Ref<GameObject>>(&entry)) {
                // An object queued together with its parent may already have gone with it, and its
                // Ref is then null.
                if (GameObject* o = obj->get(); o && !o->m_removing) removeObject(*o);
            } else if (Component* c = std::get<Ref<Component>>(entry).get()) {
                removeComponent(*c);
            }
        }
    }
}

void Engine::collectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    out.push_back(&object);
    for (Transform* child : object.m_transform.m_children)
        collectSubtree(child->gameObject(), out);
}

void Engine::runRemovalHooks(GameObject& object) {
    std::vector<Ref<Component>> list;
    for (auto& c : object.m_components)
        list.emplace_back(c.get());
    for (auto& ref : list) {
        if (Component* c = ref.get()) m_routines.stopAllOf(*c);
    }
    for (auto& ref : list) {
        Component* c = ref.get();
        if (!c) continue;
        if (c->m_enableCalled) {
            c->m_enableCalled = false;
            c->onDisable();
        }
        // Only a woken component gets onDestroy, even if it was disabled; clearing the flag first
        // keeps the call to one.
        if (ref && c->m_woke) {
            c->m_woke = false;
            c->onDestroy();
        }
    }
}

// Hooks run for the whole subtree (parent first, child order, components in list order) before any
// handle reads as null; objects attached by those hooks get their hooks too.
void Engine::removeObject(GameObject& object) {
    Ref<GameObject> rootRef(&object);
    std::vector<GameObject*> walked;
    for (;;) {
        // Gathered anew in each pass, since hooks may attach objects; m_removing skips those
        // already handled, and a pass that finds no new one ends the loop.
        std::vector<GameObject*> subtree;
        collectSubtree(object, subtree);
        bool any = false;
        for (GameObject* o : subtree) {
            if (o->m_removing) continue;
            any = true;
            o->m_removing = true;
            walked.push_back(o);
            runRemovalHooks(*o);
            // A hook may have removed an ancestor, and this whole subtree with it, so nothing is
            // left to do.
            if (!rootRef) return;
        }
        if (!any) break;
    }
    // The hooks may have moved objects in or out, so the subtree is read once more before anything
    // is marked dead.
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    // Detached first, so that neither the parent nor the list of roots keeps a pointer to an
    // object about to be freed.
    object.m_transform.detachFromParent();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        for (auto& c : o->m_components) {
            c->markDead();
            // The slot is blanked, not erased, so the other components keep their indices while a
            // walk may be relying on them.
            m_componentOrder[c->m_orderIndex] = nullptr;
            ++m_deadInOrder;
            leaveHookLists(*c);
            m_index.remove(*c);
        }
        o->markDead();
    }
    // Objects are freed only after the whole subtree is marked dead and out of the lists, so no
    // handle into it still looks alive while parts of it are being destroyed.
    for (GameObject* o : subtree)
        m_objects.erase(o->instanceId());
}

void Engine::removeComponent(Component& component) {
    GameObject& obj = component.gameObject();
    Ref<Component> ref(&component);
    m_routines.stopAllOf(component);
    if (component.m_enableCalled) {
        component.m_enableCalled = false;
        component.onDisable();
    }
    if (ref && component.m_woke) {
        component.m_woke = false;
        component.onDestroy();
    }
    // One of the hooks may have removed the component, or even its object, so neither can be
    // touched without this test.
    if (!ref) return;
    component.markDead();
    m_componentOrder[component.m_orderIndex] = nullptr;
    ++m_deadInOrder;
    leaveHookLists(component);
    m_index.remove(component);
    // Erasing the owning pointer destroys the component, so this has to follow its removal from
    // the order, the hook lists and the index, which still read it.
    auto it = std::find_if(obj.m_components.begin(), obj.m_components.end(),
                           [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (it != obj.m_components.end()) obj.m_components.erase(it);
    obj.forgetLookups();
}

// Order indices are renumbered in their order, so the hook lists stay sorted by them.
void Engine::compactComponentOrder() {
    // Waits until at least 64 slots are blank and they make up half of the list: 100 of 300 are
    // left alone, 150 of 300 are compacted.
    if (m_deadInOrder < 64 || m_deadInOrder * 2 < m_componentOrder.size()) return;
    std::erase(m_componentOrder, nullptr);
    for (std::size_t i = 0; i < m_componentOrder.size(); ++i)
        m_componentOrder[i]->m_orderIndex = i;
    m_deadInOrder = 0;
}

void Engine::teardown() {
    m_tearingDown = true;
    // Hooks may create objects while the run ends; they are removed too, within reason.
    for (int pass = 0; pass < 8 && !m_roots.empty(); ++pass) {
        // Held as Refs, because the hooks of one root may destroy another.
        std::vector<Ref<GameObject>> roots;
        for (Transform* r : m_roots)
            roots.emplace_back(&r->gameObject());
        for (auto& r : roots) {
            if (GameObject* o = r.get(); o && !o->m_removing) removeObject(*o);
        }
    }
    // What is still queued is dropped without being carried out, as the objects go anyway.
    m_pendingDestroy.clear();
    m_pendingStarts.clear();
    m_store.clear();
    m_index.clear();
    // Objects that remain after the last pass are freed here without their removal hooks.
    m_objects.clear();
    FileFlusher::instance().flushAll();
}

// ---- frame loop ----------------------------------------------------------------------------------------

int Engine::addPhaseHandler(FramePhase phase, std::function<void()> handler) {
    // Ids are unique across all phases, which lets removePhaseHandler work without being told the
    // phase.
    const int id = m_nextHandlerId++;
    m_phases[static_cast<std::size_t>(phase)].push_back({id, std::move(handler)});
    return id;
}

void Engine::removePhaseHandler(int id) {
    for (auto& list : m_phases) {
        for (auto& h : list) {
            // Only emptied here, since a handler may remove itself or another while runPhase walks
            // the list; runPhase erases the empty entries after its walk.
            if (h.id == id) h.fn = nullptr;
        }
    }
}

void Engine::runPhase(FramePhase phase) {
    auto& list = m_phases[static_cast<std::size_t>(phase)];
    // The count is taken up front, so a handler added during the phase first runs the next time
    // round.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i].fn) {
            auto fn = list[i].fn; // a handler may add handlers, which moves the list
            fn();
        }
    }
    std::erase_if(list, [](const PhaseHandler& h) { return !h.fn; });
}

// In creation order. A component that starts running during the walk is called in it when it comes after
// the one being called, one that stops is not called any more; components added during the walk have not
// started, so they wait for the next one.
template <class Hook> void Engine::forEachRunning(FrameHook which, Hook hook) {
    HookList& list = m_hookLists[static_cast<std::size_t>(which)];
    std::size_t i = 0;
    while (i < list.running.size()) {
        Component* c = list.running[i];
        // Read before the call, which may destroy the component; order indices hold until the frame's end.
        const std::size_t order = c->m_orderIndex;
        const std::uint64_t changes = list.changes;
        hook(*c);
        // With the list unchanged the next component is simply one place on, which saves a search
        // in the usual case.
        if (list.changes == changes) {
            ++i;
            continue;
        }
        // The hook changed the list: go on after the component just called, wherever the list now has it.
        const auto next =
            std::upper_bound(list.running.begin(), list.running.end(), order,
                             [](std::size_t o, const Component* other) { return o < other->m_orderIndex; });
        // Say 2, 5 and 9 are listed and 5 was called. If it removed itself, the search lands on 9,
        // now at place 1; if it brought in 7, it lands on 7 at place 2. Nothing is skipped or
        // called twice.
        i = static_cast<std::size_t>(next - list.running.begin());
    }
}

void Engine::runStarts() {
    if (m_pendingStarts.empty()) return;
    std::vector<Ref<Component>> batch;
    // Swapped out, so components that become enabled during these starts queue for the next
    // frame's round.
    batch.swap(m_pendingStarts);
    // A queued component may have been destroyed since it was queued: drop it before its id is read.
    std::erase_if(batch, [](const Ref<Component>& ref) { return !ref.get(); });
    // Sorted by instance id, so the order of starts does not depend on the order in which
    // components were enabled.
    std::sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
        return a.rawUnchecked()->instanceId() < b.rawUnchecked()->instanceId();
    });
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared before the activity test: a component that is off now loses its turn, and can
        // queue again at its next onEnable.
        c->m_startQueued = false;
        if (c->m_started || !c->isActiveAndEnabled()) continue;
        c->m_started = true;
        // Listed before start runs, so if start disables the component it is taken off the lists
        // again in the normal way.
        refreshHookLists(*c);
        c->start();
    }
}

void Engine::runFixedSteps() {
    FrameProfile* profile = FrameProfile::of(*this);
    const double step = m_time.fixedDeltaTime;
    // Runs as many steps as game time has room for. With a step of 0.02 at 60 frames per second,
    // frame 1 (0.0167) runs none and frame 2 (0.0333) runs one. The tolerance matters when both
    // times meet, as at 0.1 in frame 6, where rounding could put off the fifth step.
    while (m_time.fixedTime + step <= m_time.time + kTimeEpsilon) {
        // Derived from the step count, so a long run does not drift by summing a rounded step.
        m_time.fixedStepCount += 1;
        m_time.fixedTime = static_cast<double>(m_time.fixedStepCount) * step;
        {
            const FrameSectionScope scope(profile, FrameSection::FixedUpdates);
            forEachRunning(FrameHook::FixedUpdate, [](Component& c) { c.fixedUpdate(); });
        }
        const FrameSectionScope scope(profile, FrameSection::FixedStep);
        runPhase(FramePhase::FixedStep);
    }
}

void Engine::runFrame() {
    FrameProfile* profile = FrameProfile::of(*this);
    const FrameSectionScope frame(profile, FrameSection::Engine);
    const auto timedPhase = [this, profile](FramePhase phase, FrameSection section) {
        const FrameSectionScope scope(profile, section);
        runPhase(phase);
    };
    m_inFrame = true;
    // A frame counts as 1/fps seconds however long it really took, so 60 frames make one second of
    // unscaled time.
    const double frameSeconds = 1.0 / m_time.fps;
    m_time.frameCount += 1;
    m_time.unscaledDeltaTime = static_cast<float>(frameSeconds);
    // Only the scaled values follow timeScale. At 0 game time stands still and no new fixed step
    // falls due, but update is still called, with a deltaTime of 0.
    m_time.deltaTime = static_cast<float>(m_time.timeScale * frameSeconds);
    m_time.unscaledTime += frameSeconds;
    m_time.time += m_time.timeScale * frameSeconds;
    m_clock.setElapsed(m_time.unscaledTime);

    timedPhase(FramePhase::Input, FrameSection::Input);
    {
        const FrameSectionScope scope(profile, FrameSection::Starts);
        // Ahead of the fixed steps and updates, so a component started here gets its first update
        // in the same frame.
        runStarts();
    }
    runFixedSteps();
    {
        const FrameSectionScope scope(profile, FrameSection::Updates);
        forEachRunning(FrameHook::Update, [](Component& c) { c.update(); });
    }
    timedPhase(FramePhase::BehaviourTrees, FrameSection::BehaviourTrees);
    {
        const FrameSectionScope scope(profile, FrameSection::Routines);
        m_routines.runRoutinePhase();
    }
    timedPhase(FramePhase::Navigation, FrameSection::Navigation);
    timedPhase(FramePhase::Animation, FrameSection::Animation);
    timedPhase(FramePhase::Tweens, FrameSection::Tweens);
    {
        const FrameSectionScope scope(profile, FrameSection::LateUpdates);
        // Comes after the update, routine, animation and tween phases, so a camera following a
        // target reads its transform after those have had their turn.
        forEachRunning(FrameHook::LateUpdate, [](Component& c) { c.lateUpdate(); });
        runPhase(FramePhase::LateUpdate);
    }
    const FrameSectionScope end(profile, FrameSection::EndOfFrame);
    m_routines.runEndOfFramePhase();
    applyDestructions();
    m_scenes.applyPending();
    // A second pass for whatever the scene changes may have queued, so it does not linger into the
    // next frame.
    applyDestructions();
    // Last, as renumbering during a walk would spoil the index that forEachRunning holds across a
    // call.
    compactComponentOrder();
    m_inFrame = false;
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i)
        runFrame();
}

void Engine::runFor(double seconds) {
    // Taking off the tolerance keeps rounding from adding a frame: one second at 60 fps is 60
    // frames, even if their sum falls a hair short of 1. Unscaled time is used, so the loop also
    // ends when timeScale is 0.
    const double end = m_time.unscaledTime + seconds - kTimeEpsilon;
    while (m_time.unscaledTime < end)
        runFrame();
}

void Engine::sendQuit() {
    // Walked by index with the size read each time, since a hook may add components and move the
    // list; removed ones leave a null behind.
    for (std::size_t i = 0; i < m_componentOrder.size(); ++i) {
        Component* c = m_componentOrder[i];
        // Every woken component is told, including those that are disabled or on an inactive
        // object.
        if (c && c->m_woke) c->onApplicationQuit();
    }
    FileFlusher::instance().flushAll();
}

void Engine::sendPause(bool paused) {
    for (std::size_t i = 0; i < m_componentOrder.size(); ++i) {
        Component* c = m_componentOrder[i];
        if (c && c->m_woke) c->onApplicationPause(paused);
    }
    // Pending files are written out on pausing, after the hooks have had the chance to save;
    // resuming needs no flush.
    if (paused) FileFlusher::instance().flushAll();
}

} // namespace engine
