#pragma once

#include "engine/data/FieldList.h"
#include "game/datatype/QVNPCAnimType.h"
#include "game/map/npc/QVAnimWrapperBase.h"

namespace game {

// The animator of staff and advert characters: main and upper layers by integers, and the chef's work
// speed as a float.
class QVAnimStaff : public QVAnimWrapperBase {
public:
    static void describe(engine::FieldList<QVAnimStaff>& fields);

    virtual void InvokeAnim(QVNPCAnimType type);
    // Only the chef's work animation takes a speed.
    void AnimSetSpeed(QVNPCAnimType animType, float speed);

    void AnimIdleNormal() { SetMain(_valIdleNormal); }
    void AnimWalk() { SetMain(_valWalk); }
    void AnimCheckout() { SetMain(_valCheckout); }
    void AnimChef_Work() { SetMain(_valChef_Work); }
    void AnimCleaningTable() { SetMain(_valCleaningTable); }
    void AnimIdleReadyToHire() { SetMain(_valIdleReadyToHire); }
    void AnimUpperNone() { SetUpper(_valUpperNone); }
    void AnimUpperHoldingBox() { SetUpper(_valUpperHoldingBox); }
    void AnimUpperHoldingTray() { SetUpper(_valUpperHoldingTray); }
    void AnimUpperHoldingCampaignBoard() { SetUpper(_valUpperHoldingCampaignBoard); }

    int _valIdleNormal = 1;
    int _valWalk = 2;
    int _valCheckout = 11;
    int _valChef_Work = 21;
    int _valCleaningTable = 31;
    int _valIdleReadyToHire = 41;
    int _valUpperNone = 0;
    int _valUpperHoldingBox = 11;
    int _valUpperHoldingTray = 12;
    int _valUpperHoldingCampaignBoard = 13;

private:
    void SetMain(int value);
    void SetUpper(int value);
};

} // namespace game
