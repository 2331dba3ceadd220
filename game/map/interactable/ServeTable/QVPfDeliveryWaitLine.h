#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"

#include <vector>

namespace game {

class QVPfCustomerTray;
class QVPfDeliveryBag;

// The row of delivery bags on the delivery desk: front to back along the slot points, every bag beyond
// them on the overflow point.
class QVPfDeliveryWaitLine : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfDeliveryWaitLine>& fields);

    void CreateAndPushNewItem(const QVDataTypeDeliveryOrderInfo* order);
    QVPfDeliveryBag* PopupDeliveryBag();
    int GetItemCount() const { return static_cast<int>(_occupied.size()); }
    bool IsFull() const;
    void RefreshLayout(bool withEffect);
    // The animated push: a bag rises where the counter tray stood, takes its foods and moves to its slot.
    void PushNewDeliveryItem(const QVDataTypeDeliveryOrderInfo* order, QVPfCustomerTray* tray,
                             bool removeTrayAfterPush);

    QVPfDeliveryBag* BagAt(int index) const;

private:
    engine::Transform* _NextParent();
    QVPfDeliveryBag* _TakeBag();
    engine::Routine _CoroutinePushNewDeliveryItem(std::uint64_t orderID, engine::Ref<QVPfCustomerTray> tray,
                                                  bool removeTrayAfterPush);

    std::vector<engine::Ref<engine::Transform>> _waitPoints;
    engine::Ref<engine::Transform> _overflowPoint;
    std::vector<engine::Ref<QVPfDeliveryBag>> _occupied;
};

} // namespace game
