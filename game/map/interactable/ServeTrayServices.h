#pragma once

#include "game/datatype/QVInteractableType.h"

#include <cstdint>
#include <map>

namespace game {

class QVPfMenuObjectBase;

// The for-here tray a customer carries to a dining table (`QVPfMenuServeTableTray`), as the dining tables
// use it: what lies on it, a bite taken out, a menu put back, and the tray going back to the pool.
class IQVPfMenuServeTableTray {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    virtual ~IQVPfMenuServeTableTray() = default;
    virtual std::uint64_t GetOrderIDOfTray() const = 0;
    // Menu objects on the tray by recipe.
    virtual const std::map<QVMenuType, int>& GetAllMenusOnTray() const = 0;
    // The food out of a randomly chosen wrapper that holds one (the wrapper stays); null when none.
    virtual QVPfMenuObjectBase* PopupRandomMenu() = 0;
    // One menu object back onto the tray; a pizza goes into an empty wrapper of its recipe.
    virtual bool PushForHereMenu(QVPfMenuObjectBase* menu, bool forMenuServeTable, bool withEffect) = 0;
    // Lays the menus out at their dining-table points, opening the wrappers.
    virtual void PrepareForCustomerToEatOnTable() = 0;
    // Back to the pool, clearing everything on it.
    virtual void ReturnToPool() = 0;
};

} // namespace game
