/*
 * Animates one ingredient mesh that is either a whole piece or a set of slices. _Verify records
 * each piece's rest pose once, and flips and flights are then computed from those records and not
 * from the current transforms. Both animations first call KillTween, which clears running tweens
 * and zeroes the pieces, and then place the pieces anew. The _isSliced flag decides which set is
 * active and which set gets animated.
 */
#include "game/map/interactable/QVPfIngredientMeshHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/AfxGlobal.h"

#include <glm/glm.hpp>

#include <optional>

namespace game {

engine::TweenManager& QVPfIngredientMeshHandler::Tweens() const {
    return engine::TweenManager::of(engine());
}

void QVPfIngredientMeshHandler::awake() {
    // With neither a whole piece nor a slice list there is nothing to record, so the one-time
    // check is not used up here.
    if (_rootNonSliced || !_slicedObject.empty()) _Verify();
}

bool QVPfIngredientMeshHandler::_HasSlices() const {
    for (const auto& slice : _slicedObject)
        if (slice) return true;
    return false;
}

// Such a mesh has no whole form to return to, so it starts sliced and stays sliced.
bool QVPfIngredientMeshHandler::_IsSliceOnly() const {
    return !_rootNonSliced && !_slicedObject.empty();
}

// Runs its body once, on awake or on the first call that needs it. In DO_FlipMesh and
// DO_LocalReset it has to come before KillTween, which zeroes the pieces and would otherwise make
// zero the recorded rest pose.
void QVPfIngredientMeshHandler::_Verify() {
    if (_awakeVerified) return;
    _awakeVerified = true;
    if (auto* whole = _rootNonSliced.get())
        _nonSliceRest = {whole->localPosition(), whole->localEulerAngles()};
    // Keyed by array index, so null entries leave no record and the other slices keep their own
    // numbers.
    for (int i = 0; i < static_cast<int>(_slicedObject.size()); ++i)
        if (auto* slice = _slicedObject[i].get())
            _sliceRestCache[i] = {slice->localPosition(), slice->localEulerAngles()};
    if (_IsSliceOnly()) _isSliced = true;
    _ApplySliceLook();
}

void QVPfIngredientMeshHandler::_ApplySliceLook() {
    for (const auto& slice : _slicedObject)
        if (slice) slice->gameObject().setActive(_isSliced);
    if (auto* whole = _rootNonSliced.get()) whole->gameObject().setActive(!_isSliced);
}

void QVPfIngredientMeshHandler::TryToSetSliceModeSlice() {
    _Verify();
    // Without slices the switch is refused, since it would hide the whole piece and show nothing
    // in its place.
    if (_slicedObject.empty() || _isSliced) return;
    _isSliced = true;
    _ApplySliceLook();
}

void QVPfIngredientMeshHandler::TryToSetSliceModeNonSlice() {
    _Verify();
    if (!_isSliced || _IsSliceOnly()) return;
    _isSliced = false;
    _ApplySliceLook();
}

// The pieces end at zero, not at their rest poses, so a caller that goes on to animate must
// position them again.
void QVPfIngredientMeshHandler::KillTween() {
    auto reset = [this](engine::Transform& piece) {
        Tweens().killTweensOf(piece, false);
        piece.setLocalPosition(glm::vec3(0.0f));
        piece.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    };
    if (auto* whole = _rootNonSliced.get()) reset(*whole);
    for (const auto& slice : _slicedObject)
        if (slice) reset(*slice);
}

QVPfIngredientMeshHandler::Pose QVPfIngredientMeshHandler::_RestOfSlice(int index) const {
    // An index without a record yields a zero pose.
    auto it = _sliceRestCache.find(index);
    return it == _sliceRestCache.end() ? Pose{} : it->second;
}

void QVPfIngredientMeshHandler::_FlipPiece(engine::Transform& piece, float delay,
                                           const glm::vec3& restPosition) {
    glm::vec3 top = restPosition;
    // Replaces the rest height instead of adding to it: with a rest y of 0.02 and an offset of 0.1
    // the piece rises to 0.1, not 0.12.
    top.y = _moveOffsetOnRotate;
    Tweens()
        .tweenLocalRotation(piece, engine::eulerDegreesToQuat(_currentLocalAngle), _flipDuration)
        .setDelay(delay);
    // KillTween left the piece at zero. The yoyo returns to where it began, so the piece must
    // stand at its rest position before the tween starts.
    piece.setLocalPosition(restPosition);
    // Two loops of 0.25 s go up and back down, which together match the 0.5 s rotation.
    Tweens()
        .tweenLocalPosition(piece, top, _flipDuration * 0.5f)
        .setDelay(delay)
        .setLoops(2, engine::LoopType::Yoyo);
}

void QVPfIngredientMeshHandler::DO_FlipMesh() {
    _Verify();
    // The angle builds up over flips and is kept outside the transform, because KillTween resets
    // the piece's own rotation.
    _currentLocalAngle = AfxGlobal::AngleNormalized(_currentLocalAngle + _rotateOffset);
    KillTween();
    if (_isSliced) {
        float delay = 0.0f;
        for (int i = 0; i < static_cast<int>(_slicedObject.size()); ++i) {
            engine::Transform* slice = _slicedObject[i].get();
            if (!slice) continue;
            _FlipPiece(*slice, delay, _RestOfSlice(i).position);
            // Grows only for slices that exist. Three slices start at 0, 0.1 and 0.2 s, and the
            // last one lands after 0.7 s.
            delay += 0.1f;
        }
    } else if (auto* whole = _rootNonSliced.get()) {
        _FlipPiece(*whole, 0.0f, _nonSliceRest.position);
    }
}

// On false the pose is left untouched and the caller falls back to the slice's rest pose. The
// index must not be negative, as only the upper bound is tested.
bool QVPfIngredientMeshHandler::_ListEntry(TransformList list, int index, Pose& pose) {
    if (!list || index >= static_cast<int>(list->size())) return false;
    engine::Transform* entry = (*list)[index];
    if (!entry) return false;
    pose = {entry->localPosition(), entry->localEulerAngles()};
    return true;
}

void QVPfIngredientMeshHandler::_PlacePieceAtStart(engine::Transform& piece, const Pose& start,
                                                   const glm::vec3& posLocalFrom,
                                                   const glm::quat& rotWorldFrom) {
    piece.setLocalPosition(posLocalFrom + start.position);
    // Set in world space because the object has already turned to its new rotation; a local value
    // would be turned along with it.
    piece.setEulerAngles(engine::quatToEulerDegrees(rotWorldFrom) + start.euler);
}

void QVPfIngredientMeshHandler::_FlyPiece(engine::Transform& piece, float delay, const Pose& end,
                                          const glm::vec3& posLocalFrom, Curve x, Curve y, Curve z) {
    // Start and end differ by exactly posLocalFrom, so all pieces travel along parallel lines of
    // equal length before the curves are added.
    const glm::vec3 from = posLocalFrom + end.position;
    const glm::vec3 to = end.position;
    // The curves are copied because the tween runs on after this call, when the caller's pointers
    // may no longer be valid.
    std::optional<engine::AnimationCurve> cx, cy, cz;
    if (x) cx = *x;
    if (y) cy = *y;
    if (z) cz = *z;
    // Held as a reference and looked up at every step, so a piece that disappears during the
    // flight ends the movement quietly.
    engine::Ref<engine::Transform> target(&piece);
    Tweens()
        .tweenFloat(
            0.0f, 1.0f, _durationLocalMove,
            [target, from, to, cx, cy, cz](float t) {
                engine::Transform* tr = target.get();
                if (!tr) return;
                // The curves add an offset to the straight path: going from x = 2 to 0, half way
                // gives 1, and a curve value of 0.3 makes it 1.3. A curve that does not end at 0
                // leaves the piece that far from its rest position.
                glm::vec3 p = glm::mix(from, to, glm::clamp(t, 0.0f, 1.0f));
                if (cx) p.x += cx->evaluate(t);
                if (cy) p.y += cy->evaluate(t);
                if (cz) p.z += cz->evaluate(t);
                tr->setLocalPosition(p);
            },
            this)
        .setDelay(delay)
        .setTargetId(piece.gameObject().instanceId());
    Tweens()
        .tweenLocalRotation(piece, engine::eulerDegreesToQuat(end.euler), _durationLocalMove)
        .setDelay(delay);
}

float QVPfIngredientMeshHandler::DO_LocalReset(float delay, float duration, const glm::vec3& posLocalFrom,
                                               const glm::quat& rotWorldFrom, TransformList source,
                                               TransformList target, Curve x, Curve y, Curve z) {
    _Verify();
    KillTween();
    engine::Transform* whole = _rootNonSliced.get();
    if (!_isSliced && whole) {
        _PlacePieceAtStart(*whole, _nonSliceRest, posLocalFrom, rotWorldFrom);
        // Duration only chooses between placing at once and flying; any positive value gives a
        // flight of _durationLocalMove. A call with delay 1 and duration 3 returns 1.5 for a whole
        // piece.
        if (duration <= 0.0f) {
            whole->setLocalPosition(_nonSliceRest.position);
            whole->setLocalEulerAngles(_nonSliceRest.euler);
            return 0.0f;
        }
        _FlyPiece(*whole, delay, _nonSliceRest, posLocalFrom, x, y, z);
        return delay + _durationLocalMove;
    }
    const int count = static_cast<int>(_slicedObject.size());
    // Slices that take off later wait at the old place during their delay, not at the zero
    // position KillTween gave them.
    for (int i = 0; i < count; ++i) {
        engine::Transform* slice = _slicedObject[i].get();
        if (!slice) continue;
        Pose start;
        if (!_ListEntry(source, i, start)) start = _RestOfSlice(i);
        _PlacePieceAtStart(*slice, start, posLocalFrom, rotWorldFrom);
    }
    // Spreads the take-offs over 0.2 s. Four slices are 0.05 s apart, so with no delay the last
    // starts at 0.15 s and the result is 0.65 s. Null entries count in the division but do not
    // advance the delay.
    const float stagger = count > 0 ? _sliceMoveDuration / static_cast<float>(count) : _sliceMoveDuration;
    float pieceDelay = delay;
    float result = 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::Transform* slice = _slicedObject[i].get();
        if (!slice) continue;
        Pose end;
        if (!_ListEntry(target, i, end)) end = _RestOfSlice(i);
        if (duration <= 0.0f) {
            slice->setLocalPosition(end.position);
            slice->setLocalEulerAngles(end.euler);
        } else {
            _FlyPiece(*slice, pieceDelay, end, posLocalFrom, x, y, z);
            result = pieceDelay + _durationLocalMove;
        }
        pieceDelay += stagger;
    }
    return result;
}

void QVPfIngredientMeshHandler::Cleanup() {
    _currentLocalAngle = glm::vec3(0.0f);
    // Also stops tweens of the set that is currently hidden. The switch to the whole form then
    // follows, except for a mesh that has slices only.
    KillTween();
    TryToSetSliceModeNonSlice();
}

} // namespace game
