/*
 * Drives up to two fill images, either at once or by easing over several frames. The setters store
 * a clamped target and raise a flag; `update` moves the fill towards it and lowers the flag on
 * arrival, so a resting bar costs little. Texts, colours, icon pulse and visibility are set
 * independently of the values.
 */
#include "game/ui/widgets/QVPfUIProgressBarEx.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kDampening = 12.0f;
// Width of the gap that counts as arrival, in fill units: 0.01 is one percent of a full bar.
constexpr float kSnapDistance = 0.01f;

void ShowText(const engine::Ref<engine::Text>& text, bool show) {
    if (text) text->gameObject().setActive(show);
}

} // namespace

void QVPfUIProgressBarEx::awake() {
    if (!_pivot || !_imageFill) return;
    // Read here so that later colour changes leave the starting colours on record.
    _originalFillerColor = _imageFill->color;
    if (_textCustom) _originalCustomTextColor = _textCustom->color;
    _ApplyTextVisibility();
}

void QVPfUIProgressBarEx::onDestroy() {
    // Stops a running pulse, so that no tween goes on using the icon's transform after the bar is
    // gone.
    if (_customIcon) engine::TweenManager::of(engine()).killTweensOf(_customIcon->transform());
}

void QVPfUIProgressBarEx::update() {
    const auto& time = engine().time();
    // With the unscaled option the bar keeps easing while the game's time scale is 0.
    const float dt = _updateWithNotScaledTime ? time.unscaledDeltaTime : time.deltaTime;
    if (_flag && _imageFill) _Ease(*_imageFill, _value, _flag, dt);
    if (_flagSecond && _imageFillSecond) _Ease(*_imageFillSecond, _valueSecond, _flagSecond, dt);
}

void QVPfUIProgressBarEx::_Ease(engine::Image& image, float target, bool& flag, float dt) {
    float current = image.fillAmount();
    // Closes a share of the remaining gap per frame, so steps shrink near the target. From 0.2 to
    // 0.8 with a factor of 0.5 the fill goes to 0.5, 0.65, 0.725 and so on; in the sixth frame the
    // gap is about 0.009 and the snap below ends it. Without the snap the flag could stay raised
    // long after the movement stops being visible.
    current += (target - current) * MyHelper::DampenFactor(kDampening, dt);
    if (std::fabs(current - target) <= kSnapDistance) {
        current = target;
        flag = false;
    }
    image.setFillAmount(current);
}

void QVPfUIProgressBarEx::SetValue(float val, bool progressively) {
    _value = std::clamp(val, 0.0f, 1.0f);
    // The fill is left alone here and `update` moves it. A new target during an easing simply
    // redirects it from the current fill.
    if (progressively) {
        _flag = true;
        return;
    }
    _flag = false;
    if (_imageFill) _imageFill->setFillAmount(_value);
}

void QVPfUIProgressBarEx::SetSecondValue(float val, bool progressively) {
    // Without a second image the call is dropped and its value is not stored, whereas `SetValue`
    // stores its value even without a fill image.
    if (!_imageFillSecond) return;
    _valueSecond = std::clamp(val, 0.0f, 1.0f);
    if (progressively) {
        _flagSecond = true;
        return;
    }
    _flagSecond = false;
    _imageFillSecond->setFillAmount(_valueSecond);
}

void QVPfUIProgressBarEx::SetShowCustomText1(bool show) {
    _showCustomText1 = show;
    _ApplyTextVisibility();
}

void QVPfUIProgressBarEx::SetShowCustomText2(bool show) {
    _showCustomText2 = show;
    _ApplyTextVisibility();
}

void QVPfUIProgressBarEx::SetShowCustomText3(bool show) {
    _showCustomText3 = show;
    _ApplyTextVisibility();
}

// Reapplies all three switches on a change to one of them; texts that are not set are skipped.
void QVPfUIProgressBarEx::_ApplyTextVisibility() {
    ShowText(_textCustom, _showCustomText1);
    ShowText(_textCustom2, _showCustomText2);
    ShowText(_textCustom3, _showCustomText3);
}

void QVPfUIProgressBarEx::SetCustomText(const std::string& str) {
    if (_textCustom) _textCustom->setText(str);
}

void QVPfUIProgressBarEx::SetCustomText2(const std::string& str) {
    if (_textCustom2) _textCustom2->setText(str);
}

void QVPfUIProgressBarEx::SetCustomText3(const std::string& str) {
    if (_textCustom3) _textCustom3->setText(str);
}

void QVPfUIProgressBarEx::SetColorFiller(const glm::vec4& col) {
    if (_imageFill) _imageFill->color = col;
}

void QVPfUIProgressBarEx::SetColorCustomText(const glm::vec4& col) {
    if (_textCustom) _textCustom->color = col;
}

void QVPfUIProgressBarEx::ShowChangeEffect() {
    if (!_customIcon) return;
    engine::Transform& icon = _customIcon->transform();
    auto& tweens = engine::TweenManager::of(engine());
    // Stopping the old pulse and resetting to 1 keeps rapid calls from building on an enlarged
    // icon. The two yoyo loops then lead to 1.2 and back to 1.
    tweens.killTweensOf(icon);
    icon.setLocalScale(glm::vec3(1.0f));
    tweens.tweenLocalScale(icon, glm::vec3(1.2f), 0.15f)
        .setEase(engine::Ease::InOutSine)
        .setLoops(2, engine::LoopType::Yoyo);
}

void QVPfUIProgressBarEx::ShowProgressBar(bool bShow) {
    if (gameObject().activeSelf() != bShow) gameObject().setActive(bShow);
}

void QVPfUIProgressBarEx::ShowObject(bool bShow, bool /*withEffect*/) {
    // Switches the pivot, while `ShowProgressBar` switches the component's own object; both must
    // be active for the bar to show.
    if (_pivot && _pivot->gameObject().activeSelf() != bShow) _pivot->gameObject().setActive(bShow);
}

void QVPfUIProgressBarEx::SetPositionInWorld(const glm::vec3& posInWorld) {
    // Converts the point once, so following a moving object takes a new call whenever it or the
    // camera moves.
    if (_pivot) _pivot->transform().setPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

} // namespace game
