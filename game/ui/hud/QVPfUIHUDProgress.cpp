/*
 * Drives the bar's visibility as a small state machine. awake gathers the images and texts below
 * the pivot with their own colours, SetValue makes them visible, and update waits, fades them and
 * ends invisible. The alpha changes all go through _ApplyAlpha, which scales the gathered colours.
 */
#include "game/ui/hud/QVPfUIHUDProgress.h"

#include "engine/core/Engine.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>

namespace game {

void QVPfUIHUDProgress::awake() {
    if (!_pivot || !_textCustom || !_imageFill) return;
    // Depth first below the pivot, the pivot itself left out.
    std::vector<engine::Transform*> open(_pivot->transform().children().rbegin(),
                                         _pivot->transform().children().rend());
    while (!open.empty()) {
        engine::Transform* node = open.back();
        open.pop_back();
        engine::GameObject& object = node->gameObject();
        if (object.activeInHierarchy()) {
            if (auto* image = object.getComponent<engine::Image>())
                _allImage.emplace_back(image, image->color);
            if (auto* text = object.getComponent<engine::Text>()) _allText.emplace_back(text, text->color);
        }
        // Children are pushed in reverse, so the first child is popped next.
        open.insert(open.end(), node->children().rbegin(), node->children().rend());
    }
    // Must follow the walk: a text hidden before it would be skipped as inactive and left out of
    // later fades.
    SetShowCustomText(_showCustomText);
    _fadeoutStatus = _fadeOutOnNoChange ? QVFadeoutStatus::Invisible : QVFadeoutStatus::Visible;
    _ApplyAlpha(_fadeOutOnNoChange ? 0.0f : 1.0f);
}

void QVPfUIHUDProgress::_ApplyAlpha(float alpha) {
    // The alpha is a factor on the one stored at awake, so repeated fades do not add up: 0.5 on a
    // stored 0.8 gives 0.4.
    const float v = std::clamp(alpha, 0.0f, 1.0f);
    for (auto& [image, colour] : _allImage)
        if (image) image->setAlpha(v * colour.w);
    for (auto& [text, colour] : _allText)
        if (text) text->setAlpha(v * colour.w);
}

void QVPfUIHUDProgress::SetValue(float val, bool showHUD) {
    if (!_imageFill) return;
    _imageFill->setFillAmount(std::clamp(val, 0.0f, 1.0f));
    // A silent change moves the fill but neither wakes the bar nor restarts its wait.
    if (!showHUD) return;
    _elapsed = 0.0f;
    _fadeoutStatus = QVFadeoutStatus::Visible;
    _ApplyAlpha(1.0f);
}

void QVPfUIHUDProgress::SetCustomText(const std::string& text) {
    if (_textCustom) _textCustom->setText(text);
}

void QVPfUIHUDProgress::SetShowCustomText(bool show) {
    _showCustomText = show;
    if (_textCustom) _textCustom->gameObject().setActive(show);
}

void QVPfUIHUDProgress::ShowProgressBar(bool bShow) {
    if (gameObject().activeSelf() != bShow) gameObject().setActive(bShow);
}

void QVPfUIHUDProgress::SetPositionInWorld(const glm::vec3& position) {
    // Placed once per call; the bar does not follow a moving point by itself.
    if (_pivot) _pivot->transform().setPosition(MyHelper::WorldToScreenPoint(position));
}

void QVPfUIHUDProgress::Cleanup() {
    _fadeoutStatus = QVFadeoutStatus::Invisible;
    _ApplyAlpha(0.0f);
}

void QVPfUIHUDProgress::update() {
    if (_fadeoutStatus == QVFadeoutStatus::Invisible || !_fadeOutOnNoChange) return;
    _elapsed += engine().time().deltaTime;
    if (_fadeoutStatus == QVFadeoutStatus::Visible) {
        if (_elapsed < _fadeOutBreakTime) return;
        // The same timer now measures the fade, which begins on the next update. With a fade of 1
        // s, 0.25 s into it the alpha is 0.75.
        _elapsed = 0.0f;
        _fadeoutStatus = QVFadeoutStatus::FadeOut;
        return;
    }
    const float alpha = 1.0f - std::clamp(_elapsed / _fadeOutDuration, 0.0f, 1.0f);
    _ApplyAlpha(alpha);
    if (alpha > 0.0f) return;
    _elapsed = 0.0f;
    _fadeoutStatus = QVFadeoutStatus::Invisible;
}

} // namespace game
