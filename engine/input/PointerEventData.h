#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class Graphic;
class Canvas;

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    int sortingOrder = 0;
    // Drawing order within its canvas: larger is drawn later, on top.
    int depth = 0;
    glm::vec2 screenPosition{0.0f};

    bool isValid() const { return !gameObject.isNull(); }
    std::string tag() const { return gameObject ? gameObject->tag() : std::string(); }
    int layer() const { return gameObject ? gameObject->layer() : -1; }
};

// What UI handlers learn about one pointer: where it is, where it went down, what it pressed and drags.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (a down or click handler), the one hit, and the drag handler.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler of the potential drag may switch the threshold off to drag from the first move.
    bool useDragThreshold = true;
    double clickTime = 0.0;
    int clickCount = 0;
    // Unscaled seconds of the frame the pointer went down.
    double pressTime = 0.0;
};

} // namespace engine
