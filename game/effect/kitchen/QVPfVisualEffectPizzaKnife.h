#pragma once

#include "engine/data/FieldList.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>

namespace game {

// The cutter that slides across a pizza once and returns itself to the pool.
class QVPfVisualEffectPizzaKnife : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfVisualEffectPizzaKnife>& fields) {
        fields.inherit<QVObjectPoolItemBase>();
    }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }

    // Restarts the cut from `posWorldFrom`; the first step runs inside the call, then one at the end of
    // every frame, so the frame of the call counts twice.
    void StartVisualEffect(const glm::vec3& posWorldFrom, const glm::vec3& posWorldTo, float duration);
    void Cleanup();

private:
    engine::Routine _CoroutineCut(glm::vec3 posWorldFrom, glm::vec3 posWorldTo, float duration);
};

} // namespace game
