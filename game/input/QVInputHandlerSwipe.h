/*
 * Keeps the state of one stroke from press to release and reports at most one direction for it.
 * awake fixes the minimum distance, the move start stores the position and clears the timer, held
 * steps add time, and the move end tests time and length before calling OnSwipe.
 */
#pragma once

#include "game/input/QVInputHandlerBase.h"

#include <cstdint>
#include <functional>

namespace game {

// A four-way swipe: at the move's end, the larger component of the stroke decides the direction.
class QVInputHandlerSwipe : public QVInputHandlerBase {
public:
    enum class QVSwipeType : std::int32_t {
        ByUpdateFrame = 0,
        ValueFromTouch = 1,
        ValueFromTouchAccumulate = 2
    };
    enum class QVSwipeDirection : std::int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

    static void describe(engine::FieldList<QVInputHandlerSwipe>& fields) {
        using T = QVInputHandlerSwipe;
        fields.inherit<QVInputHandlerBase>()
            .field("_minSwipeRatio", &T::_minSwipeRatio)
            .field("_swipeAcceptableTime", &T::_swipeAcceptableTime)
            .field("_swipeValueType", &T::_swipeValueType)
            .field("_sensitiveness", &T::_sensitiveness);
    }

    std::function<void(QVSwipeDirection direction)> OnSwipe;

    float Sensitiveness() const { return _sensitiveness; }
    void SetSensitiveness(float value) { _sensitiveness = value < 0.0f ? 0.0f : value; }
    float MinSwipeDistance() const { return _minSwipeDistance; }

protected:
    // On a screen 1000 wide the default ratio asks for 100 pixels. It is worked out once, so later
    // changes to the ratio or the screen have no effect.
    void _MyAwake() override { _minSwipeDistance = _minSwipeRatio * ScreenWidth(); }
    void _OnMoveStart(const glm::vec3& position) override;
    void _OnMoving(float deltaTime, bool touched, const glm::vec3&, float, float) override {
        // Only held steps add time; the base reports the release frame as untouched, so that frame
        // is left out.
        if (touched) _elapsed += deltaTime;
    }
    void _OnMoveEnd(const glm::vec3& position) override;

private:
    float _minSwipeRatio = 0.1f;
    // Zero or less means no time limit.
    float _swipeAcceptableTime = 0.0f;
    QVSwipeType _swipeValueType = QVSwipeType::ByUpdateFrame;
    float _sensitiveness = 1.0f;
    float _elapsed = 0.0f;
    float _minSwipeDistance = 0.0f;
    glm::vec3 _swipeBeginPosition{0.0f};
    // Set by an accepted press and cleared by the first move end, so a stroke is judged once.
    bool _touch_on = false;
};

} // namespace game
