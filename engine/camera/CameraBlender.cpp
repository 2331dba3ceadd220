/*
 * Follows the highest-priority virtual camera, copying its pose and lens to the real camera
 * directly or through a timed blend. updateCameras() detects a switch and advances the clock, then
 * apply() computes m_state and writes it out. m_state is also where the next blend starts from, so
 * it has to match what was last shown; onEnable() seeds its pose from the transform.
 */
#include "engine/camera/CameraBlender.h"

#include "engine/core/Engine.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

constexpr float kTimeTolerance = 1e-6f;

// Nothing here clamps w, so a custom curve that leaves 0..1 overshoots the two states.
CameraState blendStates(const CameraState& a, const CameraState& b, float w) {
    CameraState s;
    s.position = a.position + (b.position - a.position) * w;
    s.rotation = glm::slerp(a.rotation, b.rotation, w);
    s.lens.fieldOfView = lerpUnclamped(a.lens.fieldOfView, b.lens.fieldOfView, w);
    s.lens.orthographicSize = lerpUnclamped(a.lens.orthographicSize, b.lens.orthographicSize, w);
    s.lens.nearClipPlane = lerpUnclamped(a.lens.nearClipPlane, b.lens.nearClipPlane, w);
    s.lens.farClipPlane = lerpUnclamped(a.lens.farClipPlane, b.lens.farClipPlane, w);
    return s;
}

} // namespace

float BlendDefinition::weightAt(float t) const {
    t = clamp01(t);
    switch (style) {
    case BlendStyle::Cut:
        return 1.0f;
    case BlendStyle::Linear:
        return t;
    case BlendStyle::EaseInOut:
        // Smoothstep, flat at both ends: t = 0.25 gives 0.15625 and t = 0.5 gives 0.5.
        return t * t * (3.0f - 2.0f * t);
    case BlendStyle::Custom:
        return customCurve && customCurve->length() > 0 ? customCurve->evaluate(t) : t;
    }
    return t;
}

float CameraBlender::blendWeight() const {
    if (!m_blending || m_blend.time <= 0.0f) return 1.0f;
    return m_blend.weightAt(m_elapsed / m_blend.time);
}

void CameraBlender::onEnable() {
    m_state.position = transform().position();
    m_state.rotation = transform().rotation();
    // The handler holds a Ref instead of a bare this, so it does nothing if the component is gone.
    Ref<CameraBlender> self(this);
    m_handler = engine().addPhaseHandler(FramePhase::LateUpdate, [self] {
        if (CameraBlender* blender = self.get()) blender->updateCameras();
    });
}

void CameraBlender::onDisable() {
    engine().removePhaseHandler(m_handler);
    m_handler = 0;
}

void CameraBlender::updateCameras() {
    const Time& time = engine().time();
    const float dt = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    VirtualCamera* top = engine().store<VirtualCameraRegistry>().highestPriority();
    if (top != m_live.get()) {
        const bool wasBlending = m_blending;
        // The first camera is taken at once, having no predecessor to blend from. Without any
        // camera the blend ends, and apply() leaves the real camera where it was.
        m_blending = (wasBlending || !m_live.isNull()) && top && !defaultBlend.isCut();
        if (m_blending) {
            // Blend from what is on screen now. In the middle of a blend that is a still picture; otherwise
            // the outgoing camera, followed while it stays enabled.
            m_from = wasBlending ? Ref<VirtualCamera>() : m_live;
            m_fromState = m_state;
            // Copied, so changing defaultBlend affects the next blend and not the running one.
            m_blend = defaultBlend;
            m_elapsed = 0.0f;
        }
        m_live = Ref<VirtualCamera>(top);
    } else if (m_blending) {
        m_elapsed += dt;
        // The tolerance keeps rounding in the summed deltas from costing an extra frame.
        if (m_elapsed >= m_blend.time - kTimeTolerance) m_blending = false;
    }
    apply();
}

void CameraBlender::apply() {
    VirtualCamera* live = m_live.get();
    if (!live) return;
    const CameraState target = live->state();
    if (m_blending) {
        VirtualCamera* from = m_from.get();
        // Once the outgoing camera is disabled or gone, the last state read from it stays in use.
        if (from && from->isActiveAndEnabled()) m_fromState = from->state();
        m_state = blendStates(m_fromState, target, blendWeight());
    } else {
        m_state = target;
    }
    transform().setPositionAndRotation(m_state.position, m_state.rotation);
    if (Camera* camera = getComponent<Camera>()) {
        camera->fieldOfView = m_state.lens.fieldOfView;
        camera->orthographicSize = m_state.lens.orthographicSize;
        camera->nearClipPlane = m_state.lens.nearClipPlane;
        camera->farClipPlane = m_state.lens.farClipPlane;
    }
}

} // namespace engine
