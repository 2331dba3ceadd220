/*
 * Declares a pooled arrow that is started with a direction and put back to idle by Cleanup. Scene
 * data supplies the pivot alone; the flags, the time and the direction are runtime state with idle
 * defaults, so a fresh instance reports itself as not started until StartTutorial has done its
 * work.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// A bobbing arrow beside its anchor (pool 58103); scene data may use it, nothing opens it.
class QVPfUITutorialArrowIndicator : public QVObjectPoolItemBase {
public:
    enum class QVArrowDirection : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    static constexpr float _moveDeltaFrom = 64.0f;
    static constexpr float _moveDeltaTo = 16.0f;
    static constexpr float _moveDuration = 1.0f;
    static constexpr float kStartDelay = 0.05f;

    static void describe(engine::FieldList<QVPfUITutorialArrowIndicator>& fields) {
        fields.inherit<QVObjectPoolItemBase>().field("_pivot", &QVPfUITutorialArrowIndicator::_pivot);
    }

    void StartTutorial(QVArrowDirection direction);
    void Cleanup();
    bool IsStarted() const { return _started; }

    void InitializeObjectPool() override {}
    // The pool's cleanup goes through the same Cleanup as a direct call, so a reset added there
    // covers both paths.
    void CleanupObjectPool() override { Cleanup(); }

    void awake() override;
    void update() override;

private:
    void _Start();
    void _ShowArrow(bool bShow);

    engine::Ref<engine::RectTransform> _pivot;
    bool _delayStart = false;
    bool _started = false;
    float _elapsed = 0.0f;
    QVArrowDirection _direction = QVArrowDirection::Left;
};

} // namespace game
