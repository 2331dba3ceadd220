/*
 * Declares a pooled toast whose label, colour and size are set through methods, while time and
 * travel are plain public fields. The pool hook for taking an item out restores the defaults and
 * the one for giving it back is empty, so a returned item keeps its last values until it is
 * initialised again.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace game {

// A large line of text that rises a little and fades out; no frame, no throttle, free position.
class QVPfUIEffectToastMessage : public QVObjectPoolItemBase {
public:
    static constexpr float DefaultFontSize = 128.0f;

    static void describe(engine::FieldList<QVPfUIEffectToastMessage>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_text", &QVPfUIEffectToastMessage::_text)
            .field("_fontSize", &QVPfUIEffectToastMessage::_fontSize)
            .field("TextShowingTime", &QVPfUIEffectToastMessage::TextShowingTime)
            .field("TextMoveOffset", &QVPfUIEffectToastMessage::TextMoveOffset);
    }

    void onDestroy() override { StopEffect(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override {}

    void StartEffect(float delay);
    void StopEffect();

    void SetPositionInWorld(const glm::vec3& posInWorld);
    void SetPositionInScreen(const glm::vec3& posInScreen);
    void SetPositionInUI(const glm::vec3& posInUI);
    // Goes through the screen conversion with a zero point, so the centre is whatever that
    // conversion makes of zero.
    void SetPositionToCenter() { SetPositionInScreen(glm::vec3(0.0f)); }

    const std::string& Message() const { return _message; }
    void SetMessage(const std::string& message);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    glm::vec4 TextColor() const { return _textColor; }
    void SetTextColor(const glm::vec4& color);

    // Read when the delay has passed, so it can be set up to then; InitializeObjectPool puts 2.5
    // back.
    float TextShowingTime = 2.5f;
    // The travel from the start point in local units, here 216 upwards. It holds until
    // InitializeObjectPool replaces it with a value based on Define::UIHeight.
    glm::vec3 TextMoveOffset{0.0f, 0.2f * 1080.0f, 0.0f};

private:
    engine::Routine _CoroutineShow(float delay);

    engine::Ref<engine::Text> _text;
    float _fontSize = DefaultFontSize;
    std::string _message;
    glm::vec4 _textColor{1.0f};
};

} // namespace game
