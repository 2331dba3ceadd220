/*
 * Holds the indicator's scene parts, its target and the goals that link its two per-frame steps.
 * An owner sets the target and offset through the setters; update() then does the rest without
 * further calls.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

// Points at the object of the current quest task (pool item 40115): a marker over it while it is on
// screen, an arrow at the screen edge turning towards it otherwise.
class QVPfUITargetIndicator : public QVObjectPoolItemBase {
public:
    // Handed to MyHelper::DampenFactor with the frame time to get the share of the remaining way
    // covered in that frame.
    static constexpr float Dampening = 8.0f;

    static void describe(engine::FieldList<QVPfUITargetIndicator>& fields) {
        using T = QVPfUITargetIndicator;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_useTarget", &T::_useTarget)
            .field("_rootTarget", &T::_rootTarget)
            .field("_arrowImage", &T::_arrowImage)
            .field("_imageExclamation", &T::_imageExclamation)
            .field("_canvas", &T::_canvas)
            .field("_gap", &T::_gap);
    }

    void SetTarget(engine::Transform* target) { _target = target; }
    // Added to the target's world position before projection, so it is in world units, not pixels.
    void SetTargetOffset(const glm::vec3& offset) { _targetOffset = offset; }
    engine::Transform* Target() const { return _target.get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}

    void awake() override;
    void update() override;

private:
    void _Aim();
    void _Smooth(float dt);
    glm::vec2 _ToCanvas(const glm::vec2& screenPoint) const;

    engine::Ref<engine::Transform> _pivot;
    bool _useTarget = false;
    engine::Ref<engine::RectTransform> _rootTarget;
    engine::Ref<engine::RectTransform> _arrowImage;
    engine::Ref<engine::Image> _imageExclamation;
    engine::Ref<engine::Canvas> _canvas;
    // Margin in screen pixels, used twice: a target closer to an edge than this counts as off
    // screen, and the arrow is held this far inside the edges.
    float _gap = 32.0f;
    engine::Ref<engine::Transform> _target;
    glm::vec3 _targetOffset{0.0f};
    // Goals written by _Aim() for an off-screen target and read by _Smooth(). They keep their last
    // values while the target is on screen, so the hidden arrow goes on settling there.
    glm::vec3 _targetAnchoredPos{0.0f};
    glm::quat _targetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace game
