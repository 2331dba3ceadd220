/*
 * Finds the topmost UI graphic under a pointer and turns raw pointer events into handler calls.
 * Each event updates that pointer's record in m_pointers, raycasts at its position and goes on to
 * press, move, release or cancel. The record carries the pressed object, the drag target and the
 * click eligibility from one event to the next, so moves and releases act only on what an earlier
 * press stored. A raycast walks each sorting canvas separately, then ranks all the hits together.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

#include <algorithm>

namespace engine {

namespace {

// The mode is read from the root canvas, so a nested canvas with its own sorting ranks with its
// root. Ranks have to stay below 4, because Walk::test() packs them into the low two bits of a
// sort key.
int renderModeRank(const Canvas& canvas) {
    const Canvas* root = canvas.rootCanvas();
    switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return 2;
    case RenderMode::ScreenSpaceCamera:
        return 1;
    case RenderMode::WorldSpace:
        return 0;
    }
    return 0;
}

// A canvas that sorts on its own: a root, or a nested canvas overriding its sorting.
bool isSortRoot(const Canvas& canvas) {
    return canvas.isRootCanvas() || canvas.overrideSorting;
}

// The climb starts at the object itself, so its own mask counts too, and it goes on to the top of
// the hierarchy. Disabled masks and masks without a RectTransform clip nothing.
bool insideMasks(const GameObject& object, const glm::vec2& screen) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        const Mask* mask = o.getComponent<Mask>();
        if (!mask || !mask->enabled()) continue;
        const RectTransform* rect = o.getComponent<RectTransform>();
        if (rect && !rectangleContainsScreenPoint(*rect, screen)) return false;
    }
    return true;
}

// Collects the hits of one sorting canvas by a depth-first walk, parents before children. `depth`
// starts at 0 for each canvas, while `hits` is one list shared by all canvases of a query.
struct Walk {
    const Canvas& canvas;
    glm::vec2 screen;
    std::uint32_t layerMask;
    int depth = 0;
    std::vector<std::pair<RaycastResult, std::uint64_t>>& hits;

    void visit(GameObject& object) {
        if (!object.activeInHierarchy()) return;
        // A nested canvas that sorts on its own gets its own walk from raycastAll(); descending
        // into it here would report its graphics twice. A disabled one gets no such walk, so its
        // children are visited as part of this canvas.
        if (const Canvas* c = object.getComponent<Canvas>();
            c && c != &canvas && c->enabled() && isSortRoot(*c)) {
            return;
        }
        // Numbers follow the visiting order: a parent gets 0, its first child 1, that child's
        // child 2 and the second child 3. Graphics on the same object share a number.
        const int myDepth = depth++;
        for (Graphic* graphic : object.getComponents<Graphic>())
            test(object, *graphic, myDepth);
        for (Transform* child : object.transform().children())
            visit(child->gameObject());
    }

    void test(GameObject& object, Graphic& graphic, int myDepth) {
        if (!graphic.enabled() || !graphic.raycastTarget) return;
        // The range check comes before the shift below, since shifting by a negative or too large
        // count is undefined.
        if (object.layer() < 0 || object.layer() >= Layers::Count) return;
        if ((layerMask & (1u << object.layer())) == 0) return;
        const RectTransform* rect = graphic.rectTransform();
        glm::vec2 local;
        if (!rect || !screenPointToLocalPointInRectangle(*rect, screen, local)) return;
        // The mask check climbs the whole hierarchy, so it runs only for graphics whose rectangle
        // and own hit test contain the point.
        if (!graphic.raycastHit(local) || !insideMasks(object, screen) ||
            !CanvasGroup::allowsRaycasts(object))
            return;
        RaycastResult hit;
        hit.gameObject = Ref<GameObject>(&object);
        hit.graphic = Ref<Graphic>(&graphic);
        hit.canvas = Ref<Canvas>(const_cast<Canvas*>(&canvas));
        hit.sortingOrder = canvas.effectiveSortingOrder();
        hit.depth = myDepth;
        hit.screenPosition = screen;
        // The key holds the enable stamp above the two rank bits. Stamp 5 on an overlay canvas
        // gives 5 * 4 + 2 = 22; 22 % 4 returns the rank 2, and 22 beats the 18 of stamp 4 with the
        // same rank.
        hits.emplace_back(hit, canvas.enableStamp() * 4 + static_cast<std::uint64_t>(renderModeRank(canvas)));
    }
};

} // namespace

EventSystem* EventSystem::current(Engine& engine) {
    auto* registry = engine.findStore<EventSystemRegistry>();
    if (!registry) return nullptr;
    // Dead handles go first, because the loop below dereferences each entry. It runs backwards, so
    // the latest enabled system that is still active wins.
    std::erase_if(registry->systems, [](const Ref<EventSystem>& s) { return s.isNull(); });
    for (auto it = registry->systems.rbegin(); it != registry->systems.rend(); ++it) {
        if ((*it)->isActiveAndEnabled()) return it->get();
    }
    return nullptr;
}

void EventSystem::onEnable() {
    InputSystem::of(engine());
    engine().store<EventSystemRegistry>().systems.push_back(Ref<EventSystem>(this));
}

void EventSystem::onDisable() {
    auto& systems = engine().store<EventSystemRegistry>().systems;
    std::erase_if(systems, [this](const Ref<EventSystem>& s) { return s.get() == this || s.isNull(); });
    // Presses and drags in progress are dropped without up, click or end-drag calls. After
    // enabling again, a move of such a pointer finds no drag target and does nothing until the
    // next press.
    m_pointers.clear();
}

std::vector<RaycastResult> EventSystem::raycastAll(const glm::vec2& screen) const {
    std::vector<RaycastResult> out;
    raycastAll(screen, out);
    return out;
}

bool EventSystem::isPointOverUi(const glm::vec2& screen) const {
    raycastAll(screen, m_eventHits);
    return !m_eventHits.empty();
}

void EventSystem::raycastAll(const glm::vec2& screen, std::vector<RaycastResult>& out) const {
    out.clear();
    // Taken out of the member for the query, so a hit test that asks again gets a list of its own.
    std::vector<std::pair<RaycastResult, std::uint64_t>> hits = std::move(m_rankedHits);
    hits.clear();
    for (const Ref<Canvas>& ref : engine().store<CanvasRegistry>().canvases) {
        // A query changes nothing: canvases take the screen's size in the layout pass and when enabled.
        Canvas* canvas = ref.get();
        if (!canvas || !canvas->isActiveAndEnabled() || !isSortRoot(*canvas)) continue;
        Walk walk{*canvas, screen, raycastLayerMask, 0, hits};
        walk.visit(canvas->gameObject());
    }
    // Once the ranks are equal, comparing the whole keys compares the enable stamps. The stable
    // sort leaves graphics of one object, which tie on everything, in component order.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
        const std::uint64_t rankA = a.second % 4, rankB = b.second % 4;
        if (rankA != rankB) return rankA > rankB;
        if (a.first.sortingOrder != b.first.sortingOrder) return a.first.sortingOrder > b.first.sortingOrder;
        if (a.second != b.second) return a.second > b.second;
        return a.first.depth > b.first.depth;
    });
    for (auto& h : hits)
        out.push_back(std::move(h.first));
    hits.clear();
    // Handed back empty but with its capacity, so the next query can reuse the memory.
    m_rankedHits = std::move(hits);
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointerData(pointerId);
    return data && data->pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

// The record is created on a pointer's first event and stays after release, so the next delta is
// measured from the last known position: moving from x 100 to x 130 gives 30.
void EventSystem::processPointerEvent(const RawInputEvent& event) {
    PointerEventData& data = m_pointers[event.pointerId()];
    data.pointerId = event.pointerId();
    data.delta = event.position - data.position;
    data.position = event.position;
    raycastAll(event.position, m_eventHits);
    // The top hit is copied out before handlers run, since a handler that calls isPointOverUi()
    // overwrites m_eventHits.
    data.pointerCurrentRaycast = m_eventHits.empty() ? RaycastResult{} : m_eventHits.front();
    switch (event.kind) {
    case RawInputKind::PointerDown:
        press(data);
        break;
    case RawInputKind::PointerMove:
        move(data);
        break;
    case RawInputKind::PointerUp:
        release(data);
        break;
    case RawInputKind::PointerCancel:
        cancel(data);
        break;
    default:
        break;
    }
}

// The reset comes before the first handler call, so handlers receive the values of this press.
// Targets are searched upwards from the hit: a label inside a button is the raw press, and the
// button with the handler becomes pointerPress. The drag target is looked up separately and may be
// another object, such as a list around the button.
void EventSystem::press(PointerEventData& data) {
    data.delta = glm::vec2(0.0f);
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.dragging = false;
    data.pressTime = engine().time().unscaledTime;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    GameObject* pressed = ExecuteEvents::executeHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.onPointerDown(data); });
    // Without a down handler on the way up, the nearest click handler counts as pressed, so
    // objects that handle only clicks still get them.
    if (!pressed) pressed = ExecuteEvents::handlerInHierarchy<IPointerClickHandler>(hit);
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(hit);
    GameObject* drag = ExecuteEvents::handlerInHierarchy<IDragHandler>(hit);
    data.pointerDrag = Ref<GameObject>(drag);
    ExecuteEvents::execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data); });
}

void EventSystem::move(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        // Measured from the press point, not from the last event. With the default threshold of
        // 10, a press at (100, 100) and a move to (106, 108) is a distance of exactly 10, which
        // starts the drag.
        const bool beyond = glm::length(data.position - data.pressPosition) >= pixelDragThreshold;
        if (data.useDragThreshold && !beyond) return;
        ExecuteEvents::execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.onBeginDrag(data); });
        // Set after onBeginDrag, so that handler still sees `dragging` as false. The first onDrag
        // follows within the same event.
        data.dragging = true;
        // A drag taken by something other than the pressed object ends the press without a click.
        if (data.pointerPress.get() != drag) {
            ExecuteEvents::execute<IPointerUpHandler>(data.pointerPress.get(),
                                                      [&](IPointerUpHandler& h) { h.onPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.reset();
            data.rawPointerPress.reset();
        }
    }
    // The target is read from its handle again because onBeginDrag may have destroyed it;
    // execute() ignores null.
    ExecuteEvents::execute<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.onDrag(data); });
}

// Calls go out in the order up, click, end drag, and the record is cleared after them so that each
// handler still sees the targets. A click needs the nearest click handler under the release point
// to be the pressed object, so sliding off a button cancels it. A drag by the pressed object
// itself leaves the click eligible.
void EventSystem::release(PointerEventData& data) {
    GameObject* pressed = data.pointerPress.get();
    ExecuteEvents::execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.onPointerUp(data); });
    GameObject* clickTarget =
        ExecuteEvents::handlerInHierarchy<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
    if (pressed && pressed == clickTarget && data.eligibleForClick) {
        data.clickTime = engine().time().unscaledTime;
        ++data.clickCount;
        ExecuteEvents::execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.onPointerClick(data); });
    }
    if (data.dragging) {
        ExecuteEvents::execute<IEndDragHandler>(data.pointerDrag.get(),
                                                [&](IEndDragHandler& h) { h.onEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    data.pointerDrag.reset();
    data.dragging = false;
}

// Clearing the eligibility first lets release() send the up and end-drag calls without a click.
void EventSystem::cancel(PointerEventData& data) {
    data.eligibleForClick = false;
    release(data);
}

} // namespace engine
