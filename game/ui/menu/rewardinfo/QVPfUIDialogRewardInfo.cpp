/*
 * Runs a pooled reward bubble through frame-delayed routines and alpha tweens. The placement calls
 * and StartEffect each start a routine that waits one frame, so a caller can issue them together.
 * The effect then activates _pivotMove, fades the frame and arrow in, holds, fades out, calls back
 * and ends in DestroySelf. The frame size follows the grid layout plus padding.
 */
#include "game/ui/menu/rewardinfo/QVPfUIDialogRewardInfo.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/MyHelper.h"
#include "game/managers/Managers.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kFadeInSeconds = 0.1f;
constexpr float kDefaultArrowRatio = 0.5f;

} // namespace

// Undoes what one use may have changed, so that an arrow hidden or a show time set for one caller
// does not carry over to the next.
void QVPfUIDialogRewardInfo::CleanupObjectPool() {
    ShowChatFrameArrow(true);
    _ReturnAllRows();
    SetChatArrowPositionRatio(kDefaultArrowRatio);
    _durationShow = _originalDurationShow;
}

void QVPfUIDialogRewardInfo::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIDialogRewardInfo::Cleanup() {
    ShowChatFrameArrow(true);
    _ReturnAllRows();
}

void QVPfUIDialogRewardInfo::SetChatArrowPositionRatio(float ratio) {
    if (ratio == _chatArrowPositionRatio) return;
    _chatArrowPositionRatio = ratio;
    _ResizeDialogFrame();
}

void QVPfUIDialogRewardInfo::_KillFades() {
    auto& tweens = engine::TweenManager::of(engine());
    if (_imageChatFrame) tweens.killTweensOf(*_imageChatFrame);
    if (_imageChatFrameArrow) tweens.killTweensOf(*_imageChatFrameArrow);
}

void QVPfUIDialogRewardInfo::StopEffect() {
    _KillFades();
    if (_pivotMove) _pivotMove->gameObject().setActive(false);
}

void QVPfUIDialogRewardInfo::ShowChatFrameArrow(bool bShow) {
    if (_imageChatFrameArrow) _imageChatFrameArrow->gameObject().setActive(bShow);
}

void QVPfUIDialogRewardInfo::_ReturnAllRows() {
    for (auto& row : _rewardItems)
        if (QVPfUIDialogRewardInfoItem* item = row.get()) item->DestroySelf(0.0f, 0.0f);
    _rewardItems.clear();
}

void QVPfUIDialogRewardInfo::_ResizeDialogFrame() {
    if (!_imageChatFrame || !_layout) return;
    // The refresh comes first because GetLayoutSize is read right after it. A 200 by 100 grid with
    // the default padding of 48 gives a 248 by 148 frame.
    _layout->RefreshLayout();
    if (auto* rect = _imageChatFrame->gameObject().getComponent<engine::RectTransform>())
        rect->setSizeDelta(_layout->GetLayoutSize() + _padding);
}

glm::vec2 QVPfUIDialogRewardInfo::GetDialogFrameSize() const {
    if (!_imageChatFrame) return glm::vec2(0.0f);
    auto* rect = _imageChatFrame->gameObject().getComponent<engine::RectTransform>();
    return rect ? rect->size() : glm::vec2(0.0f);
}

void QVPfUIDialogRewardInfo::SetRewardInfo(const std::vector<QVDialogRewardDataInfo>& data) {
    _ReturnAllRows();
    if (data.empty()) return;
    if (_layout) _layout->RefreshLayout();
    _ResizeDialogFrame();
}

void QVPfUIDialogRewardInfo::SetPositionInWorld(const glm::vec3& posInWorld) {
    startRoutine(_CoroutinePlaceNextFrame(posInWorld, true));
}

void QVPfUIDialogRewardInfo::SetPositionInScreen(const glm::vec3& posInScreen) {
    startRoutine(_CoroutinePlaceNextFrame(posInScreen, false));
}

void QVPfUIDialogRewardInfo::SetPositionInUI(const glm::vec3& posInUI) {
    startRoutine(_CoroutinePlaceNextFrame(posInUI, false));
}

// Takes the position by value, since the caller's reference may be gone when the routine resumes a
// frame later.
engine::Routine QVPfUIDialogRewardInfo::_CoroutinePlaceNextFrame(glm::vec3 position, bool fromWorld) {
    co_await engine::NextFrame{};
    if (!_pivotMove) co_return;
    _pivotMove->transform().setPosition(fromWorld ? MyHelper::WorldToScreenPoint(position) : position);
}

void QVPfUIDialogRewardInfo::StartEffect(float delay, std::function<void()> onComplete) {
    startRoutine(_CoroutineStartEffect(delay, std::move(onComplete)));
}

void QVPfUIDialogRewardInfo::_FadeTo(float alpha, float duration) {
    if (_imageChatFrame) engine::tweenAlpha(*_imageChatFrame, alpha, duration);
    if (_imageChatFrameArrow) engine::tweenAlpha(*_imageChatFrameArrow, alpha, duration);
}

engine::Routine QVPfUIDialogRewardInfo::_CoroutineStartEffect(float delay, std::function<void()> onComplete) {
    co_await engine::NextFrame{};
    if (_pivotMove) _pivotMove->gameObject().setActive(true);
    _KillFades();
    if (delay > 0.0f) {
        // The pivot is already active here, so without this the bubble could be seen during the
        // delay.
        if (_imageChatFrame) {
            glm::vec4 color = _imageChatFrame->color;
            color.w = 0.0f;
            _imageChatFrame->color = color;
            if (_imageChatFrameArrow) _imageChatFrameArrow->color = color;
        }
        co_await engine::WaitForSeconds{delay};
    }
    // The fade starts from transparent at once.
    if (_imageChatFrame) _imageChatFrame->color.w = 0.0f;
    if (_imageChatFrameArrow) _imageChatFrameArrow->color.w = 0.0f;
    _FadeTo(1.0f, kFadeInSeconds);
    // The hold counts from the start of the fade-in, not its end. With a show time of 1.0 and a
    // fade-out of 0.5, the fade-out starts at 1.0 seconds and the callback comes at about 1.6.
    if (_durationShow > 0.0f) co_await engine::WaitForSeconds{_durationShow};
    // A hold shorter than the 0.1 second fade-in leaves that tween running, and it would work
    // against the fade-out.
    _KillFades();
    _FadeTo(0.0f, _durationFadeOut);
    // _FadeTo touches only the two images, so the rows go back as the fade-out begins instead of
    // fading along.
    _ReturnAllRows();
    co_await engine::WaitForSeconds{_durationFadeOut + 0.1f};
    if (onComplete) onComplete();
    DestroySelf(0.0f, 0.0f);
}

} // namespace game
