#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/RectTransform.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVInteractableType.h"

#include <any>
#include <memory>
#include <utility>

namespace engine {
class Sprite;
}

namespace game {

class QVPfUISimpleContinuousButton;

// The action buttons of what the player aims at, holds or installs: Pick (enabled or disabled, never
// hidden), Open/Close box and Drop (shown or hidden), and the furniture rotate, install and cancel buttons.
// The player character fills it and receives every click, with the action's parameter unchanged, through
// `OnInvokeInteractionType`.
class QVPfUIInteractableActions : public engine::Component, public IQVPfUIInteractableActions {
public:
    using QVInteractionType = QVInteractableType::QVInteractionType;

    // What a kept action shows on its button.
    struct _QVActionButtonInfo {
        QVInteractionType ActionType = QVInteractionType::None;
        std::any CustomData;
        bool OpenBox = false;
    };

    static void describe(engine::FieldList<QVPfUIInteractableActions>& fields);

    ActionHandler OnInvokeInteractionType;

    void SetOnInvokeInteractionType(ActionHandler handler) override {
        OnInvokeInteractionType = std::move(handler);
    }
    // A missing list is an empty one: Pick stays shown (disabled), the others hide.
    void SetInteractableButtons(const QVInteractableActionList& actions,
                                bool showCancelButtonOnPlaceFurniture) override;
    void ShowInteractableButtons(bool bShow) override;
    void ResetAllContinuousButtonWorking() override;
    bool ShowTutorialForActionMenu(QVInteractionType actionMenu) override;
    void TryToClearTutorialForActionMenu() override;
    void ShowTutorialHandClick(bool bShow) override;
    QVInteractionType CurrentHandActionMenu() const override { return _currentHandActionMenu; }
    QVInteractionType GetCurrentActionMenuForTutorialHand() const { return _currentHandActionMenu; }

    QVPfUISimpleContinuousButton* ButtonPick() const { return _btnPick.get(); }
    QVPfUISimpleContinuousButton* ButtonOpenClose() const { return _btnOpenClose.get(); }
    QVPfUISimpleContinuousButton* ButtonDrop() const { return _btnDrop.get(); }
    QVPfUISimpleContinuousButton* ButtonFurnitureInstall() const { return _btnFurnitureInstall.get(); }
    QVPfUISimpleContinuousButton* ButtonFurnitureCancel() const { return _btnFurnitureCancel.get(); }
    QVPfUISimpleContinuousButton* ButtonFurnitureRotateClockwise() const {
        return _btnFurnitureRotateClockwise.get();
    }
    QVPfUISimpleContinuousButton* ButtonFurnitureRotateCounterClockwise() const {
        return _btnFurnitureRotateCounterClockwise.get();
    }
    engine::RectTransform* RootNormalMenu() const { return _rootNormalMenu.get(); }
    engine::RectTransform* RootInstallFurnitureMenu() const { return _rootInstallFurnitureMenu.get(); }
    engine::Component* Hand() const { return _hand.get(); }

    void awake() override;

private:
    bool _HasAllReferences() const;
    void _BindButton(QVPfUISimpleContinuousButton& button);
    void _OnButtonClicked(QVPfUISimpleContinuousButton* button);
    void _ShowGroups(bool normal);
    QVPfUISimpleContinuousButton* _ButtonOfKind(QVInteractableType::QVInteractionButtonKind kind) const;
    void _FillButton(QVPfUISimpleContinuousButton& button, _QVActionButtonInfo info);
    // The parameter the button hands back; empty for the furniture buttons.
    std::any _DataOf(const QVPfUISimpleContinuousButton* button) const;

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::RectTransform> _parentTutorialHand;
    engine::Ref<engine::RectTransform> _rootNormalMenu;
    engine::Ref<engine::RectTransform> _rootInstallFurnitureMenu;
    engine::Ref<QVPfUISimpleContinuousButton> _btnPick;
    engine::Ref<QVPfUISimpleContinuousButton> _btnOpenClose;
    std::shared_ptr<const engine::Sprite> _iconBoxOpen;
    std::shared_ptr<const engine::Sprite> _iconBoxClose;
    engine::Ref<QVPfUISimpleContinuousButton> _btnDrop;
    engine::Ref<QVPfUISimpleContinuousButton> _btnFurnitureRotateClockwise;
    engine::Ref<QVPfUISimpleContinuousButton> _btnFurnitureRotateCounterClockwise;
    engine::Ref<QVPfUISimpleContinuousButton> _btnFurnitureInstall;
    engine::Ref<QVPfUISimpleContinuousButton> _btnFurnitureCancel;
    engine::Ref<engine::Component> _hand;
    QVInteractionType _currentHandActionMenu = QVInteractionType::None;
    // The parameters of the actions on Pick, Open/Close and Drop.
    std::any _dataPick;
    std::any _dataOpenClose;
    std::any _dataDrop;
};

} // namespace game
