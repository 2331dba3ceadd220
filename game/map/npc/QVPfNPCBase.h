#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/datatype/QVNPCAnimType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/map/npc/QVPfNPCBodyPointManager.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace game {

// The pooled base of every character that walks the store. It turns the engine's callbacks into the
// underscore hooks and owns how a character leaves: back to the pool or destroyed, at once or after
// shrinking away. The wake-up, and with it the capture of the authored scale, happens once per object.
class QVPfNPCBase : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfNPCBase>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_bodyPointManager", &QVPfNPCBase::_bodyPointManager)
            .field("_poolingAtDestroy", &QVPfNPCBase::_poolingAtDestroy);
    }

    void awake() final;
    void start() final;
    void update() final;
    void onDestroy() final;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Both zero: leaves at once. Otherwise shrinks to nothing over durationEffect after delay, then leaves;
    // a shrink already running is dropped and the new one starts from the current scale.
    void DestroySelf(float delay, float durationEffect) override;

    // Resets the per-visit state; derived classes call the base first.
    virtual void Cleanup();
    // An animation request; characters with an animator wrapper forward it.
    virtual void InvokeAnim(QVNPCAnimType /*animType*/) {}

    QVPfNPCBodyPointManager* BodyPointManager() const { return _bodyPointManager.get(); }
    std::uint64_t ID() const { return _id; }
    void SetID(std::uint64_t id) { _id = id; }
    bool PoolingAtDestroy() const { return _poolingAtDestroy; }
    void SetPoolingAtDestroy(bool pooling) { _poolingAtDestroy = pooling; }
    const glm::vec3& OriginalLocalScale() const { return _originalLocalScale; }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}
    virtual void _DestroySelfNow();
    void _KillTweenOnBase();

    engine::Ref<QVPfNPCBodyPointManager> _bodyPointManager;
    bool _poolingAtDestroy = true;
    glm::vec3 _originalLocalScale{1.0f, 1.0f, 1.0f};
    std::uint64_t _id = 0;
};

} // namespace game
