#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/managers/services/FoodObjectServices.h"

#include <glm/vec3.hpp>

namespace game {

// A sauce bottle that flies to a prep tray in an arc, tips over with its lid opening, pours a stream and
// returns itself to the pool, about 1.8 x the duration + 0.1 s after its start.
class QVPfVisualEffectSaucePouring : public QVObjectPoolItemBase, public IQVPfVisualEffectSaucePouring {
public:
    static void describe(engine::FieldList<QVPfVisualEffectSaucePouring>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pouringStartLocalAngle", &QVPfVisualEffectSaucePouring::_pouringStartLocalAngle)
            .field("_pouringEndLocalAngle", &QVPfVisualEffectSaucePouring::_pouringEndLocalAngle)
            .field("_lid", &QVPfVisualEffectSaucePouring::_lid)
            .field("_lidClosedLocalAngle", &QVPfVisualEffectSaucePouring::_lidClosedLocalAngle)
            .field("_lidOpenLocalAngle", &QVPfVisualEffectSaucePouring::_lidOpenLocalAngle)
            .field("_pouringLiquidRoot", &QVPfVisualEffectSaucePouring::_pouringLiquidRoot)
            .field("_liquidScaleFrom", &QVPfVisualEffectSaucePouring::_liquidScaleFrom)
            .field("_liquidScaleTo", &QVPfVisualEffectSaucePouring::_liquidScaleTo);
    }

    void awake() override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    // Restarts the pour from the bottle's current pose; set-up and the first move step run inside the call.
    void StartVisualEffect(const glm::vec3& posWorldFrom, const glm::vec3& posWorldTo, float duration);
    void Cleanup();

    void _SetLidOpenValue(float val);
    void _SetPouringLiquidScale(float val);

private:
    engine::Routine _CoroutinePour(glm::vec3 posWorldFrom, glm::vec3 posWorldTo, float duration);
    // The height arc of the flight; none without the service holder.
    const engine::AnimationCurve* _HeightCurve() const;

    glm::vec3 _pouringStartLocalAngle{0.0f};
    glm::vec3 _pouringEndLocalAngle{0.0f, 0.0f, 120.0f};
    engine::Ref<engine::Transform> _lid;
    glm::vec3 _lidClosedLocalAngle{0.0f};
    glm::vec3 _lidOpenLocalAngle{0.0f};
    engine::Ref<engine::Transform> _pouringLiquidRoot;
    glm::vec3 _liquidScaleFrom{1.0f, 1.0f, 0.0f};
    glm::vec3 _liquidScaleTo{1.0f};
};

} // namespace game
