/*
 * Sizes a light image to the height of its mask, parks it just past the left edge and sends it to
 * the right edge again and again. awake() works out the size and the two end points; update()
 * counts down the initial delay, then the wait between sweeps, and calls Sweep() when both are
 * used up.
 */
#include "game/ui/widgets/QVPfUIButtonShiningEffect.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace game {

void QVPfUIButtonShiningEffect::awake() {
    // Without a light or a mask the end points are not computed and the effect does not start
    // itself.
    if (!_imgShiningLight || !getComponent<engine::Mask>()) return;
    _maskImage = getComponent<engine::Image>();
    if (!_maskImage) return;

    const glm::vec2 maskSize =
        _maskImage->rectTransform() ? _maskImage->rectTransform()->size() : glm::vec2(0.0f);
    glm::vec2 texel{1.0f};
    if (_imgShiningLight->sprite && _imgShiningLight->sprite->texture()) {
        texel = {static_cast<float>(_imgShiningLight->sprite->texture()->width()),
                 static_cast<float>(_imgShiningLight->sprite->texture()->height())};
    }
    // Keeps the texture's proportions at the mask's height: a 50 by 100 texture in a mask 60 high
    // gives a width of 30. A zero texture height gives 0 instead of a division by zero.
    const float width = texel.y > 0.0f ? maskSize.y * texel.x / texel.y : 0.0f;
    _shiningLightSize = {width, maskSize.y};
    engine::RectTransform* light = _imgShiningLight->rectTransform();
    if (light) light->setSizeDelta(_shiningLightSize);

    // Half the mask plus half the light puts the light wholly outside: a mask 200 wide and a light
    // 30 wide give -115 and 115. Only x is replaced, so y and z stay as described.
    _shiningLightFrom.x = -maskSize.x / 2.0f - width / 2.0f;
    _shiningLightTo.x = maskSize.x / 2.0f + width / 2.0f;
    _imgShiningLight->transform().setLocalPosition(_shiningLightFrom);

    if (_beginAtAwake) {
        _started = true;
        DrawInitialDelay();
    }
}

void QVPfUIButtonShiningEffect::update() {
    if (!_started || !_imgShiningLight) return;
    const float dt = engine().time().deltaTime;
    if (_remainedInitialDelay > 0.0f) {
        _remainedInitialDelay -= dt;
        if (_remainedInitialDelay > 0.0f) return;
        _remainedInitialDelay = 0.0f;
    }
    // The frame that ends the initial delay also counts here, so a zero wait sweeps at once.
    _remainedToNext -= dt;
    if (_remainedToNext > 0.0f) return;
    Sweep();
}

void QVPfUIButtonShiningEffect::onDestroy() {
    KillLightTweens();
}

void QVPfUIButtonShiningEffect::StartEffect() {
    DrawInitialDelay();
    _started = true;
}

void QVPfUIButtonShiningEffect::StopEffect() {
    _started = false;
    KillLightTweens();
}

void QVPfUIButtonShiningEffect::Reset() {
    // _started is not touched, so a running effect sweeps again once any initial delay is over.
    _remainedToNext = 0.0f;
    KillLightTweens();
    if (_imgShiningLight) _imgShiningLight->transform().setLocalPosition(_shiningLightFrom);
}

void QVPfUIButtonShiningEffect::SetSourceImageSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (_sourceImage) _sourceImage->sprite = std::move(sprite);
}

void QVPfUIButtonShiningEffect::DrawInitialDelay() {
    const float r = engine().random().value();
    // Blends linearly between the ends: a range of 1 to 3 with r at 0.5 gives 2 seconds.
    _remainedInitialDelay = _initialDelayRange.x + (_initialDelayRange.y - _initialDelayRange.x) * r;
}

void QVPfUIButtonShiningEffect::Sweep() {
    // The wait is counted from the start of a sweep, so the move time is added to leave a full
    // period of rest.
    _remainedToNext = _shiningEffectPeriod + _shiningLightMoveDuration;
    KillLightTweens();
    engine::Transform& light = _imgShiningLight->transform();
    light.setLocalPosition(_shiningLightFrom);
    engine::TweenManager::of(engine())
        .tweenLocalPosition(light, _shiningLightTo, _shiningLightMoveDuration)
        .setEase(_movingPattern);
}

void QVPfUIButtonShiningEffect::KillLightTweens() {
    if (_imgShiningLight) engine::TweenManager::of(engine()).killTweensOf(_imgShiningLight->transform());
}

} // namespace game
