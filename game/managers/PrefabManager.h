#pragma once

#include "game/managers/ManagerModule.h"

namespace game {

// The template lookup module: it only takes part in the start-up sequence.
class PrefabManager : public PassiveManagerModule {};

} // namespace game
