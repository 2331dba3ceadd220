/*
 * Drives a customer's animator from animation requests. A request is mapped to one of the Anim
 * methods, which work in two ways: lasting states are integers written to a main or an upper
 * parameter, while payment and kiosk reactions are triggers fired once. The integers come from
 * described fields, and the parameter ids are hashed once and shared by all instances.
 */
#include "game/map/npc/QVAnimCustomer.h"

namespace game {

namespace {

// The names must match the animator's parameters letter for letter, since only their hashes are
// used afterwards.
struct CustomerIds {
    int animValue = engine::Animator::stringToHash("AnimValue");
    int animUpperValue = engine::Animator::stringToHash("AnimUpperValue");
    int paymentSuccess = engine::Animator::stringToHash("TriggerPaymentSuccess");
    int paymentFail = engine::Animator::stringToHash("TriggerPaymentFail");
    int paymentSuccessWithJoy = engine::Animator::stringToHash("TriggerPaymentSuccessWithJoy");
    int kioskCheckout = engine::Animator::stringToHash("TriggerKioskCheckout");
};

// Hashing waits for the first call and happens once; later calls return the same object, so no
// request hashes the strings again.
const CustomerIds& ids() {
    static const CustomerIds hashed;
    return hashed;
}

} // namespace

// Binds each state number to a field name, so the values can be supplied as data. Changing a
// string here breaks the match with data that uses the old name, even if the member itself is
// unchanged.
void QVAnimCustomer::describe(engine::FieldList<QVAnimCustomer>& fields) {
    fields.field("_valNone", &QVAnimCustomer::_valNone)
        .field("_valIdleNormal", &QVAnimCustomer::_valIdleNormal)
        .field("_valWalk", &QVAnimCustomer::_valWalk)
        .field("_valIdleSitDown", &QVAnimCustomer::_valIdleSitDown)
        .field("_valSitDown", &QVAnimCustomer::_valSitDown)
        .field("_valStandUp", &QVAnimCustomer::_valStandUp)
        .field("_valPassover", &QVAnimCustomer::_valPassover)
        .field("_valPassoverEnd", &QVAnimCustomer::_valPassoverEnd)
        .field("_valPickUpHigh", &QVAnimCustomer::_valPickUpHigh)
        .field("_valPickUpMiddle", &QVAnimCustomer::_valPickUpMiddle)
        .field("_valPickUpLow", &QVAnimCustomer::_valPickUpLow)
        .field("_valWaitMenuIdle1", &QVAnimCustomer::_valWaitMenuIdle1)
        .field("_valWaitMenuIdle2", &QVAnimCustomer::_valWaitMenuIdle2)
        .field("_valWaitMenuIdle3", &QVAnimCustomer::_valWaitMenuIdle3)
        .field("_valWaitMenuIdle4", &QVAnimCustomer::_valWaitMenuIdle4)
        .field("_valUpperNone", &QVAnimCustomer::_valUpperNone)
        .field("_valUpperHolding", &QVAnimCustomer::_valUpperHolding)
        .field("_valUpperEating", &QVAnimCustomer::_valUpperEating)
        .field("_valUpperDrinking", &QVAnimCustomer::_valUpperDrinking);
}

void QVAnimCustomer::SetMain(int value) {
    SetInt(ids().animValue, value);
}

// Touches only the upper parameter. The main value stays as it was, so the two can be combined,
// such as a holding upper value over a walking main value.
void QVAnimCustomer::SetUpper(int value) {
    SetInt(ids().animUpperValue, value);
}

// Shared path of the payment and kiosk reactions. Without an animator it does nothing. The upper
// parameter is left alone, so an upper value set earlier outlasts the reaction.
void QVAnimCustomer::FireOneShot(int triggerId) {
    engine::Animator* a = _animator.get();
    if (!a) return;
    // Takes the main parameter out of its lasting state first. Nothing here puts the earlier value
    // back, so the next lasting state needs a request of its own.
    a->setInteger(ids().animValue, _valNone);
    // A trigger can stay pending until a transition uses it, so older payment results are cleared
    // first. If a failure is still pending when success is requested, only success remains set.
    a->resetTrigger(ids().paymentFail);
    a->resetTrigger(ids().paymentSuccess);
    a->resetTrigger(ids().paymentSuccessWithJoy);
    // Has to come after the resets, because the requested trigger may be one of the three just
    // cleared.
    a->setTrigger(triggerId);
}

void QVAnimCustomer::AnimPaymentFail() {
    FireOneShot(ids().paymentFail);
}

void QVAnimCustomer::AnimPaymentSuccess() {
    FireOneShot(ids().paymentSuccess);
}

void QVAnimCustomer::AnimPaymentSuccessWithJoy() {
    FireOneShot(ids().paymentSuccessWithJoy);
}

void QVAnimCustomer::AnimKioskCheckout() {
    FireOneShot(ids().kioskCheckout);
}

void QVAnimCustomer::InvokeAnim(QVNPCAnimType type) {
    using T = QVNPCAnimType;
    // Each request leads to exactly one Anim method. Main, upper and one-shot requests share this
    // switch, so a caller wanting a main and an upper change sends two requests.
    switch (type) {
    case T::Customer_IdleNormal:
        AnimIdleNormal();
        break;
    case T::Customer_Walk:
        AnimWalk();
        break;
    // The sit-down request plays the sitting-down state, not the seated idle.
    case T::Customer_IdleSitDown:
        AnimSitdown();
        break;
    case T::Customer_StandUp:
        AnimStandUp();
        break;
    case T::Customer_PassOverCheckout:
        AnimPassOver();
        break;
    case T::Customer_PassOverCheckout_End:
        AnimPassOverEnd();
        break;
    case T::Customer_PickUpHigh:
        AnimPickUpHigh();
        break;
    case T::Customer_PickUpMiddle:
        AnimPickUpMiddle();
        break;
    case T::Customer_PickUpLow:
        AnimPickUpLow();
        break;
    case T::Customer_Payment_Fail:
        AnimPaymentFail();
        break;
    case T::Customer_Payment_Success:
        AnimPaymentSuccess();
        break;
    case T::Customer_Payment_Success_With_Joy:
        AnimPaymentSuccessWithJoy();
        break;
    case T::Customer_Upper_None:
        AnimUpperNone();
        break;
    case T::Customer_Upper_Holding:
        AnimUpperHolding();
        break;
    case T::Customer_Upper_Eating:
        AnimUpperEating();
        break;
    case T::Customer_Upper_Drinking:
        AnimUpperDrinking();
        break;
    case T::Customer_WaitMenu_Idle1:
        AnimWaitMenuIdle1();
        break;
    case T::Customer_WaitMenu_Idle2:
        AnimWaitMenuIdle2();
        break;
    case T::Customer_WaitMenu_Idle3:
        AnimWaitMenuIdle3();
        break;
    case T::Customer_WaitMenu_Idle4:
        AnimWaitMenuIdle4();
        break;
    // A type without a case leaves the animator's parameters as they are, with no error reported.
    default:
        break;
    }
}

} // namespace game
