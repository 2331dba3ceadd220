/*
 * Declares a drag hint whose timing comes from scene data and whose progress is kept in a status,
 * a timer and a cycle counter. The targets are either two transforms, which are followed, or two
 * fixed points. They should be set before StartTutorial, which places the hand at the begin point
 * at once.
 */
#pragma once

#include "game/ui/tutorial/QVTutorialBase.h"

namespace game {

// A hand that presses at a begin point, drags to an end point and lets go (template 58002, unpooled).
class QVPfUITutorialDrag : public QVTutorialBase {
public:
    // Values follow the order of a cycle; after CoolTime it returns to DragStart, so InitialDelay
    // happens once per start.
    enum class _QVTutorialStatus : int {
        None = 0,
        InitialDelay = 1,
        DragStart = 2,
        DragBeginTouch = 3,
        Drag = 4,
        DragEndTouch = 5,
        CoolTime = 6,
    };
    static constexpr float kPressScale = 0.85f;

    static void describe(engine::FieldList<QVPfUITutorialDrag>& fields) {
        using T = QVPfUITutorialDrag;
        fields.inherit<QVTutorialBase>()
            .field("_moveObject", &T::_moveObject)
            .field("_initialDelay", &T::_initialDelay)
            .field("_dragStartPauseTime", &T::_dragStartPauseTime)
            .field("_clickTime", &T::_clickTime)
            .field("_duration", &T::_duration)
            .field("_coolTime", &T::_coolTime)
            .field("_iterationCount", &T::_iterationCount)
            .field("_isTargetInWorld", &T::_isTargetInWorld)
            .field("_dragTargetBegin", &T::_dragTargetBegin)
            .field("_dragTargetEnd", &T::_dragTargetEnd)
            .field("_scaleForTap", &T::_scaleForTap);
    }

    // Both are needed for following: with only one, the hand uses the points stored earlier.
    void SetDragTarget(engine::Transform* begin, engine::Transform* end);
    void SetDragTarget(const glm::vec3& begin, const glm::vec3& end);
    void StartTutorial(float delayTime) override;
    void StopTutorial() override;

    bool IsTargetInWorld() const { return _isTargetInWorld; }
    // True converts the points from world to UI positions; false uses them as they are.
    void SetIsTargetInWorld(bool value) { _isTargetInWorld = value; }
    _QVTutorialStatus Status() const { return _tutorialStatus; }

    void onDestroy() override;

protected:
    void _MyAwake() override;
    void _MyUpdate() override;

private:
    void _PlaceAt(float f);
    void _ScaleTo(float s, float duration);
    void _EndCycle();

    engine::Ref<engine::Transform> _moveObject;
    float _initialDelay = 0.0f;
    float _dragStartPauseTime = 0.0f;
    float _clickTime = 0.0f;
    float _duration = 3.0f;
    float _coolTime = 1.0f;
    // Zero or a negative number means no limit.
    int _iterationCount = 3;
    bool _isTargetInWorld = true;
    engine::Ref<engine::Transform> _dragTargetBegin;
    engine::Ref<engine::Transform> _dragTargetEnd;
    // Also holds the last positions read from the transforms, so the hand has somewhere to be when
    // they go.
    glm::vec3 _dragTargetPointBegin{0.0f};
    glm::vec3 _dragTargetPointEnd{0.0f};
    _QVTutorialStatus _tutorialStatus = _QVTutorialStatus::None;
    float _elapsed = 0.0f;
    int _currentIteration = 0;
    // Stays at 1 when there is no object to move, since _MyAwake then has nothing to read.
    glm::vec3 _moveObjectOriginalScale{1.0f};
    float _scaleForTap = 0.9f;
};

} // namespace game
