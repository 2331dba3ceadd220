/*
 * Slides a panel in and out sideways by tweening its pivot's anchored position, and switches the
 * pivot's game object on and off around the slide. Showing activates the pivot first and then
 * moves it; hiding moves it first and deactivates it when the tween completes. Both timed paths
 * kill the pivot's running tweens before starting their own, so the latest request wins.
 */
#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"

#include "engine/ui/UiTweens.h"
#include "game/controller/ControllerGameMainScene.h"
#include "game/ui/widgets/WidgetTweens.h"

namespace game {

void QVPfUIMainSceneUIBase::awake() {
    // A panel without a pivot stops here, so its _MyAwake hook does not run either.
    if (!_pivot) return;
    _pivot->gameObject().setActive(false);
    _MyAwake();
}

void QVPfUIMainSceneUIBase::onDestroy() {
    _DoKill();
    _MyOnDestroy();
}

void QVPfUIMainSceneUIBase::SetController(ControllerGameMainScene* controller) {
    if (controller) _controller = engine::Ref<ControllerGameMainScene>(controller);
}

bool QVPfUIMainSceneUIBase::IsUIVisibile() const {
    return _pivot && _pivot->gameObject().activeSelf();
}

void QVPfUIMainSceneUIBase::_DoKill() {
    if (_pivot) KillTweensOfObject(_pivot->transform());
}

void QVPfUIMainSceneUIBase::_SetPivotCenter() {
    if (_pivot) _pivot->setAnchoredPosition(glm::vec2(0.0f));
}

void QVPfUIMainSceneUIBase::_ShowPivot(bool bShow) {
    // Returning when nothing changes keeps the hooks to real switches: showing a visible panel
    // does not raise _OnUIShown again.
    if (!_pivot || _pivot->gameObject().activeSelf() == bShow) return;
    _pivot->gameObject().setActive(bShow);
    if (bShow)
        _OnUIShown();
    else
        _OnUIHidden();
}

void QVPfUIMainSceneUIBase::_ShowUI(bool fromLeft, float duration) {
    if (duration <= 0.0f) {
        _SetPivotCenter();
        _ShowPivot(true);
        return;
    }
    _ShowPivot(true);
    if (!_pivot) return;
    const float width = _pivot->size().x;
    _DoKill();
    // With a width of 1080, fromLeft places the pivot at x = -1080 and the tween brings it to 0.
    _pivot->setAnchoredPosition(glm::vec2(fromLeft ? -width : width, 0.0f));
    engine::tweenAnchoredPosition(*_pivot, glm::vec2(0.0f), duration);
}

void QVPfUIMainSceneUIBase::_HideUI(bool toLeft, float duration, std::function<void()> onComplete) {
    if (duration <= 0.0f) {
        _ShowPivot(false);
        return;
    }
    if (!_pivot) return;
    const float width = _pivot->size().x;
    _DoKill();
    _pivot->setAnchoredPosition(glm::vec2(0.0f));
    engine::tweenAnchoredPosition(*_pivot, glm::vec2(toLeft ? -width : width, 0.0f), duration)
        .onComplete(
            [this, onComplete = std::move(onComplete)] {
                _ShowPivot(false);
                if (onComplete) onComplete();
            },
            this);
}

} // namespace game
