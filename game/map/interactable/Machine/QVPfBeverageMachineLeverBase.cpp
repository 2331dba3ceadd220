/*
 * Plays a lever pull as a routine that runs the drip effect and reports progress through callbacks
 * until the ingredient's drip time has passed.
 */
#include "game/map/interactable/Machine/QVPfBeverageMachineLeverBase.h"

#include "engine/core/Engine.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>

namespace game {

float QVPfBeverageMachineLeverBase::_DripTime() const {
    QVStaticData* data = QVStaticData::Instance();
    return data && data->StoreOption ? data->StoreOption->DripTimeOf(IngredientType) : 0.0f;
}

void QVPfBeverageMachineLeverBase::StartLeverAction(float actionSpeed, bool /*byPlayer*/, bool /*playSfx*/) {
    if (_isWorking) return;
    _isWorking = true;
    startRoutine(_CoroutineLeverAction(actionSpeed));
}

engine::Routine QVPfBeverageMachineLeverBase::_CoroutineLeverAction(float actionSpeed) {
    const float dripTime = _DripTime();
    _progress = 0.0f;
    if (_effectLiquidDrip) _effectLiquidDrip->StartLiquidFlow();
    if (OnMakingStart) OnMakingStart();
    float elapsed = 0.0f;
    // A drip time of 0 skips the loop: start and end are still reported, but no progress is.
    while (elapsed < dripTime) {
        co_await engine::NextFrame{};
        // The speed scales time, so a drip time of 2 at speed 2 takes one second. It must be above
        // zero for the loop to end.
        elapsed += engine().time().deltaTime * actionSpeed;
        _progress = dripTime > 0.0f ? std::clamp(elapsed / dripTime, 0.0f, 1.0f) : 1.0f;
        if (OnMaking) OnMaking(_progress);
    }
    _progress = 1.0f;
    if (_effectLiquidDrip) _effectLiquidDrip->StopLiquidFlow();
    // Cleared before the end callback, which may therefore start the next pull.
    _isWorking = false;
    if (OnMakingEnd) OnMakingEnd();
}

} // namespace game
