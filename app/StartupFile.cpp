/*
 * Reads the start-up text without throwing and returns the scene name, or nothing with the
 * expected shape put in the error.
 */
#include "app/StartupFile.h"

#include <nlohmann/json.hpp>

namespace pizzeria {

std::optional<std::string> firstSceneOf(const std::string& text, std::string& error) {
    // The false turns off exceptions, so malformed text arrives below as a discarded value.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    const auto scene = doc.is_object() ? doc.find("firstScene") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || scene == doc.end() || !scene->is_string()) {
        error = "expected an object with a string \"firstScene\"";
        return std::nullopt;
    }
    return scene->get<std::string>();
}

} // namespace pizzeria
