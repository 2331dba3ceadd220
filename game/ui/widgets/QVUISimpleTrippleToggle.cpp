/*
 * Steps a number through three values on each click and shows the one handle image that belongs to
 * it.
 */
#include "game/ui/widgets/QVUISimpleTrippleToggle.h"

namespace game {

void QVUISimpleTrippleToggle::awake() {
    // If a reference is missing the button stays null, so no click handler is added and start
    // draws nothing.
    if (!_imageBackground || !_imageFrame || !_imageHandle1 || !_imageHandle2 || !_imageHandle3 ||
        !_textCustom)
        return;
    _toggleButton = getComponent<engine::Button>();
}

void QVUISimpleTrippleToggle::start() {
    if (_toggleButton) _Redraw();
}

void QVUISimpleTrippleToggle::onEnable() {
    if (_toggleButton) _toggleButton->onClick.addListener(*this, [this] { _OnClick(); });
}

void QVUISimpleTrippleToggle::onDisable() {
    if (_toggleButton) _toggleButton->onClick.removeAllListeners();
}

void QVUISimpleTrippleToggle::SetToggleNumber(int number) {
    _toggleNumber = number;
    _Redraw();
}

void QVUISimpleTrippleToggle::SetCustomText(const std::string& text) {
    if (_textCustom) _textCustom->setText(text);
}

void QVUISimpleTrippleToggle::_OnClick() {
    ++_toggleNumber;
    // From 2 a click gives 3, which wraps to 0.
    if (_toggleNumber > 2) _toggleNumber = 0;
    _Redraw();
    if (OnToggleClick) OnToggleClick();
}

void QVUISimpleTrippleToggle::_Redraw() {
    const engine::Ref<engine::Image>* handles[] = {&_imageHandle1, &_imageHandle2, &_imageHandle3};
    // A number outside 0..2, which SetToggleNumber accepts, matches no handle and hides all three;
    // after 5, the next click goes to 0.
    for (int i = 0; i < 3; ++i)
        if (*handles[i]) (*handles[i])->gameObject().setActive(_toggleNumber == i);
}

} // namespace game
