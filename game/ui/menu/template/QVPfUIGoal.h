#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// The goal banner of a level: the level number and target slide in, stay a second and slide out; the
// banner then returns to the pool.
class QVPfUIGoal : public QVObjectPoolItemBase {
public:
    static constexpr float _durationMove = 0.5f;
    static constexpr float _durationShow = 1.0f;

    static void describe(engine::FieldList<QVPfUIGoal>& fields) {
        using T = QVPfUIGoal;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_moveObject", &T::_moveObject)
            .field("_moveFrom", &T::_moveFrom)
            .field("_moveTarget", &T::_moveTarget)
            .field("_moveTo", &T::_moveTo)
            .field("_textLevel", &T::_textLevel)
            .field("_textTargetGoal", &T::_textTargetGoal);
    }

    void onDestroy() override;
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float /*delay*/, float /*durationEffect*/) override { engine().destroy(&gameObject()); }

    // Ends at once while a show runs or a mark is missing.
    engine::Routine CoroutineShowTargetGoal(int level, int goal);
    void Cleanup();
    bool Pending() const { return _pending; }

private:
    engine::Routine _CoroutineTargetGoal();
    void _KillTweens();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::RectTransform> _moveObject;
    engine::Ref<engine::RectTransform> _moveFrom;
    engine::Ref<engine::RectTransform> _moveTarget;
    engine::Ref<engine::RectTransform> _moveTo;
    engine::Ref<engine::Text> _textLevel;
    engine::Ref<engine::Text> _textTargetGoal;
    bool _pending = false;
};

} // namespace game
