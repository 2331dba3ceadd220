/*
 * Keeps two images in step with a button's interactable flag: awake finds the button, start shows
 * the matching image, and SetEnable changes the flag before refreshing.
 */
#include "game/framework/util/UtilSpriteButton.h"

#include "engine/core/GameObject.h"

namespace game {

void UtilSpriteButton::SetImages(engine::Image* imgEnabled, engine::Image* imgDisabled) {
    _imgEnabled = imgEnabled;
    _imgDisabled = imgDisabled;
}

void UtilSpriteButton::awake() {
    // Without both images the button reference stays empty, and SetEnable and UpdateImages then
    // change nothing.
    if (_imgEnabled && _imgDisabled) _button = getComponent<engine::Button>();
}

void UtilSpriteButton::start() {
    UpdateImages();
}

void UtilSpriteButton::SetEnable(bool bEnable) {
    if (engine::Button* button = _button.get()) button->setInteractable(bEnable);
    UpdateImages();
}

void UtilSpriteButton::UpdateImages() {
    const engine::Button* button = _button.get();
    if (!button) return;
    const bool interactable = button->interactable();
    if (engine::Image* image = _imgEnabled.get()) image->setEnabled(interactable);
    if (engine::Image* image = _imgDisabled.get()) image->setEnabled(!interactable);
}

} // namespace game
