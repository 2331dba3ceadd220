/*
 * Finds out how many level data texts exist and turns level indices into loaded level records.
 * Initialize has to run first, because the virtual lookups wrap around the count it stores. A
 * virtual index may exceed the number of assets and is reduced to a real, zero-based index, which
 * in turn becomes a one-based number in the resource path. No record is cached here: a repeated
 * request parses the text again.
 */
#include "game/managers/LevelDataAssetManager.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/config/Define.h"
#include "game/managers/VirtualLevels.h"

namespace game {

std::string LevelDataAssetManager::ResourcePathOf(QVGameMode gameMode, int number) {
    const bool normal = gameMode == QVGameMode::Normal;
    const std::string folder = normal ? Define::LevelDataAssetFolderNameNormal : "";
    const std::string prefix = normal ? Define::LevelAssetDataFileName : "";
    return folder + "/" + prefix + std::to_string(number);
}

void LevelDataAssetManager::Initialize() {
    engine::Resources& resources = engine::Resources::of(engine());
    _totalAssetCount[QVGameMode::Normal] = VirtualLevels::CountByBisection([&](int number) {
        // Only the yes or no answer is kept, so this probe holds no reference to the text when the
        // unload below runs.
        const bool found = resources.loadText(ResourcePathOf(QVGameMode::Normal, number)) != nullptr;
        // Probed assets are not kept.
        resources.unloadUnusedAssets();
        return found;
    });
    _status = ManagerStatus::Started;
}

// Modes that were not counted give 0, as does Normal before Initialize has run.
int LevelDataAssetManager::GetTotalLevelAssetCount(QVGameMode gameMode) const {
    auto count = _totalAssetCount.find(gameMode);
    return count == _totalAssetCount.end() ? 0 : count->second;
}

std::shared_ptr<QVJSONLevelData>
LevelDataAssetManager::GetLevelDataAssetByRealLevelIndex(QVGameMode gameMode, int realLevelIndex) {
    auto asset = engine::Resources::of(engine()).loadText(ResourcePathOf(gameMode, realLevelIndex + 1));
    if (!asset) return nullptr;
    const std::string& text = asset->text();
    auto record = QVJSONLevelData::LoadFromJsonData(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    if (record) record->SetRealLevelIndex(realLevelIndex);
    return record;
}

std::shared_ptr<QVJSONLevelData>
LevelDataAssetManager::GetLevelDataAssetByVirtualLevelIndex(QVGameMode gameMode, int virtualLevelIndex) {
    const int count = GetTotalLevelAssetCount(gameMode);
    if (count <= 0) return nullptr;
    const int real = virtualLevelIndex % count;
    // The remainder keeps the sign of the index: with 10 assets, 23 gives 3, while -3 gives -3 and
    // is turned away.
    if (real < 0) return nullptr;
    return GetLevelDataAssetByRealLevelIndex(gameMode, real);
}

int LevelDataAssetManager::VirtualLevelIndexToRealLevelIndex(QVGameMode gameMode,
                                                             int virtualLevelIndex) const {
    const int count = GetTotalLevelAssetCount(gameMode);
    return count <= 0 ? -1 : virtualLevelIndex % count;
}

} // namespace game
