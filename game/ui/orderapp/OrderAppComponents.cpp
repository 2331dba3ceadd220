/*
 * Enters the order app's component types into the engine's registry, pairing each class with a
 * text name. The calls are grouped by area of the app, and the function keeps no state of its own.
 * A new component needs its header included above and one line in the matching group.
 */
#include "game/ui/orderapp/OrderAppComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/orderapp/QVPfUIDeliveryOrderApp.h"
#include "game/ui/orderapp/QVPfUIDeliveryOrderAppOrderItem.h"
#include "game/ui/orderapp/QVPfUIDotImageLevelProgress.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/orderapp/QVPfUIOrderAppCart.h"
#include "game/ui/orderapp/QVPfUIOrderAppContainerPages.h"
#include "game/ui/orderapp/QVPfUIOrderAppFilter.h"
#include "game/ui/orderapp/QVPfUIOrderAppFilterItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppInventoryCartItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppMainTab.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBankBank.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageCafeService.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageCafeServiceItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowth.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowthItemList.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPrice.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPriceItemList.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipe.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipeItemList.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageServiceService.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItemList.h"
#include "game/ui/orderapp/QVPfUIStoreADItemButton.h"
#include "game/ui/orderapp/QVPfUIWindowShop.h"
#include "game/ui/orderapp/QVPfUIWindowShopButtonRV.h"

namespace game {

// Every name here repeats its class name letter for letter, and each appears once. The compiler
// does not compare the two, so renaming a class leaves its string unchanged, and whatever looks
// the component up by the string still depends on the old spelling.
void registerOrderAppComponents(engine::ComponentRegistry& registry) {
    // The page tree.
    registry.add<QVPfUIOrderAppPageBase>("QVPfUIOrderAppPageBase");
    registry.add<QVPfUIOrderApp>("QVPfUIOrderApp");
    // The four section pages from here to the bank have no include named after them; their
    // definitions arrive through the other headers, so removing an include that seems unused can
    // break these lines.
    registry.add<QVPfUIOrderAppPageManage>("QVPfUIOrderAppPageManage");
    registry.add<QVPfUIOrderAppPageStaff>("QVPfUIOrderAppPageStaff");
    registry.add<QVPfUIOrderAppPageService>("QVPfUIOrderAppPageService");
    registry.add<QVPfUIOrderAppPageBank>("QVPfUIOrderAppPageBank");
    registry.add<QVPfUIOrderAppMainTab>("QVPfUIOrderAppMainTab");
    // Store: catalogues, cart and filter.
    registry.add<QVPfUIOrderAppPageStore>("QVPfUIOrderAppPageStore");
    // The base of the catalogue cards is registered under its own name, next to the concrete item
    // below.
    registry.add<QVPfUIOrderAppPageStoreInventoryItemBase>("QVPfUIOrderAppPageStoreInventoryItemBase");
    registry.add<QVPfUIOrderAppStoreInventoryItemList>("QVPfUIOrderAppStoreInventoryItemList");
    // One of several row types without a header of its own in the list above; the recipe, menu
    // price and growth rows further down are the same.
    registry.add<QVPfUIOrderAppStoreInventoryItem>("QVPfUIOrderAppStoreInventoryItem");
    registry.add<QVPfUIOrderAppCart>("QVPfUIOrderAppCart");
    registry.add<QVPfUIOrderAppInventoryCartItem>("QVPfUIOrderAppInventoryCartItem");
    registry.add<QVPfUIOrderAppFilter>("QVPfUIOrderAppFilter");
    registry.add<QVPfUIOrderAppFilterItem>("QVPfUIOrderAppFilterItem");
    // Services.
    registry.add<QVPfUIOrderAppPageServiceService>("QVPfUIOrderAppPageServiceService");
    // The two service items are separate types with separate names, so each can be created on its
    // own rather than as a variant of one class.
    registry.add<QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox>(
        "QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox");
    registry.add<QVPfUIOrderAppPageServiceServiceItemExpansionPack>(
        "QVPfUIOrderAppPageServiceServiceItemExpansionPack");
    // Bank and its tiles.
    registry.add<QVPfUIOrderAppPageBankBank>("QVPfUIOrderAppPageBankBank");
    registry.add<QVPfUIStoreADItemButton>("QVPfUIStoreADItemButton");
    registry.add<QVPfUIWindowShop>("QVPfUIWindowShop");
    // The plain button and the RV button are registered separately, so the name chosen decides
    // which class is created.
    registry.add<QVPfUIWindowShopButton>("QVPfUIWindowShopButton");
    registry.add<QVPfUIWindowShopButtonRV>("QVPfUIWindowShopButtonRV");
    // Recipe licences.
    registry.add<QVPfUIOrderAppPageManageRecipe>("QVPfUIOrderAppPageManageRecipe");
    registry.add<QVPfUIOrderAppPageManageRecipeItemList>("QVPfUIOrderAppPageManageRecipeItemList");
    registry.add<QVPfUIOrderAppPageManageRecipeItem>("QVPfUIOrderAppPageManageRecipeItem");
    // Menu prices.
    registry.add<QVPfUIOrderAppPageManageMenuPrice>("QVPfUIOrderAppPageManageMenuPrice");
    registry.add<QVPfUIOrderAppPageManageMenuPriceItemList>("QVPfUIOrderAppPageManageMenuPriceItemList");
    registry.add<QVPfUIOrderAppPageManageMenuPriceItem>("QVPfUIOrderAppPageManageMenuPriceItem");
    // Store services and sections.
    registry.add<QVPfUIOrderAppPageManageCafeService>("QVPfUIOrderAppPageManageCafeService");
    // Unlike the recipe, price and growth groups, this one has no list type between the page and
    // its items.
    registry.add<QVPfUIOrderAppPageManageCafeServiceItem>("QVPfUIOrderAppPageManageCafeServiceItem");
    registry.add<QVPfUIOrderAppPageManageGrowth>("QVPfUIOrderAppPageManageGrowth");
    registry.add<QVPfUIOrderAppPageManageGrowthItemList>("QVPfUIOrderAppPageManageGrowthItemList");
    registry.add<QVPfUIOrderAppPageManageGrowthItem>("QVPfUIOrderAppPageManageGrowthItem");
    // Delivery orders.
    registry.add<QVPfUIDeliveryOrderApp>("QVPfUIDeliveryOrderApp");
    registry.add<QVPfUIDeliveryOrderAppOrderItem>("QVPfUIDeliveryOrderAppOrderItem");
    // The entry for a single recipe inside an order, registered apart from the order item above.
    registry.add<QVPfUIDeliveryOrderAppOrderItemOneRecipe>("QVPfUIDeliveryOrderAppOrderItemOneRecipe");
    // Staff.
    registry.add<QVPfUIOrderAppPageStaffBase>("QVPfUIOrderAppPageStaffBase");
    registry.add<QVPfUIOrderAppPageStaffItem>("QVPfUIOrderAppPageStaffItem");
    // A general dot display that sits in the staff group; its name has no page prefix.
    registry.add<QVPfUIDotImageLevelProgress>("QVPfUIDotImageLevelProgress");
}

} // namespace game
