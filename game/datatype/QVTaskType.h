#pragma once

#include "game/datatype/EnumNameTable.h"

#include <cstdint>
#include <string>

namespace game {

struct QVStaticTaskInfoData;

// Quest task types. Their member names are the task text keys.
class QVTaskType {
public:
    enum class QVTask : std::int32_t {
        None = 0,
        Task_ConstructStore = 1,
        Task_TutorialTaskGoal = 11,
        Task_TutorialRotate = 21,
        Task_TutorialMove = 31,
        Task_PickUpContainerBox = 101,
        Task_OpenContainerBox = 111,
        Task_PlaceStockOnShelf = 121,
        Task_TrashEmptyContainerBox = 131,
        Task_SetPriceOfMenuInApp = 141,
        Task_SetPriceOfMenuInStore = 142,
        Task_OpenStore = 151,
        Task_CheckoutCustomer = 161,
        Task_PlaceFurniture = 171,
        Task_OrderInventory = 181,
        Task_WaitOrderOrUseEnergy = 191,
        Task_AcquireLicence = 201,
        Task_CleanTable = 211,
        Task_ExpandStore = 221,
        Task_PreparePizza = 1001,
        Task_CookMenu = 1002,
        Task_EnterMachineToCook = 1011,
        Task_GrillIngredient = 1012,
        Task_BakePizza = 1021,
        Task_TakeOutPizzaFromOven = 1022,
        Task_SlicePizza = 1023,
        Task_ServeCustomer = 1101,
        Task_UpgradeStoreLevel = 1201,
        Task_HireStaffPermanantly = 20001,
        Task_HireStaffTemporarily = 20011,
        Task_UpgradeStaff = 20021,
        Task_OpenDriveThru = 29001,
        Task_UnlockServicePack = 29011,
        Task_OpenDelivery = 29021,
    };

    static const EnumNameTable& NamesOf(QVTask);

    // The player-facing text of a quest task row: its format (the row's own key or the task type's text)
    // filled with the row's target; empty for no row or no text.
    static std::string DescriptionOfTask(const QVStaticTaskInfoData* taskData);
};

} // namespace game
