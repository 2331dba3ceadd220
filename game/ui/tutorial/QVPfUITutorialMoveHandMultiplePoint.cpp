/*
 * Moves a hand along a list of straight lines, pass after pass, and deactivates its object after
 * the last pass. `_MyStart` turns the screen fractions into pixel positions, `_MyUpdate`
 * interpolates along the current line, and `_NextMovement` picks the next line or closes the pass.
 */
#include "game/ui/tutorial/QVPfUITutorialMoveHandMultiplePoint.h"

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace game {

void QVPfUITutorialMoveHandMultiplePoint::_MyStart() {
    const engine::Screen& screen = engine::Screen::of(engine());
    // The size is read once, so a later change of resolution doesn't move the points. On a 1080 by
    // 1920 screen, (0.25, 0.5) becomes (270, 960).
    const glm::vec2 size(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
    for (const HandMovement& move : _movement) {
        _posFrom.emplace_back(move.from * size, 0.0f);
        _posTo.emplace_back(move.to * size, 0.0f);
    }
    _currentMovementIndex = 0;
    _remainedTimeForNextIteration = 0.0f;
}

void QVPfUITutorialMoveHandMultiplePoint::_MyUpdate() {
    // An iteration count of zero or less leaves the hand still from the outset.
    if (_posFrom.empty() || _posFrom.size() != _posTo.size() || _iterated >= _iterationCount) return;
    const float dt = engine().time().unscaledDeltaTime;
    if (_remainedTimeForNextIteration > 0.0f) {
        _remainedTimeForNextIteration -= dt;
        return;
    }
    _elapsedTimeForEachMovement += dt;
    const auto index = static_cast<std::size_t>(_currentMovementIndex);
    // The clamp holds the hand at the end point during the pause after a move; a zero duration
    // puts it there at once.
    const float t = _durationForEachMovement > 0.0f
                        ? std::clamp(_elapsedTimeForEachMovement / _durationForEachMovement, 0.0f, 1.0f)
                        : 1.0f;
    if (_moveRoot) _moveRoot->setPosition(_posFrom[index] + (_posTo[index] - _posFrom[index]) * t);
    const float span = _durationForEachMovement + _pauseTimeBetwwnEachMovement;
    if (_elapsedTimeForEachMovement > span) {
        // The excess is carried over to keep the rhythm: with a span of 1.2, an elapsed 1.25
        // leaves 0.05 for the next move.
        _elapsedTimeForEachMovement -= span;
        _NextMovement();
    }
}

void QVPfUITutorialMoveHandMultiplePoint::_NextMovement() {
    ++_currentMovementIndex;
    if (_currentMovementIndex < static_cast<int>(_posFrom.size())) return;
    _currentMovementIndex = 0;
    _remainedTimeForNextIteration = _pauseTimeBetweenIteration;
    ++_iterated;
    if (_iterated >= _iterationCount) gameObject().setActive(false);
}

} // namespace game
