/*
 * Eases a slider towards a clamped target: SetValue stores the target and sets the flag, and
 * update closes part of the gap each frame until it can stop.
 */
#include "game/ui/widgets/QVPfUIProgressBarExSlider.h"

#include "engine/core/Engine.h"
#include "game/framework/util/MyHelper.h"

#include <algorithm>
#include <cmath>

namespace game {

void QVPfUIProgressBarExSlider::awake() {
    if (_Wired()) _textCustom->gameObject().setActive(_showCustomText);
}

void QVPfUIProgressBarExSlider::update() {
    if (!_flag || !_slider) return;
    float current = _slider->value();
    // The step shrinks with the gap: at a factor of 0.2, going from 0 to 1 gives 0.2, then 0.36.
    current += (_value - current) * MyHelper::DampenFactor(12.0f, engine().time().deltaTime);
    // Damping alone only creeps closer, so a gap of 0.01 or less is closed at once and the easing
    // ends.
    if (std::fabs(current - _value) <= 0.01f) {
        current = _value;
        _flag = false;
    }
    _slider->setValue(current);
}

void QVPfUIProgressBarExSlider::SetValue(float val, bool progressively) {
    _value = std::clamp(val, 0.0f, 1.0f);
    // A direct set also cancels an easing still under way.
    _flag = progressively;
    if (!progressively && _slider) _slider->setValue(_value);
}

void QVPfUIProgressBarExSlider::SetShowCustomText(bool show) {
    _showCustomText = show;
    if (_textCustom) _textCustom->gameObject().setActive(show);
}

void QVPfUIProgressBarExSlider::SetCustomText(const std::string& str) {
    if (_textCustom) _textCustom->setText(str);
}

void QVPfUIProgressBarExSlider::ShowProgressBar(bool bShow) {
    if (gameObject().activeSelf() != bShow) gameObject().setActive(bShow);
}

void QVPfUIProgressBarExSlider::SetPositionInWorld(const glm::vec3& posInWorld) {
    if (_pivot) _pivot->transform().setPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

} // namespace game
