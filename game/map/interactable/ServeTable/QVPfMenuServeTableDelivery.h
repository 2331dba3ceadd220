#pragma once

#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"

namespace game {

class QVPfPosDeviceDelivery;

// The delivery pick-up table: besides its trays it keeps the delivery order screen up to date with the
// delivery orders still waiting to be packed. While enabled it refreshes on each order the delivery
// service receives.
class QVPfMenuServeTableDelivery : public QVPfMenuServeTable {
public:
    static void describe(engine::FieldList<QVPfMenuServeTableDelivery>& fields);

    void Refresh() override;
    QVPfPosDeviceDelivery* PosDelivery() const;

protected:
    void _MyOnEnable() override;
    void _MyOnDisable() override;

private:
    engine::Ref<engine::Component> _posDelivery;
};

} // namespace game
