/*
 * Declares the pooled bill or coin whose icon follows _cashType. The type can come from the
 * described fields, in which case start() draws it, or from SetCashType later on; movement runs as
 * a tween on the item's own transform.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/SpriteRenderer.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>

namespace game {

// A bill or coin laid on the counter during a cash checkout (pool 12311); it shows its denomination's icon.
class QVPfCashItem : public QVObjectPoolItemBase {
public:
    using QVCashType = DescriptorElement::QVCashType;

    static void describe(engine::FieldList<QVPfCashItem>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &QVPfCashItem::_pivot)
            .field("_spriteRenderer", &QVPfCashItem::_spriteRenderer)
            .field("_cashType", &QVPfCashItem::_cashType);
    }

    QVCashType CashType() const { return _cashType; }
    void SetCashType(QVCashType type);
    // Flies to a world position with the default ease.
    void DoMoveCash(const glm::vec3& posTo, float duration);
    engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.get(); }

    void InitializeObjectPool() override {}
    // Stops a flight still under way, so that a tween from the last use cannot go on moving the
    // item after it is back in the pool.
    void CleanupObjectPool() override { _KillTween(); }
    void DestroySelf(float delay, float durationEffect) override {
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }

    // A type loaded through describe() never passes SetCashType, so its icon is drawn here.
    void start() override { _RefreshSprite(); }
    // The tween targets this item's transform and must not outlive it.
    void onDestroy() override { _KillTween(); }

private:
    void _RefreshSprite();
    void _KillTween();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    QVCashType _cashType = QVCashType::None;
};

} // namespace game
