#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/gamemanager/QVGameManagerBase.h"

#include <functional>

namespace game {

// The registry of every placed object by id and by kind.
class QVGameManagerStock : public QVGameManagerBase {
public:
    static void describe(engine::FieldList<QVGameManagerStock>& fields) {
        fields.inherit<QVGameManagerBase>().field("_rootInteractableObject",
                                                  &QVGameManagerStock::_rootInteractableObject);
    }

    // Raised when the recipes the store can make change.
    std::function<void()> OnAvailableRecipeChanged;

    // The trash cans the player may use.
    void RegisterTrashCanForPlayer(engine::Component* /*trashCan*/) {}

protected:
    engine::Ref<engine::Transform> _rootInteractableObject;
};

} // namespace game
