#pragma once

#include "game/datatype/QVInteractableType.h"

#include <map>

namespace engine {
class Transform;
}

namespace game {

// Which city save files a serve changed; each is written once after the whole order is taken out.
struct QVServeSaveChanges {
    bool machine = false;
    bool completedMenu = false;
};

// The units of each menu an order holds.
using QVServeMenuCounts = std::map<QVInteractableType::QVMenuType, int>;

// Whether every unit of the menus can be taken in hand now, judged from the objects rather than from the
// save (which books a baked pizza before its box reaches the rack): a finished menu on a machine's or an
// outside rack, a drink as one raw unit of each of its recipe's ingredients in the machines' prep trays.
bool HasAllMenusInHand(const QVServeMenuCounts& menus);

// Takes every unit of the menus out of storage for serving and books each in the save (not yet written): a
// finished menu from a machine's rack (the machine save) or else from an outside rack (the completed-menu
// save), a drink's raw ingredients from the prep trays (the machine save). The taken objects are destroyed.
// Only an order held whole goes: false, with nothing taken, unless every unit is in hand. The player and
// the staff serve through this.
bool TakeMenusOutOfStorage(const QVServeMenuCounts& menus, engine::Transform* parent,
                           QVServeSaveChanges& changes);

// Writes the save files the serve changed, each once.
void WriteServeSaveChanges(const QVServeSaveChanges& changes);

} // namespace game
