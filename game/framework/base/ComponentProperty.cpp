/*
 * Forwards position, rotation and scale calls to the object's transform, and shows or hides the
 * object through its active flag. The immediate ShowObject is virtual and the delayed form ends in
 * it, so a derived class that animates the change overrides one method and covers both.
 */
#include "game/framework/base/ComponentProperty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

glm::vec3 ComponentProperty::Position() const {
    return transform().position();
}
void ComponentProperty::SetPosition(const glm::vec3& position) {
    transform().setPosition(position);
}
glm::vec3 ComponentProperty::LocalPosition() const {
    return transform().localPosition();
}
void ComponentProperty::SetLocalPosition(const glm::vec3& position) {
    transform().setLocalPosition(position);
}
glm::quat ComponentProperty::Rotation() const {
    return transform().rotation();
}
void ComponentProperty::SetRotation(const glm::quat& rotation) {
    transform().setRotation(rotation);
}
glm::quat ComponentProperty::LocalRotation() const {
    return transform().localRotation();
}
void ComponentProperty::SetLocalRotation(const glm::quat& rotation) {
    transform().setLocalRotation(rotation);
}
glm::vec3 ComponentProperty::Euler() const {
    return transform().eulerAngles();
}
void ComponentProperty::SetEuler(const glm::vec3& degrees) {
    transform().setEulerAngles(degrees);
}
glm::vec3 ComponentProperty::LocalEuler() const {
    return transform().localEulerAngles();
}
void ComponentProperty::SetLocalEuler(const glm::vec3& degrees) {
    transform().setLocalEulerAngles(degrees);
}
glm::vec3 ComponentProperty::LocalScale() const {
    return transform().localScale();
}
void ComponentProperty::SetLocalScale(const glm::vec3& scale) {
    transform().setLocalScale(scale);
}

void ComponentProperty::ResetLocalTransform(bool includeScale) {
    SetLocalPosition(glm::vec3(0.0f));
    // The quaternion's w comes first, so this is no rotation.
    SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (includeScale) SetLocalScale(glm::vec3(1.0f));
}

void ComponentProperty::ShowObject(bool bShow, bool /*withEffect*/) {
    // Compares the object's own flag, so setActive is not called again for a state it already has.
    // The effect flag has no influence in this base version.
    if (gameObject().activeSelf() != bShow) gameObject().setActive(bShow);
}

bool ComponentProperty::IsVisible() const {
    return gameObject().activeSelf();
}
bool ComponentProperty::IsVisibleInHierarchy() const {
    return gameObject().activeInHierarchy();
}

// Nothing here cancels an earlier request: showing after 1 second and then hiding after 2 runs
// both, in that order.
void ComponentProperty::ShowObject(float dealy, bool bShow, bool withEffect) {
    if (dealy <= 0.0f) {
        ShowObject(bShow, withEffect);
        return;
    }
    startRoutine(_ShowObjectAfter(dealy, bShow, withEffect));
}

engine::Routine ComponentProperty::_ShowObjectAfter(float dealy, bool bShow, bool withEffect) {
    co_await engine::WaitForSeconds{dealy};
    // The two-argument call is virtual, so an override runs here, and the active flag is compared
    // when the wait ends, not when it was requested.
    ShowObject(bShow, withEffect);
}

} // namespace game
