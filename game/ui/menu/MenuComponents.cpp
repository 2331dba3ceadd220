/*
 * Enters the menu component types into the registry under string names, and adds a few button
 * handlers that can be looked up by name. Where a type has such handlers, the type itself is added
 * first. Base classes and samples get entries of their own next to the concrete screens. The
 * function keeps no state; its whole effect is on the registry it is given.
 */
#include "game/ui/menu/MenuComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/menu/MainScene/QVPfUIMainMenuCharacterItem.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneBattle.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneChallenge.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneCharacters.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneCharactersSample.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneEquipment.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneLevelsSample.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneShop.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneShopSample.h"
#include "game/ui/menu/MainScene/QVPfUIUnlockNewEquipment.h"
#include "game/ui/menu/MainScene/QVPfUIUnlockSpecialItem.h"
#include "game/ui/menu/QVPfUIChooseMultiplierHorizontal.h"
#include "game/ui/menu/QVPfUIMenuMain.h"
#include "game/ui/menu/QVPfUIMenuPlayResultFail.h"
#include "game/ui/menu/QVPfUIMenuPlayResultSuccess.h"
#include "game/ui/menu/rewardinfo/QVPfUIDialogRewardInfo.h"
#include "game/ui/menu/rewardinfo/QVPfUIDialogRewardInfoItem.h"
#include "game/ui/menu/template/QVPfUIGoal.h"
#include "game/ui/menu/template/QVPfUIItemButton.h"
#include "game/ui/menu/template/QVPfUILevelDifficultyInfo.h"
#include "game/ui/menu/template/QVPfUILevelProgress.h"
#include "game/ui/menu/template/QVPfUILevelProgress2.h"
#include "game/ui/menu/template/QVPfUILevelProgress2Item.h"
#include "game/ui/menu/template/QVPfUIRewardItems.h"
#include "game/ui/menu/template/QVPfUISpecialItemManual.h"

namespace game {

void registerMenuComponents(engine::ComponentRegistry& registry) {
    // Level start and result menus of the play scene; the scene binds the start menu's three buttons.
    registry.add<QVPfUIMenuMain>("QVPfUIMenuMain");
    // The string and the member pointer are independent: renaming the C++ method fails to compile
    // at the pointer, but the string must be kept in step by hand with whatever binds to it.
    registry.addMethod<QVPfUIMenuMain>("_OnButtonPlay", &QVPfUIMenuMain::_OnButtonPlay);
    registry.addMethod<QVPfUIMenuMain>("_OnButtonPlayForSpecialLevel",
                                       &QVPfUIMenuMain::_OnButtonPlayForSpecialLevel);
    registry.addMethod<QVPfUIMenuMain>("_OnButtonSkipForSpecialLevel",
                                       &QVPfUIMenuMain::_OnButtonSkipForSpecialLevel);
    registry.add<QVPfUIMenuPlayResultSuccess>("QVPfUIMenuPlayResultSuccess");
    registry.add<QVPfUIMenuPlayResultFail>("QVPfUIMenuPlayResultFail");
    // Taking the address here requires the handler to be accessible from outside its class, so it
    // cannot simply be made private.
    registry.addMethod<QVPfUIMenuPlayResultFail>("_OnButtonGotoMainMenu",
                                                 &QVPfUIMenuPlayResultFail::_OnButtonGotoMainMenu);
    // The base has no include of its own above; its declaration arrives through another menu
    // header, so dropping an include can break a line that names a different class.
    registry.add<QVPfUIChooseMultiplierBase>("QVPfUIChooseMultiplierBase");
    registry.add<QVPfUIChooseMultiplierHorizontal>("QVPfUIChooseMultiplierHorizontal");
    // Level-template screens and widgets.
    registry.add<QVPfUIGoal>("QVPfUIGoal");
    registry.add<QVPfUILevelDifficultyInfo>("QVPfUILevelDifficultyInfo");
    registry.add<QVPfUISpecialItemManual>("QVPfUISpecialItemManual");
    registry.add<QVPfUIItemButton>("QVPfUIItemButton");
    // The count and price parts are separate components with their own names, and they too are
    // declared in a header named after another class.
    registry.add<QVPfUIItemButtonCount>("QVPfUIItemButtonCount");
    registry.add<QVPfUIItemButtonPrice>("QVPfUIItemButtonPrice");
    registry.add<QVPfUILevelProgress>("QVPfUILevelProgress");
    registry.add<QVPfUILevelProgressItem>("QVPfUILevelProgressItem");
    registry.add<QVPfUIRewardItems>("QVPfUIRewardItems");
    // The reward-info bubble and its row.
    registry.add<QVPfUIDialogRewardInfo>("QVPfUIDialogRewardInfo");
    registry.add<QVPfUIDialogRewardInfoItem>("QVPfUIDialogRewardInfoItem");
    // A separate type from QVPfUILevelProgress, with its own item type; the digit is part of the
    // registered name.
    registry.add<QVPfUILevelProgress2>("QVPfUILevelProgress2");
    registry.add<QVPfUILevelProgress2Item>("QVPfUILevelProgress2Item");
    // Main-scene panels, samples and dialogs.
    registry.add<QVPfUIMainSceneUIBase>("QVPfUIMainSceneUIBase");
    // The Shop's describe inherits the base panel's fields, so an entry of this type carries
    // _pivot as well as _shop.
    registry.add<QVPfUIMainSceneShop>("QVPfUIMainSceneShop");
    registry.add<QVPfUIMainSceneCharacters>("QVPfUIMainSceneCharacters");
    registry.add<QVPfUIMainSceneBattle>("QVPfUIMainSceneBattle");
    registry.add<QVPfUIMainSceneEquipment>("QVPfUIMainSceneEquipment");
    registry.add<QVPfUIMainSceneChallenge>("QVPfUIMainSceneChallenge");
    // Derives from the Shop panel but is chosen by its own name. That choice decides the advert
    // purposes: MoneyPackInRV and EnergyPackInRV here, FreeMoneyInBank and FreeEnergyInBank for
    // the plain Shop.
    registry.add<QVPfUIMainSceneShopSample>("QVPfUIMainSceneShopSample");
    registry.add<QVPfUIMainSceneCharactersSample>("QVPfUIMainSceneCharactersSample");
    registry.add<QVPfUIMainSceneLevelsSample>("QVPfUIMainSceneLevelsSample");
    registry.add<QVPfUIMainMenuCharacterItem>("QVPfUIMainMenuCharacterItem");
    // Registered for the character item alone; the sample below gets no method entry under its own
    // name.
    registry.addMethod<QVPfUIMainMenuCharacterItem>(
        "_OnButtonClickCharacterItem", &QVPfUIMainMenuCharacterItem::_OnButtonClickCharacterItem);
    registry.add<QVPfUIMainMenuCharacterItemSample>("QVPfUIMainMenuCharacterItemSample");
    // No method entry is needed for the claim button, because the popup attaches its handler in
    // awake. The equipment window does the same with its exit button.
    registry.add<QVPfUIUnlockSpecialItem>("QVPfUIUnlockSpecialItem");
    registry.add<QVPfUIUnlockNewEquipment>("QVPfUIUnlockNewEquipment");
}

} // namespace game
