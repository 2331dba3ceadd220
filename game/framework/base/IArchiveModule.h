#pragma once

#include "game/framework/base/IGameManager.h"

namespace game {

class ArchiveAppInfo;
class ArchiveItems;
class ArchiveOption;
class ArchiveCityDataWrapper;

// The save-file module of the service holder as the other modules and the lower libraries use it: the
// player-wide files they read at each use (a module always holds them), and the current city's save
// aggregate (null when none).
class IArchiveModule : public IGameManager {
public:
    virtual ArchiveAppInfo& AppInfo() = 0;
    virtual ArchiveItems& Items() = 0;
    virtual ArchiveOption& Option() = 0;
    virtual ArchiveCityDataWrapper* CurrentCityData() = 0;
};

} // namespace game
