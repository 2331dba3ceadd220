/*
 * Gives access to the order screen set in `_orderScreen` and passes Cleanup on to it, which hides
 * the rows and brings up the no-orders view.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"

namespace game {

// The wall TV that shows the delivery order screen.
class QVPfDeliveryOrderTV : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfDeliveryOrderTV>& fields) {
        fields.field("_orderScreen", &QVPfDeliveryOrderTV::_orderScreen);
    }

    // Null when no screen is set, so callers must check.
    QVPfDeliveryOrderScreen* OrderScreen() const { return _orderScreen.get(); }
    void Cleanup() {
        if (_orderScreen) _orderScreen->Cleanup();
    }

private:
    engine::Ref<QVPfDeliveryOrderScreen> _orderScreen;
};

} // namespace game
