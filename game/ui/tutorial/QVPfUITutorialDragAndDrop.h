/*
 * Declares a repeating drag hint that is driven by one stage value: None means idle, and anything
 * else means running. It repeats until StopTutorial is called, a part disappears or, if enabled,
 * the player presses. The callback set through SetOnStopTutorial stays in place for later runs
 * until pool cleanup removes it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <functional>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace game {

// A hand that moves from one draggable part to another, rests and repeats, until stopped.
class QVPfUITutorialDragAndDrop : public QVObjectPoolItemBase {
public:
    // The order matters, because update compares stages by value to tell whether the hand has
    // begun to move.
    enum class QVDragAndDropStage : int {
        None = 0,
        Delay = 1,
        Move = 2,
        FinalStage = 3,
        BreakTimeForNext = 4
    };
    // With the default durations a round takes 1 + 0.25 + 0.5 = 1.75 seconds, plus frame rounding.
    static constexpr float kFinalStageTime = 0.25f;

    static void describe(engine::FieldList<QVPfUITutorialDragAndDrop>& fields) {
        using T = QVPfUITutorialDragAndDrop;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotMove", &T::_pivotMove)
            .field("_moveDuration", &T::_moveDuration)
            .field("_breakTimeForNextIteration", &T::_breakTimeForNextIteration)
            .field("_autoDestroyOnTouch", &T::_autoDestroyOnTouch);
    }

    // Each part is given by the transform at its centre; the hand stops when either part goes.
    void StartTutorial(engine::Transform* from, engine::Transform* to, float delayTime);
    // Does nothing when idle, so repeated calls run the callback only once per start.
    void StopTutorial();
    void SetOnStopTutorial(std::function<void()> callback) { _onTutorialStop = std::move(callback); }
    void SetPositionInWorld(const glm::vec3& position);
    bool IsStarted() const { return _stage != QVDragAndDropStage::None; }
    QVDragAndDropStage Stage() const { return _stage; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

    void update() override;

private:
    bool _PartsAlive() const;
    void _ShowHand(bool bShow);
    void _EnterStage(QVDragAndDropStage stage);

    engine::Ref<engine::Transform> _pivotMove;
    float _moveDuration = 1.0f;
    float _breakTimeForNextIteration = 0.5f;
    // Despite its name, a press stops the tutorial and does not destroy the object.
    bool _autoDestroyOnTouch = false;
    QVDragAndDropStage _stage = QVDragAndDropStage::None;
    std::function<void()> _onTutorialStop;
    // Read again on each move, so the hand follows parts that change place.
    engine::Ref<engine::Transform> partFrom;
    engine::Ref<engine::Transform> partTo;
    float _elapsed = 0.0f;
    float _delayTime = 0.0f;
};

} // namespace game
