#pragma once

#include "game/datatype/QVInteractableType.h"

#include <cstdint>
#include <functional>

namespace game {

class QVPfMachineBase;
class QVPfPrepTrayBase;
class QVPfStorageBase;
class QVTaskMyGameMain;

// What the machines and their prep trays ask of the stock registry (and the gameplay task's one pointer
// they need), installed per run by their owners.
// Unset entries give the registry's neutral answer: no outside rack, no notice; the connected oven falls
// back to the machine's own furniture group and a new ingredient to the pool.
struct MachineStockLinks {
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;

    // A tray's content changed (an item went in or came out).
    std::function<void(QVPfPrepTrayBase* tray, bool refreshRetainingStock)> notifyPurchasableItemChanged;
    // The first rack outside the machines with room that accepts the menu; null for none.
    std::function<QVPfStorageBase*(QVMenuType menu)> findExternalStorageToFillWith;
    // The pizza oven of the station's furniture group; null for none.
    std::function<QVPfMachineBase*(QVPfMachineBase* pizzaMachine)> groupObjectGetConnectedPizzaOvenFor;
    // One new ingredient in the machine's trays; whether a tray took it.
    std::function<bool(QVPfMachineBase* machine, QVCookingStatus status, QVType type)>
        createNewIngredientInMachine;

    // The gameplay task's pointer at the order-app button for an ingredient that ran out.
    std::function<void(QVTaskMyGameMain* task, QVType ingredientToOrder, bool isByTask)>
        tryToShowTutorialForOrderAppButton;

    // The registry that installed the four registry entries; only it clears them.
    const void* installedByRegistry = nullptr;

    static MachineStockLinks& Current();
};

} // namespace game
