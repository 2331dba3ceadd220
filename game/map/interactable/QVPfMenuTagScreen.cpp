/*
 * Writes the values pushed by the tag into whichever UI and world-space elements are linked. The
 * elements are independent, so a screen may have one kind, both or neither, and an unlinked one is
 * skipped.
 */
#include "game/map/interactable/QVPfMenuTagScreen.h"

namespace game {

// The two roots are switched in opposition: with acquired true, the locked root goes off, the
// unlocked root comes on and the icon takes _colIconUnlocked.
void QVPfMenuTagScreen::SetAcquired(bool acquired) {
    if (engine::GameObject* locked = _rootLocked.get()) locked->setActive(!acquired);
    if (engine::GameObject* unlocked = _rootUnlocked.get()) unlocked->setActive(acquired);
    const glm::vec4& colour = acquired ? _colIconUnlocked : _colIconLocked;
    if (engine::Image* image = _imgMenuIcon.get()) image->color = colour;
    if (engine::SpriteRenderer* sprite = _spriteMenuIcon.get()) sprite->color = colour;
}

void QVPfMenuTagScreen::SetMenuIcon(const std::shared_ptr<const engine::Sprite>& icon) {
    if (engine::Image* image = _imgMenuIcon.get()) image->sprite = icon;
    if (engine::SpriteRenderer* sprite = _spriteMenuIcon.get()) sprite->sprite = icon;
}

void QVPfMenuTagScreen::SetMenuName(const std::string& str) {
    if (engine::Text* text = _textMenuName.get()) text->setText(str);
    if (engine::TextMesh* text = _textMenuName3D.get()) text->text = str;
}

void QVPfMenuTagScreen::SetPriceString(const std::string& str) {
    if (engine::Text* text = _textPrice.get()) text->setText(str);
    if (engine::TextMesh* text = _textPrice3D.get()) text->text = str;
}

} // namespace game
