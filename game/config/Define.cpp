#include "game/config/Define.h"

#include "engine/core/Engine.h"

namespace game {

namespace {

struct DefineRunSwitches {
    bool makeCreatives = false;
};

} // namespace

bool Define::DebugMakeCreatives() {
    return engine::Engine::current().store<DefineRunSwitches>().makeCreatives;
}

void Define::SetDebugMakeCreatives(bool enabled) {
    engine::Engine::current().store<DefineRunSwitches>().makeCreatives = enabled;
}

} // namespace game
