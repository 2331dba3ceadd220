#pragma once

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "game/framework/resource/PrefabCreator.h"
#include "game/framework/resource/ResourceLoader.h"
#include "game/managers/ManagerModule.h"
#include "game/managers/VirtualLevels.h"

#include <cstdint>

namespace game {

// Level templates and the level order: which level is current, and installing its template. Every
// operation takes the sequence type and uses the one main sequence.
class LevelManager : public ManagerModule {
public:
    enum class QVVirtualLevelType : std::int32_t { MainPlay = 0 };
    using Type = QVVirtualLevelType;

    static void describe(engine::FieldList<LevelManager>& fields) {
        fields.field("_vlmMain", &LevelManager::_vlmMain);
    }

    void InitializeFileName(Type, const VirtualLevels::QVVirtualLevelFileNameInfo& fileNameInfo) {
        _vlmMain.SetFileNameInfo(fileNameInfo);
    }
    void Initialize() override;

    // The current level's template copied under `parent`; null when it is missing, cannot be copied or
    // lacks T (the copy is then removed).
    template <class T> T* LoadCurrentLevelAndInstall(Type type, engine::Transform* parent) {
        auto prefab = engine::Resources::of(engine()).loadTemplate(GetPathOfCurrentPlayingLevel(type));
        return PrefabCreator::CreatePrefab<T>(prefab, parent);
    }

    std::string GetPathOfCurrentPlayingLevel(Type) const { return _vlmMain.GetPathOfCurrentPlayingLevel(); }
    int GetCurrentVirtualLevelIndex(Type) const { return _vlmMain.GetCurrentVirtualLevelIndex(); }
    int GetCurrentRealLevelIndex(Type) const { return _vlmMain.GetCurrentRealLevelIndex(); }
    int GetCurrentPlayingLevelIndexInOrder(Type) const {
        return _vlmMain.GetCurrentPlayingLevelIndexInOrder();
    }
    int GetCurrentVirtualLevelIndexOfNormal(Type) const {
        return _vlmMain.GetCurrentVirtualLevelIndexOfNormal();
    }
    int GetCurrentVirtualLevelIndexOfBonus(Type) const {
        return _vlmMain.GetCurrentVirtualLevelIndexOfBonus();
    }
    bool IsCurrentLevelBonus(Type) const { return _vlmMain.IsCurrentLevelBonus(); }
    void NotifyCurrentLevelCleared(Type) { _vlmMain.NotifyCurrentLevelCleared(); }
    void MoveToNextVirtualLevel(Type) { _vlmMain.MoveToNextVirtualLevel(); }
    int GetLastClearedVirtualLevelIndex(Type) const { return _vlmMain.GetLastClearedVirtualLevelIndex(); }
    int GetLastClearedRealLevelIndex(Type) const { return _vlmMain.GetLastClearedRealLevelIndex(); }
    void Cleanup() { _vlmMain.Cleanup(); }
    void CleanupForEaseUserData() { _vlmMain.CleanupForEaseUserData(); }

    VirtualLevels& MainSequence() { return _vlmMain; }

private:
    VirtualLevels _vlmMain;
};

} // namespace game
