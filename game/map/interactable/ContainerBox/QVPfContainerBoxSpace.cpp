/*
 * Stores items of a single type as a stack laid over an ordered list of slot transforms. The
 * number of stored items is also the index of the next free slot, so pushes go to the end and pops
 * come from the end. Each public query collects the slots first, which lets the space work before
 * awake() has run. The current type is set by the first push and limits later ones.
 */
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"

#include "engine/core/Transform.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/Managers.h"

namespace game {

void QVPfContainerBoxSpace::awake() {
    if (engine::Transform* pivot = _pivot.get()) pivot->setLocalPosition(_localOffset);
    _CollectSlots();
}

// A short list is used as it is and collected again on the next call, so points authored later count.
void QVPfContainerBoxSpace::_CollectSlots() {
    // A space of type None never gets slots, so it refuses every push. Once the count has matched,
    // the points are not read again and later changes to them have no effect.
    if (_awakeVerified || _spaceType == QVContainerSpaceType::None) return;
    _spacesCache.clear();
    for (const auto& point : _spacePoints) {
        // Ends the list at the first unset point instead of skipping it: with A, B, unset, D only
        // A and B become slots.
        if (!point) break;
        _spacesCache.push_back(point.get());
    }
    if (!_spacesCache.empty() &&
        static_cast<int>(_spacesCache.size()) == QVInteractableType::ContainableCountOf(_spaceType))
        _awakeVerified = true;
}

bool QVPfContainerBoxSpace::CanPushItem(QVType pushItemType) {
    _CollectSlots();
    // The empty-list test is needed beside IsFull(), which answers false when there are no slots
    // at all.
    if (pushItemType == QVType::None || _spacesCache.empty() || IsFull()) return false;
    return _currentInventoryItemType == QVType::None || _currentInventoryItemType == pushItemType;
}

bool QVPfContainerBoxSpace::TryToPushInventoryItem(QVPfInteractableObjectBase* item, bool withEffect) {
    _CollectSlots();
    if (!item) return false;
    const QVType type = item->InteractableType();
    if (_currentInventoryItemType != QVType::None && _currentInventoryItemType != type) return false;
    if (!CanPushItem(type)) return false;
    // With two items stored this is 2, the third slot, because items fill the slots from the front
    // without gaps.
    const int slot = static_cast<int>(_items.size());
    if (slot >= static_cast<int>(_spacesCache.size()) || !_spacesCache[slot]) return false;
    // Parented before the resets below, so that they work relative to the slot and not to the
    // former parent.
    item->transform().setParent(_spacesCache[slot], true);
    item->ResetLocalScale();
    const AnimationCurveManager* curves =
        Managers::HasInstance() ? Managers::Instance()->AnimCurves() : nullptr;
    const engine::AnimationCurve* yCurve =
        curves ? curves->GetAnimationCurveFor(AnimationCurveManager::QVAnimationCurveType::PlacePatternCommon)
               : nullptr;
    item->DO_LocalReset(0.0f, withEffect ? 0.5f : 0.0f, true, true, nullptr, yCurve, nullptr);
    item->EnableGravity(false);
    item->SetInteractable(false);
    _items.emplace_back(item);
    if (_currentInventoryItemType == QVType::None) _currentInventoryItemType = type;
    return true;
}

QVPfInteractableObjectBase* QVPfContainerBoxSpace::_TakeTop() {
    if (_items.empty()) return nullptr;
    // The reference may read as null if the item was destroyed while stored; its entry is still
    // removed, so a null result does not prove the space was empty.
    QVPfInteractableObjectBase* item = _items.back().get();
    _items.pop_back();
    return item;
}

QVPfInteractableObjectBase* QVPfContainerBoxSpace::PopupInventoryItem(engine::Transform* parent) {
    _CollectSlots();
    QVPfInteractableObjectBase* item = _TakeTop();
    // Applied even when parent is null, unlike TryToPopupInventoryItem(), which then leaves the
    // item under its slot.
    if (item) item->transform().setParent(parent, true);
    return item;
}

QVPfInteractableObjectBase* QVPfContainerBoxSpace::TryToPopupInventoryItem(engine::Transform* parent,
                                                                           bool withEffect) {
    _CollectSlots();
    QVPfInteractableObjectBase* item = _TakeTop();
    // Runs before the null test, so a call on an already empty space also releases a type that
    // PopupInventoryItem() left behind, and another type can be pushed again.
    if (_items.empty()) _currentInventoryItemType = QVType::None;
    if (!item) return nullptr;
    if (parent) {
        item->transform().setParent(parent, true);
        if (withEffect) item->DO_LocalReset(0.0f, 0.5f, true, true);
    }
    return item;
}

QVPfInteractableObjectBase* QVPfContainerBoxSpace::PeekInventoryItem() {
    _CollectSlots();
    return _items.empty() ? nullptr : _items.back().get();
}

bool QVPfContainerBoxSpace::IsEmpty() {
    return GetCurrentOccupyCount() <= 0;
}

bool QVPfContainerBoxSpace::IsFull() {
    _CollectSlots();
    return !_spacesCache.empty() && static_cast<int>(_items.size()) >= static_cast<int>(_spacesCache.size());
}

int QVPfContainerBoxSpace::GetCurrentOccupyCount() {
    _CollectSlots();
    return static_cast<int>(_items.size());
}

int QVPfContainerBoxSpace::GetRemainedSpaceCount() {
    _CollectSlots();
    // Without slots the answer is 0 although IsFull() says false, so the two are not exact
    // opposites.
    if (_spacesCache.empty()) return 0;
    return static_cast<int>(_spacesCache.size()) - static_cast<int>(_items.size());
}

int QVPfContainerBoxSpace::SlotCount() {
    _CollectSlots();
    return static_cast<int>(_spacesCache.size());
}

void QVPfContainerBoxSpace::Cleanup() {
    // Destroys the stored items as well as forgetting them; pop first any item that has to
    // survive.
    for (const auto& ref : _items)
        if (QVPfInteractableObjectBase* item = ref.get()) item->DestroySelf(0.0f, 0.0f);
    _items.clear();
    _currentInventoryItemType = QVType::None;
}

} // namespace game
