/*
 * Shows a number at a projected world point, drifts it upwards while it fades, then returns the
 * item to its pool. StartEffect fills the label at once and leaves placement and motion to
 * _CoroutineStartEffect, which works at the end of the frame. Hiding the pivot and killing the
 * tweens go together on awake, stop, destroy and both pool hooks, so an idle item is neither
 * visible nor moving.
 */
#include "game/effect/ui/QVPfUIEffectLifeDecreased.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/util/MyHelper.h"

namespace game {

void QVPfUIEffectLifeDecreased::awake() {
    if (!_pivot || !_text) return;
    _ShowObject(false);
    _DOKill();
}

void QVPfUIEffectLifeDecreased::onDestroy() {
    _ShowObject(false);
    _DOKill();
}

void QVPfUIEffectLifeDecreased::StartEffect(const glm::vec4& color, float decreaseLife,
                                            const glm::vec3& posInWorld) {
    if (_text) {
        _text->color = color;
        // The format keeps at most one decimal and drops a zero one: 12.5 keeps its decimal, 12.0
        // becomes 12.
        _text->setText(engine::formatText(engine::DecimalMode::Locale, "{0:0.#}", {decreaseLife}));
    }
    startRoutine(_CoroutineStartEffect(0.0f, posInWorld));
}

void QVPfUIEffectLifeDecreased::StopEffect() {
    _ShowObject(false);
    _DOKill();
}

void QVPfUIEffectLifeDecreased::SetFontSize(float size) {
    _fontSize = size;
    if (_text) _text->setFontSize(size);
}

void QVPfUIEffectLifeDecreased::_InitializeObjectPool() {
    _ShowObject(false);
    _DOKill();
}

void QVPfUIEffectLifeDecreased::_CleanupObjectPool() {
    _ShowObject(false);
    _DOKill();
    // The font size outlives a single showing, so it is reset here; the colour is not, because
    // StartEffect sets it for each showing.
    SetFontSize(DEFAULT_FONT_SIZE);
}

void QVPfUIEffectLifeDecreased::_ShowObject(bool bShow) {
    if (_pivot) _pivot->gameObject().setActive(bShow);
}

// The drift runs on the pivot's transform and the fade on the text, so each target needs its own
// kill.
void QVPfUIEffectLifeDecreased::_DOKill() {
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    if (_pivot) tweens.killTweensOf(_pivot->transform());
    if (_text) tweens.killTweensOf(*_text);
}

void QVPfUIEffectLifeDecreased::_SetPositionInWorld(const glm::vec3& posInWorld) {
    // The screen point is used as a world position, which fits a canvas whose world units are
    // screen pixels.
    if (_pivot) _pivot->transform().setPosition(MyHelper::WorldToScreenPoint(posInWorld));
}

engine::Routine QVPfUIEffectLifeDecreased::_CoroutineStartEffect(float /*delay*/, glm::vec3 posInWord) {
    if (!_pivot) co_return;
    co_await engine::WaitForEndOfFrame{};
    // Old tweens are killed before the move so they cannot pull the pivot away, and it is shown
    // after the move so it does not flash at its former place.
    _ShowObject(false);
    _DOKill();
    _SetPositionInWorld(posInWord);
    _ShowObject(true);
    engine::Transform& pivot = _pivot->transform();
    const glm::vec3 p = pivot.localPosition();
    const float h = static_cast<float>(engine::Screen::of(engine()).height());
    // The rise is 2% of the screen height: 21.6 units at a height of 1080.
    engine::TweenManager::of(engine())
        .tweenLocalPosition(pivot, p + glm::vec3(0.0f, 0.02f * h, 0.0f), 1.5f)
        .setEase(engine::Ease::OutSine);
    if (_text) {
        // This replaces the alpha of the colour given to StartEffect. The fade runs from 0.3 s to
        // 1.5 s and ends with the drift; the 1.6 s wait leaves a small margin before the item goes
        // back.
        _text->setAlpha(1.0f);
        engine::tweenAlpha(*_text, 0.0f, 1.2f).setDelay(0.3f);
    }
    co_await engine::WaitForSeconds{1.6};
    DestroySelf(0.0f, 0.0f);
}

} // namespace game
