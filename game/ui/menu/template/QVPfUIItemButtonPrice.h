/*
 * Shows a price as text, written on awake and again when the number changes.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"

#include <string>

namespace game {

// The price tag of a booster button.
class QVPfUIItemButtonPrice : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUIItemButtonPrice>& fields) {
        fields.field("_textPrice", &QVPfUIItemButtonPrice::_textPrice);
    }

    // Puts the starting _price on the tag, so text and field agree even if SetPrice is later
    // called with that same value and returns early.
    void awake() override { _Write(); }

    int Price() const { return _price; }
    void SetPrice(int price) {
        if (price == _price) return;
        _price = price;
        _Write();
    }

private:
    void _Write() {
        if (_textPrice) _textPrice->setText(std::to_string(_price));
    }

    engine::Ref<engine::Text> _textPrice;
    int _price = 0;
};

} // namespace game
