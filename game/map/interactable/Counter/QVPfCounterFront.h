#pragma once

#include "game/map/interactable/Counter/QVPfCounterBase.h"

namespace game {

// A front desk where walking customers order and pay.
class QVPfCounterFront : public QVPfCounterBase {
public:
    static void describe(engine::FieldList<QVPfCounterFront>& fields) { fields.inherit<QVPfCounterBase>(); }
};

} // namespace game
