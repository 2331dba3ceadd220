#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Parses JSON text without letting a parse error escape; on failure `error` says where and why.
bool parseJson(const std::string& text, nlohmann::json& out, std::string& error);

// A resource path as the game builds them ("Levels/Level1"): relative, '/'-separated, with no empty, "."
// or ".." segment, so it can never leave the data folder.
bool isSafeResourcePath(const std::string& path);

} // namespace engine
