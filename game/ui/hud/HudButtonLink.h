#pragma once

#include "engine/core/Ref.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

// A HUD push button as the gameplay task and the level map see it: its centre, shown or hidden.
class HudButtonLink : public IQVPfUISimpleButton {
public:
    engine::Ref<QVPfUISimpleButton> button;

    glm::vec3 GetCenterPosition() const override {
        return button ? button->GetCenterPosition() : glm::vec3(0.0f);
    }
    void Show(bool bShow) override {
        if (button) button->ShowObject(bShow, false);
    }
    bool IsVisible() const override { return button && button->IsVisible(); }
};

} // namespace game
