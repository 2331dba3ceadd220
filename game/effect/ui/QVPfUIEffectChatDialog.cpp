/*
 * Runs the speech bubble: layout, placement and the timed fade. Changing the message or the arrow
 * ratio refits the frame to the text and moves the arrow at once, while placement and the fade run
 * as routines over later frames. The routine started by StartEffect sets the pace with timed waits
 * and leaves the alpha changes to tweens. Cleanup must therefore end both the tweens and the
 * routines before the bubble is used again.
 */
#include "game/effect/ui/QVPfUIEffectChatDialog.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>

namespace game {

void QVPfUIEffectChatDialog::InitializeObjectPool() {
    StopEffect();
    SetFontSize(DefaultFontSize);
    SetTextColor(_defaultTextColor);
}

void QVPfUIEffectChatDialog::CleanupObjectPool() {
    StopEffect();
    // Ends a show routine or a placement still waiting, so neither acts on the bubble's next use.
    stopAllRoutines();
    SetChatArrowPositionRatio(0.5f);
    _durationShow = 1.0f;
}

void QVPfUIEffectChatDialog::SetMessage(const std::string& message) {
    _message = message;
    _UpdateMessage();
}

void QVPfUIEffectChatDialog::SetFontSize(float size) {
    // Negative sizes are ignored. The frame is not refitted here, so set the size before the
    // message.
    if (size < 0.0f) return;
    _fontSize = size;
    if (_text) _text->setFontSize(size);
}

void QVPfUIEffectChatDialog::SetTextColor(const glm::vec4& color) {
    _textColor = color;
    if (_text) _text->color = color;
}

void QVPfUIEffectChatDialog::SetChatArrowPositionRatio(float ratio) {
    // An unchanged ratio skips the whole relayout.
    if (ratio == _chatArrowPositionRatio) return;
    _chatArrowPositionRatio = ratio;
    _UpdateMessage();
}

void QVPfUIEffectChatDialog::SetPositionInWorld(const glm::vec3& posInWorld) {
    startRoutine(_CoroutineSetPosition(posInWorld, true));
}

void QVPfUIEffectChatDialog::SetPositionInScreen(const glm::vec3& posInScreen) {
    startRoutine(_CoroutineSetPosition(posInScreen, false));
}

// Takes the same path as SetPositionInScreen: the point is written unconverted as the pivot's
// position.
void QVPfUIEffectChatDialog::SetPositionInUI(const glm::vec3& posInUI) {
    startRoutine(_CoroutineSetPosition(posInUI, false));
}

void QVPfUIEffectChatDialog::StartEffect(float delay, std::function<void()> onComplete) {
    startRoutine(_CoroutineShow(delay, std::move(onComplete)));
}

// Kills the tweens only; a running _CoroutineShow goes on through its waits to the callback.
void QVPfUIEffectChatDialog::StopEffect() {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    if (_imageChatFrame) tweens.killTweensOf(*_imageChatFrame);
    if (_imageChatFrameArrow) tweens.killTweensOf(*_imageChatFrameArrow);
    if (_text) tweens.killTweensOf(*_text);
}

glm::vec2 QVPfUIEffectChatDialog::GetDialogFrameSize() const {
    if (!_imageChatFrame) return glm::vec2(0.0f);
    auto* rect = _imageChatFrame->getComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta() : glm::vec2(0.0f);
}

void QVPfUIEffectChatDialog::_UpdateMessage() {
    ++_layoutCount;
    if (_text) _text->setText(_message);
    _ResizeDialogFrame();
    if (!_posBottomLeft || !_posBottomRight || !_imageChatFrameArrow) return;
    // Only the value used here is clamped; the stored ratio stays as given. With ends at x = -100
    // and x = 100, a ratio of 0.75 puts the arrow at x = 50.
    const float r = std::clamp(_chatArrowPositionRatio, 0.0f, 1.0f);
    const glm::vec3 left = _posBottomLeft->transform().localPosition();
    const glm::vec3 right = _posBottomRight->transform().localPosition();
    _imageChatFrameArrow->transform().setLocalPosition(left + (right - left) * r);
}

void QVPfUIEffectChatDialog::_ResizeDialogFrame() {
    if (!_imageChatFrame || !_text) return;
    auto* frame = _imageChatFrame->getComponent<engine::RectTransform>();
    if (!frame) return;
    // The mesh is rebuilt first so that renderedSize measures the text just set, not the previous
    // one.
    _text->forceMeshUpdate();
    frame->setSizeDelta(_text->renderedSize() + _padding);
}

void QVPfUIEffectChatDialog::_SetAlphas(float alpha) {
    if (_text) _text->setAlpha(alpha);
    if (_imageChatFrame) _imageChatFrame->setAlpha(alpha);
    if (_imageChatFrameArrow) _imageChatFrameArrow->setAlpha(alpha);
}

engine::Routine QVPfUIEffectChatDialog::_CoroutineShow(float delay, std::function<void()> onComplete) {
    StopEffect();
    // The bubble is made invisible before the wait, or it would stand fully drawn during the
    // delay.
    if (delay > 0.0f) {
        if (_text) _text->setAlpha(0.0f);
        if (_imageChatFrame) _imageChatFrame->setAlpha(0.0f);
        if (_imageChatFrameArrow && _imageChatFrame)
            _imageChatFrameArrow->color = glm::vec4(glm::vec3(_imageChatFrame->color), 0.0f);
        co_await engine::WaitForSeconds{delay};
    }
    _SetAlphas(0.0f);
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(_text.get()), static_cast<engine::Graphic*>(_imageChatFrame.get()),
          static_cast<engine::Graphic*>(_imageChatFrameArrow.get())})
        if (g) engine::tweenAlpha(*g, 1.0f, 0.1f);
    // The hold starts together with the 0.1 s fade-in, so a show time of 1 s leaves about 0.9 s at
    // full alpha.
    if (_durationShow > 0.0f) co_await engine::WaitForSeconds{_durationShow};
    // A fade-in that is still running would compete with the fade-out for the same alpha.
    StopEffect();
    for (engine::Graphic* g :
         {static_cast<engine::Graphic*>(_text.get()), static_cast<engine::Graphic*>(_imageChatFrame.get()),
          static_cast<engine::Graphic*>(_imageChatFrameArrow.get())})
        if (g) engine::tweenAlpha(*g, 0.0f, _durationFadeOut);
    // The extra 0.1 s lets the fade-out finish: a fade of 0.5 s waits 0.6 s.
    co_await engine::WaitForSeconds{_durationFadeOut + 0.1};
    // The callback runs before DestroySelf, while the bubble has not yet been given back.
    if (onComplete) onComplete();
    DestroySelf(0.0f, 0.0f);
}

// `pos` is taken by value because the routine resumes after the caller's reference may be gone.
engine::Routine QVPfUIEffectChatDialog::_CoroutineSetPosition(glm::vec3 pos, bool inWorld) {
    co_await engine::NextFrame{};
    if (_pivotMove) _pivotMove->transform().setPosition(inWorld ? MyHelper::WorldToScreenPoint(pos) : pos);
}

} // namespace game
