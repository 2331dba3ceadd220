#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Button.h"
#include "game/controller/InStoreScreenServices.h"

#include <glm/vec2.hpp>
#include <vector>

namespace game {

// The action-button menu at its least, until the HUD's own menu replaces it: one engine button per
// action, in list order, stacked from the bottom-right corner of the screen; a press hands the action back
// unchanged. It has no icons, no furniture sub-menu, no hold-to-repeat buttons and no tutorial hand.
class ScreenStandInInteractableActions : public engine::Component, public IQVPfUIInteractableActions {
public:
    // Button i sits at kFirstButtonPosition + i * kButtonStep, anchored at the bottom-right corner.
    static constexpr glm::vec2 kButtonSize{320.0f, 140.0f};
    static constexpr glm::vec2 kFirstButtonPosition{-200.0f, 400.0f};
    static constexpr glm::vec2 kButtonStep{0.0f, 180.0f};

    static void describe(engine::FieldList<ScreenStandInInteractableActions>&) {}

    void SetOnInvokeInteractionType(ActionHandler handler) override { _onInvoke = std::move(handler); }
    void SetInteractableButtons(const QVInteractableActionList& actions,
                                bool showCancelButtonOnPlaceFurniture) override;
    void ShowInteractableButtons(bool bShow) override;
    void ResetAllContinuousButtonWorking() override {}
    bool ShowTutorialForActionMenu(QVInteractableType::QVInteractionType) override { return false; }
    void TryToClearTutorialForActionMenu() override {}
    void ShowTutorialHandClick(bool) override {}
    QVInteractableType::QVInteractionType CurrentHandActionMenu() const override {
        return QVInteractableType::QVInteractionType::None;
    }

    // What is shown, for the screens and the tests.
    const QVInteractableActionList& Actions() const { return _actions; }
    bool ButtonsShown() const { return _shown; }
    bool HasInvokeHandler() const { return static_cast<bool>(_onInvoke); }
    // The button of entry `index`; null beyond the list.
    engine::Button* ButtonAt(int index) const;

private:
    engine::Button* _EnsureButton(int index);
    void _Press(int index);
    void _Apply();

    ActionHandler _onInvoke;
    QVInteractableActionList _actions;
    bool _shown = true;
    std::vector<engine::Ref<engine::Button>> _buttons;
};

} // namespace game
