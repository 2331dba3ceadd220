#pragma once

#include <cstdint>

namespace game {

// The statuses the trees read and write on customers and staff. The customer and staff classes name them
// as their nested types (`QVPfNPCCustomer::QVCustomerStatus`, `QVPfNPCStaffBase::QVHiringStatus`, ...).
enum class QVCustomerStatus : std::int32_t {
    GoExit = 0,
    Stroll = 1,
    MovingInStore = 2,
    WaitCounter = 3,
    BuildOrder = 4,
    Checkingout = 5,
    WaitingMenu = 6,
    EatInTable = 7,
};

enum class QVHiringStatus : std::int32_t {
    None = 0,
    JobSeeking = 101,
    HiredPermanantly = 201,
    HiredTemporary = 202,
    HiredTerminated = 301,
};

enum class QVStaffStatus : std::int32_t {
    None = 0,
    Common_ReadyToHire = 1,
    Common_MoveToHirePoint = 2,
    Common_Ready = 3,
    Common_MoveToReadyPoint = 4,
    StockClerk_TryToFindBox = 5,
    StockClerk_MovingToBox = 6,
    StockClerk_MovingToInstall = 7,
    StockClerk_MoveToTrashCan = 8,
    Busser_TryToFindCleaningTable = 9,
    Busser_MoveToTable = 10,
    Busser_MoveToTrashCan = 11,
};

} // namespace game
