#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/gamemanager/QVGameManagerBase.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/store/StoreFixtureServices.h"

#include <algorithm>
#include <functional>
#include <vector>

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

    // Opened counters and pick-up tables, in registration order; registering one again changes nothing.
    void Counter_Register(IQVPfCounterBase* counter) {
        _AddOnce(_counters, dynamic_cast<engine::Component*>(counter));
    }
    void MenuServeTable_Register(IQVPfMenuServeTable* table) {
        _AddOnce(_menuServeTables, dynamic_cast<engine::Component*>(table));
    }
    const std::vector<engine::Ref<engine::Component>>& RegisteredCounters() const { return _counters; }
    const std::vector<engine::Ref<engine::Component>>& RegisteredMenuServeTables() const {
        return _menuServeTables;
    }

protected:
    engine::Ref<engine::Transform> _rootInteractableObject;

private:
    static void _AddOnce(std::vector<engine::Ref<engine::Component>>& list, engine::Component* object) {
        if (!object || std::ranges::any_of(list, [object](const auto& ref) { return ref.get() == object; }))
            return;
        list.emplace_back(object);
    }

    std::vector<engine::Ref<engine::Component>> _counters;
    std::vector<engine::Ref<engine::Component>> _menuServeTables;
};

} // namespace game
