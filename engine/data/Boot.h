#pragma once

namespace engine {

class Engine;

// Readies a new engine for the data folder (its dataPath): registers the engine's component classes, lets
// the scene manager find scenes as documents, and reads the layer names ("layers.json") and the sound
// clip table ("audio/clips.json"). A missing file keeps the defaults. False when the layer table is there
// but damaged (the rest is still done); a damaged clip table is reported by the clip registry. Calling it
// again changes nothing.
bool bootData(Engine& engine);

} // namespace engine
