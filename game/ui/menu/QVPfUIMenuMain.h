#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/controller/LevelShellServices.h"
#include "game/framework/ads/QVRewardElement.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <any>

namespace game {

class ControllerGame;

// The start menu of a level (UI mode Main of the play scene): play, a special level after a rewarded video,
// skip, settings, the level number and the money and gem counters. The store game shows it only until the
// level has been prepared.
class QVPfUIMenuMain : public engine::Component, public IQVPfUIMenuMain {
public:
    static void describe(engine::FieldList<QVPfUIMenuMain>& fields) {
        using T = QVPfUIMenuMain;
        fields.field("_btnSettings", &T::_btnSettings)
            .field("_uiMoney", &T::_uiMoney)
            .field("_uiGem", &T::_uiGem)
            .field("_textLevel", &T::_textLevel);
    }

    void awake() override;
    void onEnable() override;

    void SetController(ControllerGame* controller) override;
    void SetLevelMode(VirtualLevels::LevelType type) override { _levelType = type; }
    VirtualLevels::LevelType LevelMode() const { return _levelType; }
    ControllerGame* Controller() const { return _controller.get(); }

    // Bound to the scene's buttons.
    void _OnButtonPlay() { _DoPlay(); }
    void _OnButtonPlayForSpecialLevel();
    void _OnButtonSkipForSpecialLevel();
    void _OnButtonSetting(QVPfUISimpleButton* btn);
    void _OnRewardADComplete(bool bSuccess, bool bComplete, QVRewardElement::QVRewardADType adType,
                             std::any rewardValue);

private:
    void _DoPlay();
    void _UpdateUILevel();
    void _UpdateUICoinText();
    void _UpdateUIGemText();
    engine::Routine _CoroutineOnVideoADComplete(bool bSuccess, bool bComplete);

    engine::Ref<QVPfUISimpleButton> _btnSettings;
    engine::Ref<QVPfUIMoney> _uiMoney;
    engine::Ref<QVPfUIMoney> _uiGem;
    engine::Ref<engine::Text> _textLevel;
    VirtualLevels::LevelType _levelType = VirtualLevels::LevelType::None;
    engine::Ref<ControllerGame> _controller;
    bool _playButtonWorked = false;
};

} // namespace game
