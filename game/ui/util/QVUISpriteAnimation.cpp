/*
 * Plays a list of sprites on an image at an even rate, with an optional pause between cycles and
 * an optional limit on their number. `StartAnimation` sets the clocks and `update` advances at
 * most one sprite per call.
 */
#include "game/ui/util/QVUISpriteAnimation.h"

#include "engine/core/Engine.h"

namespace game {

void QVUISpriteAnimation::StartAnimation() {
    if (_sprites.empty() || _started) return;
    _elapsed = 0.0f;
    _remainedCount = _iteration;
    // The first cycle begins without a pause.
    _elapsedForPause = _pauseTimeIteration;
    // Four sprites over one second give 0.25 each; the check for an empty list above prevents a
    // division by zero.
    _timePeriod = _duration / static_cast<float>(_sprites.size());
    _Show(0);
    _started = true;
}

void QVUISpriteAnimation::update() {
    if (!_started || _sprites.empty()) return;
    // An `_iteration` of zero or less plays without end.
    if (_iteration > 0 && _remainedCount <= 0) return;
    const auto& time = engine().time();
    const float dt = _useUnscaleTime ? time.unscaledDeltaTime : time.deltaTime;
    _elapsedForPause += dt;
    if (_elapsedForPause < _pauseTimeIteration) return;
    _elapsed += dt;
    if (_elapsed < _timePeriod) return;
    // Keeps the excess, so uneven frames don't slow the average rate.
    _elapsed -= _timePeriod;
    if (_nextSpriteIndex >= static_cast<int>(_sprites.size())) _nextSpriteIndex = 0;
    _Show(_nextSpriteIndex);
    ++_nextSpriteIndex;
    if (_nextSpriteIndex < static_cast<int>(_sprites.size())) return;
    _nextSpriteIndex = 0;
    // Starts the pause, during which the last sprite stays visible.
    _elapsedForPause = 0.0f;
    if (_iteration > 0) --_remainedCount;
}

void QVUISpriteAnimation::_Show(int index) {
    if (_imageSprite && index >= 0 && index < static_cast<int>(_sprites.size()))
        _imageSprite->sprite = _sprites[static_cast<std::size_t>(index)];
}

} // namespace game
