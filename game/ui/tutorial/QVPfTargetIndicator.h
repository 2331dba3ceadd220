#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVDirectionType.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// The 3D arrow over the object of the current quest task (pool 12312); it goes back to the pool.
class QVPfTargetIndicator : public QVObjectPoolItemBase, public IQVPfTargetIndicator {
public:
    using QVDirection = QVDirectionType::QVDirection;

    static void describe(engine::FieldList<QVPfTargetIndicator>& fields) {
        fields.inherit<QVObjectPoolItemBase>().field("_pivot", &QVPfTargetIndicator::_pivot);
    }

    void SetTarget(engine::Transform* target) { _target = engine::Ref<engine::Transform>(target); }
    void SetTargetOffset(const glm::vec3& offset) { _targetOffset = offset; }
    void SetTargetDirection(QVDirection direction) override;
    QVDirection CurrentDirection() const { return _currentDirection; }
    void Cleanup();

    using ComponentProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;
    // Shown and hidden through its pivot, so the pivot says whether it shows.
    bool IsVisible() const override {
        return _pivot ? _pivot->gameObject().activeSelf() : ComponentProperty::IsVisible();
    }
    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // Back to the pool.
    void DestroySelf(float delay, float durationEffect) override;

    // The quest indicator's view.
    void SetTarget(engine::Transform* target, const glm::vec3& targetOffset) override;
    // The axis direction nearest the vector.
    void SetTargetDirection(const glm::vec3& direction) override;
    void Show(bool bShow) override { ShowObject(bShow, false); }
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void awake() override;
    void update() override;

private:
    void _ApplyDirection();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _target;
    glm::vec3 _targetOffset{0.0f};
    QVDirection _currentDirection = QVDirection::None;
};

} // namespace game
