#include "game/datatype/QVTaskType.h"

namespace game {

namespace {

constexpr EnumName kQVTaskNames[] = {
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, None),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_ConstructStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TutorialTaskGoal),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TutorialRotate),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TutorialMove),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PickUpContainerBox),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenContainerBox),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PlaceStockOnShelf),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TrashEmptyContainerBox),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_SetPriceOfMenuInApp),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_SetPriceOfMenuInStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_CheckoutCustomer),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PlaceFurniture),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OrderInventory),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_WaitOrderOrUseEnergy),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_AcquireLicence),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_CleanTable),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_ExpandStore),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_PreparePizza),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_CookMenu),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_EnterMachineToCook),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_GrillIngredient),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_BakePizza),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_TakeOutPizzaFromOven),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_SlicePizza),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_ServeCustomer),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_UpgradeStoreLevel),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_HireStaffPermanantly),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_HireStaffTemporarily),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_UpgradeStaff),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenDriveThru),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_UnlockServicePack),
    PIZZERIA_ENUM_NAME(QVTaskType::QVTask, Task_OpenDelivery),
};

} // namespace

const EnumNameTable& QVTaskType::NamesOf(QVTask) {
    static const EnumNameTable table(kQVTaskNames);
    return table;
}

} // namespace game
