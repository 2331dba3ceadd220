/*
 * Writes the moves left into the HUD text and pulses that number with a scale tween, which is also
 * stopped when the component is destroyed.
 */
#include "game/ui/hud/QVPfUIMoveCount.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace game {

void QVPfUIMoveCount::SetMoveCount(int currentCount, int totalCount) {
    // With a total of 30, a current count of 32 would give -2 and shows as 0.
    if (_textRemainedMoveCount)
        _textRemainedMoveCount->setText(std::to_string(std::max(totalCount - currentCount, 0)));
}

void QVPfUIMoveCount::SetTitle(const std::string& title) {
    if (_textTitle) _textTitle->setText(title);
}

void QVPfUIMoveCount::ShowMoveCountEffect() {
    if (!_textRemainedMoveCount) return;
    _KillTweens();
    engine::Transform& number = _textRemainedMoveCount->transform();
    // A pulse cut short can leave the number enlarged, and the yoyo returns to the scale it
    // started from, so start from 1.
    number.setLocalScale(glm::vec3(1.0f));
    engine::TweenManager::of(engine())
        .tweenLocalScale(number, glm::vec3(1.3f), 0.15f)
        .setEase(engine::Ease::InOutSine)
        .setLoops(2, engine::LoopType::Yoyo);
}

void QVPfUIMoveCount::_KillTweens() {
    if (_textRemainedMoveCount)
        engine::TweenManager::of(engine()).killTweensOf(_textRemainedMoveCount->transform());
}

} // namespace game
