#pragma once

// The one place the engine includes Tweeny. Its headers use the fixed-width integer types without
// including <cstdint> themselves, so that header has to come first.
#include <cstdint>

#include <tweeny/tweeny.h>
