#pragma once

#include <cstdint>

namespace game {

// Animation requests to the NPC animator wrappers; the idle-clip lengths of the descriptor tables are keyed
// by them. The driver values are requested by nobody through InvokeAnim: the car calls its driver directly.
enum class QVNPCAnimType : std::int32_t {
    None = 0,
    Customer_IdleNormal = 1011,
    Customer_Walk = 1021,
    Customer_IdleSitDown = 1031,
    Customer_StandUp = 1040,
    Customer_PassOverCheckout = 1051,
    Customer_PassOverCheckout_End = 1052,
    Customer_PickUpHigh = 1061,
    Customer_PickUpMiddle = 1062,
    Customer_PickUpLow = 1063,
    Customer_Payment_Fail = 1071,
    Customer_Payment_Success = 1072,
    Customer_Payment_Success_With_Joy = 1073,
    Customer_Drive_Idle = 1101,
    Customer_Drive_WaitInLine = 1111,
    Customer_Drive_PassOver = 1121,
    Customer_Upper_None = 1201,
    Customer_Upper_Holding = 1211,
    Customer_Upper_Eating = 1221,
    Customer_Upper_Drinking = 1222,
    Customer_WaitMenu_Idle1 = 1301,
    Customer_WaitMenu_Idle2 = 1302,
    Customer_WaitMenu_Idle3 = 1303,
    Customer_WaitMenu_Idle4 = 1304,
    Staff_IdleNormal = 2011,
    Staff_Walk = 2012,
    Staff_Checkout = 2021,
    Staff_Chef_Work = 2031,
    Staff_CleaningTable = 2041,
    Staff_IdleReadyToHire = 2051,
    Staff_Upper_None = 2101,
    Staff_Upper_Holding_Box = 2111,
    Staff_Upper_Holding_Tray = 2121,
};

} // namespace game
