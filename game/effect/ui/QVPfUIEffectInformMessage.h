#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/services/UIEffectServices.h"

#include <glm/vec4.hpp>
#include <optional>
#include <string>

namespace game {

// The short framed message of refusals and notices: it pops up at `_posFrom`, holds, rises and goes back
// to the pool. Messages started within half a second of the last accepted one are dropped.
class QVPfUIEffectInformMessage : public QVObjectPoolItemBase, public IQVPfUIEffectInformMessage {
public:
    static constexpr float DefaultFontSize = 56.0f;
    static constexpr float ThrottleSeconds = 0.5f;

    static void describe(engine::FieldList<QVPfUIEffectInformMessage>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_posFrom", &QVPfUIEffectInformMessage::_posFrom)
            .field("_imageFrame", &QVPfUIEffectInformMessage::_imageFrame)
            .field("_text", &QVPfUIEffectInformMessage::_text)
            .field("_showingDuration", &QVPfUIEffectInformMessage::_showingDuration)
            .field("_moveUpDuration", &QVPfUIEffectInformMessage::_moveUpDuration)
            .field("_moveUpOffset", &QVPfUIEffectInformMessage::_moveUpOffset)
            .field("_fontSize", &QVPfUIEffectInformMessage::_fontSize)
            .field("_textColor", &QVPfUIEffectInformMessage::_textColor);
    }

    void awake() override;
    void onDestroy() override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    // The interface the service holder's message helpers use.
    void SetMessage(const std::string& message) override;
    void SetShowingDuration(float seconds) override;
    // `delay` is not used: an accepted message always starts on the next frame.
    void StartEffect(float delay) override;
    void StopEffect();

    // The message always shows at `_posFrom`.
    void SetPositionInWorld(const glm::vec3&) {}
    void SetPositionInScreen(const glm::vec3&) {}
    void SetPositionInUI(const glm::vec3&) {}
    void SetPositionToCenter() {}

    const std::string& Message() const { return _message; }
    float ShowingDuration() const { return _showingDuration; }
    float MoveUpDuration() const { return _moveUpDuration; }
    void SetMoveUpDuration(float seconds);
    float MoveUpOffset() const { return _moveUpOffset; }
    void SetMoveUpOffset(float offset) { _moveUpOffset = offset; }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    glm::vec4 TextColor() const { return _textColor; }
    void SetTextColor(const glm::vec4& color);

    void Cleanup();

private:
    // The time of the last accepted message, one per run: a year before the first use.
    struct ThrottleClock {
        std::optional<engine::DateTime> lastShowingTime;
    };
    engine::DateTime& _LastShowingTime();
    engine::Routine _CoroutineShow();
    void _KillFrameTweens();
    void _ApplyTextColor();

    engine::Ref<engine::RectTransform> _posFrom;
    engine::Ref<engine::RectTransform> _imageFrame;
    engine::Ref<engine::Text> _text;
    float _showingDuration = 1.0f;
    float _moveUpDuration = 1.5f;
    float _moveUpOffset = 256.0f;
    float _fontSize = DefaultFontSize;
    std::string _message;
    glm::vec4 _textColor{1.0f};
};

} // namespace game
