#pragma once

#include "game/datatype/QVInteractableType.h"

namespace engine {
class Transform;
}

namespace game {

// Which city save files a serve changed; each is written once after the whole order is taken out.
struct QVServeSaveChanges {
    bool machine = false;
    bool completedMenu = false;
};

// Takes one unit of a menu out of storage for serving and books it in the save (not yet written):
// a finished menu from a machine's rack (the machine save) or else from an external rack (the completed-menu
// save), a drink as one raw ingredient of each of its recipe's ingredients from a drink machine's prep trays
// (the machine save). The taken objects are destroyed. False when no storage held a finished menu; a drink
// takes what it finds. The player and the hired cashier serve through this.
bool TakeMenuUnitOutOfStorage(QVInteractableType::QVMenuType menu, engine::Transform* parent,
                              QVServeSaveChanges& changes);

// Writes the save files the serve changed, each once.
void WriteServeSaveChanges(const QVServeSaveChanges& changes);

} // namespace game
