/*
 * StartTutorial() stores a direction and starts a wait; update() counts it down and _Start() then
 * shows the arrow and swings it back and forth along its direction. _delayStart and _started
 * together mark idle, waiting and running, and only Cleanup() leads back to idle.
 */
#include "game/ui/tutorial/QVPfUITutorialArrowIndicator.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {

struct ArrowPlacement {
    glm::vec2 side; // the unit offset from the anchor, opposite to where the arrow points
    // Rotation about z in degrees, 0 for an arrow pointing up.
    float angle;
};

ArrowPlacement PlacementOf(QVPfUITutorialArrowIndicator::QVArrowDirection direction) {
    using D = QVPfUITutorialArrowIndicator::QVArrowDirection;
    switch (direction) {
    case D::Right:
        return {{-1.0f, 0.0f}, 270.0f};
    case D::Top:
        return {{0.0f, -1.0f}, 0.0f};
    case D::Bottom:
        return {{0.0f, 1.0f}, 180.0f};
    case D::Left:
        break;
    }
    // Serves Left and also any value outside the enum, so there is a placement for every input.
    return {{1.0f, 0.0f}, 90.0f};
}

} // namespace

void QVPfUITutorialArrowIndicator::awake() {
    _ShowArrow(false);
}

void QVPfUITutorialArrowIndicator::_ShowArrow(bool bShow) {
    if (_pivot && _pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

void QVPfUITutorialArrowIndicator::StartTutorial(QVArrowDirection direction) {
    // A second call while waiting or running is ignored, direction included; Cleanup() has to come
    // first to change it.
    if (_delayStart || _started) return;
    transform().setLocalPosition(glm::vec3(0.0f));
    _direction = direction;
    _elapsed = 0.0f;
    _delayStart = true;
}

void QVPfUITutorialArrowIndicator::update() {
    if (!_delayStart || _started) return;
    // Unscaled time, so the wait also passes while game time is slowed or stopped.
    _elapsed += engine().time().unscaledDeltaTime;
    if (_elapsed >= kStartDelay) _Start();
}

void QVPfUITutorialArrowIndicator::_Start() {
    // Set before the pivot test, so a missing pivot does not make update() try again every frame.
    _started = true;
    if (!_pivot) return;
    const ArrowPlacement placement = PlacementOf(_direction);
    // For Right the side is (-1, 0), so a distance of 60 puts the arrow at (-60, 0), left of the
    // anchor and pointing at it.
    _pivot->setAnchoredPosition(placement.side * _moveDeltaFrom);
    _pivot->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, placement.angle));
    _ShowArrow(true);
    engine::tweenAnchoredPosition(*_pivot, placement.side * _moveDeltaTo, _moveDuration)
        .setLoops(-1, engine::LoopType::Yoyo);
}

void QVPfUITutorialArrowIndicator::Cleanup() {
    // The loop is endless and would go on moving the hidden pivot if it were not killed.
    if (_pivot) engine::TweenManager::of(engine()).killTweensOf(_pivot->transform());
    _ShowArrow(false);
    _delayStart = false;
    _started = false;
    _elapsed = 0.0f;
    _direction = QVArrowDirection::Left;
}

} // namespace game
