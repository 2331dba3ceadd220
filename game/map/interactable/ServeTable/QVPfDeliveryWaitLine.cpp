/*
 * Keeps the queue of delivery bags, taking them from the object pool and parenting each to a slot
 * point. The order of `_occupied` is the order of the line: pushes go to the back,
 * PopupDeliveryBag takes the front. CreateAndPushNewItem places a bag at once, while
 * PushNewDeliveryItem runs a routine that pops the bag up at the tray, moves the foods over and
 * then slides it to its slot.
 */
#include "game/map/interactable/ServeTable/QVPfDeliveryWaitLine.h"

#include "engine/core/GameObject.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/interactable/Counter/QVPfCustomerTray.h"
#include "game/map/interactable/QVPfFoodBase.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"

namespace game {

namespace {

constexpr float kLayoutDuration = 0.5f;
constexpr float kPopDuration = 0.5f;
constexpr float kMoveToSlotDuration = 1.0f;
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

} // namespace

void QVPfDeliveryWaitLine::describe(engine::FieldList<QVPfDeliveryWaitLine>& fields) {
    fields.field("_waitPoints", &QVPfDeliveryWaitLine::_waitPoints)
        .field("_overflowPoint", &QVPfDeliveryWaitLine::_overflowPoint);
}

QVPfDeliveryBag* QVPfDeliveryWaitLine::BagAt(int index) const {
    return index >= 0 && index < GetItemCount() ? _occupied[static_cast<std::size_t>(index)].get() : nullptr;
}

// Only a report: the push methods do not ask it, and further bags go to the overflow point.
bool QVPfDeliveryWaitLine::IsFull() const {
    return _waitPoints.empty() || _occupied.size() >= _waitPoints.size();
}

engine::Transform* QVPfDeliveryWaitLine::_NextParent() {
    // The current count is the next slot's index, so this must be called before the new bag is
    // added to `_occupied`. With three slots and two bags it gives slot 2; with three bags, the
    // overflow point, or this object if that is unset.
    const std::size_t index = _occupied.size();
    if (!_waitPoints.empty() && index < _waitPoints.size() && _waitPoints[index])
        return _waitPoints[index].get();
    if (_overflowPoint) return _overflowPoint.get();
    return &transform();
}

QVPfDeliveryBag* QVPfDeliveryWaitLine::_TakeBag() {
    if (!Managers::HasInstance() || !Managers::Instance()->ObjectPool()) return nullptr;
    return Managers::Instance()->ObjectPool()->PopupObject<QVPfDeliveryBag>(
        QVObjectPoolItemType::QVPfDeliveryBag, &transform());
}

void QVPfDeliveryWaitLine::CreateAndPushNewItem(const QVDataTypeDeliveryOrderInfo* order) {
    if (!order) return;
    QVPfDeliveryBag* bag = _TakeBag();
    if (!bag) return;
    bag->SetOrderID(order->OrderID);
    bag->transform().setParent(_NextParent(), true);
    bag->transform().setLocalPosition(glm::vec3(0.0f));
    bag->transform().setLocalRotation(kIdentity);
    _occupied.emplace_back(bag);
}

// The rest move one slot up in their parents only; a following RefreshLayout moves them there.
QVPfDeliveryBag* QVPfDeliveryWaitLine::PopupDeliveryBag() {
    if (_occupied.empty()) return nullptr;
    QVPfDeliveryBag* front = _occupied.front().get();
    // The line is emptied and rebuilt so that _NextParent counts up from slot 0 again: of bags A,
    // B and C, A is returned, B goes to slot 0 and C to slot 1. Bags that no longer exist drop out
    // here.
    std::vector<engine::Ref<QVPfDeliveryBag>> rest(_occupied.begin() + 1, _occupied.end());
    _occupied.clear();
    for (auto& bag : rest) {
        if (!bag) continue;
        bag->transform().setParent(_NextParent(), true);
        _occupied.push_back(bag);
    }
    // The front bag is still parented to its old slot; the caller has to move it.
    return front;
}

void QVPfDeliveryWaitLine::RefreshLayout(bool withEffect) {
    for (auto& bag : _occupied) {
        if (!bag) continue;
        if (withEffect) {
            bag->DO_LocalMove(0.0f, kLayoutDuration, true, glm::vec3(0.0f), true, kIdentity);
        } else {
            bag->transform().setLocalPosition(glm::vec3(0.0f));
            bag->transform().setLocalRotation(kIdentity);
        }
    }
}

void QVPfDeliveryWaitLine::PushNewDeliveryItem(const QVDataTypeDeliveryOrderInfo* order,
                                               QVPfCustomerTray* tray, bool removeTrayAfterPush) {
    if (!order) return;
    // Only the id is passed on, so the order need not outlive this call.
    startRoutine(_CoroutinePushNewDeliveryItem(order->OrderID, tray, removeTrayAfterPush));
}

engine::Routine QVPfDeliveryWaitLine::_CoroutinePushNewDeliveryItem(std::uint64_t orderID,
                                                                    engine::Ref<QVPfCustomerTray> tray,
                                                                    bool removeTrayAfterPush) {
    QVPfDeliveryBag* bag = _TakeBag();
    if (!bag) {
        if (removeTrayAfterPush && tray) tray->DestroySelf(0.0f, 0.0f);
        co_return;
    }
    bag->SetOrderID(orderID);
    bag->transform().setParent(_NextParent(), true);
    bag->transform().setPosition(tray ? tray->transform().position() : transform().position());
    bag->transform().setLocalRotation(kIdentity);
    // Joins the line before the first wait, so a push during the animation gets the next slot and
    // not this one.
    _occupied.emplace_back(bag);
    bag->DO_LocalPopup(0.0f, kPopDuration, glm::vec3(1.0f));
    if (tray)
        for (QVPfFoodBase* food : tray->PopupAllFoods())
            bag->AddFood(food);
    // The bag may be gone after the wait, so it is held by reference and tested again.
    engine::Ref<QVPfDeliveryBag> bagRef = bag;
    co_await engine::WaitForSeconds{kPopDuration};
    // The target is the parent's origin, so a bag moved up a slot during the pop goes to its new
    // slot.
    if (bagRef) bagRef->DO_LocalMove(0.0f, kMoveToSlotDuration, true, glm::vec3(0.0f), false, kIdentity);
    co_await engine::WaitForSeconds{kMoveToSlotDuration};
    // Reached 1.5 seconds after the push, once both animations have had their time.
    if (removeTrayAfterPush && tray) tray->DestroySelf(0.0f, 0.0f);
}

} // namespace game
