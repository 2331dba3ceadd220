#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/render/Renderer.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/QVPfTweenObjectBase.h"

#include <cstdint>

namespace game {

class QVPfCustomerCupBase;

// What carries an order from a pick-up table to its receiver: a tray or a bag, keyed by the order id.
class QVPfMenuServeCustomerTrayOrBag : public QVPfTweenObjectBase {
public:
    using QVCustomerOrderType = DescriptorElement::QVCustomerOrderType;

    static void describe(engine::FieldList<QVPfMenuServeCustomerTrayOrBag>& fields);

    void Cleanup() override;

    std::uint64_t OrderID() const { return _orderID; }
    void SetOrderID(std::uint64_t id) { _orderID = id; }
    QVCustomerOrderType OrderTypeOnTray() const { return _orderTypeOnTray; }
    void SetOrderTypeOnTray(QVCustomerOrderType type) { _orderTypeOnTray = type; }

    void ShowTrayRenderer(bool show);
    bool IsTrayRendererShown() const;
    // Holds a cup while the customer fills it; false without a cup or with one already held.
    bool PushTemporaryCup(QVPfCustomerCupBase* cup, float duration);
    QVPfCustomerCupBase* PopUpTemporaryCup(engine::Transform* parent);
    virtual void ShowAllDrinkMenu(bool /*show*/) {}

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;

    engine::Ref<engine::Renderer> _rendererTray;
    std::uint64_t _orderID = 0;
    QVCustomerOrderType _orderTypeOnTray = QVCustomerOrderType::None;
    engine::Ref<QVPfCustomerCupBase> _temporaryCup;
};

} // namespace game
