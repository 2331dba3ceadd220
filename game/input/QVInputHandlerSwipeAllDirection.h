/*
 * Holds the settings and running state of an analog swipe on top of the base handler's polling.
 * awake turns the width ratio into pixels, a press stores the reference positions, and each moving
 * step produces a value from them. The current value outlives a stroke, which is what lets
 * accumulation continue over several strokes.
 */
#pragma once

#include "game/input/QVInputHandlerBase.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

namespace game {

// An analog swipe: a value in -1..1 per axis, from the stroke measured against a share of the screen
// width, per frame, from the press, or accumulated.
class QVInputHandlerSwipeAllDirection : public QVInputHandlerBase {
public:
    // The types differ in their reference point: the previous step, the press point, or the value
    // reached so far.
    enum class QVSwipeType : std::int32_t {
        ByUpdateFrame = 0,
        ValueFromTouch = 1,
        ValueFromTouchAccumulate = 2
    };

    static void describe(engine::FieldList<QVInputHandlerSwipeAllDirection>& fields) {
        using T = QVInputHandlerSwipeAllDirection;
        fields.inherit<QVInputHandlerBase>()
            .field("_maxSwipeRatio", &T::_maxSwipeRatio)
            .field("_swipeValueType", &T::_swipeValueType)
            .field("_sensitiveness", &T::_sensitiveness);
    }

    std::function<void(bool touched, float x, float y, float deltaTime)> OnSwipe;
    std::function<void(float deltaTime, bool touched, const glm::vec3& position, float dx, float dy)>
        OnMoving;

    // Clears the accumulated value; a new press does not, so call this to start again from the
    // center.
    void Initialize() override { _currentSwipeInputX = _currentSwipeInputY = 0.0f; }
    float Sensitiveness() const { return _sensitiveness; }
    // Negative values become 0, since they would reverse both axes.
    void SetSensitiveness(float value) { _sensitiveness = value < 0.0f ? 0.0f : value; }
    void SetSwipeValueType(QVSwipeType type) { _swipeValueType = type; }

protected:
    // A 1000 pixel screen and the default ratio give 500 pixels for a full value of 1. The value
    // code divides by this, so ratio and width must not be zero at awake.
    void _MyAwake() override { _maxSwipeDistance = _maxSwipeRatio * ScreenWidth(); }
    void _OnMoveStart(const glm::vec3& position) override {
        // The press point stays fixed for the stroke, while the previous position moves on with
        // each step.
        _mouseDownPosition = position;
        _mousePreviousPosition = position;
    }
    void _OnMoving(float deltaTime, bool touched, const glm::vec3& position, float dx, float dy) override;

private:
    glm::vec2 _SwipeValue(bool touched, const glm::vec3& position, float dx, float dy) const;

    float _maxSwipeRatio = 0.5f;
    QVSwipeType _swipeValueType = QVSwipeType::ByUpdateFrame;
    float _sensitiveness = 1.0f;
    float _currentSwipeInputX = 0.0f;
    float _currentSwipeInputY = 0.0f;
    float _maxSwipeDistance = 0.0f;
    glm::vec3 _mouseDownPosition{0.0f};
    glm::vec3 _mousePreviousPosition{0.0f};
};

} // namespace game
