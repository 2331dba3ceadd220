/*
 * Fills the level progress widget at start and loads the play scene from a button. The current
 * index comes from the level manager and the difficulties from the level assets. Without the first
 * the display begins at level 1, and without the second it gets no difficulties.
 */
#include "game/ui/menu/MainScene/QVPfUIMainSceneLevelsSample.h"

#include "game/controller/QVSceneManager.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/LevelDataAssetManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/Managers.h"
#include "game/managers/QVJSONLevelData.h"

namespace game {

void QVPfUIMainSceneLevelsSample::_MyAwake() {
    if (!_levelProgress || !_btnPlay) return;
    _btnPlay->OnButtonClicked = [this](QVPfUISimpleButton* b) { _OnButtonPlay(b); };
}

void QVPfUIMainSceneLevelsSample::_MyStart() {
    // Runs before the null check, so the listeners are removed even when there is no progress
    // widget to fill.
    Messenger::RemoveAllListener();
    QVPfUILevelProgress2* progress = _levelProgress.get();
    if (!progress) return;
    Managers* holder = Managers::Instance();
    LevelManager* levels = holder ? holder->Level() : nullptr;
    LevelDataAssetManager* assets = holder ? holder->LevelDataAsset() : nullptr;
    const int index =
        levels ? levels->GetCurrentVirtualLevelIndex(LevelManager::QVVirtualLevelType::MainPlay) : 0;
    QVPfUILevelProgress2::LevelDifficultyMap difficulties;
    // Indexes count from 0 and shown levels from 1: at index 4, step 2 reads asset 6 and files it
    // under level 7. A level without an asset gets no entry.
    for (int i = 0; assets && i < progress->GetProgressCount(); ++i)
        if (auto data = assets->GetLevelDataAssetByVirtualLevelIndex(DescriptorElement::QVGameMode::Normal,
                                                                     index + i))
            difficulties[index + i + 1] = data->LevelDifficulty;
    progress->SetLevelNumber(index + 1, difficulties);
}

void QVPfUIMainSceneLevelsSample::_OnButtonPlay(QVPfUISimpleButton* button) {
    // Disabled before the load, so a second press does not ask for the scene again.
    if (button) button->SetEnabled(false);
    QVSceneManager::LoadPlay();
}

} // namespace game
