/*
 * Decides on each update whether the line to the target may show, and draws it if so.
 * ShowLineToTarget stores both ends and the range and starts the aim circle's colour pulse; update
 * then asks CanShowNow and either hides the pivot or shows it and draws. Hiding is temporary and
 * keeps the stored state, while Cleanup ends the pulse and forgets everything.
 */
#include "game/ui/tutorial/QVPfUITutorialDirectionToTarget.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/config/TagName.h"
#include "game/framework/util/MyHelper.h"
#include "game/ui/tutorial/LineToScreenPoint.h"

#include <glm/geometric.hpp>

namespace game {

void QVPfUITutorialDirectionToTarget::awake() {
    _ShowPivot(false);
    if (_imageAimCircle) _imageAimCircle->color = _aimCircleColorStart;
}

bool QVPfUITutorialDirectionToTarget::_HasParts() const {
    // The aim circle is not required here, since the line can be drawn without it.
    return _pivot && _rootForImage && _imageLineToTarget && _imageEndCircle &&
           _imageLineToTarget->rectTransform() && _imageEndCircle->rectTransform();
}

void QVPfUITutorialDirectionToTarget::_ShowPivot(bool bShow) {
    if (_pivot && _pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

void QVPfUITutorialDirectionToTarget::_KillColorTween() {
    engine::TweenManager::of(engine()).kill(_colorTween);
    _colorTween = engine::TweenHandle();
    // The next tween starts from the current colour, so the start colour is put back to keep a
    // half-faded one from becoming its starting point.
    if (_imageAimCircle) _imageAimCircle->color = _aimCircleColorStart;
}

void QVPfUITutorialDirectionToTarget::ShowLineToTarget(QVPfInteractableObjectBase* targetInteractableObject,
                                                       engine::Transform* fromObject,
                                                       engine::Transform* targetObject,
                                                       float minDistanceToTarget) {
    // Rejected input returns before any change, so a line already started goes on with its old
    // ends.
    if (!fromObject || !targetObject || minDistanceToTarget <= 0.0f) return;
    _targetInteractableObject = engine::Ref<QVPfInteractableObjectBase>(targetInteractableObject);
    _fromObject = engine::Ref<engine::Transform>(fromObject);
    _targetObject = engine::Ref<engine::Transform>(targetObject);
    _minDistance = minDistanceToTarget;
    if (_imageLineToTarget) {
        _imageLineToTarget->uvRect.x = 0.0f;
        _imageLineToTarget->uvRect.y = 0.0f;
    }
    _KillColorTween();
    if (_imageAimCircle) {
        _colorTween = engine::tweenColor(*_imageAimCircle, _aimCircleColorEnd, _durationAimCircleFade)
                          .setLoops(-1, engine::LoopType::Yoyo)
                          .setEase(engine::Ease::InOutSine);
    }
    _flagStarted = true;
}

bool QVPfUITutorialDirectionToTarget::CanShowNow() const {
    if (!_flagStarted || !_canShow || !_fromObject || !_targetObject) return false;
    const glm::vec3 from = _fromObject->position();
    const glm::vec3 to = _targetObject->position();
    const float distance = glm::distance(from, to);
    // Despite its name, this is the farthest distance at which the line shows: with 3, a target at
    // 3 passes and one at 3.1 does not.
    if (distance > _minDistance) return false;
    // A negative depth means the target is behind the camera, where its projected point would
    // mislead.
    if (MyHelper::WorldToScreenPoint(to).z < 0.0f) return false;
    // With both ends at one point there is no direction to cast along, and the division below
    // would be by zero.
    if (distance <= 0.0f) return true;
    // The ray ends at the target, so obstacles behind it do not count.
    const auto hit = engine::Physics::get(engine()).raycast(from, (to - from) / distance, distance,
                                                            TagName::GetLayerMaskForObstacle());
    return !hit.has_value();
}

void QVPfUITutorialDirectionToTarget::update() {
    // A destroyed target leaves the line as it was last drawn.
    if (!_flagStarted || !_HasParts() || !_fromObject || !_targetObject) return;
    if (!CanShowNow()) {
        _ShowPivot(false);
        return;
    }
    _ShowPivot(true);
    _Draw();
}

void QVPfUITutorialDirectionToTarget::_Draw() {
    engine::RectTransform& line = *_imageLineToTarget->rectTransform();
    glm::vec3 screen = MyHelper::WorldToScreenPoint(_targetObject->position());
    screen.z = 0.0f;
    const float width =
        DrawLineToScreenPoint(*_rootForImage, line, *_imageEndCircle->rectTransform(), screen);
    engine::Rect& uv = _imageLineToTarget->uvRect;
    // Moving the texture offset makes the line flow: at speed 1 and a frame of 0.02 seconds it
    // shifts by 0.02.
    uv.x -= _lineFlowSpeed * engine().time().deltaTime;
    // The texture span grows with the line so that the pattern is not stretched: a width of 200
    // with a base of 5 gives 200 * 5 * 0.01 = 10.
    uv.width = width * _lineUVBaseWidth * 0.01f;
}

void QVPfUITutorialDirectionToTarget::Cleanup() {
    _KillColorTween();
    _ShowPivot(false);
    _fromObject = engine::Ref<engine::Transform>();
    _targetObject = engine::Ref<engine::Transform>();
    _targetInteractableObject = engine::Ref<QVPfInteractableObjectBase>();
    // Undoes an earlier SetCanShow(false), which would otherwise hide the line for the next user
    // of this pooled object.
    _canShow = true;
    _minDistance = 0.0f;
    _flagStarted = false;
}

} // namespace game
