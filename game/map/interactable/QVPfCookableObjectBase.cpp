/*
 * Keeps a food's status, its three meshes and its transform in step. A status change picks which
 * mesh is shown, while slicing, flipping and moving are passed on to the mesh handlers. The plain
 * move and reset calls end in DO_LocalMoveWithSlice, which puts the object at its destination at
 * once and lets the meshes' pieces fly there from the old pose.
 */
#include "game/map/interactable/QVPfCookableObjectBase.h"

#include "engine/core/Transform.h"
#include "game/framework/archivebase/ArchiveClock.h"

namespace game {

QVPfCookableObjectBase::QVPfCookableObjectBase() : _cookingStartTime(ArchiveClock::UtcNow()) {
}

void QVPfCookableObjectBase::_MyAwake() {
    QVPfInteractableObjectBase::_MyAwake();
    // Called directly because SetCookingStatus returns early when the status is unchanged, which
    // would leave a food loaded as Raw without its look applied.
    _ApplyLook();
}

void QVPfCookableObjectBase::_MyOnDestroy() {
    QVPfInteractableObjectBase::_MyOnDestroy();
    _ForEachMesh([](QVPfIngredientMeshHandler& m) { m.KillTween(); });
}

void QVPfCookableObjectBase::_ApplyLook() {
    auto show = [](QVPfIngredientMeshHandler* mesh, bool bShow) {
        if (mesh) mesh->ShowObject(bShow, false);
    };
    // None and Cooking keep whatever look the food has: cooking food still looks raw.
    switch (_cookingStatus) {
    case QVCookingStatus::Raw:
    case QVCookingStatus::Cooked:
    case QVCookingStatus::Burned:
        show(_meshRaw.get(), _cookingStatus == QVCookingStatus::Raw);
        show(_meshCooked.get(), _cookingStatus == QVCookingStatus::Cooked);
        show(_meshBurnedOut.get(), _cookingStatus == QVCookingStatus::Burned);
        break;
    default:
        break;
    }
}

void QVPfCookableObjectBase::SetCookingStatus(QVCookingStatus status) {
    if (status == _cookingStatus) return;
    _cookingStatus = status;
    _ApplyLook();
}

void QVPfCookableObjectBase::Cleanup() {
    QVPfInteractableObjectBase::Cleanup();
    _ForEachMesh([](QVPfIngredientMeshHandler& m) {
        m.KillTween();
        m.Cleanup();
    });
    // Runs after the mesh cleanup and does nothing if the food is already Raw. The start time is
    // renewed separately, since changing the status does not touch it.
    SetCookingStatus(QVCookingStatus::Raw);
    _cookingStartTime = ArchiveClock::UtcNow();
}

void QVPfCookableObjectBase::TryToSliceIngredient() {
    _ForEachMesh([](QVPfIngredientMeshHandler& m) { m.TryToSetSliceModeSlice(); });
}

void QVPfCookableObjectBase::TryToNonSliceIngredient() {
    _ForEachMesh([](QVPfIngredientMeshHandler& m) { m.TryToSetSliceModeNonSlice(); });
}

void QVPfCookableObjectBase::DO_FlipIngredient() {
    // Stops the hidden meshes too, although only the visible one flips. A hidden mesh therefore
    // does not advance its own flip angle.
    _ForEachMesh([](QVPfIngredientMeshHandler& m) { m.KillTween(); });
    _ForEachMesh([](QVPfIngredientMeshHandler& m) {
        if (m.IsVisible()) m.DO_FlipMesh();
    });
}

float QVPfCookableObjectBase::DO_LocalMove(float delay, float duration, bool move, const glm::vec3& localPos,
                                           bool rotate, const glm::quat& localRotate, Curve x, Curve y,
                                           Curve z) {
    return DO_LocalMoveWithSlice(delay, duration, move, localPos, rotate, localRotate, nullptr, nullptr, x, y,
                                 z);
}

float QVPfCookableObjectBase::DO_LocalReset(float delay, float duration, bool move, bool rotate, Curve x,
                                            Curve y, Curve z) {
    // The quaternion takes w first, so (1, 0, 0, 0) is the identity. Landing at local zero
    // unrotated makes the object's axes match its parent's, so at unit scale the old local
    // position also describes the old place as seen from the object.
    return DO_LocalMove(delay, duration, move, glm::vec3(0.0f), rotate, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), x,
                        y, z);
}

float QVPfCookableObjectBase::DO_LocalResetWithSlice(float delay, float duration, bool move, bool rotate,
                                                     TransformList source, TransformList target, Curve x,
                                                     Curve y, Curve z) {
    return DO_LocalMoveWithSlice(delay, duration, move, glm::vec3(0.0f), rotate,
                                 glm::quat(1.0f, 0.0f, 0.0f, 0.0f), source, target, x, y, z);
}

float QVPfCookableObjectBase::DO_LocalMoveWithSlice(float delay, float duration, bool move,
                                                    const glm::vec3& localPosTo, bool rotate,
                                                    const glm::quat& localRotateTo, TransformList source,
                                                    TransformList target, Curve x, Curve y, Curve z) {
    // Without any mesh there are no pieces to fly, so the base class moves the object itself and
    // the slice lists go unused.
    if (!_meshRaw && !_meshCooked && !_meshBurnedOut)
        return _DoLocalMoveBase(delay, duration, move, localPosTo, rotate, localRotateTo, x, y, z);
    _KillTween();
    engine::Transform& self = transform();
    // Both values must be read before the transform is changed below, as they are the starting
    // pose of the flight. The position is local, the rotation is in world space, which is what the
    // mesh handler expects. For an object at (2, 0, 0) that resets to zero, a piece resting at
    // zero starts at local (2, 0, 0) and travels back to zero.
    const glm::vec3 p0 = self.localPosition();
    const glm::quat r0 = self.rotation();
    if (move) self.setLocalPosition(localPosTo);
    if (rotate) self.setLocalRotation(localRotateTo);
    float result = 0.0f;
    // Hidden meshes are moved as well, so a status change during the flight reveals a mesh on the
    // same course. The returned time is that of the last mesh present, in raw, cooked, burned
    // order.
    _ForEachMesh([&](QVPfIngredientMeshHandler& m) {
        result = m.DO_LocalReset(delay, duration, p0, r0, source, target, x, y, z);
    });
    return result;
}

} // namespace game
