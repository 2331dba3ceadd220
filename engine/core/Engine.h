#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/core/RunStore.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Phases of a frame that engine services hook into, in frame order. Component hooks (fixed steps,
// updates, late updates) and routines run between them as Engine::runFrame describes.
enum class FramePhase { Input, FixedStep, BehaviourTrees, Navigation, Animation, Tweens, LateUpdate, Count };

struct EngineSettings {
    int fps = 60;
    std::optional<std::uint32_t> seed;
    DateTime startInstant = Clock::defaultStart();
    int localOffsetSeconds = 0;
    bool realtime = false;
    std::string dataPath = "data";
    std::string persistentDataPath = "savedata";
    LogLevel logLevel = LogLevel::Info;
    bool echoLog = true;
    // How many of the latest call records (sounds, animator writes, particle calls, vibrations, service
    // calls) each log keeps; older ones are dropped so a long run stays in bounded memory.
    std::size_t callRecordLimit = 512;
};

// One run of the game: the objects, their components and every per-run service. Tests make a fresh one
// per test; there is one current engine at a time.
class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* tryCurrent();

    // Objects. A new object is active; under an active parent it is active in the hierarchy at once.
    GameObject* createObject(std::string name = "GameObject", Transform* parent = nullptr);
    // For builders: nothing under the returned root wakes until finishBuild.
    GameObject* createForBuild(std::string name, Transform* parent = nullptr);
    void finishBuild(GameObject& root);
    // For builders of several roots (a scene document): the flags of every root are set before the first
    // wake, so lookups during any wake see the whole build; then each root is walked in the given order.
    void finishBuild(const std::vector<GameObject*>& roots);

    // Takes effect at the end of the frame; until then the target is fully alive.
    void destroy(GameObject* object);
    void destroy(Component* component);
    // Runs the removal at once and nulls the handles.
    void destroyImmediate(GameObject* object);
    void destroyImmediate(Component* component);
    // Marks the object's root to survive scene loads.
    void dontDestroyOnLoad(GameObject* object);
    bool survivesSceneLoad(const GameObject& object) const;

    const std::vector<Transform*>& roots() const { return m_roots; }
    std::size_t objectCount() const { return m_objects.size(); }
    // An active object by name, or by a path of names from a root ("A/B/C").
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    // Among loaded objects the earliest created; inactive ones only when asked.
    template <class T> T* findFirstObjectOfType(bool includeInactive = false) const {
        for (Component* c : m_index.of<T>(m_objects)) {
            if (includeInactive || (c->gameObject().activeInHierarchy() && c->enabled()))
                return dynamic_cast<T*>(c);
        }
        return nullptr;
    }
    template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : m_index.of<T>(m_objects)) {
            if (includeInactive || (c->gameObject().activeInHierarchy() && c->enabled()))
                out.push_back(dynamic_cast<T*>(c));
        }
        return out;
    }

    // The frame loop.
    void runFrame();
    void runFrames(int count);
    // Runs whole frames until at least `seconds` of unscaled time have passed.
    void runFor(double seconds);
    void sendQuit();
    void sendPause(bool paused);
    bool inFrame() const { return m_inFrame; }

    // Per-run services.
    Time& time() { return m_time; }
    const Time& time() const { return m_time; }
    void setTimeScale(float scale) { m_time.timeScale = scale < 0.0f ? 0.0f : scale; }
    Random& random() { return m_random; }
    Log& log() { return m_log; }
    Preferences& prefs() { return m_prefs; }
    Application& app() { return m_app; }
    Clock& clock() { return m_clock; }
    Layers& layers() { return m_layers; }
    RoutineScheduler& routines() { return m_routines; }
    SceneManager& scenes() { return m_scenes; }
    const EngineSettings& settings() const { return m_settings; }
    template <class T> T& store() { return m_store.get<T>(); }
    template <class T> T* findStore() { return m_store.find<T>(); }

    // Services hook into the frame; handlers added during a phase first run in the next frame.
    int addPhaseHandler(FramePhase phase, std::function<void()> handler);
    void removePhaseHandler(int id);

    // Used by GameObject and Component.
    void onActiveChanged(GameObject& object);
    void onComponentAdded(Component& component);
    void onComponentEnabledChanged(Component& component);
    // A component whose class has no work for the hook stops being called for it.
    void dropFromHook(Component& component, FrameHook hook);

private:
    using Pending = std::variant<Ref<GameObject>, Ref<Component>>;
    struct PhaseHandler {
        int id;
        std::function<void()> fn;
    };
    // The running components (started, enabled, active in the hierarchy) that may have work for one
    // per-frame hook, in creation order, so a frame walks no pooled or disabled ones. `changes` counts
    // every entry and exit, so a walk sees when a hook changed the list under it.
    struct HookList {
        std::vector<Component*> running;
        std::uint64_t changes = 0;
    };

    void clearSuspension(GameObject& object);
    void collectFlagChanges(GameObject& object, bool parentActive, std::vector<Ref<GameObject>>& changed);
    void runActivationHooks(const std::vector<Ref<GameObject>>& changed);
    void activateComponents(GameObject& object);
    void deactivateComponents(GameObject& object);
    void queueStart(Component& component);
    void runStarts();
    void runFixedSteps();
    template <class Hook> void forEachRunning(FrameHook list, Hook hook);
    void leaveHookLists(Component& component);
    void refreshHookLists(Component& component);
    void refreshHookLists(GameObject& object);
    void runPhase(FramePhase phase);
    void applyDestructions();
    void removeObject(GameObject& object);
    void removeComponent(Component& component);
    void runRemovalHooks(GameObject& object);
    void collectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    void detach(GameObject& object);
    void compactComponentOrder();
    void teardown();

    EngineSettings m_settings;
    Engine* m_previous = nullptr;
    Log m_log;
    Time m_time;
    Random m_random;
    Preferences m_prefs;
    Application m_app;
    Clock m_clock;
    Layers m_layers;
    RoutineScheduler m_routines;
    SceneManager m_scenes;
    RunStore m_store;

    std::map<std::uint64_t, std::unique_ptr<GameObject>> m_objects;
    // Filled lazily by the finds by type, which are const.
    mutable ComponentIndex m_index;
    std::vector<Transform*> m_roots;
    std::vector<Component*> m_componentOrder;
    std::size_t m_deadInOrder = 0;
    std::array<HookList, static_cast<std::size_t>(FrameHook::Count)> m_hookLists;
    std::vector<Ref<Component>> m_pendingStarts;
    std::vector<Pending> m_pendingDestroy;
    std::vector<std::vector<PhaseHandler>> m_phases;
    int m_nextHandlerId = 1;
    bool m_inFrame = false;
    bool m_tearingDown = false;

    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
};

} // namespace engine
