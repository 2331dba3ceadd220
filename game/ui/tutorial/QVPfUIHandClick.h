#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// A hand pulsing on a UI point (pool 41101), following the point as it moves; back to the pool when removed.
class QVPfUIHandClick : public QVObjectPoolItemBase, public IQVPfUIHandClick {
public:
    static constexpr float kPulseScale = 0.8f;
    static constexpr float kPulseDuration = 0.5f;

    static void describe(engine::FieldList<QVPfUIHandClick>& fields) {
        using T = QVPfUIHandClick;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_imageHand", &T::_imageHand);
    }

    // Takes effect in the next frame, restarting the pulse from full size.
    void StartHandClick(engine::Transform* pointHandInUI) override;
    void SetFlip(bool bFlip) override;
    using ComponentProperty::ShowObject;
    void ShowObject(bool bShow, bool withEffect) override;
    void Cleanup();

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override {
        QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
    }
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }
    void Show(bool bShow) override { ShowObject(bShow, false); }

    void awake() override;
    void update() override;

private:
    void _StartPulse();
    void _KillPulse();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Image> _imageHand;
    engine::Ref<engine::Transform> _pointHand;
    bool _flagStartHandClick = false;
};

} // namespace game
