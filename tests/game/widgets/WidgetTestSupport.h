#pragma once

#include "engine/core/Engine.h"
#include "engine/data/Documents.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace widgettest {

using nlohmann::json;

// Small UI fixtures written as documents, so the widgets are wired through their registered fields.
inline json Rect(json fields = json::object()) {
    return {{"type", "RectTransform"}, {"fields", fields}};
}
inline json Comp(const std::string& type, json fields = json::object()) {
    return {{"type", type}, {"fields", fields}};
}
inline json Ref(const std::string& path) {
    return {{"ref", path}};
}
inline json Ref(const std::string& path, const std::string& component) {
    return {{"ref", path}, {"component", component}};
}
// A braced list of one json element may read as that element, not as a list: lists are made lists here.
inline json AsList(const json& value) {
    return value.is_array() ? value : json::array({value});
}

inline json Obj(const std::string& name, json components, json children = json::array(), bool active = true) {
    components = AsList(components);
    children = AsList(children);
    json o = {{"name", name}, {"layer", "UI"}, {"components", components}};
    if (!children.empty()) o["children"] = children;
    if (!active) o["active"] = false;
    return o;
}

// An engine button with an image, as the two looks of a push button are made.
inline json EngineButton(const std::string& name, const std::string& type = "Button", bool active = true) {
    return Obj(name, {Rect(), Comp("Image"), Comp(type)}, json::array(), active);
}

// A push button `name` under `parent` (a path), with a text, an icon and a scale pulse on its object.
inline json SimpleButton(const std::string& parent, const std::string& name, json extra = json::object(),
                         const std::string& widget = "QVPfUISimpleButton",
                         const std::string& normal = "Button") {
    const std::string p = parent.empty() ? name : parent + "/" + name;
    json fields = {{"_pivot", Ref(p)},
                   {"_btnNormal", Ref(p + "/Normal", normal)},
                   {"_btnDisabled", Ref(p + "/Disabled", "Button")},
                   {"_textMainTitle", Ref(p + "/Caption")}};
    fields.update(extra);
    return Obj(name, {Rect({{"sizeDelta", {200, 80}}}), Comp(widget, fields), Comp("QVFXScaleUpDown")},
               {EngineButton("Normal", normal), EngineButton("Disabled", "Button", false),
                Obj("Caption", {Rect(), Comp("Text")})});
}

inline engine::GameObject* Load(engine::Engine& engine, const json& root) {
    engine::DocumentResult result = engine::loadDocument(engine, json{{"objects", {root}}}, "fixture");
    EXPECT_TRUE(result.ok()) << (result.error ? result.error->message : std::string());
    return result.ok() && !result.roots.empty() ? result.roots.front().get() : nullptr;
}

template <class T> T* Find(engine::Engine& engine, const std::string& path) {
    engine::GameObject* object = engine.find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->getComponent<T>() : nullptr;
}

inline void Press(engine::Button& button) {
    engine::PointerEventData event;
    button.onPointerDown(event);
}

// Lifts the finger over the button: the release, then the ordinary click.
inline void Release(engine::Button& button) {
    engine::PointerEventData event;
    button.onPointerUp(event);
    button.click();
}

} // namespace widgettest
