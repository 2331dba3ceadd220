/*
 * Declares a swipe handler that plugs into the base's awake, move start, move end and moving hooks
 * and offers two callbacks for its owner to set. Awake turns a share of the screen width into a
 * swipe distance, and the end of a move clears the touch flag.
 */
#pragma once

#include "game/input/QVInputHandlerBase.h"

#include <functional>

namespace game {

// A horizontal analog swipe in -1..1; a stroke that starts on a collider is ignored.
class QVInputHandlerSwipeLeftRight : public QVInputHandlerBase {
public:
    static void describe(engine::FieldList<QVInputHandlerSwipeLeftRight>& fields) {
        using T = QVInputHandlerSwipeLeftRight;
        fields.inherit<QVInputHandlerBase>()
            .field("_maxSwipeRatio", &T::_maxSwipeRatio)
            .field("_accumulatePosFromPrevious", &T::_accumulatePosFromPrevious)
            .field("_sensitivenessX", &T::_sensitivenessX);
    }

    std::function<void(bool touched, float x, float deltaTime)> OnSwipe;
    std::function<void(bool touched, const glm::vec3& position, float dx)> OnMoving;

    float SensitivenessX() const { return _sensitivenessX; }
    // A negative value is replaced by 0.1, so -2 stores 0.1; zero is stored as given.
    void SetSensitivenessX(float value) { _sensitivenessX = value < 0.0f ? 0.1f : value; }

protected:
    // With the default ratio, a screen 1080 wide gives a distance of 540.
    void _MyAwake() override { _maxSwipeDistance = _maxSwipeRatio * ScreenWidth(); }
    void _OnMoveStart(const glm::vec3& position) override;
    void _OnMoveEnd(const glm::vec3&) override { _touchedOn = false; }
    void _OnMoving(float deltaTime, bool touched, const glm::vec3& position, float dx, float dy) override;

private:
    bool _IsTouchOnIgnore(const glm::vec3& position) const;

    float _maxSwipeRatio = 0.5f;
    bool _accumulatePosFromPrevious = true;
    float _sensitivenessX = 1.0f;
    float _currentSwipeInput = 0.0f;
    float _maxSwipeDistance = 0.0f;
    glm::vec3 _mouseDownPosition{0.0f};
    bool _touchedOn = false;
};

} // namespace game
