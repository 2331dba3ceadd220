/*
 * Declares a booster button made of two simple buttons, a count badge and a price tag. The visible
 * parts are chosen in RefreshButtonStatus, which runs whenever the component is enabled.
 */
#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/ui/menu/template/QVPfUIItemButtonCount.h"
#include "game/ui/menu/template/QVPfUIItemButtonPrice.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// A booster button: its normal look with a count or a price once the item is unlocked, its locked look
// with the unlock level otherwise.
class QVPfUIItemButton : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUIItemButton>& fields) {
        using T = QVPfUIItemButton;
        fields.field("_specialItemType", &T::_specialItemType)
            .field("_btnNormal", &T::_btnNormal)
            .field("_btnLocked", &T::_btnLocked)
            .field("_counter", &T::_counter)
            .field("_price", &T::_price);
    }

    // May stay empty, in which case a click does nothing. It receives this button, so one handler
    // can serve several boosters by asking SpecialItemType.
    std::function<void(QVPfUIItemButton*)> OnButtonClicked;

    void awake() override;
    void start() override;
    // Picks up unlocks and counts that changed while the button was disabled; a change made while
    // it is enabled needs an explicit RefreshButtonStatus.
    void onEnable() override { RefreshButtonStatus(); }

    DescriptorElement::QVSpecialItemType SpecialItemType() const { return _specialItemType; }
    void SetSpecialItemType(DescriptorElement::QVSpecialItemType /*type*/) {}
    void RefreshButtonStatus();

private:
    void _UpdateIcon();
    void _UpdatePrice();
    void _UpdateUnlockLevel();
    void _OnButtonItem(QVPfUISimpleButton* /*btn*/) {
        if (OnButtonClicked) OnButtonClicked(this);
    }

    DescriptorElement::QVSpecialItemType _specialItemType =
        DescriptorElement::QVSpecialItemType::MoveVehicleByCrane;
    engine::Ref<QVPfUISimpleButton> _btnNormal;
    engine::Ref<QVPfUISimpleButton> _btnLocked;
    engine::Ref<QVPfUIItemButtonCount> _counter;
    engine::Ref<QVPfUIItemButtonPrice> _price;
};

} // namespace game
