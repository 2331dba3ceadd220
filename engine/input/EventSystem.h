#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/data/FieldList.h"
#include "engine/input/InputEvent.h"
#include "engine/input/PointerEventData.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

class Canvas;

// Routes pointers to the UI. It raycasts the UI elements under a pointer (graphics that are raycast
// targets on enabled canvases, on the layers of `raycastLayerMask`, inside every mask above them and not
// under a canvas group that lets raycasts through) and sends down, up, click and drag events to the
// handlers of PointerHandlers.h. The current event system is the one enabled last; it receives the
// pointer events of each frame from the input system.
class EventSystem : public Component {
public:
    static EventSystem* current(Engine& engine);

    static void describe(FieldList<EventSystem>& fields) {
        fields.field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
            .field("raycastLayerMask", &EventSystem::raycastLayerMask);
    }

    float pixelDragThreshold = 10.0f;
    std::uint32_t raycastLayerMask = 1u << Layers::UI;

    // Topmost first: overlay canvases above camera canvases above world-space ones, then the higher sort
    // order, then the canvas enabled later, then the element drawn later (later in the hierarchy).
    std::vector<RaycastResult> raycastAll(const glm::vec2& screenPoint) const;
    // The same into the caller's list (cleared first), so a caller that keeps one list allocates nothing
    // once it has grown to the usual number of hits.
    void raycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) const;
    bool isPointOverUi(const glm::vec2& screenPoint) const;
    // Whether the pointer (a finger index, or a PointerId) is over a UI element, as of its last event.
    bool isPointerOverGameObject(int pointerId = PointerId::MouseLeft) const;
    // The state of a pointer seen since it last went down; null for one never seen.
    const PointerEventData* pointerData(int pointerId) const;

    // Used by the input system.
    void processPointerEvent(const RawInputEvent& event);

    void onEnable() override;
    void onDisable() override;

private:
    void press(PointerEventData& data);
    void move(PointerEventData& data);
    void release(PointerEventData& data);
    void cancel(PointerEventData& data);

    std::map<int, PointerEventData> m_pointers;
    // Scratch lists the queries reuse: hits with their canvas rank, and the hits of a pointer event.
    mutable std::vector<std::pair<RaycastResult, std::uint64_t>> m_rankedHits;
    mutable std::vector<RaycastResult> m_eventHits;
};

// The enabled event systems, the current one last.
struct EventSystemRegistry {
    std::vector<Ref<EventSystem>> systems;
};

} // namespace engine
