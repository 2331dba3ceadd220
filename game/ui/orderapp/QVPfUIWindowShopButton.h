/*
 * Provides the base for shop tiles: the item comes from data, a press passes the tile itself to
 * the listener, and a hook lets derived tiles add their own set-up.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// A tile of a tile window: its shop item, its button and the amounts the item gives.
class QVPfUIWindowShopButton : public engine::Component {
public:
    using QVShopItem = DescriptorElement::QVShopItem;

    static void describe(engine::FieldList<QVPfUIWindowShopButton>& fields) {
        using T = QVPfUIWindowShopButton;
        fields.field("ShopItemType", &T::ShopItemType)
            .field("_button", &T::_button)
            .field("_textMoneyAmount", &T::_textMoneyAmount)
            .field("_textEnergyAmount", &T::_textEnergyAmount);
    }

    // Read once by start for the amounts, so a later change does not reprint them.
    QVShopItem ShopItemType = QVShopItem::None;
    // Gets the tile, so a shared handler can read ShopItemType from it.
    std::function<void(QVPfUIWindowShopButton*)> OnButtonClicked;

    QVPfUISimpleButton* Button() const { return _button.get(); }
    const engine::Text* TextMoneyAmount() const { return _textMoneyAmount.get(); }
    const engine::Text* TextEnergyAmount() const { return _textEnergyAmount.get(); }

    void awake() override;
    void start() override;

protected:
    // Called as the last step of awake. Overriding this instead of awake keeps the button wiring
    // in place.
    virtual void _MyAwake() {}

private:
    engine::Ref<QVPfUISimpleButton> _button;
    // Either amount text may be missing; start fills those that exist.
    engine::Ref<engine::Text> _textMoneyAmount;
    engine::Ref<engine::Text> _textEnergyAmount;
};

} // namespace game
