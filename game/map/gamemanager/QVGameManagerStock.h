#pragma once

#include "game/map/gamemanager/QVGameManagerBase.h"

#include <functional>

namespace game {

// The registry of every placed object by id and by kind.
class QVGameManagerStock : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerStock>& fields) {
        fields.inherit<QVGameManagerBase>();
    }

    // Raised when the recipes the store can make change.
    std::function<void()> OnAvailableRecipeChanged;

    // The trash cans the player may use.
    void RegisterTrashCanForPlayer(engine::Component* /*trashCan*/) {}
};

} // namespace game
