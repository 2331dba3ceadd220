#pragma once

#include "game/datatype/QVInteractableType.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <unordered_map>
#include <vector>

namespace game {

// Which object wins when the player's aim hits several: lower numbers first.
class QVStaticDataRaycastPriority : public QVStaticDataBase {
public:
    using QVType = QVInteractableType::QVType;
    static constexpr std::int32_t kNoPriority = 9999999;

    bool _priorityAllContaineBox = true;
    std::vector<QVType> _priorityOrders;

    void InitializeData() override;
    std::int32_t GetPriorityOf(QVType type) const;

private:
    void _VerifyPriority();

    std::unordered_map<QVType, std::int32_t> _priorityCache;
};

} // namespace game
