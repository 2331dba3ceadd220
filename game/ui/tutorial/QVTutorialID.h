/*
 * Gives each tutorial a fixed number, nested in a class so that the unscoped names are written
 * with the `QVTutorialID::` prefix.
 */
#pragma once

#include <cstdint>

namespace game {

// The ids under which the tutorial save file counts how often each tutorial was shown.
class QVTutorialID {
public:
    // A saved count belongs to a number, so changing or reusing one would attach old counts to
    // another tutorial. The values have gaps and can't serve as array indices.
    enum TutorialID : std::int32_t {
        // The default of `_tutorialID` in `QVTutorialBase`, for an overlay that was given no id.
        Unknown = 0,
        InitialIntroductionGameScreen = 1,
        InitialIntroductionTaskScreen = 2,
        SetPriceDragSlider = 21,
        SetPriceConfirmButton = 22,
        OrderApp_Exit = 41,
        TaskOpenStore = 51,
        MenuButton_OrderApp = 61,
        TapDrinkToDeliver = 131,
        // The hand variant has its own number, so 131 and 132 are separate ids.
        TapDrinkToDeliver_UIHand = 132,
        TapRecipeToCompleteOrder = 201,
        TapRecipeToCompleteOrder_UIHand = 202,
        TapPaymentMethod = 301,
        TapPaymentMethod_UIHand = 302,
        TapStoreOpenSign = 401,
        TapTryTrash = 402,
        TrashCleanUpTable = 403,
        CloseStore_CloseButton = 1001,
        DailyReport_CloseButton = 1002,
        CurrentOrder_SpeedUpButton = 1101,
        AimDirectionLineToTarget = 2001,
        Checkout_Cash = 3001,
        Checkout_Card = 3002,
        PickUpContainerBox = 4001,
        OpenContainerBox = 4002,
        LeavePizzaStation = 4101,
        LeavePizzaOven = 4102,
        LeaveCounter = 4103,
        MenuServeTable_ServeButton = 5001,
        Machine_Pizza_ChooseMenuToCook = 10001,
        Machine_Pizza_Bake = 10011,
        Machine_Pizza_TakeOutFromOven = 10012,
        Machine_Pizza_Slice = 10013,
        Machine_Fryer_CookMenu = 11001,
        Machine_Fryer_Grill = 11011,
    };
};

} // namespace game
