/*
 * Keeps one registered holder of the staging options for each engine run.
 */
#include "game/controller/creative/QVCreativeStaticData.h"

#include "engine/core/Engine.h"

namespace game {

namespace {

// Stored in the engine, not in a static variable, so a new run starts with an empty slot.
struct CreativeStaticDataSlot {
    engine::Ref<QVCreativeStaticData> instance;
};

} // namespace

// Gives null when no engine is current or no holder has registered yet, so callers must check the
// result.
QVCreativeStaticData* QVCreativeStaticData::Instance() {
    engine::Engine* run = engine::Engine::tryCurrent();
    return run ? run->store<CreativeStaticDataSlot>().instance.get() : nullptr;
}

void QVCreativeStaticData::awake() {
    auto& slot = engine().store<CreativeStaticDataSlot>();
    if (!slot.instance) {
        slot.instance = engine::Ref<QVCreativeStaticData>(this);
        engine().dontDestroyOnLoad(&gameObject());
        _Initialize();
        return;
    }
    // The comparison keeps the registered holder from destroying itself should it wake again.
    if (slot.instance.get() != this) engine().destroy(&gameObject());
}

} // namespace game
