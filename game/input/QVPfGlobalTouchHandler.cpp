/*
 * Routes finger events from the touch system to listeners stored per scene object. Awake claims
 * the per-run instance slot and subscribes three forwarding closures for down, move and up, each
 * carrying the record member that _Dispatch should call. _Dispatch first collects the matching
 * records and then calls them. onDestroy undoes the subscription and frees the slot.
 */
#include "game/input/QVPfGlobalTouchHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/TouchInput.h"
#include "game/framework/base/PerRun.h"

#include <algorithm>

namespace game {

namespace {

struct GlobalTouchHandlerInstance {
    engine::Ref<QVPfGlobalTouchHandler> instance;
};

} // namespace

QVPfGlobalTouchHandler* QVPfGlobalTouchHandler::Instance() {
    return PerRun<GlobalTouchHandlerInstance>().instance.get();
}

bool QVPfGlobalTouchHandler::HasInstance() {
    return static_cast<bool>(PerRun<GlobalTouchHandlerInstance>().instance);
}

void QVPfGlobalTouchHandler::awake() {
    auto& slot = PerRun<GlobalTouchHandlerInstance>();
    // A duplicate returns before it subscribes, so waking a second handler does not double the
    // finger events.
    if (slot.instance && slot.instance.get() != this) {
        engine().destroy(&gameObject());
        return;
    }
    slot.instance = engine::Ref<QVPfGlobalTouchHandler>(this);
    _Subscribe();
    if (engine().app().isPlaying) engine().dontDestroyOnLoad(&gameObject());
}

void QVPfGlobalTouchHandler::onDestroy() {
    _Unsubscribe();
    auto& slot = PerRun<GlobalTouchHandlerInstance>();
    // A duplicate being destroyed also comes through here and must not clear the slot that the
    // live instance holds.
    if (slot.instance.get() == this) slot.instance = engine::Ref<QVPfGlobalTouchHandler>();
}

void QVPfGlobalTouchHandler::_Subscribe() {
    if (_eventRegistered) return;
    auto& touch = engine::TouchInput::of(engine());
    touch.enableTracking();
    // The closures hold a Ref and test it on each event, so an event that arrives after this
    // component is gone does nothing.
    const engine::Ref<QVPfGlobalTouchHandler> self(this);
    auto forward = [self](Slot slot) {
        return [self, slot](engine::Finger& finger) {
            if (self) self->_Dispatch(slot, finger);
        };
    };
    _fingerListenerIds = {touch.addFingerDown(forward(&QVTouchEvents::OnPressed)),
                          touch.addFingerMove(forward(&QVTouchEvents::OnMove)),
                          touch.addFingerUp(forward(&QVTouchEvents::OnReleased))};
    _eventRegistered = true;
}

void QVPfGlobalTouchHandler::_Unsubscribe() {
    if (!_eventRegistered) return;
    auto& touch = engine::TouchInput::of(engine());
    for (int id : _fingerListenerIds)
        touch.removeListener(id);
    _fingerListenerIds.clear();
    touch.disableTracking();
    _eventRegistered = false;
}

QVPfGlobalTouchHandler::QVTouchEvents& QVPfGlobalTouchHandler::_RecordOf(engine::GameObject& obj) {
    Entry* entry = _events.find(obj.instanceId());
    if (!entry || !entry->record) {
        _events.set(obj.instanceId(),
                    Entry{engine::Ref<engine::GameObject>(&obj), std::make_shared<QVTouchEvents>()});
        entry = _events.find(obj.instanceId());
    }
    // The record sits behind a shared pointer, so this reference does not depend on where the
    // dictionary keeps its entry.
    return *entry->record;
}

void QVPfGlobalTouchHandler::AddListenerOnPressed(engine::GameObject* obj, FingerListener listener) {
    if (obj) _RecordOf(*obj).OnPressed = std::move(listener);
}

void QVPfGlobalTouchHandler::AddListenerOnMove(engine::GameObject* obj, FingerListener listener) {
    if (obj) _RecordOf(*obj).OnMove = std::move(listener);
}

void QVPfGlobalTouchHandler::AddListenerOnReleased(engine::GameObject* obj, FingerListener listener) {
    if (obj) _RecordOf(*obj).OnReleased = std::move(listener);
}

void QVPfGlobalTouchHandler::RemoveListener(engine::GameObject* obj) {
    if (obj) _events.remove(obj->instanceId());
}

std::vector<engine::Finger*> QVPfGlobalTouchHandler::GetActiveTouchFingers() const {
    std::vector<engine::Finger*> fingers;
    if (!_eventRegistered) return fingers;
    auto& touch = engine::TouchInput::of(engine());
    for (const engine::Touch& t : touch.activeTouches()) {
        if (!t.isInProgress()) continue;
        engine::Finger* finger = &touch.finger(t.fingerIndex);
        if (std::find(fingers.begin(), fingers.end(), finger) == fingers.end()) fingers.push_back(finger);
    }
    return fingers;
}

void QVPfGlobalTouchHandler::_Dispatch(Slot slot, engine::Finger& finger) {
    if (_events.empty()) return;
    // Listeners may register or remove records while they run, so the walk works on copies.
    std::vector<std::shared_ptr<QVTouchEvents>> calls;
    std::vector<std::uint64_t> dead;
    for (auto& [id, entry] : _events) {
        // The object was destroyed without RemoveListener. Its id is noted now and removed after
        // the walk, because removing it here would change the dictionary being iterated.
        if (!entry.object || !entry.record) {
            dead.push_back(id);
            continue;
        }
        if (entry.object->activeSelf() && (*entry.record).*slot) calls.push_back(entry.record);
    }
    for (const auto& record : calls) {
        // The listener is read at call time and copied: one replaced earlier in this walk is
        // already the new one, and one that replaces itself stays alive until it returns. A record
        // removed during the walk still gets this event, since calls shares ownership of it.
        const FingerListener listener = (*record).*slot;
        if (listener) listener(finger);
    }
    for (std::uint64_t id : dead)
        _events.remove(id);
}

} // namespace game
