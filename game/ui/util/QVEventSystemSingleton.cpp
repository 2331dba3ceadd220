/*
 * Lets the first instance to awake claim a slot in the engine's store and makes later ones destroy
 * their own objects.
 */
#include "game/ui/util/QVEventSystemSingleton.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace game {

namespace {

// The run's surviving instance, kept in the engine's per-run store.
struct EventSystemSingletonSlot {
    engine::Ref<QVEventSystemSingleton> instance;
};

EventSystemSingletonSlot* Slot() {
    // Without a current engine there is no store, and `Instance` returns null.
    engine::Engine* run = engine::Engine::tryCurrent();
    return run ? &run->store<EventSystemSingletonSlot>() : nullptr;
}

} // namespace

QVEventSystemSingleton* QVEventSystemSingleton::Instance() {
    EventSystemSingletonSlot* slot = Slot();
    return slot ? slot->instance.get() : nullptr;
}

void QVEventSystemSingleton::awake() {
    EventSystemSingletonSlot& slot = engine().store<EventSystemSingletonSlot>();
    // An instance that finds itself in the slot stays alive.
    if (QVEventSystemSingleton* other = slot.instance.get(); other && other != this) {
        engine().destroy(&gameObject());
        return;
    }
    slot.instance = this;
}

} // namespace game
