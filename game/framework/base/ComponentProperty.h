#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// The base of most game components: overridable shortcuts to the object's transform, and one way to show
// and hide the object that derived components may animate.
//
// A class that overrides ShowObject(bool, bool) hides the delayed form; it brings it back with
// `using ComponentProperty::ShowObject;`.
class ComponentProperty : public engine::Component {
public:
    virtual glm::vec3 Position() const;
    virtual void SetPosition(const glm::vec3& position);
    virtual glm::vec3 LocalPosition() const;
    virtual void SetLocalPosition(const glm::vec3& position);
    virtual glm::quat Rotation() const;
    virtual void SetRotation(const glm::quat& rotation);
    virtual glm::quat LocalRotation() const;
    virtual void SetLocalRotation(const glm::quat& rotation);
    // Euler angles in degrees.
    virtual glm::vec3 Euler() const;
    virtual void SetEuler(const glm::vec3& degrees);
    virtual glm::vec3 LocalEuler() const;
    virtual void SetLocalEuler(const glm::vec3& degrees);
    virtual glm::vec3 LocalScale() const;
    virtual void SetLocalScale(const glm::vec3& scale);

    // Local position zero and rotation identity (scale one too when asked), through the virtual setters.
    virtual void ResetLocalTransform(bool includeScale);
    // Activates or deactivates the object when its own flag differs; withEffect is for derived animations.
    virtual void ShowObject(bool bShow, bool withEffect);
    // The object's own active flag.
    virtual bool IsVisible() const;
    virtual bool IsVisibleInHierarchy() const;

    // ShowObject after `dealy` seconds of game time. A delay of 0 or less acts at once, inside the call, so
    // it works on an inactive object too; a later one runs as a routine of this component and stops with it.
    void ShowObject(float dealy, bool bShow, bool withEffect);

private:
    engine::Routine _ShowObjectAfter(float dealy, bool bShow, bool withEffect);
};

} // namespace game
