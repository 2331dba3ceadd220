#pragma once

#include "engine/core/Layers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Log;

// Names the layers from a JSON document {"layers": ["Default", "TransparentFX", ...]}: entry i names layer i,
// an empty string keeps the built-in name. A missing file keeps every default; a damaged one is reported and
// changes nothing. True when names were read.
bool loadLayerNames(Layers& layers, const std::string& path, Log& log);

// The mask of the named layers; unknown names are reported and add nothing.
std::uint32_t layerMask(const Layers& layers, const std::vector<std::string>& names, Log& log);

} // namespace engine
