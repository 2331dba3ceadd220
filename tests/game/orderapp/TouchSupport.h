#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputFeeder.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <array>
#include <glm/glm.hpp>
#include <string>
#include <utility>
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

// What keeps a shown screen from being used by touch: a shown button that a tap at its centre does not
// reach, a shown text off the screen, wider than its box or over another shown text, a list row outside
// its list.
inline std::vector<std::string> TouchProblems(engine::Engine& run, engine::GameObject& root) {
    std::vector<std::string> problems;
    const ScreenBox screen = ScreenOf(run);
    for (engine::Button* button : root.getComponentsInChildren<engine::Button>(false)) {
        std::string why;
        if (!TakesTapAtCentre(run, button->gameObject(), &why))
            problems.push_back("button " + PathOf(button->gameObject()) + ": " + why);
    }
    std::vector<std::pair<const engine::Text*, ScreenBox>> texts;
    for (engine::Text* text : root.getComponentsInChildren<engine::Text>(false)) {
        if (text->text().empty() || !text->enabled()) continue;
        const ScreenBox box = BoxOf(text->gameObject());
        if (!screen.contains(box)) problems.push_back("text off the screen: " + PathOf(text->gameObject()));
        // The engine does not wrap: a text longer than its box runs over its neighbours.
        if (const auto* rect = text->gameObject().getComponent<engine::RectTransform>();
            rect && text->preferredWidth() > rect->size().x + 0.5f)
            problems.push_back("text wider than its box: " + PathOf(text->gameObject()) + " \"" +
                               text->text() + "\"");
        for (const auto& [other, otherBox] : texts)
            if (box.overlaps(otherBox))
                problems.push_back("texts overlap: " + PathOf(text->gameObject()) + " and " +
                                   PathOf(other->gameObject()));
        texts.emplace_back(text, box);
    }
    for (engine::RecyclingListView* list : root.getComponentsInChildren<engine::RecyclingListView>(false)) {
        const ScreenBox frame = BoxOf(list->gameObject());
        if (!screen.contains(frame)) problems.push_back("list off the screen: " + PathOf(list->gameObject()));
        for (engine::ListItemView* row : list->shownItems())
            if (const ScreenBox box = BoxOf(row->gameObject()); !frame.contains(box))
                problems.push_back("row outside its list: " + PathOf(row->gameObject()) + " at (" +
                                   std::to_string(box.low.x) + ", " + std::to_string(box.low.y) + ")-(" +
                                   std::to_string(box.high.x) + ", " + std::to_string(box.high.y) + ") in (" +
                                   std::to_string(frame.low.x) + ", " + std::to_string(frame.low.y) + ")-(" +
                                   std::to_string(frame.high.x) + ", " + std::to_string(frame.high.y) + ")");
    }
    return problems;
}

// A finger down and up at the element's centre, fed through the input feeder, then a few frames.
inline void TapCentre(engine::Engine& run, const engine::GameObject& element) {
    engine::InputFeeder::of(run).tap(run.time().frameCount + 1, BoxOf(element).centre());
    run.runFrames(3);
}

} // namespace orderapptest
