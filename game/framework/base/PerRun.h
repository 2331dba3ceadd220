#pragma once

#include "engine/core/Engine.h"

namespace game {

// State that is static in spirit but belongs to one run: it lives in the current engine's store, so each
// new engine starts with it fresh. Outside a run (plain unit tests of pure code) one shared copy serves.
template <class T> T& PerRun() {
    if (engine::Engine* e = engine::Engine::tryCurrent()) return e->store<T>();
    static T outsideARun{};
    return outsideARun;
}

} // namespace game
