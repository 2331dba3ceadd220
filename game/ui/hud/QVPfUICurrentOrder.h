#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/ui/hud/HudPanelSlide.h"

#include <functional>

namespace game {

class QVDataTypeOrderInfo;
class QVPfUISimpleButton;

// The stock delivery at the head of the queue: its remaining time on the UTC clock (so it runs on while the
// game is paused) and two speed-ups, one paid with energy, one through a rewarded video. It slides in while
// a delivery waits.
class QVPfUICurrentOrder : public ComponentProperty, public IQVPfUICurrentOrder {
public:
    static void describe(engine::FieldList<QVPfUICurrentOrder>& fields);

    QVPfUICurrentOrder() { _slide.width = kHiddenOffset; }
    static constexpr float kHiddenOffset = 448.0f;

    std::function<void(DescriptorElement::QVReasonNotEnoughEnergy reason)> OnShowGuideForNotEnoughEnergy;

    void TryToShowTutorialHandClick() override;
    void _SetRemainedTime(double remained);
    void _ShowOrder(bool withEffect);
    void _HideOrder(bool withEffect, bool forceHide) { _slide.Hide(*this, withEffect, forceHide); }
    void _EnableButtons(bool enabled);
    // One pass of the 0.1 s loop.
    void _RefreshOrder();
    // The seconds until the delivery is due on the UTC clock; 0 once it has passed.
    double _RemainedSecondsOf(const QVDataTypeOrderInfo& order) const;

    double RemainedTime() const { return _remainedTime; }
    bool IsShown() const { return _slide.isShow; }
    QVPfUISimpleButton* ButtonSpeedUp() const { return _btnSpeedUp.get(); }
    QVPfUISimpleButton* ButtonSpeedUpByAD() const { return _btnSpeedUpByAD.get(); }

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDestroy() override { _slide.Kill(); }

private:
    engine::Routine _RunLoop();
    void _OnButtonSpeedUp();
    void _OnButtonSpeedUpByAD();
    static void _SpeedUpHeadOrder(std::uint64_t orderID);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<QVPfUISimpleButton> _btnSpeedUp;
    engine::Ref<QVPfUISimpleButton> _btnSpeedUpByAD;
    engine::Ref<engine::Text> _textRemainedTime;
    double _remainedTime = 0.0;
    bool _started = false;
    HudPanelSlide _slide;
};

} // namespace game
