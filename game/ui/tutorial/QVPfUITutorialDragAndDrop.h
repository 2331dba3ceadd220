#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/tutorial/IDragPosition.h"

#include <functional>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace game {

// A hand that moves from one draggable part to another, rests and repeats, until stopped.
class QVPfUITutorialDragAndDrop : public QVObjectPoolItemBase {
public:
    enum class QVDragAndDropStage : int {
        None = 0,
        Delay = 1,
        Move = 2,
        FinalStage = 3,
        BreakTimeForNext = 4
    };
    static constexpr float kFinalStageTime = 0.25f;

    static void describe(engine::FieldList<QVPfUITutorialDragAndDrop>& fields) {
        using T = QVPfUITutorialDragAndDrop;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotMove", &T::_pivotMove)
            .field("_moveDuration", &T::_moveDuration)
            .field("_breakTimeForNextIteration", &T::_breakTimeForNextIteration)
            .field("_autoDestroyOnTouch", &T::_autoDestroyOnTouch);
    }

    // Each part must be a component of a live object, so the hand can tell when it goes.
    void StartTutorial(IDragPosition* from, IDragPosition* to, float delayTime);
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
    static engine::Ref<engine::Component> _RefOf(IDragPosition* part);
    bool _PartsAlive() const;
    void _ShowHand(bool bShow);
    void _EnterStage(QVDragAndDropStage stage);

    engine::Ref<engine::Transform> _pivotMove;
    float _moveDuration = 1.0f;
    float _breakTimeForNextIteration = 0.5f;
    bool _autoDestroyOnTouch = false;
    QVDragAndDropStage _stage = QVDragAndDropStage::None;
    std::function<void()> _onTutorialStop;
    IDragPosition* partFrom = nullptr;
    IDragPosition* partTo = nullptr;
    engine::Ref<engine::Component> _partFromRef;
    engine::Ref<engine::Component> _partToRef;
    float _elapsed = 0.0f;
    float _delayTime = 0.0f;
};

} // namespace game
