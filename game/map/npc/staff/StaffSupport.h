#pragma once

#include "game/managers/ServiceAccess.h"

namespace game {

class QVGameManagerDayAndNight;

// Small lookups the staff roles repeat.
namespace staffsupport {

// The current city's save; null without the services, the archive or a city.
using services::CityData;

// True while the play scene's game manager exists and its clock has reached closing time.
bool IsStoreClosingTime();

} // namespace staffsupport
} // namespace game
