/*
 * Keeps the sprite of a pooled bill or coin in step with its cash type and flies it to a target,
 * with at most one flight started here running at a time.
 */
#include "game/ui/checkout/QVPfCashItem.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/Managers.h"
#include "game/managers/SpriteManager.h"

namespace game {

void QVPfCashItem::SetCashType(QVCashType type) {
    // An unchanged type skips the refresh, so the first icon comes from start().
    if (type == _cashType) return;
    _cashType = type;
    _RefreshSprite();
}

void QVPfCashItem::DoMoveCash(const glm::vec3& posTo, float duration) {
    _KillTween();
    engine::TweenManager::of(engine()).tweenPosition(transform(), posTo, duration);
}

void QVPfCashItem::_RefreshSprite() {
    if (!_spriteRenderer) return;
    SpriteManager* sprites = Managers::HasInstance() ? Managers::Instance()->Sprites() : nullptr;
    // Without a sprite manager the old icon is cleared rather than left showing the wrong
    // denomination.
    _spriteRenderer->sprite = sprites ? sprites->IconOfCashType(_cashType) : nullptr;
}

void QVPfCashItem::_KillTween() {
    engine::TweenManager::of(engine()).killTweensOf(transform());
}

} // namespace game
