/*
 * Declares the data and running state of a hand overlay that draws attention by repeating moves.
 * Its timing has three levels: the length of a move, the pause after each move, and a longer rest
 * after a whole pass. The base decides when updates begin, and this class counts moves and passes
 * from there.
 */
#pragma once

#include "game/ui/tutorial/QVTutorialBase.h"

#include <glm/vec2.hpp>
#include <vector>

namespace game {

// One straight move of the hand, in fractions of the screen width and height.
struct HandMovement {
    static void describe(engine::FieldList<HandMovement>& fields) {
        fields.field("from", &HandMovement::from).field("to", &HandMovement::to);
    }
    glm::vec2 from{0.0f, 0.0f};
    glm::vec2 to{1.0f, 1.0f};
};

// A hand that replays a list of straight moves on unscaled time; placed by scene data only.
class QVPfUITutorialMoveHandMultiplePoint : public QVTutorialBase {
public:
    static void describe(engine::FieldList<QVPfUITutorialMoveHandMultiplePoint>& fields) {
        using T = QVPfUITutorialMoveHandMultiplePoint;
        fields.inherit<QVTutorialBase>()
            .field("_movement", &T::_movement)
            .field("_durationForEachMovement", &T::_durationForEachMovement)
            .field("_pauseTimeBetweenIteration", &T::_pauseTimeBetweenIteration)
            .field("_pauseTimeBetwwnEachMovement", &T::_pauseTimeBetwwnEachMovement)
            .field("_iterationCount", &T::_iterationCount)
            .field("_moveRoot", &T::_moveRoot);
    }

    // A press ends the hand through the base, even in the middle of a pass.
    QVPfUITutorialMoveHandMultiplePoint() { _destroyOnMouseTouch = true; }

    int Iterated() const { return _iterated; }

protected:
    void _MyStart() override;
    void _MyUpdate() override;

private:
    void _NextMovement();

    std::vector<HandMovement> _movement;
    float _durationForEachMovement = 1.0f;
    float _pauseTimeBetweenIteration = 0.5f;
    // Added to the move's duration to give the time before the next move starts.
    float _pauseTimeBetwwnEachMovement = 0.2f;
    int _iterationCount = 3;
    engine::Ref<engine::Transform> _moveRoot;
    // Counts finished passes, not single moves.
    int _iterated = 0;
    int _currentMovementIndex = 0;
    // Parallel to `_posTo`: the same index in both gives one move, and updating stops if their
    // sizes differ.
    std::vector<glm::vec3> _posFrom;
    std::vector<glm::vec3> _posTo;
    float _elapsedTimeForEachMovement = 0.0f;
    // While this is above zero the hand rests and the move's own clock stands still.
    float _remainedTimeForNextIteration = 0.0f;
};

} // namespace game
