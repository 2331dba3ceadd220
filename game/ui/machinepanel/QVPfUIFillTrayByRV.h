/*
 * Declares the panel as a pool item that also serves the IQVPfUIFillTrayByRV interface, through
 * which a caller sets the ingredient and the button handler, then shows and hides the panel. The
 * machine, the exit handler and the showing flag belong to one use and are cleared through
 * CleanupObjectPool. The movement is left to MachinePanelSlide.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/machinepanel/MachinePanelSlide.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

// The panel a cooking machine slides in beside itself to offer filling an empty tray of one ingredient
// by a rewarded video (pool 42102).
class QVPfUIFillTrayByRV : public QVObjectPoolItemBase, public IQVPfUIFillTrayByRV {
public:
    using QVType = QVInteractableType::QVType;
    // Taken from the shared slide, so changing the time there changes both machine panels.
    static constexpr float _durationShowUp = MachinePanelSlide::kDuration;

    static void describe(engine::FieldList<QVPfUIFillTrayByRV>& fields) {
        using T = QVPfUIFillTrayByRV;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotShow", &T::_pivotShow)
            .field("_pivotMove", &T::_pivotMove)
            .field("_iconIngredient", &T::_iconIngredient)
            .field("_textIngredientName", &T::_textIngredientName)
            .field("_btnFillTrayByRV", &T::_btnFillTrayByRV)
            .field("_posMainUIHide", &T::_posMainUIHide);
    }

    // Called with this panel, the connected machine and the pressed button, and only while the
    // panel is showing.
    ButtonHandler OnButtonFillTrayByRV;

    QVType IngredientTypeToFill() const override { return _ingredientTypeToFill; }
    // A changed value refreshes the icon and the name.
    void SetIngredientTypeToFill(QVType type) override;
    void SetOnButtonFillTrayByRV(ButtonHandler handler) override {
        OnButtonFillTrayByRV = std::move(handler);
    }
    // Does nothing while the panel is already showing or when the machine is null; the new onExit
    // is then not kept.
    void ShowDialog(engine::Component* machine, ExitHandler onExit) override;
    void HideDialog() override;
    // Gives the panel up directly, without starting a slide out or calling the exit handler.
    void ReturnToPool() override { DestroySelf(0.0f, 0.0f); }
    void RefreshListView() {}
    void Cleanup();
    bool IsShowing() const { return _isShowing; }
    engine::Component* ConnectedMachine() const { return _connectedMachine.get(); }
    QVPfUISimpleButton* ButtonFillTray() const { return _btnFillTrayByRV.get(); }

    void _OnButtonExit(QVPfUISimpleButton*) { HideDialog(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    void awake() override;
    void onDestroy() override;

private:
    MachinePanelSlide& _Slide();
    void _VerifyAwake();
    void _UpdateUIForIngredientTypeToFill();
    void _OnButtonClickFillTrayByRV(QVPfUISimpleButton* button);
    void _OnHidden();

    engine::Ref<engine::RectTransform> _pivotShow;
    engine::Ref<engine::RectTransform> _pivotMove;
    engine::Ref<engine::Image> _iconIngredient;
    engine::Ref<engine::Text> _textIngredientName;
    engine::Ref<QVPfUISimpleButton> _btnFillTrayByRV;
    // Setting None on a fresh panel counts as no change and does nothing.
    QVType _ingredientTypeToFill = QVType::None;
    // An offset from the resting place, not a position: with the default, a part resting at x 20
    // is hidden at x 1100.
    glm::vec3 _posMainUIHide{1080.0f, 0.0f, 0.0f};
    // Turns false when the slide out begins, not when it ends.
    bool _isShowing = false;
    engine::Ref<engine::Component> _connectedMachine;
    ExitHandler _onExit;
    // Keeps the resting place from one showing to the next; its pivots and offset are set again by
    // _Slide().
    MachinePanelSlide _slide;
};

} // namespace game
