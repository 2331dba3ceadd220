#pragma once

#include <cstdint>

namespace game {

// Animation requests to the NPC animator wrappers; the idle-clip lengths of the descriptor tables are keyed
// by them.
enum class QVNPCAnimType : std::int32_t {
    Customer_IdleNormal = 1011,
    Customer_Walk = 1021,
    Customer_WaitMenu_Idle1 = 1301,
    Customer_WaitMenu_Idle2 = 1302,
    Customer_WaitMenu_Idle3 = 1303,
    Customer_WaitMenu_Idle4 = 1304,
};

} // namespace game
