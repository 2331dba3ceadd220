#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeeder.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace orderapptest {

// A UI element's rectangle on the screen, in pixels: lower-left and upper-right corners.
struct ScreenBox {
    glm::vec2 low{0.0f};
    glm::vec2 high{0.0f};

    glm::vec2 centre() const { return (low + high) * 0.5f; }
    bool contains(const ScreenBox& inner, float slack = 0.5f) const {
        return inner.low.x >= low.x - slack && inner.low.y >= low.y - slack &&
               inner.high.x <= high.x + slack && inner.high.y <= high.y + slack;
    }
    bool overlaps(const ScreenBox& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }
};

inline ScreenBox BoxOf(const engine::GameObject& element) {
    const auto* rect = element.getComponent<engine::RectTransform>();
    if (!rect) return {};
    const std::array<glm::vec3, 4> corners = rect->worldCorners();
    const glm::vec2 a = engine::uiWorldToScreenPoint(*rect, corners[0]);
    const glm::vec2 b = engine::uiWorldToScreenPoint(*rect, corners[2]);
    return {glm::min(a, b), glm::max(a, b)};
}

inline ScreenBox ScreenOf(engine::Engine& run) {
    const engine::Screen& screen = engine::Screen::of(run);
    return {glm::vec2(0.0f),
            glm::vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height()))};
}

// The element a push button's finger lands on: its normal face.
inline const engine::GameObject& FaceOf(const game::QVPfUISimpleButton& button) {
    return button.ButtonNormal() ? button.ButtonNormal()->gameObject() : button.gameObject();
}

// Whether the event system's hit test gives a tap at the element's centre to the element (or to one of
// its children); `why` names what takes it instead.
inline bool TakesTapAtCentre(engine::Engine& run, const engine::GameObject& element,
                             std::string* why = nullptr) {
    const engine::EventSystem* events = engine::EventSystem::current(run);
    if (!events || !element.activeInHierarchy()) {
        if (why) *why = "not shown or no event system";
        return false;
    }
    const glm::vec2 centre = BoxOf(element).centre();
    if (!ScreenOf(run).contains(ScreenBox{centre, centre})) {
        if (why) *why = "centre off the screen";
        return false;
    }
    const auto hits = events->raycastAll(centre);
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    if (top && (top == &element || top->transform().isChildOf(&element.transform()))) return true;
    if (why) *why = top ? "taken by " + top->name() : "nothing answers";
    return false;
}

inline std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

// A finger down and up at the element's centre, fed through the input feeder, then a few frames.
inline void TapCentre(engine::Engine& run, const engine::GameObject& element) {
    engine::InputFeeder::of(run).tap(run.time().frameCount + 1, BoxOf(element).centre());
    run.runFrames(3);
}

// A finger down at `from`, moved by `by` pixels over `steps` frames and lifted there, then a few frames.
inline void DragFrom(engine::Engine& run, glm::vec2 from, glm::vec2 by, int steps = 8) {
    std::vector<glm::vec2> path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
    engine::InputFeeder::of(run).drag(run.time().frameCount + 1, path);
    run.runFrames(steps + 4);
}

// Whether the event system's hit test at the point gives the press to the element or to one of its children.
inline bool HitLandsIn(engine::Engine& run, glm::vec2 point, const engine::GameObject& element,
                       std::string* why = nullptr) {
    const engine::EventSystem* events = engine::EventSystem::current(run);
    const auto hits = events ? events->raycastAll(point) : std::vector<engine::RaycastResult>{};
    const engine::GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    if (top && (top == &element || top->transform().isChildOf(&element.transform()))) return true;
    if (why) *why = top ? "taken by " + PathOf(*top) : "nothing answers";
    return false;
}

} // namespace orderapptest
