#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/staticdata/QVStaticDataBase.h"

namespace game {

// Staging options of the advertising-video scenes; nothing in the game reads them.
class QVCreativeStaticConfig : public QVStaticDataBase {
public:
    int QualityPresetIndex = 2;
    bool PlayBackgroundMusic = false;
};

// Which HUD and play parts the advertising-video scenes show.
class QVCreativeStaticVisibleOption : public QVStaticDataBase {
public:
    bool MainUI_SettingButton = false;
    bool MainUI_DayAndTime = false;
    bool MainUI_PendingCustomerOrder = false;
    bool MainUI_CurrentOrder = false;
    bool MainUI_Money = false;
    bool MainUI_Energy = false;
    bool MainUI_GameTip = false;
    bool MainUI_CurrentTask = false;
    bool Playing_Joystick = false;
    bool Playing_AimCircleInCenter = false;
    bool Playing_ActionMenu = false;
    bool Playing_WhatToDo = false;
    bool Outline_InstallArea = false;
};

// The holder of the staging options: the first one registers itself and survives scene loads; a later
// one destroys its own object.
class QVCreativeStaticData : public engine::Component {
public:
    static QVCreativeStaticData* Instance();
    static bool HasInstance() { return Instance() != nullptr; }

    void awake() override;

    QVCreativeStaticConfig Config;
    QVCreativeStaticVisibleOption VisibleOption;

private:
    void _Initialize() {}
};

} // namespace game
