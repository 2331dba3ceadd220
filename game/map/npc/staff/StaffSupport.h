#pragma once

namespace game {

class ArchiveCityDataWrapper;
class QVGameManagerDayAndNight;

// Small lookups the staff roles repeat.
namespace staffsupport {

// The current city's save; null without the services, the archive or a city.
ArchiveCityDataWrapper* CityData();
// True while the play scene's game manager exists and its clock has reached closing time.
bool IsStoreClosingTime();

} // namespace staffsupport
} // namespace game
