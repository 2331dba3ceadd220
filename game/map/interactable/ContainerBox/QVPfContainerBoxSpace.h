#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

#include <vector>

namespace game {

// The slots of a stock box, filled in order; the last item is the top. The slot list is collected from
// the authored points until their number matches the space type's count.
class QVPfContainerBoxSpace : public ComponentProperty {
public:
    using QVType = QVInteractableType::QVType;
    using QVContainerSpaceType = QVInteractableType::QVContainerSpaceType;

    static void describe(engine::FieldList<QVPfContainerBoxSpace>& fields) {
        using T = QVPfContainerBoxSpace;
        fields.field("_pivot", &T::_pivot)
            .field("_spaceType", &T::_spaceType)
            .field("_spacePoints", &T::_spacePoints)
            .field("_localOffset", &T::_localOffset);
    }

    void awake() override;

    QVContainerSpaceType SpaceType() const { return _spaceType; }
    QVType CurrentInventoryItemType() const { return _currentInventoryItemType; }

    bool CanPushItem(QVType pushItemType);
    bool TryToPushInventoryItem(QVPfInteractableObjectBase* item, bool withEffect);
    // The type stays even when the space becomes empty.
    QVPfInteractableObjectBase* PopupInventoryItem(engine::Transform* parent);
    QVPfInteractableObjectBase* TryToPopupInventoryItem(engine::Transform* parent, bool withEffect);
    QVPfInteractableObjectBase* PeekInventoryItem();
    bool IsEmpty();
    bool IsFull();
    int GetCurrentOccupyCount();
    int GetRemainedSpaceCount();
    int SlotCount();
    bool IsSlotListVerified() const { return _awakeVerified; }
    void Cleanup();

private:
    void _CollectSlots();
    QVPfInteractableObjectBase* _TakeTop();

    engine::Ref<engine::Transform> _pivot;
    QVContainerSpaceType _spaceType = QVContainerSpaceType::None;
    std::vector<engine::Ref<engine::Transform>> _spacePoints;
    glm::vec3 _localOffset{0.0f};
    std::vector<engine::Transform*> _spacesCache;
    QVType _currentInventoryItemType = QVType::None;
    std::vector<engine::Ref<QVPfInteractableObjectBase>> _items;
    bool _awakeVerified = false;
};

} // namespace game
