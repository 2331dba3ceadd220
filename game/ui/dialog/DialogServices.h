#pragma once

#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"

namespace game::dialog {

// The save files; null without the service holder.
inline ArchiveManager* Archive() {
    Managers* holder = Managers::Instance();
    return holder ? holder->Archive() : nullptr;
}

} // namespace game::dialog
