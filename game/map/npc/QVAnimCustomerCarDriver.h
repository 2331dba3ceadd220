#pragma once

#include "engine/data/FieldList.h"
#include "game/map/npc/QVAnimWrapperBase.h"

namespace game {

// The animator of the driver seated in a drive-thru car; the car calls it directly.
class QVAnimCustomerCarDriver : public QVAnimWrapperBase {
public:
    static void describe(engine::FieldList<QVAnimCustomerCarDriver>& fields) {
        fields.field("_valDriveIdle", &QVAnimCustomerCarDriver::_valDriveIdle)
            .field("_valDriveWaitInLine", &QVAnimCustomerCarDriver::_valDriveWaitInLine)
            .field("_valDrivePasssover", &QVAnimCustomerCarDriver::_valDrivePasssover);
    }

    void AnimDriveIdle() { SetMain(_valDriveIdle); }
    void AnimDriveWaitInLine() { SetMain(_valDriveWaitInLine); }
    void AnimDrivePassOver() { SetMain(_valDrivePasssover); }

    int _valDriveIdle = 11;
    int _valDriveWaitInLine = 12;
    int _valDrivePasssover = 13;

private:
    void SetMain(int value);
};

} // namespace game
