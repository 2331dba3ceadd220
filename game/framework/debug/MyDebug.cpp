/*
 * Puts the shared header in front of each message and passes it to the current engine's log at the
 * matching level.
 */
#include "game/framework/debug/MyDebug.h"

#include "engine/core/Engine.h"

namespace game {

void MyDebug::Log(std::string_view str) {
    engine::Engine::current().log().info("{}{}", header, str);
}
void MyDebug::LogWarning(std::string_view str) {
    engine::Engine::current().log().warning("{}{}", header, str);
}
void MyDebug::LogError(std::string_view str) {
    engine::Engine::current().log().error("{}{}", header, str);
}

} // namespace game
