#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/tween/Easing.h"

#include <cstdint>
#include <vector>

namespace game {

class ControllerGame;
class IQVPfUIMenuMain;
class IQVPfUIMenuPlaying;
class IQVPfUIMenuPlayResultSuccess;
class IQVPfUIMenuPlayResultFail;

// Switches the play scene's four top-level panels (main menu, playing HUD, success and fail screens) by
// mode. Panels switch at once; the effect arguments are kept for callers but not used.
class ControllerUI : public engine::Component {
public:
    enum class UIMode : std::int32_t {
        None = 0,
        Main = 1,
        Playing = 2,
        PlayResultSuccess = 3,
        PlayResultFail = 4,
    };

    static void describe(engine::FieldList<ControllerUI>& fields);

    void awake() override;

    void SetUIMode(UIMode mode, bool bWithEffect = false, float duration = 0.0f,
                   engine::Ease easeMethod = engine::Ease::Linear);
    // The last mode set or pushed; None when there is none.
    UIMode GetCurrentUIMode() const;
    void SetController(ControllerGame* c);
    // Shows the mode's panel over the shown ones; null when the mode has none.
    engine::GameObject* PushUIMode(UIMode mode, float duration);
    void PopupUIMode();

    // The panels as their screens' interfaces (null when a panel is unset or lacks its screen component).
    IQVPfUIMenuMain* MenuMain() const;
    IQVPfUIMenuPlaying* MenuPlaying() const;
    IQVPfUIMenuPlayResultSuccess* MenuPlayResultSuccess() const;
    IQVPfUIMenuPlayResultFail* MenuPlayResultFail() const;

    // The panel object of a mode; null for None or an unset panel.
    engine::GameObject* PanelOf(UIMode mode) const;
    std::vector<engine::GameObject*> CurrentShowing() const;

    void _PuchStackedUI(engine::GameObject* obj, float duration);
    void _PopupStackedUI(float duration);
    void _SetActiveWithEffect(engine::GameObject* obj, bool bActive, float duration, engine::Ease easeMethod);

protected:
    engine::Ref<engine::GameObject> _menuMain;
    engine::Ref<engine::GameObject> _menuPlaying;
    engine::Ref<engine::GameObject> _menuPlayResultSuccess;
    engine::Ref<engine::GameObject> _menuPlayResultFail;
    std::vector<UIMode> _uiMode;
    std::vector<engine::Ref<engine::GameObject>> _currentShowing;
    std::vector<engine::Ref<engine::GameObject>> _stack;

private:
    void _HideAllShown();
    void _ClearStack();
};

} // namespace game
