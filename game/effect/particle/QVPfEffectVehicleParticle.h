/*
 * Wraps one particle system with start, stop and a playing check, each of which tolerates a
 * missing reference. Playback is left to StartEffect, as awake turns off playOnAwake, and the two
 * derived types add no behaviour of their own.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// A particle system on a vehicle that its owner starts and stops; not pooled.
class QVPfEffectVehicleParticle : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfEffectVehicleParticle>& fields) {
        fields.field("_particle", &QVPfEffectVehicleParticle::_particle);
    }

    void awake() override {
        if (_particle) _particle->playOnAwake = false;
    }

    bool IsPlaying() const { return _particle && _particle->isPlaying(); }
    void StartEffect(bool stopPrevious) {
        if (!_particle) return;
        // Clears the live particles first, so the effect restarts from empty; without the flag,
        // play is called on the system as it stands.
        if (stopPrevious) StopEffect(true);
        _particle->play();
    }
    // Without bClearImmediately emission ends, but particles already alive live out their time.
    virtual void StopEffect(bool bClearImmediately) {
        if (!_particle) return;
        _particle->stop(true, bClearImmediately ? engine::ParticleStopBehavior::StopEmittingAndClear
                                                : engine::ParticleStopBehavior::StopEmitting);
    }

protected:
    engine::Ref<engine::ParticleSystem> _particle;
};

class QVPfEffectVehicleExhaust : public QVPfEffectVehicleParticle {
public:
    static void describe(engine::FieldList<QVPfEffectVehicleExhaust>& fields) {
        fields.inherit<QVPfEffectVehicleParticle>();
    }
};

class QVPfEffectVehicleHit : public QVPfEffectVehicleParticle {
public:
    static void describe(engine::FieldList<QVPfEffectVehicleHit>& fields) {
        fields.inherit<QVPfEffectVehicleParticle>();
    }
};

} // namespace game
