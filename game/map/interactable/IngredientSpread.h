/*
 * Moves one spread value towards a target and reports each change through a callback supplied by
 * the caller. Start either applies the value at once or records a run, and Advance must then be
 * called every frame to play it.
 */
#pragma once

#include <functional>

namespace game {

// The spread of a dough or a sauce from 0 (unspread) to 1 (spread): at once, or animated after a delay,
// advanced every frame while it runs.
struct IngredientSpread {
    float _currentSpreadValue = 0.0f;
    float _spreadValueFrom = 0.0f;
    float _spreadValueTo = 0.0f;
    bool _flagSpread = false;
    float _delayRemainedTime = 0.0f;
    float _durationSpread = 0.01f;
    float _elapsedSpread = 0.0f;

    // `show` is called with each new value.
    void Start(float delay, bool withEffect, float spreadValue, float animatedDuration,
               const std::function<void(float)>& show) {
        // A delay alone, without the effect, still takes the timed path below. The immediate path
        // also cancels a run in progress.
        if (delay <= 0.0f && !withEffect) {
            _flagSpread = false;
            if (spreadValue != _currentSpreadValue) Set(spreadValue, show);
            return;
        }
        // Starting from the current value lets a restart halfway continue without a jump.
        _spreadValueFrom = _currentSpreadValue;
        _spreadValueTo = spreadValue;
        _delayRemainedTime = delay;
        _durationSpread = animatedDuration;
        _elapsedSpread = 0.0f;
        _flagSpread = true;
    }

    void Advance(float deltaTime, const std::function<void(float)>& show) {
        if (!_flagSpread) return;
        // The frame that uses up the delay moves nothing, and its excess is dropped: a delay of
        // 0.05 at 0.03 per frame takes two frames.
        if (_delayRemainedTime > 0.0f) {
            _delayRemainedTime -= deltaTime;
            return;
        }
        if (_durationSpread <= 0.0f) {
            // Cleared before the callback, so a new Start made from inside it is not undone.
            _flagSpread = false;
            Set(_spreadValueTo, show);
            return;
        }
        _elapsedSpread += deltaTime;
        if (_elapsedSpread >= _durationSpread) {
            _elapsedSpread = _durationSpread;
            _flagSpread = false;
        }
        // From 0.2 to 1.0 over 0.5 seconds, 0.25 elapsed gives 0.2 + 0.8 * 0.5 = 0.6.
        const float value =
            _spreadValueFrom + (_spreadValueTo - _spreadValueFrom) * (_elapsedSpread / _durationSpread);
        if (value != _currentSpreadValue) Set(value, show);
    }

    void Set(float value, const std::function<void(float)>& show) {
        _currentSpreadValue = value;
        show(value);
    }
};

} // namespace game
