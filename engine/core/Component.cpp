/*
 * Links a component to the engine through its game object, so one must be attached before most of
 * these calls. The default frame hooks withdraw the component from further calls, and enabling is
 * passed on for the engine to run the matching hooks. Delayed calls are small coroutines handed to
 * startRoutine, and so share its refusal to start on an inactive object.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentSetStamp.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
std::uint64_t g_componentSetStamp = 0;
// A count, not a flag: a hook can switch another object and so run a pass inside a pass, whose end
// must not clear the mark for the outer one.
int g_activationHooksDepth = 0;
} // namespace

bool activationHooksRunning() {
    return g_activationHooksDepth > 0;
}
ActivationHooksScope::ActivationHooksScope() {
    ++g_activationHooksDepth;
}
ActivationHooksScope::~ActivationHooksScope() {
    --g_activationHooksDepth;
}

std::uint64_t componentSetStamp() {
    return g_componentSetStamp;
}
void bumpComponentSetStamp() {
    ++g_componentSetStamp;
}

Component::~Component() {
    // Moves the stamp on at destruction, so a cache that compares stamps does not go on using a
    // pointer to this component.
    bumpComponentSetStamp();
}

Transform& Component::transform() const {
    return m_gameObject->transform();
}
Engine& Component::engine() const {
    return m_gameObject->engine();
}

void Component::fixedUpdate() {
    // engine() goes through m_gameObject, so a component without one has to be left alone here.
    if (m_gameObject) engine().dropFromHook(*this, FrameHook::FixedUpdate);
}
void Component::update() {
    if (m_gameObject) engine().dropFromHook(*this, FrameHook::Update);
}
void Component::lateUpdate() {
    if (m_gameObject) engine().dropFromHook(*this, FrameHook::LateUpdate);
}

void Component::onTriggerStay(Collider& /*other*/) {
    m_wantsTriggerStay = false;
}

void Component::setEnabled(bool enabled) {
    // An unchanged value stops here, so the engine hears of real changes only.
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    engine().onComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_gameObject->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!m_gameObject->activeInHierarchy()) {
        engine().log().warning("routine not started: '{}' is inactive", m_gameObject->name());
        return {};
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& handle) {
    engine().routines().stop(handle.state().lock());
}

void Component::stopAllRoutines() {
    engine().routines().stopAllOf(*this);
}

namespace {

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// by the time the wait is over.
Routine delayedCall(double seconds, bool realtime, std::function<void()> action) {
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    action();
}

Routine nextFrameCall(std::function<void()> action) {
    // A routine's first step runs inside startRoutine, so without this wait the action would run
    // before invokeNextFrame returned.
    co_await NextFrame{};
    action();
}

} // namespace

RoutineHandle Component::invokeAfter(double seconds, std::function<void()> action) {
    return startRoutine(delayedCall(seconds, false, std::move(action)));
}

RoutineHandle Component::invokeAfterRealtime(double seconds, std::function<void()> action) {
    return startRoutine(delayedCall(seconds, true, std::move(action)));
}

RoutineHandle Component::invokeNextFrame(std::function<void()> action) {
    return startRoutine(nextFrameCall(std::move(action)));
}

std::function<void()> Component::bound(std::function<void()> action) const {
    Ref<const Component> self(this);
    return [self, action = std::move(action)] {
        if (self) action();
    };
}

} // namespace engine
