#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider;
struct Collision;

// The per-frame hooks the engine calls on every running component, each from a list of its own.
enum class FrameHook : std::size_t { FixedUpdate, Update, LateUpdate, Count };

// Behaviour attached to a game object. Hooks are virtual and are only ever called by the engine, never
// from constructors; see Engine for their order.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool hasAwoken() const { return m_woke; }
    bool hasStarted() const { return m_started; }

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    // Routines: the first step runs before this returns. On an inactive object nothing starts (a warning
    // is logged) and the handle is empty.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& handle);
    void stopAllRoutines();

    // Delayed invocations, bound to this component: skipped once it is gone.
    RoutineHandle invokeAfter(double seconds, std::function<void()> action);
    RoutineHandle invokeAfterRealtime(double seconds, std::function<void()> action);
    RoutineHandle invokeNextFrame(std::function<void()> action);
    // Wraps a callback so it only runs while this component exists.
    std::function<void()> bound(std::function<void()> action) const;
    template <class... Args>
    std::function<void(Args...)> boundArgs(std::function<void(Args...)> action) const {
        Ref<const Component> self(this);
        return [self, action = std::move(action)](Args... args) {
            if (self) action(args...);
        };
    }

    // Lifecycle hooks. The per-frame ones do nothing here and take the component off the engine's list
    // for that hook, so a frame only walks the components that override them; an override therefore never
    // calls Component's own.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate();
    virtual void update();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationQuit() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Physics contact hooks, raised during fixed steps. A stay comes every step a trigger is touched, so
    // the do-nothing default marks its component as not wanting them and the contacts skip it after that.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& other);
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}
    virtual void onCollisionExit(const Collision& /*collision*/) {}
    virtual void onParticleCollision(GameObject& /*other*/) {}

protected:
    Component() = default;

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class ComponentIndex;
    friend class ContactTracker;

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_woke = false;
    bool m_enableCalled = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyQueued = false;
    std::size_t m_orderIndex = 0;
    // Per frame hook: whether the class may have work for it (false once the do-nothing default ran, or the
    // component died), and whether it stands in the engine's list of running components for it.
    static constexpr std::size_t kHooks = static_cast<std::size_t>(FrameHook::Count);
    std::array<bool, kHooks> m_wantsHook{true, true, true};
    std::array<bool, kHooks> m_inHookList{};
    bool m_wantsTriggerStay = true;
    std::vector<std::weak_ptr<RoutineState>> m_routines;
};

} // namespace engine

// The component's template lookups are defined with GameObject; every user of Component gets them.
#include "engine/core/GameObject.h"
