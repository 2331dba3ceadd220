/*
 * Flips a stored state on each click and shows the matching pair of images. The button is looked
 * up in awake, which has to come before onEnable for the click handler to be attached.
 */
#include "game/ui/widgets/QVUISimpleToggle.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Image>& image, bool show) {
    if (image) image->gameObject().setActive(show);
}

} // namespace

void QVUISimpleToggle::awake() {
    // Returning early leaves _toggleButton null, which also turns off start, onEnable and
    // onDisable.
    if (!_imageBackground) return;
    _toggleButton = getComponent<engine::Button>();
    if (!_toggleButton) return;
    _MyAwake();
}

void QVUISimpleToggle::start() {
    if (!_toggleButton) return;
    _Redraw();
    _MyStart();
}

void QVUISimpleToggle::onEnable() {
    if (_toggleButton) _toggleButton->onClick.addListener(*this, [this] { _OnClick(); });
}

void QVUISimpleToggle::onDisable() {
    if (_toggleButton) _toggleButton->onClick.removeAllListeners();
}

void QVUISimpleToggle::SetToggleOn(bool on) {
    _toggleOn = on;
    _Redraw();
}

void QVUISimpleToggle::_OnClick() {
    _toggleOn = !_toggleOn;
    _Redraw();
    // Called last, so the callback sees the new state already stored and drawn.
    if (OnToggleClick) OnToggleClick(this);
}

void QVUISimpleToggle::_Redraw() {
    Show(_imageFrameOn, _toggleOn);
    Show(_imageHandleOn, _toggleOn);
    Show(_imageFrameOff, !_toggleOn);
    Show(_imageHandleOff, !_toggleOn);
}

} // namespace game
