#pragma once

#include <optional>
#include <string>

namespace pizzeria {

// The first scene named by the text of data/startup.json ({"firstScene": "scene_splash"}); nothing, with
// the reason in `error`, when the text does not have that shape.
std::optional<std::string> firstSceneOf(const std::string& text, std::string& error);

} // namespace pizzeria
