/*
 * Swings or shifts a transform between two poses that are stored as offsets from the pose it had
 * when first verified. _Move picks the target and either applies it at once or sets up a swing
 * that update blends along a curve. Both paths end in _Finish, which runs the completion and may
 * then hide the object. The current offsets are kept apart from the transform, so a reversal
 * starts from where the door stands.
 */
#include "game/map/common/QVRotatingDoor.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

#include <glm/glm.hpp>

namespace game {

void QVRotatingDoor::describe(engine::FieldList<QVRotatingDoor>& fields) {
    using T = QVRotatingDoor;
    fields.field("_doorRoot", &T::_doorRoot)
        .field("_hideAtOpen", &T::_hideAtOpen)
        .field("_rotateOnOpenClose", &T::_rotateOnOpenClose)
        .field("_moveOnOpenClose", &T::_moveOnOpenClose)
        .field("_angleOpened", &T::_angleOpened)
        .field("_localPosOpened", &T::_localPosOpened)
        .field("_durationOpen", &T::_durationOpen)
        .field("_curvePatternOpen", &T::_curvePatternOpen)
        .field("_angleClosed", &T::_angleClosed)
        .field("_localPosClosed", &T::_localPosClosed)
        .field("_durationClose", &T::_durationClose)
        .field("_curvePatternClose", &T::_curvePatternClose);
}

void QVRotatingDoor::_Verify() {
    if (_awakeVerified) return;
    // With no root assigned the component turns its own object.
    if (!_doorRoot) _doorRoot = &transform();
    engine::Transform* root = _Root();
    if (root) {
        // Every pose is added to these two values, so they have to be read before the first
        // _ApplyPose changes the transform.
        _originalLocalPos = root->localPosition();
        _originalLocalRot = root->localEulerAngles();
    }
    _currentEulerAngle = _isOpened ? _angleOpened : _angleClosed;
    _currentLocalPos = _isOpened ? _localPosOpened : _localPosClosed;
    if (root) _ApplyPose(_currentEulerAngle, _currentLocalPos);
    _awakeVerified = true;
}

void QVRotatingDoor::_ApplyPose(const glm::vec3& angle, const glm::vec3& pos) {
    engine::Transform* root = _Root();
    if (!root) return;
    if (_rotateOnOpenClose) root->setLocalEulerAngles(_originalLocalRot + angle);
    if (_moveOnOpenClose) root->setLocalPosition(_originalLocalPos + pos);
}

void QVRotatingDoor::_Move(bool open, bool withAnimation, Callback onComplete) {
    _isOpened = open;
    // A door hidden at open has to be active again before it can be seen closing.
    if (engine::Transform* root = _Root()) root->gameObject().setActive(true);
    _RunPending();
    _onComplete = std::move(onComplete);
    const glm::vec3 endAngle = open ? _angleOpened : _angleClosed;
    const glm::vec3 endPos = open ? _localPosOpened : _localPosClosed;
    if (!withAnimation) {
        _flagRotate = false;
        _ApplyPose(endAngle, endPos);
        _currentEulerAngle = endAngle;
        _currentLocalPos = endPos;
        _Finish();
        return;
    }
    _angleBegin = _currentEulerAngle;
    _posBegin = _currentLocalPos;
    _angleEnd = endAngle;
    _posEnd = endPos;
    _duration = open ? _durationOpen : _durationClose;
    _elapsed = 0.0f;
    _flagRotate = true;
}

void QVRotatingDoor::update() {
    if (!_flagRotate || !_Root()) return;
    _elapsed += engine().time().deltaTime;
    const float t = _duration <= 0.0f ? 1.0f : glm::clamp(_elapsed / _duration, 0.0f, 1.0f);
    const engine::AnimationCurve& curve = _isOpened ? _curvePatternOpen : _curvePatternClose;
    // An empty curve means linear. The clamp cuts off overshoot: a curve value of 1.2 is applied
    // as 1.
    const float blend = glm::clamp(curve.length() > 0 ? curve.evaluate(t) : t, 0.0f, 1.0f);
    _currentEulerAngle = glm::mix(_angleBegin, _angleEnd, blend);
    _currentLocalPos = glm::mix(_posBegin, _posEnd, blend);
    _ApplyPose(_currentEulerAngle, _currentLocalPos);
    if (_elapsed >= _duration) {
        // The exact end is applied as well, since the curve may finish at a value other than 1.
        _ApplyPose(_angleEnd, _posEnd);
        _currentEulerAngle = _angleEnd;
        _currentLocalPos = _posEnd;
        _flagRotate = false;
        _Finish();
    }
}

// The completion runs first and may close the door again; _isOpened is then false and the object
// stays visible.
void QVRotatingDoor::_Finish() {
    _RunPending();
    if (_hideAtOpen && _isOpened && _Root()) _Root()->gameObject().setActive(false);
}

} // namespace game
