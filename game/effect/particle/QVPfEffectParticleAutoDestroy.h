#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>

namespace game {

// A pooled particle effect: a one-shot system goes back to the pool 0.2 s after it has finished (or after
// `_autoDestroy` when that is set); a looping one stays until its owner returns it.
class QVPfEffectParticleAutoDestroy : public QVObjectPoolItemBase {
public:
    static constexpr float ReturnMargin = 0.2f;

    static void describe(engine::FieldList<QVPfEffectParticleAutoDestroy>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_autoDestroy", &QVPfEffectParticleAutoDestroy::_autoDestroy)
            .field("_particle", &QVPfEffectParticleAutoDestroy::_particle);
    }

    void awake() override;
    void start() override { _MyStart(); }

    void InitializeObjectPool() override { _InitializeObjectPool(); }
    void CleanupObjectPool() override;
    // At once for no delay or an inactive object; otherwise one delayed return at a time.
    void DestroySelf(float delay, float durationEffect) override;

    virtual bool IsPlaying() const;
    virtual void StartEffect();
    virtual void StopEffect(bool bClearImmediately);
    // Sets the particle system's own world position one frame later.
    void SetParticlePosition(const glm::vec3& position);

    bool HasPendingReturn() const { return static_cast<bool>(_delayDestroy); }
    engine::ParticleSystem* Particle() const { return _particle.get(); }

protected:
    virtual void _InitializeObjectPool();
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual engine::Routine _CoroutineSetParticlePosition(glm::vec3 position);
    // The return time of a start: `_autoDestroy`, or a one-shot system's duration; 0 for none.
    float _ReturnDelay() const;
    void _DelayDestroy(float delay);
    void _DestroyRightNow();

    float _autoDestroy = 0.0f;
    engine::Ref<engine::ParticleSystem> _particle;

private:
    engine::Routine _CoroutineDelayDestroy(float delay);

    engine::RoutineHandle _delayDestroy;
};

} // namespace game
