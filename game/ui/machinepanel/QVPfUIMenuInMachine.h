/*
 * Declares a pooled panel controlled through the IQVPfUIMenuInMachine interface: callers set the
 * two button handlers, switch either button on or off, and open or close the panel for a machine.
 * The movement is left to MachinePanelSlide, while this class keeps whether it is showing, for
 * which machine, and whom to tell on closing.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/machinepanel/MachinePanelSlide.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

// The pizza machine's panel (pool 42101): clear the chosen pizza, or put back what was placed so far.
class QVPfUIMenuInMachine : public QVObjectPoolItemBase, public IQVPfUIMenuInMachine {
public:
    static constexpr float _durationShowUp = MachinePanelSlide::kDuration;

    static void describe(engine::FieldList<QVPfUIMenuInMachine>& fields) {
        using T = QVPfUIMenuInMachine;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotShow", &T::_pivotShow)
            .field("_pivotMove", &T::_pivotMove)
            .field("_btnClearSelectedMenu", &T::_btnClearSelectedMenu)
            .field("_btnRefreshMakingMenu", &T::_btnRefreshMakingMenu)
            .field("_posMainUIHide", &T::_posMainUIHide);
    }

    // May be left empty; a press is then ignored.
    ButtonHandler OnButtonClearSelectedMenu;
    ButtonHandler OnButtonRefreshMakingMenu;

    void SetOnButtonClearSelectedMenu(ButtonHandler handler) override {
        OnButtonClearSelectedMenu = std::move(handler);
    }
    void SetOnButtonRefreshMakingMenu(ButtonHandler handler) override {
        OnButtonRefreshMakingMenu = std::move(handler);
    }
    // Has no effect while the button reference is unset.
    void EnableButton_ClearSelectedMenu(bool enabled) override;
    void EnableButton_RefreshMakingMenu(bool enabled) override;
    // The exit handler is taken over only if the panel opens; a call made while it is showing
    // leaves the first one in place.
    void ShowDialog(engine::Component* machine, ExitHandler onExit) override;
    // Calls the exit handler as the slide out starts, so the panel can still be on screen at that
    // point.
    void HideDialog() override;
    // Skips the slide and the exit handler; HideDialog is the way to close with both.
    void ReturnToPool() override { DestroySelf(0.0f, 0.0f); }
    // ShowDialog calls this last, so anything added here runs on each opening.
    void RefreshListView() {}
    void Cleanup();
    bool IsShowing() const { return _isShowing; }
    QVPfUISimpleButton* ButtonClearSelectedMenu() const { return _btnClearSelectedMenu.get(); }
    QVPfUISimpleButton* ButtonRefreshMakingMenu() const { return _btnRefreshMakingMenu.get(); }

    void _OnButtonExit(QVPfUISimpleButton*) { HideDialog(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    void awake() override;
    void onDestroy() override;

private:
    MachinePanelSlide& _Slide();
    void _VerifyAwake();
    void _Report(const ButtonHandler& handler, QVPfUISimpleButton* button);
    void _OnHidden();

    engine::Ref<engine::RectTransform> _pivotShow;
    engine::Ref<engine::RectTransform> _pivotMove;
    engine::Ref<QVPfUISimpleButton> _btnClearSelectedMenu;
    engine::Ref<QVPfUISimpleButton> _btnRefreshMakingMenu;
    // Added to the resting place, so the default hides the part 1080 units along x from where it
    // rests.
    glm::vec3 _posMainUIHide{1080.0f, 0.0f, 0.0f};
    bool _isShowing = false;
    engine::Ref<engine::Component> _connectedMachine;
    ExitHandler _onExit;
    // Use it through _Slide(), which sets its pivots and offset from the fields above.
    MachinePanelSlide _slide;
};

} // namespace game
