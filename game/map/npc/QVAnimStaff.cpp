/*
 * Turns staff animation requests into animator parameter writes. InvokeAnim picks an Anim method
 * by type, that method passes its value field to SetMain or SetUpper, and these write through the
 * base class, which drops the write when there is no animator. The layers use separate integers,
 * so a new main pose leaves the upper one alone.
 */
#include "game/map/npc/QVAnimStaff.h"

namespace game {

namespace {

struct StaffIds {
    int animValue = engine::Animator::stringToHash("AnimValue");
    int animUpperValue = engine::Animator::stringToHash("AnimUpperValue");
    int animSpeedCooking = engine::Animator::stringToHash("AnimSpeedCooking");
};

const StaffIds& ids() {
    // Built on the first call and then shared by all staff animators, so the names are hashed once
    // and not at program start.
    static const StaffIds hashed;
    return hashed;
}

} // namespace

void QVAnimStaff::describe(engine::FieldList<QVAnimStaff>& fields) {
    fields.field("_valIdleNormal", &QVAnimStaff::_valIdleNormal)
        .field("_valWalk", &QVAnimStaff::_valWalk)
        .field("_valCheckout", &QVAnimStaff::_valCheckout)
        .field("_valChef_Work", &QVAnimStaff::_valChef_Work)
        .field("_valCleaningTable", &QVAnimStaff::_valCleaningTable)
        .field("_valIdleReadyToHire", &QVAnimStaff::_valIdleReadyToHire)
        .field("_valUpperNone", &QVAnimStaff::_valUpperNone)
        .field("_valUpperHoldingBox", &QVAnimStaff::_valUpperHoldingBox)
        .field("_valUpperHoldingTray", &QVAnimStaff::_valUpperHoldingTray)
        .field("_valUpperHoldingCampaignBoard", &QVAnimStaff::_valUpperHoldingCampaignBoard);
}

void QVAnimStaff::SetMain(int value) {
    SetInt(ids().animValue, value);
}

void QVAnimStaff::SetUpper(int value) {
    SetInt(ids().animUpperValue, value);
}

void QVAnimStaff::AnimSetSpeed(QVNPCAnimType animType, float speed) {
    // Other types are ignored, and the speed is passed on unclamped.
    if (animType == QVNPCAnimType::Staff_Chef_Work) SetFloat(ids().animSpeedCooking, speed);
}

void QVAnimStaff::InvokeAnim(QVNPCAnimType type) {
    using T = QVNPCAnimType;
    // With the default values, Staff_Walk calls AnimWalk, which sets AnimValue to 2.
    switch (type) {
    case T::Staff_IdleNormal:
        AnimIdleNormal();
        break;
    case T::Staff_Walk:
        AnimWalk();
        break;
    case T::Staff_Checkout:
        AnimCheckout();
        break;
    case T::Staff_Chef_Work:
        AnimChef_Work();
        break;
    case T::Staff_CleaningTable:
        AnimCleaningTable();
        break;
    case T::Staff_IdleReadyToHire:
        AnimIdleReadyToHire();
        break;
    case T::Staff_Upper_None:
        AnimUpperNone();
        break;
    case T::Staff_Upper_Holding_Box:
        AnimUpperHoldingBox();
        break;
    case T::Staff_Upper_Holding_Tray:
        AnimUpperHoldingTray();
        break;
    // A type without a case leaves both layers as they were.
    default:
        break;
    }
}

} // namespace game
