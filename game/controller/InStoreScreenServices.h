#pragma once

#include <functional>

namespace game {

class ControllerGame;

// What the play controller uses of the in-play HUD and the settings dialog. The screens implement these on
// their components.

// The in-play HUD (`QVPfUIMenuPlaying`).
class IQVPfUIMenuPlaying {
public:
    virtual ~IQVPfUIMenuPlaying() = default;
    // Stores the controller (a null one is ignored) and refreshes the money, gem and energy displays.
    virtual void SetController(ControllerGame* controller) = 0;
    virtual void GameTip_RemoveAllTips() = 0;
};

// The settings dialog (`QVPfUISetting`, pool item 40001).
class IQVPfUISetting {
public:
    virtual ~IQVPfUISetting() = default;
    // Run by the Home button; the dialog then restores the game state and time scale and returns to the pool.
    virtual void SetOnButtonClickHome(std::function<void()> action) = 0;
    virtual void SetModeMain() = 0;
    // Shows the dialog; `onExit` runs when it closes.
    virtual void ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) = 0;
};

} // namespace game
