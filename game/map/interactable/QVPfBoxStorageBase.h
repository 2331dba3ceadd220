/*
 * Models a shelf slot as an object that keeps a single box reference and a small canvas for that
 * box's icon and count. Whether the slot is full follows from the reference alone, so no separate
 * flag can drift from it. The slot reaches its shelf through a back link and an index that the
 * shelf fills in. It offers no interactions of its own, whether asked as the held object or as the
 * target.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

class QVPfBoxStorageContainer;
class QVPfContainerBox;

// One slot of a box shelf: holds one stock box and labels it with its content icon and count.
class QVPfBoxStorageBase : public QVPfInteractableObjectBase {
public:
    static void describe(engine::FieldList<QVPfBoxStorageBase>& fields) {
        using T = QVPfBoxStorageBase;
        fields.inherit<QVPfInteractableObjectBase>()
            .field("_parentBox", &T::_parentBox)
            .field("_rootCanvas", &T::_rootCanvas)
            .field("_iconContents", &T::_iconContents)
            .field("_textContents", &T::_textContents);
    }

    void Cleanup() override;
    IQVCustomerWaitLine* WaitLine() const override;
    // Slots never fall.
    void EnableGravity(bool enable) override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    bool IsFull() const { return static_cast<bool>(_box); }
    bool AddBox(QVPfContainerBox* box, bool withEffect);
    QVPfContainerBox* PeekBox() const { return _box.get(); }
    // Leaves the box's BoxStorageRef to the caller.
    QVPfContainerBox* PopupBox(engine::Transform* parent);

    // Written together with StorageIndex by the container's _VerifyAwake; an index of -1 marks a
    // slot that no shelf has linked yet.
    engine::Ref<QVPfBoxStorageContainer> StorageContainerRef;
    int StorageIndex = -1;

protected:
    void _MyAwake() override;

private:
    void _UpdateUIContents();
    void _ShowIcon(std::shared_ptr<const engine::Sprite> sprite);

    engine::Ref<engine::Transform> _parentBox;
    engine::Ref<engine::Transform> _rootCanvas;
    engine::Ref<engine::Image> _iconContents;
    engine::Ref<engine::Text> _textContents;
    engine::Ref<QVPfContainerBox> _box;
};

} // namespace game
