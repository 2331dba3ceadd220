/*
 * Implements a storage place that refers to one container box and shows its content on a small
 * canvas. Adding a box attaches it, settles it and makes it interactable; popping hands it to a
 * new parent. Each change of the box reference is followed by a redraw, which reads that
 * reference, so the reference must be set first.
 */
#include "game/map/interactable/QVPfBoxStorageBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAssets.h"
#include "game/managers/Managers.h"
#include "game/managers/SpriteManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/staticdata/QVStaticData.h"

namespace game {

void QVPfBoxStorageBase::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    // Without a parent for the box, the collider, the display and the awake check are all skipped.
    if (!_parentBox) return;
    if (engine::Collider* collider = GetInteractableCollider()) collider->setTrigger(true);
    _UpdateUIContents();
    _VerifyAwake();
}

IQVCustomerWaitLine* QVPfBoxStorageBase::WaitLine() const {
    const QVPfBoxStorageContainer* shelf = StorageContainerRef.get();
    return shelf ? shelf->WaitLine() : nullptr;
}

void QVPfBoxStorageBase::EnableGravity(bool) {
    // The argument is ignored: the body is made kinematic whichever value is asked for.
    if (engine::Rigidbody* rigid = Rigid()) rigid->setKinematic(true);
}

bool QVPfBoxStorageBase::AddBox(QVPfContainerBox* box, bool withEffect) {
    if (!box || IsFull()) return false;
    box->transform().setParent(_parentBox ? _parentBox.get() : &transform(), true);
    box->DO_LocalReset(0.0f, withEffect ? 0.5f : 0.0f, true, true);
    box->EnableGravity(false);
    box->SetInteractable(true);
    // The box gets a link back to this storage only when the storage belongs to a container.
    if (StorageContainerRef) box->SetBoxStorageRef(this);
    _box = box;
    box->OnDrop();
    _UpdateUIContents();
    return true;
}

QVPfContainerBox* QVPfBoxStorageBase::PopupBox(engine::Transform* parent) {
    QVPfContainerBox* box = _box.get();
    // Cleared before the redraw, so that the canvas is hidden. With no box stored, the method
    // returns null.
    _box = nullptr;
    if (box) box->transform().setParent(parent, true);
    _UpdateUIContents();
    return box;
}

void QVPfBoxStorageBase::_ShowIcon(std::shared_ptr<const engine::Sprite> sprite) {
    // Callers must check that _iconContents is set, as it is used here without a test. A null
    // sprite hides the icon.
    engine::Image* icon = _iconContents.get();
    icon->gameObject().setActive(sprite != nullptr);
    if (sprite) icon->sprite = std::move(sprite);
}

void QVPfBoxStorageBase::_UpdateUIContents() {
    QVPfContainerBox* box = _box.get();
    if (!box) {
        if (engine::Transform* canvas = _rootCanvas.get()) canvas->gameObject().setActive(false);
        return;
    }
    if (engine::Transform* canvas = _rootCanvas.get()) canvas->gameObject().setActive(true);
    QVPfContainerBoxSpace* space = box->ContainerBoxSpace();
    const int capacity = space ? QVInteractableType::ContainableCountOf(space->SpaceType()) : 0;
    const bool empty = box->IsEmptyBox();
    // A box that is empty or has no space is treated as type None with count 0, which leads to the
    // EMPTY text below.
    const QVType type = empty || !space ? QVType::None : space->CurrentInventoryItemType();
    const int count = empty || !space ? 0 : space->GetCurrentOccupyCount();

    QVStaticData* tables = QVStaticData::Instance();
    if (_iconContents && tables) {
        const QVStaticDataInventoryItemInfoWrapper* items = tables->InventoryItemInfo();
        const auto* row = items ? items->InventoryInfoItemOf(type) : nullptr;
        if (row) {
            _ShowIcon(engine::SpriteAssets::of(engine()).find(
                row->InventoryIconOf(QVInteractableType::QVCookingStatus::None)));
        } else {
            // No table row for the type means the empty-box icon is used; without a sprite manager
            // the icon is hidden.
            SpriteManager* sprites = Managers::HasInstance() ? Managers::Instance()->Sprites() : nullptr;
            _ShowIcon(sprites ? sprites->IconEmptyContainerBox : nullptr);
        }
    }
    engine::Text* text = _textContents.get();
    if (!text) return;
    if (type == QVType::None) {
        text->setText("EMPTY");
        return;
    }
    std::string label;
    if (QVLocaleHandler::HasInstance()) label = QVLocaleHandler::Instance().NameOf(type) + "\n";
    // Four items in a box for 12 read as the item name, a line break and 4/12; without the locale
    // handler only 4/12 is left.
    text->setText(label + std::to_string(count) + "/" + std::to_string(capacity));
}

void QVPfBoxStorageBase::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    // Unlike a pop, cleanup destroys the stored box, then drops the reference so that the redraw
    // hides the canvas.
    if (QVPfContainerBox* box = _box.get()) box->DestroySelf(0.0f, 0.0f);
    _box = nullptr;
    _UpdateUIContents();
}

} // namespace game
