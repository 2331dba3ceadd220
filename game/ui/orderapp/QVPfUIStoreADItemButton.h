/*
 * Carries a reward type set from data and passes itself to its listener on a press, so that one
 * handler can serve several buttons and read RewardType to tell them apart.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/framework/ads/QVRewardElement.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// A rewarded-video button of the bank: its reward type and the amount it gives.
class QVPfUIStoreADItemButton : public engine::Component {
public:
    using QVRewardADType = QVRewardElement::QVRewardADType;

    static void describe(engine::FieldList<QVPfUIStoreADItemButton>& fields) {
        using T = QVPfUIStoreADItemButton;
        fields.field("_rewardType", &T::_rewardType)
            .field("_textTitle", &T::_textTitle)
            .field("_textFreeAmount", &T::_textFreeAmount)
            .field("_btnAD", &T::_btnAD);
    }

    std::function<void(QVPfUIStoreADItemButton*)> OnButtonClicked;

    QVRewardADType RewardType() const { return _rewardType; }
    // Acts on the inner button only; this component and its texts stay as they are.
    void SetEnabled(bool enabled) {
        if (_btnAD) _btnAD->SetEnabled(enabled);
    }
    QVPfUISimpleButton* ButtonAD() const { return _btnAD.get(); }
    const engine::Text* TextFreeAmount() const { return _textFreeAmount.get(); }

    void awake() override;
    void start() override;

private:
    // Must be set to something other than None before awake runs, or the press is not wired.
    QVRewardADType _rewardType = QVRewardADType::None;
    engine::Ref<engine::Text> _textTitle;
    // Required by awake for the wiring, and written by start for the energy and money rewards.
    engine::Ref<engine::Text> _textFreeAmount;
    engine::Ref<QVPfUISimpleButton> _btnAD;
};

} // namespace game
