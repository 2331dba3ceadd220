#pragma once

#include <string_view>

namespace game {

// The game's tagged debug log: every message goes to the engine log behind one header.
class MyDebug {
public:
    static constexpr const char* header = "[ MYDEBUG ] ";

    static void Log(std::string_view str);
    static void LogWarning(std::string_view str);
    static void LogError(std::string_view str);
};

} // namespace game
