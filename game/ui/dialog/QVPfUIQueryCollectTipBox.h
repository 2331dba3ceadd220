/*
 * Holds the state of one showing of a pooled tip dialog: the two amounts, the tip box, the exit
 * callback and the pause. ShowDialogBox takes the opener's values, the button handlers and the
 * video's result act while the dialog is up, and the pool's cleanup call goes to _Cleanup.
 * Instances are used again, so nothing kept from one showing may be relied on in the next.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/ads/QVRewardElement.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <any>

namespace game {

// Offers a tip box's tip for a rewarded video (pool item 40123): only a completed video of the tip-box
// kind collects it; any other outcome leaves the dialog open.
class QVPfUIQueryCollectTipBox : public QVObjectPoolItemBase, public IQVPfUIQueryCollectTipBox {
public:
    // Pairs each name with the member it stands for; the amounts, callback and pause are left out
    // because they belong to a single showing.
    static void describe(engine::FieldList<QVPfUIQueryCollectTipBox>& fields) {
        using T = QVPfUIQueryCollectTipBox;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_btnCollectByAD", &T::_btnCollectByAD)
            .field("_btnExit", &T::_btnExit)
            .field("_btnExitForBorder", &T::_btnExitForBorder)
            .field("_textTotalTips", &T::_textTotalTips)
            .field("_textMaxTips", &T::_textMaxTips);
    }

    void ShowDialogBox(float currentTip, float maxTip, engine::Component* tipBox, bool pauseTimer,
                       bool withEffect, ExitCallback onExit) override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void _OnButtonCollectByAD();
    // Leaving goes through _ProcessExit with success false, so it does not count as a collected
    // tip.
    void _OnButtonExit() { _ProcessExit(false); }
    void _OnRewardAD(bool success, bool complete, QVRewardElement::QVRewardADType adType, std::any value);

    void awake() override;
    // A tween still running on _rootScale has to end here, or it would outlive the dialog it
    // animates.
    void onDestroy() override { dialog::KillTween(_rootScale); }

private:
    void _UpdateUI();
    void _ShowUI(bool bShow, bool withEffect);
    void _ProcessExit(bool success);
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<QVPfUISimpleButton> _btnCollectByAD;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<QVPfUISimpleButton> _btnExitForBorder;
    engine::Ref<engine::Text> _textTotalTips;
    engine::Ref<engine::Text> _textMaxTips;
    ExitCallback _OnExit;
    dialog::TimePause _pause;
    float _currentTip = 0.0f;
    float _maxTip = 0.0f;
    engine::Ref<engine::Component> _tipBox;
};

} // namespace game
