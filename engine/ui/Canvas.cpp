/*
 * Keeps enabled canvases registered, fits root screen-space ones to the screen or their camera,
 * and answers which canvas, camera and sorting order apply in a nested tree. Enabling a canvas
 * registers it, adds the shared layout pass if needed, and sets its geometry before layout is
 * marked for rebuild. Questions about a nested canvas are settled by climbing through
 * `parentCanvas`.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiScreen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The frame's layout pass runs in the late-update phase once any canvas was enabled.
struct UiLayoutPass {
    // Kept in the engine's store, so the pass is added once per engine and not once per canvas.
    bool registered = false;
};
} // namespace

std::vector<Canvas*> CanvasRegistry::live() {
    std::vector<Canvas*> out;
    // Destroyed canvases are dropped before the loop below dereferences the references.
    std::erase_if(canvases, [](const Ref<Canvas>& c) { return c.isNull(); });
    for (const Ref<Canvas>& c : canvases) {
        if (c->isActiveAndEnabled()) out.push_back(c.get());
    }
    return out;
}

void Canvas::onEnable() {
    auto& pass = engine().store<UiLayoutPass>();
    if (!pass.registered) {
        pass.registered = true;
        // The handler captures the engine and not this canvas, since it stays registered after the
        // canvas is gone.
        Engine* e = &engine();
        e->addPhaseHandler(FramePhase::LateUpdate, [e] {
            const FrameSectionScope scope(FrameProfile::of(*e), FrameSection::Layout);
            LayoutRebuilder::rebuildAll(*e);
        });
    }
    auto& registry = engine().store<CanvasRegistry>();
    // Enabling again takes a new stamp, so a canvas switched off and on moves above others of
    // equal order.
    m_enableStamp = registry.nextStamp++;
    registry.canvases.push_back(Ref<Canvas>(this));
    refreshScreenGeometry();
    LayoutRebuilder::markLayoutForRebuild(engine());
}

void Canvas::onDisable() {
    auto& registry = engine().store<CanvasRegistry>();
    std::erase_if(registry.canvases, [this](const Ref<Canvas>& c) { return c.get() == this || c.isNull(); });
    LayoutRebuilder::markLayoutForRebuild(engine());
}

Canvas* Canvas::parentCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        // A disabled canvas is passed over, so its children belong to the next enabled one above,
        // or become roots.
        if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->parentCanvas())
        root = parent;
    return root;
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting) return m_sortingOrder;
    const Canvas* parent = parentCanvas();
    // The climb ends at the first ancestor that overrides sorting, or at the root. Under a root of
    // order 2, a plain nested canvas gets 2, whatever its own number.
    return parent ? parent->effectiveSortingOrder() : m_sortingOrder;
}

// The root's mode decides; a nested canvas's own `renderMode` is ignored.
bool Canvas::isScreenSpace() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->parentCanvas())
        root = parent;
    return root->renderMode != RenderMode::WorldSpace;
}

RectTransform* Canvas::rectTransform() const {
    return getComponent<RectTransform>();
}

float Canvas::scaleFactor() const {
    // A nested canvas reports 1 because the root's transform already carries the scale.
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return 1.0f;
    const auto* scaler = getComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactorFor(uiScreenSize(engine())) : 1.0f;
}

glm::vec2 Canvas::canvasSize() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->size() : glm::vec2(0.0f);
}

void Canvas::refreshScreenGeometry() {
    if (!isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    RectTransform* rect = rectTransform();
    if (!rect) return;
    const glm::vec2 screen = uiScreenSize(engine());
    const float scale = scaleFactor();
    // The rectangle is written only when it differs, so repeated calls leave a fitting one alone.
    // A 1920x1080 screen at scale 2 gives a size of 960x540, which the local scale of 2 brings
    // back to 1920x1080.
    const bool sized = rect->anchorMin() == glm::vec2(0.0f) && rect->anchorMax() == glm::vec2(0.0f) &&
                       rect->pivot() == glm::vec2(0.5f) && rect->sizeDelta() == screen / scale;
    if (!sized) {
        rect->setAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect->setPivot(glm::vec2(0.5f));
        rect->setSizeDelta(screen / scale);
    }
    transform().setLocalScale(glm::vec3(scale));
    const Camera* camera = eventCamera();
    // Without a camera, a camera canvas falls through and is placed like an overlay.
    if (renderMode == RenderMode::ScreenSpaceCamera && camera) {
        placeInFrontOfCamera(*camera, screen, scale);
        return;
    }
    // With a centred pivot, half the screen size puts the bottom left corner at the origin.
    transform().setPosition(glm::vec3(screen * 0.5f, 0.0f));
    transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* camera = root->worldCamera.get()) return camera;
    // Only a world-space canvas falls back to the main camera; a camera canvas without one gets
    // null.
    return root->renderMode == RenderMode::WorldSpace ? Camera::main(const_cast<Canvas*>(this)->engine())
                                                      : nullptr;
}

// A camera canvas fills its camera's view at the plane distance, so a screen pixel still maps linearly to
// a canvas point.
void Canvas::placeInFrontOfCamera(const Camera& camera, const glm::vec2& screen, float scale) {
    const Transform& eye = camera.transform();
    // Height of the view at the plane distance. An orthographic size is half the height; a 60
    // degree field of view at distance 100 gives 2 * 100 * tan(30°), about 115.5.
    const float viewHeight = camera.orthographic
                                 ? 2.0f * camera.orthographicSize
                                 : 2.0f * planeDistance * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    transform().setPositionAndRotation(eye.position() + eye.forward() * planeDistance, eye.rotation());
    const glm::vec3 parentScale = transform().parent() ? transform().parent()->lossyScale() : glm::vec3(1.0f);
    // Replaces the scale set by the caller, dividing by the parent's because a local scale is
    // multiplied by it. With scale 2, view height 10.8 and 1080 pixels, a canvas unit is 0.02, so
    // 540 units fill 10.8.
    transform().setLocalScale(glm::vec3(scale * viewHeight / screen.y) / parentScale);
}

} // namespace engine
