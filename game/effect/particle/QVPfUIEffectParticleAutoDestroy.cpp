/*
 * Plays, stops and places a pooled effect that may be a UI particle or a plain one. With
 * _uiParticle set it is driven directly; without it start and stop fall back to the base class and
 * its delayed return. The position setters all end in SetPositionInUI, screen and world positions
 * after a wait of one frame.
 */
#include "game/effect/particle/QVPfUIEffectParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVPfUIEffectParticleAutoDestroy::_MyAwake() {
    // With neither particle set the rect stays null and SetPositionInUI does nothing.
    if (_uiParticle)
        _rectParticle = _uiParticle->getComponent<engine::RectTransform>();
    else if (_particle)
        _rectParticle = _particle->getComponent<engine::RectTransform>();
}

void QVPfUIEffectParticleAutoDestroy::StartEffect() {
    if (!_uiParticle) {
        QVPfEffectParticleAutoDestroy::StartEffect();
        return;
    }
    _uiParticle->play();
    // No margin and no kept handle here: every start schedules its own return.
    if (_uiParticle->getComponent<engine::ParticleSystem>() && _autoDestroy > 0.0f)
        startRoutine(_CoroutineReturnAfter(_autoDestroy));
}

void QVPfUIEffectParticleAutoDestroy::StopEffect(bool bClearImmediately) {
    if (!_uiParticle) {
        QVPfEffectParticleAutoDestroy::StopEffect(bClearImmediately);
        return;
    }
    _uiParticle->stopEmission();
}

void QVPfUIEffectParticleAutoDestroy::SetPositionInUI(const glm::vec3& pos) {
    if (_rectParticle) _rectParticle->transform().setPosition(pos);
}

void QVPfUIEffectParticleAutoDestroy::SetPositionInScreen(const glm::vec3& pos) {
    startRoutine(_CoroutineSetPositionNextFrame(pos));
}

void QVPfUIEffectParticleAutoDestroy::SetPositionInWorld(const glm::vec3& posInWorld) {
    SetPositionInScreen(MyHelper::WorldToScreenPoint(posInWorld));
}

engine::Routine QVPfUIEffectParticleAutoDestroy::_CoroutineSetPositionNextFrame(glm::vec3 pos) {
    co_await engine::NextFrame{};
    SetPositionInUI(pos);
}

engine::Routine QVPfUIEffectParticleAutoDestroy::_CoroutineReturnAfter(float seconds) {
    // This wait does not touch _delayDestroy, so HasPendingReturn does not report it.
    co_await engine::WaitForSeconds{seconds};
    _DestroyRightNow();
}

} // namespace game
