/*
 * Declares a pooled speech bubble whose look, timing and place are set through separate calls.
 * Setters store their value and pass it on to the text, frame or arrow where these exist, so a
 * missing reference drops that part and leaves the rest working. StartEffect plays one showing and
 * ends by giving the bubble back through DestroySelf. The pool hooks reset the state that one
 * showing could leave to the next.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace game {

// A speech bubble on the UI canvas whose frame sizes itself to its text, with an arrow that slides along the
// bottom edge. It fades in, holds, fades out and returns to the pool, then calls its owner back.
class QVPfUIEffectChatDialog : public QVObjectPoolItemBase {
public:
    static constexpr float DefaultFontSize = 40.0f;

    static void describe(engine::FieldList<QVPfUIEffectChatDialog>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotMove", &QVPfUIEffectChatDialog::_pivotMove)
            .field("_imageChatFrame", &QVPfUIEffectChatDialog::_imageChatFrame)
            .field("_imageChatFrameArrow", &QVPfUIEffectChatDialog::_imageChatFrameArrow)
            .field("_posBottomLeft", &QVPfUIEffectChatDialog::_posBottomLeft)
            .field("_posBottomRight", &QVPfUIEffectChatDialog::_posBottomRight)
            .field("_text", &QVPfUIEffectChatDialog::_text)
            .field("_durationShow", &QVPfUIEffectChatDialog::_durationShow)
            .field("_durationFadeOut", &QVPfUIEffectChatDialog::_durationFadeOut)
            .field("_fontSize", &QVPfUIEffectChatDialog::_fontSize)
            .field("_defaultTextColor", &QVPfUIEffectChatDialog::_defaultTextColor)
            .field("_chatArrowPositionRatio", &QVPfUIEffectChatDialog::_chatArrowPositionRatio)
            .field("_textColor", &QVPfUIEffectChatDialog::_textColor)
            .field("_padding", &QVPfUIEffectChatDialog::_padding);
    }

    // The tweens run in the engine's TweenManager, so they are ended here before the graphics they
    // change can go away.
    void onDestroy() override { StopEffect(); }

    void InitializeObjectPool() override;
    void CleanupObjectPool() override;
    // Both arguments are ignored: the bubble has done its own waiting and fading by then.
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    const std::string& Message() const { return _message; }
    void SetMessage(const std::string& message);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    glm::vec4 TextColor() const { return _textColor; }
    void SetTextColor(const glm::vec4& color);
    float ChatArrowPositionRatio() const { return _chatArrowPositionRatio; }
    void SetChatArrowPositionRatio(float ratio);
    float DurationShow() const { return _durationShow; }
    // Values below 0.01 are raised to it, so 0 becomes 0.01. A value loaded through describe does
    // not pass here.
    void SetDurationShow(float seconds) { _durationShow = seconds < 0.01f ? 0.01f : seconds; }
    float DurationFadeOut() const { return _durationFadeOut; }
    void SetDurationFadeOut(float seconds) { _durationFadeOut = seconds < 0.01f ? 0.01f : seconds; }

    // Every placement waits one frame before it moves `_pivotMove`.
    void SetPositionInWorld(const glm::vec3& posInWorld);
    // The point becomes the pivot's position as it is; only SetPositionInWorld converts its input.
    void SetPositionInScreen(const glm::vec3& posInScreen);
    void SetPositionInUI(const glm::vec3& posInUI);
    // Screen point (0, 0, 0): the lower-left corner on a screen-overlay canvas.
    void SetPositionToCenter() { SetPositionInScreen(glm::vec3(0.0f)); }

    // `onComplete` may be empty. The delay counts before the fade-in; zero or less starts it
    // without a wait.
    void StartEffect(float delay, std::function<void()> onComplete);
    void StopEffect();
    // The frame's size as last fitted, or zero when the frame or its rect is missing.
    glm::vec2 GetDialogFrameSize() const;
    // Goes up by one with each relayout and is never set back, so a caller can compare two
    // readings to see whether one took place.
    int LayoutCount() const { return _layoutCount; }

private:
    void _UpdateMessage();
    void _ResizeDialogFrame();
    void _SetAlphas(float alpha);
    engine::Routine _CoroutineShow(float delay, std::function<void()> onComplete);
    engine::Routine _CoroutineSetPosition(glm::vec3 pos, bool inWorld);

    engine::Ref<engine::RectTransform> _pivotMove;
    engine::Ref<engine::Image> _imageChatFrame;
    engine::Ref<engine::Image> _imageChatFrameArrow;
    // The two ends of the arrow's path. Their local positions are copied to the arrow's local
    // position, so all three need the same parent to line up.
    engine::Ref<engine::RectTransform> _posBottomLeft;
    engine::Ref<engine::RectTransform> _posBottomRight;
    engine::Ref<engine::Text> _text;
    float _durationShow = 1.0f;
    float _durationFadeOut = 0.5f;
    // InitializeObjectPool sets this back to DefaultFontSize, and _textColor to _defaultTextColor,
    // so loaded values of the two last only until then.
    float _fontSize = DefaultFontSize;
    glm::vec4 _defaultTextColor{1.0f};
    std::string _message;
    float _chatArrowPositionRatio = 0.5f;
    glm::vec4 _textColor{1.0f};
    // Added once per axis, not per side: a text of 200 by 40 gets a frame of 248 by 88.
    glm::vec2 _padding{48.0f, 48.0f};
    int _layoutCount = 0;
};

} // namespace game
