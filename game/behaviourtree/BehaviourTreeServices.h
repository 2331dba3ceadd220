#pragma once

#include "game/datatype/QVInteractableType.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

class QVPfInteractableObjectBase;

// What the shared tree tasks ask of the store and of objects whose classes belong to the stock, kitchen
// and table areas. Those classes implement the object interfaces next to their base; the tasks find them
// on the interactable a variable holds. The store's queries are installed per run by the game manager's
// side.

// A counter's go-out points (Counters: front, drive-thru and delivery desks).
class IQVCounterGoOutPoints {
public:
    virtual ~IQVCounterGoOutPoints() = default;
    // Null when the index is negative or beyond the points.
    virtual engine::Transform* GetCustomerGoOutPoint(int index) const = 0;
};

// A dining table's chairs and their points; each point is null where the chair does not set it.
class IQVTableChairPoints {
public:
    virtual ~IQVTableChairPoints() = default;
    // Null when there is no chair at the index.
    virtual engine::Transform* GetChair(int chairIndex) const = 0;
    virtual engine::Transform* GetChairCleaningPoint(int chairIndex) const = 0;
    virtual engine::Transform* GetChairSittingPoint(int chairIndex) const = 0;
    virtual engine::Transform* GetChairEnteringPoint(int chairIndex) const = 0;
};

// A trash can's point where staff stand to empty a tray; null when unset.
class IQVTrashCanWorkingPoint {
public:
    virtual ~IQVTrashCanWorkingPoint() = default;
    virtual engine::Transform* GetStaffWorkingPoint() = 0;
};

// What a stock box holds.
class IQVContainerBoxContents {
public:
    virtual ~IQVContainerBoxContents() = default;
    virtual bool IsItemSpaceEmpty() const = 0;
    // The item type its space names; None when it names none.
    virtual QVInteractableType::QVType ItemSpaceItemType() const = 0;
};

// The store's answers: its point sets, its registered facilities, the stock searches.
class IQVStoreTreeQueries {
public:
    virtual ~IQVStoreTreeQueries() = default;
    virtual engine::Transform* NextEntrancePoint() = 0;
    virtual engine::Transform* NextMenuWaitPoint() = 0;
    // The pick-up table of a serve-table type; null when none is placed.
    virtual QVPfInteractableObjectBase* GetMenuServeTable(QVInteractableType::QVType type) = 0;
    // The counter registered under a counter type; null when none.
    virtual QVPfInteractableObjectBase* GetCounter(QVInteractableType::QVType type) = 0;
    // Nearest by straight line among the cans placed for the player (outdoor) and the customers' cans.
    virtual QVPfInteractableObjectBase* FindNearestTrashCan(const glm::vec3& from, bool includeOutdoor,
                                                            bool includeIndoor) = 0;
    // Whether some machine still takes raw stock of this item, counting its free space.
    virtual bool HasMachineToFill(QVInteractableType::QVType itemType) = 0;
};

struct BehaviourTreeServices {
    IQVStoreTreeQueries* store = nullptr;

    static BehaviourTreeServices& Current();
};

} // namespace game
