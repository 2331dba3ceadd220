#pragma once

namespace engine {
class Engine;
}

namespace game {

// Readies a new engine to run the game: the engine's data (engine::bootData) and every game component
// class. The host calls it once after making its engine, and so does every test engine. False as
// engine::bootData says (a damaged layer table, logged).
bool bootGame(engine::Engine& engine);

} // namespace game
