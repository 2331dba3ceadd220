/*
 * Numbers the object types for aiming when InitializeData runs; until then GetPriorityOf returns
 * kNoPriority for each type.
 */
#include "game/staticdata/QVStaticDataRaycastPriority.h"

namespace game {

void QVStaticDataRaycastPriority::InitializeData() {
    _priorityCache.clear();
    _VerifyPriority();
}

void QVStaticDataRaycastPriority::_VerifyPriority() {
    std::int32_t next = 1;
    if (_priorityAllContaineBox) {
        for (QVType box : QVInteractableType::GetAllContainerBoxTypes())
            _priorityCache[box] = 1;
        next = 2;
    }
    // With the box flag on, listed types start at 2. A box listed here loses its shared 1, and
    // None uses up no number.
    for (QVType type : _priorityOrders) {
        if (type == QVType::None) continue;
        _priorityCache[type] = next++;
    }
}

std::int32_t QVStaticDataRaycastPriority::GetPriorityOf(QVType type) const {
    const auto it = _priorityCache.find(type);
    return it == _priorityCache.end() ? kNoPriority : it->second;
}

} // namespace game
