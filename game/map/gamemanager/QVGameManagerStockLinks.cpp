// The stock registry's links for the pizza line: the machines and their prep trays reach the registry
// through them.

#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/Machine/QVPfMachineBase.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"

namespace game {

// Fills the shared link table with lambdas that forward to this registry and signs it with its own
// address, so that onDestroy can tell whose lambdas it holds. A registry initialized later
// overwrites the links and becomes the owner.
void QVGameManagerStock::Initialize() {
    MachineStockLinks& links = MachineStockLinks::Current();
    // Held by handle: a registry destroyed without its own clean-up gives the neutral answers.
    engine::Ref<QVGameManagerStock> self(this);
    links.notifyPurchasableItemChanged = [self](QVPfPrepTrayBase* tray, bool refreshRetainingStock) {
        if (QVGameManagerStock* stock = self.get())
            stock->NotifyPurchasableItemChanged(tray, refreshRetainingStock);
    };
    links.findExternalStorageToFillWith = [self](QVMenuType menu) -> QVPfStorageBase* {
        QVGameManagerStock* stock = self.get();
        return stock ? stock->FindExternalStorageToFillWith(menu) : nullptr;
    };
    // The group lookup's result is cast, so a connected object that is not a QVPfMachineBase comes
    // out as null, the same answer as no registry.
    links.groupObjectGetConnectedPizzaOvenFor = [self](QVPfMachineBase* pizzaMachine) -> QVPfMachineBase* {
        QVGameManagerStock* stock = self.get();
        return stock
                   ? dynamic_cast<QVPfMachineBase*>(stock->GroupObject_GetConnectedPizzaOvenFor(pizzaMachine))
                   : nullptr;
    };
    // The machine arrives as a pointer and is tested before it is dereferenced for the reference
    // overload.
    links.createNewIngredientInMachine = [self](QVPfMachineBase* machine, QVCookingStatus status,
                                                QVType type) {
        QVGameManagerStock* stock = self.get();
        return stock && machine && stock->CreateNewIngredientInMachine(*machine, status, type);
    };
    links.installedByRegistry = this;
}

void QVGameManagerStock::onDestroy() {
    MachineStockLinks& links = MachineStockLinks::Current();
    // Another registry may have signed the table since. Clearing it here would cut off that one's
    // links, so a registry that is no longer the owner leaves the table alone.
    if (links.installedByRegistry != this) return;
    links.notifyPurchasableItemChanged = nullptr;
    links.findExternalStorageToFillWith = nullptr;
    links.groupObjectGetConnectedPizzaOvenFor = nullptr;
    links.createNewIngredientInMachine = nullptr;
    links.installedByRegistry = nullptr;
}

} // namespace game
