#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct LensSettings {
    static void describe(FieldList<LensSettings>& fields) {
        fields.field("fieldOfView", &LensSettings::fieldOfView)
            .field("orthographicSize", &LensSettings::orthographicSize)
            .field("nearClipPlane", &LensSettings::nearClipPlane)
            .field("farClipPlane", &LensSettings::farClipPlane);
    }

    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

// Where a camera is and what it sees through.
struct CameraState {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    LensSettings lens;
};

// A camera the blender can make live. Among the enabled virtual cameras the one with the highest priority
// is live; among equal priorities the one enabled or given its priority most recently. With a follow
// target it keeps `followOffset` from it; with a look-at target it turns towards it; otherwise it stays
// where its transform is.
class VirtualCamera : public Component {
public:
    static void describe(FieldList<VirtualCamera>& fields) {
        fields.property("priority", &VirtualCamera::priority, &VirtualCamera::setPriority)
            .field("follow", &VirtualCamera::follow)
            .field("lookAt", &VirtualCamera::lookAt)
            .field("followOffset", &VirtualCamera::followOffset)
            .field("lens", &VirtualCamera::lens);
    }

    LensSettings lens;
    Ref<GameObject> follow;
    Ref<GameObject> lookAt;
    glm::vec3 followOffset{0.0f, 0.0f, -10.0f};

    int priority() const { return m_priority; }
    void setPriority(int priority);
    std::uint64_t priorityStamp() const { return m_stamp; }

    // The pose and lens this camera asks for now.
    virtual CameraState state() const;

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

protected:
    // The pose before noise; the base follows and looks at its targets.
    virtual void computePose(glm::vec3& position, glm::quat& rotation) const;

private:
    int m_priority = 10;
    std::uint64_t m_stamp = 0;
};

// The enabled virtual cameras of a run.
struct VirtualCameraRegistry {
    std::vector<Ref<VirtualCamera>> cameras;
    std::uint64_t nextStamp = 1;
    VirtualCamera* highestPriority();
};

} // namespace engine
