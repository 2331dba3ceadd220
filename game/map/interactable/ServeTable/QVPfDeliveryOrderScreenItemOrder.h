/*
 * Holds the text of one order row in a TextMesh set through `_textOrder`; without that mesh,
 * SetOrderText does nothing and OrderText returns an empty string.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/render/TextMesh.h"
#include "game/framework/base/ComponentProperty.h"

#include <string>

namespace game {

// One numbered row of the delivery order screen.
class QVPfDeliveryOrderScreenItemOrder : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfDeliveryOrderScreenItemOrder>& fields) {
        fields.field("_textOrder", &QVPfDeliveryOrderScreenItemOrder::_textOrder);
    }

    void SetOrderText(const std::string& text) {
        if (_textOrder) _textOrder->text = text;
    }
    // Returns a copy, so a later SetOrderText does not change what the caller holds.
    std::string OrderText() const { return _textOrder ? _textOrder->text : std::string(); }

private:
    engine::Ref<engine::TextMesh> _textOrder;
};

} // namespace game
