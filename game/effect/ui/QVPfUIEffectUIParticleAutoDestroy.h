#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleSystem.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/services/UIEffectServices.h"

#include <glm/vec3.hpp>

namespace game {

// A particle burst drawn inside the UI canvas: it emits for `_autoDestroyTime`, then returns itself to the
// pool `_destroyCoolTime` later. The confetti and the upgrade burst are templates of this class.
class QVPfUIEffectUIParticleAutoDestroy : public QVObjectPoolItemBase, public IQVPfUIEffectConfetti {
public:
    static void describe(engine::FieldList<QVPfUIEffectUIParticleAutoDestroy>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_uiParticle", &QVPfUIEffectUIParticleAutoDestroy::_uiParticle)
            .field("_moveObject", &QVPfUIEffectUIParticleAutoDestroy::_moveObject)
            .field("_autoDestroyTime", &QVPfUIEffectUIParticleAutoDestroy::_autoDestroyTime)
            .field("_destroyCoolTime", &QVPfUIEffectUIParticleAutoDestroy::_destroyCoolTime);
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;

    // Restarts the particles; every call starts its own end routine.
    void StartEffect() override;
    // Canvas world position, set at once and again at the end of this frame.
    void SetPositionInUI(const glm::vec3& pos);
    void SetPositionInWorld(const glm::vec3& posInWorld);

    engine::UiParticleSystem* Particle() const { return _uiParticle.get(); }

private:
    engine::Routine _CoroutineAutoDestroy();
    engine::Routine _CoroutineSetPositionAtEndOfFrame(glm::vec3 pos);

    engine::Ref<engine::UiParticleSystem> _uiParticle;
    engine::Ref<engine::RectTransform> _moveObject;
    float _autoDestroyTime = 5.0f;
    float _destroyCoolTime = 1.0f;
};

} // namespace game
