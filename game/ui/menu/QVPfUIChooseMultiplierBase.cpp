/*
 * Runs the multiplier spin: each unpaused frame turns elapsed time into a curve factor, passes it
 * to _OnSpinFactorChanged and then reports the current multiplier to the listener. Starting and
 * stopping both rewind the clock and differ only in the pause flag.
 */
#include "game/ui/menu/QVPfUIChooseMultiplierBase.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

namespace {

constexpr float kShowScaleSeconds = 0.5f;

} // namespace

void QVPfUIChooseMultiplierBase::start() {
    // The hook comes first so that a subclass is set up before an automatic spin begins.
    _MyStart();
    if (_autoStart) StartSpin();
}

void QVPfUIChooseMultiplierBase::update() {
    _UpdateForSpin(engine().time().deltaTime);
    _MyUpate();
}

void QVPfUIChooseMultiplierBase::onDestroy() {
    if (!_pivot) return;
    KillTweensOfObject(_pivot->transform());
    _pivot->transform().setLocalScale(glm::vec3(1.0f));
}

void QVPfUIChooseMultiplierBase::_UpdateForSpin(float deltaTime) {
    if (_pause) return;
    _elapsed += deltaTime;
    // The time is not wrapped: with a 2 s spin, 3 s elapsed evaluates the curve at 1.5, so
    // repetition depends on the curve.
    _OnSpinFactorChanged(_curveMovePattern.evaluate(_elapsed / _durationForOneSpin));
    if (OnMultiplierChanged) OnMultiplierChanged(_DetermineMultiplier());
}

void QVPfUIChooseMultiplierBase::ShowObject(bool bShow, bool withEffect) {
    if (!_pivot) {
        ComponentProperty::ShowObject(bShow, withEffect);
        return;
    }
    engine::GameObject& pivot = _pivot->gameObject();
    if (pivot.activeSelf() == bShow) return;
    pivot.setActive(bShow);
    if (!bShow || !withEffect) return;
    engine::Transform& t = _pivot->transform();
    // An earlier tween would keep writing the scale after it is set to 0.
    KillTweensOfObject(t);
    t.setLocalScale(glm::vec3(0.0f));
    engine::TweenManager::of(engine()).tweenLocalScale(t, glm::vec3(1.0f), kShowScaleSeconds);
}

void QVPfUIChooseMultiplierBase::StartSpin() {
    _elapsed = 0.0f;
    _pause = false;
}

void QVPfUIChooseMultiplierBase::StopSpin() {
    _elapsed = 0.0f;
    _pause = true;
}

float QVPfUIChooseMultiplierBase::TakeSnapShot() {
    // Pausing first keeps later frames from moving the spin past the value returned.
    PauseSpin();
    return _DetermineMultiplier();
}

} // namespace game
