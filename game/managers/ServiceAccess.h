#pragma once

namespace game {

class ArchiveManager;
class ArchiveCityDataWrapper;
class QVGameManager;

// Short ways to the run's save files, the current city's save and the game manager, for code that may
// run without them (a screen placed or tested alone): each answers null while what it needs is not
// there, and none makes a service holder or game manager the run's instance on the way.
namespace services {

// The service holder's archive manager.
ArchiveManager* Archive();
// The save of the city being played.
ArchiveCityDataWrapper* CityData();
QVGameManager* GameManager();

} // namespace services
} // namespace game
