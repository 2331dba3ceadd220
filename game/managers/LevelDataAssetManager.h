#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/managers/ManagerModule.h"
#include "game/managers/QVJSONLevelData.h"

#include <map>
#include <memory>
#include <string>

namespace game {

// Counts and loads the level data text assets ("LevelAssetData/LevelAsset_<n>" for the normal mode).
class LevelDataAssetManager : public ManagerModule {
public:
    using QVGameMode = DescriptorElement::QVGameMode;

    // Counts the normal mode's assets.
    void Initialize() override;

    int GetTotalLevelAssetCount(QVGameMode gameMode) const;
    std::shared_ptr<QVJSONLevelData> GetLevelDataAssetByRealLevelIndex(QVGameMode gameMode,
                                                                       int realLevelIndex);
    std::shared_ptr<QVJSONLevelData> GetLevelDataAssetByVirtualLevelIndex(QVGameMode gameMode,
                                                                          int virtualLevelIndex);
    int VirtualLevelIndexToRealLevelIndex(QVGameMode gameMode, int virtualLevelIndex) const;
    void Cleanup() {}

    // Folder + "/" + prefix + number; empty folder and prefix for modes other than Normal.
    static std::string ResourcePathOf(QVGameMode gameMode, int number);

private:
    std::map<QVGameMode, int> _totalAssetCount;
};

} // namespace game
