#pragma once

#include "engine/time/DateTime.h"

#include <functional>

namespace game {

// The UTC "now" that saved state is stamped with. It reads the wall clock until the host points it at the
// engine clock, so saves made in a simulated run are the same from run to run.
class ArchiveClock {
public:
    using Source = std::function<engine::DateTime()>;

    static engine::DateTime UtcNow();
    // An empty source goes back to the wall clock.
    static void SetSource(Source source);
};

} // namespace game
