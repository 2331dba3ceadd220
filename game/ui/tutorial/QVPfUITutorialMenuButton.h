/*
 * Declares a hint component whose scene data supplies the texts, the icon and two durations, while
 * its opener supplies the description, the target and a completion callback. A run is started with
 * `StartTutorial` and finished by a press seen in `update`; the private members carry the target
 * and callback from one to the other.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace game {

// The first stock order's hint (template 58211): an icon with an explanation that, at the player's tap,
// flies into the HUD's order-app button and then destroys itself.
class QVPfUITutorialMenuButton : public engine::Component {
public:
    // Added to `_durationShowUp` before a tap is accepted.
    static constexpr float kTapDelayAfterShowUp = 0.1f;
    // Holds back the final scaling, and with it the exit, so that it ends after the move when both
    // last `_durationMove`.
    static constexpr float kScaleDelayAfterMove = 0.1f;

    static void describe(engine::FieldList<QVPfUITutorialMenuButton>& fields) {
        using T = QVPfUITutorialMenuButton;
        fields.field("_textDescription", &T::_textDescription)
            .field("_textTapToContinue", &T::_textTapToContinue)
            .field("_icon", &T::_icon)
            .field("_durationShowUp", &T::_durationShowUp)
            .field("_durationMove", &T::_durationMove);
    }

    void SetDescription(const std::string& description);
    void StartTutorial(const glm::vec3& posTarget, std::function<void()> onComplete);
    // Drops the callback unrun and closes the tap gate; it doesn't destroy the object.
    void Cleanup();
    bool CanTapToExit() const { return _canTapToExit; }

    void awake() override;
    void update() override;

private:
    // Takes its arguments by value, because a suspended routine can outlive the caller's
    // variables.
    engine::Routine _CoroutineStart(glm::vec3 posTarget, std::function<void()> onComplete);
    void _TakeIconScale();
    void _ShowTapText(bool bShow);
    void _Exit();

    engine::Ref<engine::Text> _textDescription;
    engine::Ref<engine::Text> _textTapToContinue;
    engine::Ref<engine::Image> _icon;
    float _durationShowUp = 0.5f;
    float _durationMove = 0.5f;
    std::function<void()> _onExit;
    glm::vec3 _posTarget{0.0f};
    bool _canTapToExit = false;
    // Set once `_originalIconScale` holds the icon's own scale.
    bool _awakeVerified = false;
    glm::vec3 _originalIconScale{1.0f};
};

} // namespace game
