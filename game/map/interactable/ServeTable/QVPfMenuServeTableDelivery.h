#pragma once

#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"

namespace game {

class QVPfPosDeviceDelivery;

// The delivery pick-up table: besides its trays it keeps the delivery order screen up to date with the
// delivery orders still waiting to be packed.
class QVPfMenuServeTableDelivery : public QVPfMenuServeTable {
public:
    static void describe(engine::FieldList<QVPfMenuServeTableDelivery>& fields);

    void Refresh() override;
    QVPfPosDeviceDelivery* PosDelivery() const;

protected:
    void _MyOnEnable() override;
    void _MyOnDisable() override;

private:
    // Every received delivery order is announced for table 203.
    void _OnNewMenuOrderAdded(QVType menuServeTable, std::uint64_t orderID);

    engine::Ref<engine::Component> _posDelivery;
};

} // namespace game
