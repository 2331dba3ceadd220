/*
 * Draws a gauge by resizing and shifting a rectangle. `_Validate` checks the parts, caches their
 * rectangles and measures the bar; until that succeeds, `SetValue` has no effect. Afterwards a
 * value passes through `_GuageGeometry` to become a size and position, which `_LayoutGuage`
 * applies. Record gauges use the same geometry, and their indicators are placed at the matching
 * end point.
 */
#include "game/ui/widgets/QVPfUIProgressBar.h"

#include <algorithm>

namespace game {

namespace {

void SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.w = alpha;
}

} // namespace

void QVPfUIProgressBar::awake() {
    _Validate();
    // Applied whether or not validation succeeded, so the text's visibility follows its setting in
    // both cases.
    if (_textCustom) _textCustom->gameObject().setActive(_showCustomText);
}

bool QVPfUIProgressBar::_ValidateRecords() {
    // Records are optional: two empty lists are valid, while lists of different lengths are not,
    // because gauge and indicator are paired by index.
    if (_imgRecordGuage.empty() && _imgRecordIndicator.empty()) return true;
    if (_imgRecordGuage.size() != _imgRecordIndicator.size()) return false;
    for (std::size_t i = 0; i < _imgRecordGuage.size(); ++i) {
        if (!_imgRecordGuage[i] || !_imgRecordIndicator[i]) return false;
        // Record slots start hidden; `SetRecordSlotCount` switches them on.
        _imgRecordGuage[i]->gameObject().setActive(false);
        _imgRecordIndicator[i]->gameObject().setActive(false);
    }
    return true;
}

bool QVPfUIProgressBar::_Validate() {
    // Validation takes effect once. After a failure the flag stays false, so a later call can try
    // again.
    if (_awakeCalled) return true;
    if (!_imgBackgroundOutline || !_imgBackgroundInside || !_imgGuage) return false;
    if (!_ValidateRecords()) return false;
    _rTransfom = getComponent<engine::RectTransform>();
    _rectTBackgroundOutline = _imgBackgroundOutline->rectTransform();
    _rectTBackgroundInside = _imgBackgroundInside->rectTransform();
    _rectTGuage = _imgGuage->rectTransform();
    if (!_textCustom || !_rTransfom || !_rectTBackgroundOutline || !_rectTBackgroundInside || !_rectTGuage ||
        !_gradientMaker)
        return false;
    // The measured size replaces the configured one, and the outline is then made to match it.
    _progressBarSize = _rTransfom->sizeDelta();
    _rectTBackgroundOutline->setSizeDelta(_progressBarSize);
    // Has to be set before the layout call, which returns at once while the flag is false.
    _awakeCalled = true;
    _LayoutGuage();
    return true;
}

void QVPfUIProgressBar::SetValue(float value) {
    // A value given before validation is dropped, not kept for later.
    if (!_awakeCalled) return;
    _value = std::clamp(value, 0.0f, 1.0f);
    _LayoutGuage();
}

void QVPfUIProgressBar::_GuageGeometry(float val, const glm::vec2& size, glm::vec2& outSize,
                                       glm::vec3& outPosition) const {
    // Shrinks the gauge and moves its centre so that, with a centred pivot, the left or bottom
    // edge stays put. For a width of 200 and a value of 0.25, the width becomes 50 and x becomes
    // -75: the gauge spans -100 to -50.
    if (_barType == BarType::Horizontal) {
        outSize = {size.x * val, size.y};
        outPosition = {-(1.0f - val) * size.x / 2.0f, 0.0f, 0.0f};
    } else {
        outSize = {size.x, size.y * val};
        outPosition = {0.0f, -(1.0f - val) * size.y / 2.0f, 0.0f};
    }
}

void QVPfUIProgressBar::_LayoutGuage() {
    if (!_awakeCalled || !_rectTGuage) return;
    glm::vec2 size = _progressBarSize;
    // An inside image stretched with an inset has a negative size delta: the gauge shrinks by the inset.
    if (_fitGuageToInside && _rectTBackgroundInside) size += _rectTBackgroundInside->sizeDelta();
    glm::vec2 guageSize;
    glm::vec3 guagePosition;
    _GuageGeometry(_value, size, guageSize, guagePosition);
    _rectTGuage->setSizeDelta(guageSize);
    _rectTGuage->transform().setLocalPosition(guagePosition);
    if (_useCustomColorGradient && _imgGuage) _imgGuage->color = _customColorGradient.evaluate(_value);
}

void QVPfUIProgressBar::SetShowCustomText(bool show) {
    _showCustomText = show;
    if (_textCustom) _textCustom->gameObject().setActive(show);
}

void QVPfUIProgressBar::SetCustomText(const std::string& str) {
    if (_textCustom) _textCustom->setText(str);
}

void QVPfUIProgressBar::SetAlphaValue(float alpha) {
    // Compares with the last stored alpha, so a repeated value touches no image.
    if (alpha == _alphaValue) return;
    _alphaValue = alpha;
    SetAlpha(_imgBackgroundOutline.get(), alpha);
    SetAlpha(_imgBackgroundInside.get(), alpha);
    SetAlpha(_imgGuage.get(), alpha);
    SetAlpha(_textCustom.get(), alpha);
    for (auto& image : _imgRecordGuage)
        SetAlpha(image.get(), alpha);
    for (auto& image : _imgRecordIndicator)
        SetAlpha(image.get(), alpha);
}

void QVPfUIProgressBar::ShowProgressBar(bool bShow) {
    if (gameObject().activeSelf() != bShow) gameObject().setActive(bShow);
}

glm::vec3 QVPfUIProgressBar::GetLocalPositionOfGuage(float val) {
    // Tries to measure the bar first; if that fails, the size currently stored is used.
    _Validate();
    const glm::vec2& size = _progressBarSize;
    // Gives the moving end of the gauge for the full bar size. With a width of 200 and a value of
    // 0.25 it is 50 - 100 = -50, the right edge of the gauge in that case. The value is not
    // clamped here.
    if (_barType == BarType::Horizontal) return {size.x * val - size.x / 2.0f, 0.0f, 0.0f};
    return {0.0f, size.y * val - size.y / 2.0f, 0.0f};
}

void QVPfUIProgressBar::SetRecordSlotCount(int count) {
    // A count above the number of slots is ignored as a whole, not cut down to fit.
    if (!_RecordsPresent() || count <= 0 || count > static_cast<int>(_imgRecordGuage.size())) return;
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // Slots are switched on here and never off, so a smaller count later leaves the others
        // visible.
        if (_imgRecordIndicator[slot]) _imgRecordIndicator[slot]->gameObject().setActive(true);
        if (_showRecordGuage && _imgRecordGuage[slot]) _imgRecordGuage[slot]->gameObject().setActive(true);
    }
}

void QVPfUIProgressBar::SetRecordValue(int record, float val) {
    if (!_RecordsPresent() || record < 0 || record >= static_cast<int>(_imgRecordGuage.size())) return;
    const auto slot = static_cast<std::size_t>(record);
    engine::Image* guage = _imgRecordGuage[slot].get();
    engine::Image* indicator = _imgRecordIndicator[slot].get();
    if (guage && guage->rectTransform()) {
        glm::vec2 size;
        glm::vec3 position;
        // Uses the full bar size without the inset, as the indicator position below does, so both
        // refer to the same end point.
        _GuageGeometry(val, _progressBarSize, size, position);
        guage->rectTransform()->setSizeDelta(size);
        guage->transform().setLocalPosition(position);
    }
    if (indicator) {
        const glm::vec3 along = GetLocalPositionOfGuage(val);
        // Starts from the current position and replaces one axis, so an offset across the bar,
        // such as an indicator placed above it, is kept.
        glm::vec3 position = indicator->transform().localPosition();
        if (_barType == BarType::Horizontal)
            position.x = along.x;
        else
            position.y = along.y;
        indicator->transform().setLocalPosition(position);
    }
}

void QVPfUIProgressBar::MakeBackgroundGradient(const std::vector<QVGradientColorItem>& colorItems) {
    // The last argument is true for a vertical bar, so the gradient's direction follows the bar
    // type.
    if (_gradientMaker)
        _gradientMaker->ApplyGradient(colorItems, QVTextureGradientMakerBase::QVShaderKind::ShaderSprite,
                                      _barType == BarType::Vertical);
}

void QVPfUIProgressBar::RevertBackgroundGradient() {
    if (_gradientMaker) _gradientMaker->Revert();
}

} // namespace game
