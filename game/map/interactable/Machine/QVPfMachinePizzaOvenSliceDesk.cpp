/*
 * Holds one boxed pizza at a working point and counts the cuts made in it. A box comes in through
 * PushPizzaWrapper and leaves through PopupPizzaWrapper or Cleanup, and both ways out set the
 * count back to 0 for the next box. Each counted cut sends a knife along its configured line,
 * hides that dotted line and passes the new count to the pizza. The desk keeps no stock records;
 * the machine using it does that.
 */
#include "game/map/interactable/Machine/QVPfMachinePizzaOvenSliceDesk.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/effect/kitchen/QVPfVisualEffectPizzaKnife.h"
#include "game/map/interactable/Machine/MachinePool.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfPizza.h"

#include <algorithm>

namespace game {

void QVPfMachinePizzaOvenSliceDesk::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    _VerifyAwake();
}

void QVPfMachinePizzaOvenSliceDesk::_VerifyAwake() {
    // Lets the setup run once, however often it is called.
    if (_IsVerifyAwaked()) return;
    QVPfInteractableObjectBase::_VerifyAwake();
    for (const _QVPizzaSlicePosInfo& info : _slicePosInfo) {
        // Entries outside 1 to MaxSliceCount or without a dotted line are skipped, so they provide
        // no knife path.
        if (info.SliceCount < 1 || info.SliceCount > MaxSliceCount || !info.SliceDotLine) continue;
        info.SliceDotLine->setActive(false);
        // The first complete entry for a cut number wins; a duplicate is not cached, though its
        // line is still switched with the others.
        if (info.PointFrom && info.PointTo && !_slicePosInfoCache.contains(info.SliceCount))
            _slicePosInfoCache[info.SliceCount] = info;
    }
}

void QVPfMachinePizzaOvenSliceDesk::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    // The box still on the desk belongs to it and goes with it.
    if (_workingPizzaWrapper) _workingPizzaWrapper->DestroySelf(0.0f, 0.0f);
    _workingPizzaWrapper = nullptr;
    for (const _QVPizzaSlicePosInfo& info : _slicePosInfo)
        if (info.SliceDotLine) info.SliceDotLine->setActive(false);
    _slicedCount = 0;
}

bool QVPfMachinePizzaOvenSliceDesk::PushPizzaWrapper(QVPfFoodWrapper* pizzaWrapper, float duration) {
    // One box at a time. On false the desk has taken nothing and the box stays with the caller.
    if (!pizzaWrapper || _workingPizzaWrapper) return false;
    engine::Transform& box = pizzaWrapper->transform();
    // The target is the working point's origin, or the desk's own when no working point is set.
    box.setParent(_workingPoint ? _workingPoint.get() : &transform(), true);
    if (duration <= 0.0f) {
        box.setLocalPosition(glm::vec3(0.0f));
        // glm takes w first, so this is the identity rotation.
        box.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    } else {
        engine::TweenManager& tweens = engine::TweenManager::of(engine());
        tweens.tweenLocalPosition(box, glm::vec3(0.0f), duration);
        tweens.tweenLocalRotation(box, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), duration);
    }
    // The box is held at once even if it is still sliding. The cut count is not touched here; it
    // is already 0 from the last removal.
    _workingPizzaWrapper = pizzaWrapper;
    return true;
}

QVPfFoodWrapper* QVPfMachinePizzaOvenSliceDesk::PopupPizzaWrapper(engine::Transform* parent) {
    QVPfFoodWrapper* box = _workingPizzaWrapper.get();
    if (!box) return nullptr;
    // From here the caller owns the box, and a later Cleanup no longer destroys it.
    _workingPizzaWrapper = nullptr;
    box->transform().setParent(parent, true);
    _slicedCount = 0;
    return box;
}

QVInteractableType::QVMenuType QVPfMachinePizzaOvenSliceDesk::PizzaToSlice_GetMenuType() const {
    return _workingPizzaWrapper ? _workingPizzaWrapper->GetMenuType() : QVMenuType::None;
}

QVPfPizza* QVPfMachinePizzaOvenSliceDesk::_Pizza() const {
    // Null also for a box that is still empty, which is how cuts are refused before the pizza has
    // landed.
    return _workingPizzaWrapper ? dynamic_cast<QVPfPizza*>(_workingPizzaWrapper->PeekFood()) : nullptr;
}

float QVPfMachinePizzaOvenSliceDesk::PizzaToSlice_AddSlice(bool withEffect) {
    QVPfPizza* pizza = _Pizza();
    if (_slicedCount >= MaxSliceCount || !pizza) return 0.0f;
    // Raised before the lookup, so the first cut uses entry 1.
    ++_slicedCount;
    float delay = 0.0f;
    if (ObjectPoolManager* pool = machinepool::Pool()) {
        auto it = _slicePosInfoCache.find(_slicedCount);
        if (it != _slicePosInfoCache.end() && it->second.PointFrom && it->second.PointTo)
            if (auto* knife = pool->PopupObject<QVPfVisualEffectPizzaKnife>(
                    QVObjectPoolItemType::QVPfVisualEffectPizzaKnife, nullptr)) {
                const glm::vec3 from = it->second.PointFrom->position();
                knife->transform().setPosition(from);
                knife->StartVisualEffect(from, it->second.PointTo->position(), KnifeDuration);
            }
        // The full knife time is returned even if no path or knife was found, so callers keep the
        // same pace.
        delay = KnifeDuration;
    }
    _UpdateUISliceCount();
    pizza->CookedPizza_SetSliceCount(_slicedCount, withEffect);
    return delay;
}

void QVPfMachinePizzaOvenSliceDesk::PizzaToSlice_SetSliceCount(int sliceCount, bool withEffect) {
    QVPfPizza* pizza = _Pizza();
    // An unchanged count returns early and replays no effect.
    if (sliceCount == _slicedCount || !pizza) return;
    // Out-of-range values are pulled in: -1 becomes 0, and anything above MaxSliceCount becomes
    // MaxSliceCount.
    _slicedCount = std::clamp(sliceCount, 0, MaxSliceCount);
    _UpdateUISliceCount();
    pizza->CookedPizza_SetSliceCount(_slicedCount, withEffect);
}

// The dotted lines of the cuts still to make are shown.
void QVPfMachinePizzaOvenSliceDesk::_UpdateUISliceCount() {
    for (const _QVPizzaSlicePosInfo& info : _slicePosInfo)
        if (info.SliceDotLine)
            info.SliceDotLine->setActive(_workingPizzaWrapper && _slicedCount < info.SliceCount);
}

} // namespace game
