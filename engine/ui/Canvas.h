#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class RectTransform;

// Numbers are stored in documents.
enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a tree of UI elements. A root canvas in screen space fills the screen: its rectangle is the
// screen size divided by the scale factor (see CanvasScaler) and, as an overlay, a world position is a
// screen pixel with the origin at the bottom left. A world-space canvas keeps the rectangle it is given.
// A nested canvas draws with its root's order unless it overrides sorting.
class Canvas : public Component {
public:
    static void describe(FieldList<Canvas>& fields) {
        fields.field("renderMode", &Canvas::renderMode)
            .property("sortingOrder", &Canvas::sortingOrder, &Canvas::setSortingOrder)
            .field("overrideSorting", &Canvas::overrideSorting)
            .field("planeDistance", &Canvas::planeDistance)
            .field("worldCamera", &Canvas::worldCamera);
    }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    bool overrideSorting = false;
    // Distance of a camera canvas in front of its camera.
    float planeDistance = 100.0f;
    // The camera a camera canvas sits in front of, and the one that maps pointers on a world-space canvas
    // (the main camera when unset).
    Ref<Camera> worldCamera;

    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order) { m_sortingOrder = order; }
    // The order this canvas draws with: its own at a root or with override sorting, else its parent's.
    int effectiveSortingOrder() const;

    bool isRootCanvas() const { return parentCanvas() == nullptr; }
    Canvas* parentCanvas() const;
    Canvas* rootCanvas();
    const Canvas* rootCanvas() const { return const_cast<Canvas*>(this)->rootCanvas(); }
    bool isScreenSpace() const;
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units.
    glm::vec2 canvasSize() const;
    RectTransform* rectTransform() const;
    // The camera that maps screen points to this canvas: none for an overlay.
    Camera* eventCamera() const;

    // Sizes a root screen-space canvas to the screen; the event system and the layout pass call it.
    void refreshScreenGeometry();

    // Increases each time a canvas is enabled: among equal orders the later drawn is on top.
    std::uint64_t enableStamp() const { return m_enableStamp; }

    void onEnable() override;
    void onDisable() override;

private:
    void placeInFrontOfCamera(const Camera& camera, const glm::vec2& screen, float scale);

    int m_sortingOrder = 0;
    std::uint64_t m_enableStamp = 0;
};

// The enabled canvases of a run, in the order they were enabled.
struct CanvasRegistry {
    std::vector<Ref<Canvas>> canvases;
    std::uint64_t nextStamp = 1;
    std::vector<Canvas*> live();
};

} // namespace engine
