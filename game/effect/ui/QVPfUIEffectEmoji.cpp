/*
 * Shows one emoji out of a set, with an optional text bubble, for a limited time. StartEffect
 * turns the pivot on and starts the routine that turns it off again, while the SetPosition calls
 * each start a routine that moves the object one frame later. Both kinds share the component's
 * routines, so stopping all of them in StartEffect or Cleanup also cancels a placement still
 * waiting.
 */
#include "game/effect/ui/QVPfUIEffectEmoji.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>

namespace game {

namespace {

// Skips the call when the object already has the wanted state, so repeated requests do not switch
// it again.
void SetActiveWhenDifferent(engine::GameObject& object, bool bShow) {
    if (object.activeSelf() != bShow) object.setActive(bShow);
}

} // namespace

void QVPfUIEffectEmoji::awake() {
    const bool entriesPresent = std::all_of(_allEmojis.begin(), _allEmojis.end(), [](const _QVEmojiObjct& e) {
        return static_cast<bool>(e.EmojiObject);
    });
    // With any reference missing, the initial hiding and emoji choice are skipped; an empty emoji
    // list passes the check.
    if (!_pivot || !_moveObject || !entriesPresent || !_textChatBubble || !_textEmojiText) return;
    ShowEmojiText(false);
    ShowObject(false, false);
    // Called directly because SetEmojiType returns early when the type equals the current one.
    _ApplyEmojiType();
}

void QVPfUIEffectEmoji::ShowObject(bool bShow, bool /*withEffect*/) {
    if (_pivot) SetActiveWhenDifferent(_pivot->gameObject(), bShow);
}

void QVPfUIEffectEmoji::_ShowEmoji(bool bShow) {
    if (_moveObject) SetActiveWhenDifferent(_moveObject->gameObject(), bShow);
}

void QVPfUIEffectEmoji::ShowEmojiText(bool bShow) {
    if (_textChatBubble) SetActiveWhenDifferent(_textChatBubble->gameObject(), bShow);
}

void QVPfUIEffectEmoji::SetEmojiType(QVEmojiType type) {
    if (type == _currentEmojiType) return;
    _currentEmojiType = type;
    _ApplyEmojiType();
}

void QVPfUIEffectEmoji::_ApplyEmojiType() {
    // Every entry is visited, so the emoji of the former type is switched off in the same pass.
    for (_QVEmojiObjct& entry : _allEmojis)
        if (entry.EmojiObject) entry.EmojiObject->setActive(entry.EmojiType == _currentEmojiType);
}

void QVPfUIEffectEmoji::SetEmojiText(const std::string& text) {
    if (_textEmojiText) _textEmojiText->setText(text);
}

void QVPfUIEffectEmoji::SetPositionInWorld(const glm::vec3& posInWorld) {
    startRoutine(_CoroutinePlace(posInWorld, _Placement::World));
}

void QVPfUIEffectEmoji::SetPositionInScreen(const glm::vec3& posInScreen) {
    startRoutine(_CoroutinePlace(posInScreen, _Placement::Screen));
}

void QVPfUIEffectEmoji::SetPositionInUI(const glm::vec3& posInUI) {
    startRoutine(_CoroutinePlace(posInUI, _Placement::UI));
}

// Call the SetPosition methods after this one, since it drops a placement that has not run yet.
void QVPfUIEffectEmoji::StartEffect(float delay) {
    stopAllRoutines();
    ShowObject(true, false);
    startRoutine(_CoroutineDisplay(delay));
}

void QVPfUIEffectEmoji::Cleanup() {
    stopAllRoutines();
    ShowObject(false, false);
}

engine::Routine QVPfUIEffectEmoji::_CoroutineDisplay(float delay) {
    // The object is already visible here, so the delay only adds to the display time: a delay of
    // 0.5 and a duration of 2 hide it after 2.5 s.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (_duration > 0.0f) co_await engine::WaitForSeconds{_duration};
    ShowObject(false, false);
}

engine::Routine QVPfUIEffectEmoji::_CoroutinePlace(glm::vec3 pos, _Placement placement) {
    if (!_moveObject) co_return;
    co_await engine::NextFrame{};
    // Checked again because the reference may have become empty during the frame's wait.
    if (!_moveObject) co_return;
    switch (placement) {
    case _Placement::World:
        _moveObject->transform().setPosition(MyHelper::WorldToScreenPoint(pos));
        break;
    case _Placement::Screen: {
        // Converted relative to this component's own transform; only x and y are used, as an
        // anchored position is two-dimensional.
        const glm::vec3 ui = MyHelper::ScreenToUIPoint(pos, &transform());
        _moveObject->setAnchoredPosition(glm::vec2(ui.x, ui.y));
        break;
    }
    case _Placement::UI:
        // Taken as a local position, so the point is relative to the parent of _moveObject.
        _moveObject->transform().setLocalPosition(pos);
        break;
    }
}

} // namespace game
