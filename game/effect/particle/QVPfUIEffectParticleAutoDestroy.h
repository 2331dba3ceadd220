#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleSystem.h"
#include "game/effect/particle/QVPfEffectParticleAutoDestroy.h"

namespace game {

// The pooled particle effect drawn on the UI canvas, placed in canvas, screen or world terms.
class QVPfUIEffectParticleAutoDestroy : public QVPfEffectParticleAutoDestroy {
public:
    static void describe(engine::FieldList<QVPfUIEffectParticleAutoDestroy>& fields) {
        fields.inherit<QVPfEffectParticleAutoDestroy>().field("_uiParticle",
                                                              &QVPfUIEffectParticleAutoDestroy::_uiParticle);
    }

    void CleanupObjectPool() override { QVPfEffectParticleAutoDestroy::CleanupObjectPool(); }

    void StartEffect() override;
    void StopEffect(bool bClearImmediately) override;

    // At once, in canvas world coordinates.
    void SetPositionInUI(const glm::vec3& pos);
    // One frame later.
    void SetPositionInScreen(const glm::vec3& pos);
    // Converted now through the main camera, applied one frame later.
    void SetPositionInWorld(const glm::vec3& posInWorld);

    engine::UiParticleSystem* UiParticle() const { return _uiParticle.get(); }

protected:
    void _MyAwake() override;

private:
    engine::Routine _CoroutineSetPositionNextFrame(glm::vec3 pos);
    engine::Routine _CoroutineReturnAfter(float seconds);

    engine::Ref<engine::UiParticleSystem> _uiParticle;
    engine::Ref<engine::RectTransform> _rectParticle;
};

} // namespace game
