/*
 * Gives callers one method per customer pose, so they never handle animator numbers themselves.
 * The inline methods read an integer field and pass it to SetMain for the body or to SetUpper for
 * the arms, which lets the two layers be combined, such as walking while holding. Payment and
 * kiosk moves are declared apart because they are fired once by trigger instead of being held as a
 * value.
 */
#pragma once

#include "engine/data/FieldList.h"
#include "game/datatype/QVNPCAnimType.h"
#include "game/map/npc/QVAnimWrapperBase.h"

namespace game {

// The walking customer's animator: a main layer and an upper-body layer selected by integers, and the
// payment and kiosk one-shots as triggers.
class QVAnimCustomer : public QVAnimWrapperBase {
public:
    static void describe(engine::FieldList<QVAnimCustomer>& fields);

    virtual void InvokeAnim(QVNPCAnimType type);

    void AnimIdleNormal() { SetMain(_valIdleNormal); }
    void AnimWalk() { SetMain(_valWalk); }
    void AnimIdleSitDown() { SetMain(_valIdleSitDown); }
    void AnimSitdown() { SetMain(_valSitDown); }
    void AnimStandUp() { SetMain(_valStandUp); }
    void AnimPassOver() { SetMain(_valPassover); }
    void AnimPassOverEnd() { SetMain(_valPassoverEnd); }
    void AnimPickUpHigh() { SetMain(_valPickUpHigh); }
    void AnimPickUpMiddle() { SetMain(_valPickUpMiddle); }
    void AnimPickUpLow() { SetMain(_valPickUpLow); }
    void AnimWaitMenuIdle1() { SetMain(_valWaitMenuIdle1); }
    void AnimWaitMenuIdle2() { SetMain(_valWaitMenuIdle2); }
    void AnimWaitMenuIdle3() { SetMain(_valWaitMenuIdle3); }
    void AnimWaitMenuIdle4() { SetMain(_valWaitMenuIdle4); }
    void AnimUpperNone() { SetUpper(_valUpperNone); }
    void AnimUpperHolding() { SetUpper(_valUpperHolding); }
    void AnimUpperEating() { SetUpper(_valUpperEating); }
    void AnimUpperDrinking() { SetUpper(_valUpperDrinking); }

    void AnimPaymentFail();
    void AnimPaymentSuccess();
    void AnimPaymentSuccessWithJoy();
    void AnimKioskCheckout();

    // These are plain mutable fields read at the moment of the call, so a changed value takes
    // effect with the next Anim call.
    int _valNone = 0;
    int _valIdleNormal = 1;
    int _valWalk = 2;
    int _valIdleSitDown = 3;
    int _valSitDown = 4;
    int _valStandUp = 5;
    int _valPassover = 6;
    int _valPassoverEnd = 7;
    int _valPickUpHigh = 11;
    int _valPickUpMiddle = 12;
    int _valPickUpLow = 13;
    int _valWaitMenuIdle1 = 31;
    int _valWaitMenuIdle2 = 32;
    int _valWaitMenuIdle3 = 33;
    int _valWaitMenuIdle4 = 34;
    // Upper values are numbered apart from the main ones: 11 means eating here but a high pick-up
    // on the main layer, so a value must go to its own setter.
    int _valUpperNone = 0;
    int _valUpperHolding = 1;
    int _valUpperEating = 11;
    int _valUpperDrinking = 12;

private:
    void SetMain(int value);
    void SetUpper(int value);
    // A later payment result replaces a pending one rather than queueing behind it.
    void FireOneShot(int triggerId);
};

} // namespace game
