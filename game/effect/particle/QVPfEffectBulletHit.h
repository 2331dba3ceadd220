#pragma once

#include "game/effect/particle/QVPfEffectParticleAutoDestroy.h"

namespace game {

// The twin of the pooled particle effect with simpler timing: every start schedules its own return, a
// destroy request returns at once, and a position applies at the end of the frame.
class QVPfEffectBulletHit : public QVPfEffectParticleAutoDestroy {
public:
    static void describe(engine::FieldList<QVPfEffectBulletHit>& fields) {
        fields.inherit<QVPfEffectParticleAutoDestroy>().field("PlaceOnFloor",
                                                              &QVPfEffectBulletHit::PlaceOnFloor);
    }

    void DestroySelf(float delay, float durationEffect) override;
    void StartEffect() override;

    bool PlaceOnFloor = false;

protected:
    engine::Routine _CoroutineSetParticlePosition(glm::vec3 position) override;

private:
    engine::Routine _CoroutineReturnAfter(float seconds);
};

} // namespace game
