#pragma once

#include "engine/anim/AnimationCurve.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <functional>

namespace game {

// One bill flying from a customer's hand into a tip jar.
class QVPfEffectMoneyForTipBox : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfEffectMoneyForTipBox>& fields) {
        fields.inherit<QVObjectPoolItemBase>();
    }

    void onDestroy() override { _KillTween(); }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void Cleanup() { _KillTween(); }
    void DestroySelf(float delay, float durationEffect) override;

    // Straight across to the destination, the curve added to the height, the rotation blended; then onExit.
    void DOMoveTo(engine::Transform* destination, const engine::AnimationCurve* curve, float duration,
                  std::function<void()> onExit);

private:
    void _KillTween();
};

} // namespace game
