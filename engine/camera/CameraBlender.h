#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"

#include <optional>

namespace engine {

// Numbers are stored in documents.
enum class BlendStyle : int { Cut = 0, Linear = 1, EaseInOut = 2, Custom = 3 };

// How the blender moves from one live camera to the next: at once, or over `time` seconds shaped by the
// style (a custom style reads `customCurve` over 0..1).
struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2.0f;
    std::optional<AnimationCurve> customCurve;

    static void describe(FieldList<BlendDefinition>& fields) {
        fields.field("style", &BlendDefinition::style)
            .field("time", &BlendDefinition::time)
            .field("customCurve", &BlendDefinition::customCurve);
    }

    BlendDefinition() = default;
    BlendDefinition(BlendStyle style, float time) : style(style), time(time) {}
    bool isCut() const { return style == BlendStyle::Cut || time <= 0.0f; }
    // The weight of the new camera at a fraction t of the blend.
    float weightAt(float t) const;
};

// Drives the real camera it sits on (its transform, and the lens of its Camera component): in the late-update
// phase of each frame it finds the live virtual camera and, when that changed, blends the pose and lens from
// what the real camera showed to the new camera with the default blend. A blend starts in the frame the
// change is seen (weight 0) and each later frame adds that frame's delta; it ends in the first frame whose
// elapsed time reaches the blend time.
class CameraBlender : public Component {
public:
    static void describe(FieldList<CameraBlender>& fields) {
        fields.field("defaultBlend", &CameraBlender::defaultBlend)
            .field("ignoreTimeScale", &CameraBlender::ignoreTimeScale);
    }

    BlendDefinition defaultBlend;
    bool ignoreTimeScale = false;

    const BlendDefinition& getDefaultBlend() const { return defaultBlend; }
    void setDefaultBlend(const BlendDefinition& blend) { defaultBlend = blend; }

    VirtualCamera* activeVirtualCamera() const { return m_live.get(); }
    bool isBlending() const { return m_blending; }
    // Seconds into the current blend and its length; 0 when not blending.
    float blendElapsed() const { return m_blending ? m_elapsed : 0.0f; }
    float blendDuration() const { return m_blending ? m_blend.time : 0.0f; }
    // The new camera's weight, 1 when not blending.
    float blendWeight() const;
    // What the real camera shows now.
    const CameraState& currentState() const { return m_state; }

    void onEnable() override;
    void onDisable() override;

    // The late-update step; the blender runs it itself.
    void updateCameras();

private:
    void apply();

    int m_handler = 0;
    Ref<VirtualCamera> m_live;
    Ref<VirtualCamera> m_from;
    CameraState m_fromState;
    CameraState m_state;
    BlendDefinition m_blend;
    bool m_blending = false;
    float m_elapsed = 0.0f;
};

} // namespace engine
