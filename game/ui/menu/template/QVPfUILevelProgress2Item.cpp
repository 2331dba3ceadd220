/*
 * Switches the parts of a level-number item on and off from two independent states, activation and
 * difficulty. Activation is remembered in a flag and redrawn when it changes, while difficulty
 * lives only in which frame is active.
 */
#include "game/ui/menu/template/QVPfUILevelProgress2Item.h"

#include <string>

namespace game {

namespace {

// Takes the component base so that images and rect transforms share one path. A null part is
// ignored, and setActive is skipped when the state already matches.
void ShowObjectOf(engine::Component* part, bool bShow) {
    if (part && part->gameObject().activeSelf() != bShow) part->gameObject().setActive(bShow);
}

} // namespace

void QVPfUILevelProgress2Item::awake() {
    if (!_pivot || !_imageNormal || !_imageActivated || !_textLevel || !_frameBorderLight || !_frameHard ||
        !_frameVeryHard)
        return;
    // Draws the flag's starting value, since SetActivated returns early when asked for the value
    // already held.
    _ApplyActivated();
    SetDifficultyNormal();
}

void QVPfUILevelProgress2Item::SetLevelNumber(int level) {
    if (_textLevel) _textLevel->setText(std::to_string(level));
}

void QVPfUILevelProgress2Item::SetDifficultyNormal() {
    _ShowFrame(_frameHard.get(), false);
    _ShowFrame(_frameVeryHard.get(), false);
}

void QVPfUILevelProgress2Item::SetDifficultyHard() {
    _ShowFrame(_frameHard.get(), true);
    _ShowFrame(_frameVeryHard.get(), false);
}

void QVPfUILevelProgress2Item::SetDifficultyVeryHard() {
    _ShowFrame(_frameHard.get(), false);
    _ShowFrame(_frameVeryHard.get(), true);
}

void QVPfUILevelProgress2Item::SetActivated(bool activated) {
    if (activated == _activated) return;
    // The flag must change before the redraw, which reads it.
    _activated = activated;
    _ApplyActivated();
}

void QVPfUILevelProgress2Item::_ApplyActivated() {
    ShowObjectOf(_imageNormal.get(), !_activated);
    ShowObjectOf(_imageActivated.get(), _activated);
    ShowObjectOf(_frameBorderLight.get(), _activated);
}

void QVPfUILevelProgress2Item::_ShowFrame(engine::RectTransform* frame, bool bShow) {
    ShowObjectOf(frame, bShow);
}

} // namespace game
