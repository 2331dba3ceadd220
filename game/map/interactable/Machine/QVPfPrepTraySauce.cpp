/*
 * Animates two independent things on a sauce tray: the height of the sauce surface and the path of
 * the ladle. Stock changes set a target level between 0 and 1, which update approaches at a fixed
 * speed. The ladle runs through a small state machine that a pop or reset call starts and update
 * advances, with every position kept in the space of the ladle's parent.
 */
#include "game/map/interactable/Machine/QVPfPrepTraySauce.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace game {

void QVPfPrepTraySauce::describe(engine::FieldList<QVPfPrepTraySauce>& fields) {
    using T = QVPfPrepTraySauce;
    fields.inherit<QVPfPrepTrayWithCover>()
        .field("_saucePlane", &T::_saucePlane)
        .field("_saucePosBegin", &T::_saucePosBegin)
        .field("_saucePosEnd", &T::_saucePosEnd)
        .field("_sauceLadle", &T::_sauceLadle)
        .field("_sauceLadleMoveTargetPattern", &T::_sauceLadleMoveTargetPattern)
        .field("_showVisualDurationMoveTarget", &T::_showVisualDurationMoveTarget)
        .field("_showVisualDurationMoveReset", &T::_showVisualDurationMoveReset)
        .field("_showVisualDurationRotate", &T::_showVisualDurationRotate);
}

void QVPfPrepTraySauce::_MyAwake() {
    QVPfPrepTrayWithCover::_MyAwake();
    if (!_saucePlane || !_saucePosBegin || !_saucePosEnd) return;
    // A level of zero also makes _UpdateSaucePlane switch the plane object off.
    _saucePlanePosTarget = 0.0f;
    _saucePlanePosCurrent = 0.0f;
    _UpdateSaucePlane();
}

void QVPfPrepTraySauce::Cleanup() {
    QVPfPrepTrayWithCover::Cleanup();
    // With the status at None, _UpdateLadle returns at once, so any ladle motion ends here.
    _showVisualStatus = _QVShowVisualStatus::None;
    _showVisualElapsed = 0.0f;
    _showVisualDuration = 0.0f;
    _showVisualMoveLocalFrom = glm::vec3(0.0f);
    _showVisualMoveLocalTo = glm::vec3(0.0f);
}

void QVPfPrepTraySauce::_UpdateUIForUnlocked() {
    QVPfPrepTrayWithCover::_UpdateUIForUnlocked();
    if (_sauceLadle) _SetObjectActive(_sauceLadle->gameObject(), _isUnlocked);
}

void QVPfPrepTraySauce::_OnStockChanged(bool withEffect) {
    const int capacity = GetTotalContainerSpaceCount();
    // Three items in a capacity of 12 give 0.25. A capacity of zero or less gives 0, which avoids
    // a division by zero.
    const float fraction =
        capacity <= 0 ? 0.0f
                      : std::clamp(static_cast<float>(GetContainingIngredientCount()) / capacity, 0.0f, 1.0f);
    if (fraction == _saucePlanePosTarget) return;
    _saucePlanePosTarget = fraction;
    if (withEffect) {
        _flagUpdate = true;
        return;
    }
    _saucePlanePosCurrent = fraction;
    _UpdateSaucePlane();
}

void QVPfPrepTraySauce::update() {
    const float dt = engine().time().deltaTime;
    _UpdateLevel(dt);
    _UpdateLadle(dt);
}

void QVPfPrepTraySauce::_UpdateLevel(float dt) {
    if (!_flagUpdate) return;
    // Going from 0.25 to 0.75 takes one second, going back half a second. The min and max land
    // exactly on the target, so the equality test below can end the run.
    if (_saucePlanePosCurrent < _saucePlanePosTarget)
        _saucePlanePosCurrent =
            std::min(_saucePlanePosTarget, _saucePlanePosCurrent + LevelRisePerSecond * dt);
    else
        _saucePlanePosCurrent =
            std::max(_saucePlanePosTarget, _saucePlanePosCurrent - LevelFallPerSecond * dt);
    _UpdateSaucePlane();
    if (_saucePlanePosCurrent == _saucePlanePosTarget) _flagUpdate = false;
}

void QVPfPrepTraySauce::_UpdateSaucePlane() {
    if (!_saucePlane || !_saucePosBegin || !_saucePosEnd) return;
    const float t = std::clamp(_saucePlanePosCurrent, 0.0f, 1.0f);
    _saucePlane->setPosition(glm::mix(_saucePosBegin->position(), _saucePosEnd->position(), t));
    // The plane shows for any level other than exactly zero, so an empty tray has no sauce surface
    // at its lowest point.
    _SetObjectActive(_saucePlane->gameObject(), _saucePlanePosCurrent != 0.0f);
}

void QVPfPrepTraySauce::_SetLadleDurations(float duration) {
    _showVisualDurationMoveTarget = duration / 2.0f;
    _showVisualDurationMoveReset = duration / 2.0f;
    // A duration of 1 gives 0.5 s out, 1 s of stirring and 0.5 s back, so a whole pop visual lasts
    // 2 s.
    _showVisualDurationRotate = duration / 2.0f + 0.5f;
}

void QVPfPrepTraySauce::ShowVisual_PopUpIngredient(QVPfCookableObjectBase* /*ingredient*/,
                                                   engine::Transform* popupTo, float /*delay*/,
                                                   float duration) {
    if (!_sauceLadle) return;
    engine::Transform* parent = _sauceLadle->transform().parent();
    glm::vec3 target(0.0f);
    if (popupTo) {
        // The ladle is moved by local position, so the world target must first be brought into its
        // parent's space. Without a target the ladle stirs at its local origin.
        target = parent ? parent->inverseTransformPoint(popupTo->position()) : popupTo->position();
        target.y += 0.03f;
    }
    _SetLadleDurations(duration);
    _showVisualElapsed = 0.0f;
    _showVisualDuration = duration / 2.0f;
    _showVisualMoveLocalFrom = glm::vec3(0.0f);
    _showVisualMoveLocalTo = target;
    _showVisualStatus = _QVShowVisualStatus::MoveToTarget;
}

void QVPfPrepTraySauce::ShowVisual_Reset(float /*delay*/, float duration) {
    if (!_sauceLadle) return;
    _SetLadleDurations(duration);
    _showVisualElapsed = 0.0f;
    _showVisualDuration = duration / 2.0f;
    // Starts from wherever the ladle is now, so a reset can cut into any phase without a jump.
    _showVisualMoveLocalFrom = _sauceLadle->transform().localPosition();
    _showVisualMoveLocalTo = glm::vec3(0.0f);
    _showVisualStatus = _QVShowVisualStatus::MoveForReset;
}

void QVPfPrepTraySauce::_UpdateLadle(float dt) {
    if (!_sauceLadle || _showVisualStatus == _QVShowVisualStatus::None) return;
    engine::Transform& ladle = _sauceLadle->transform();
    _showVisualElapsed += dt;
    const float t =
        _showVisualDuration <= 0.0f ? 1.0f : std::clamp(_showVisualElapsed / _showVisualDuration, 0.0f, 1.0f);
    const bool done = _showVisualElapsed >= _showVisualDuration;
    if (_showVisualStatus == _QVShowVisualStatus::RotateOn) {
        // The ladle makes two turns while its radius grows from 0 to 0.125. At t = 0.5 it has done
        // one turn and stands 0.0625 from the centre along x.
        const float angle = glm::radians(720.0f) * t;
        ladle.setLocalPosition({_showVisualMoveLocalTo.x + 0.125f * t * std::cos(angle),
                                _showVisualMoveLocalTo.y,
                                _showVisualMoveLocalTo.z + 0.125f * t * std::sin(angle)});
        if (!done) return;
        _showVisualElapsed = 0.0f;
        _showVisualDuration = _showVisualDurationMoveReset;
        // The spiral ends beside its centre, so the way back must begin at the ladle's actual
        // position.
        _showVisualMoveLocalFrom = ladle.localPosition();
        _showVisualMoveLocalTo = glm::vec3(0.0f);
        _showVisualStatus = _QVShowVisualStatus::MoveForReset;
        return;
    }
    glm::vec3 position = glm::mix(_showVisualMoveLocalFrom, _showVisualMoveLocalTo, t);
    // The curve adds height on top of the straight path, both on the way out and on the way back;
    // with no keys the path stays straight.
    if (!_sauceLadleMoveTargetPattern.keys().empty()) position.y += _sauceLadleMoveTargetPattern.evaluate(t);
    ladle.setLocalPosition(position);
    if (!done) return;
    _showVisualElapsed = 0.0f;
    if (_showVisualStatus == _QVShowVisualStatus::MoveToTarget) {
        // _showVisualMoveLocalTo is left as it is here, because the stirring phase uses it as its
        // centre.
        _showVisualStatus = _QVShowVisualStatus::RotateOn;
        _showVisualDuration = _showVisualDurationRotate;
    } else {
        _showVisualStatus = _QVShowVisualStatus::None;
        _showVisualDuration = 0.0f;
    }
}

} // namespace game
