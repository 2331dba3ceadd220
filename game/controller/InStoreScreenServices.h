#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVDataTypeIngredientType.h"
#include "game/datatype/QVDirectionType.h"
#include "game/datatype/QVGameTipType.h"
#include "game/datatype/QVInteractableType.h"

#include <any>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace game {

class ControllerGame;
class IQVPfMenuServeTable;
class IQVPfUIMoney;
class IQVPfUISimpleButton;
class QVPfUISimpleButton;
class QVPfInteractableObjectBase;

// Why the player was shown the not-enough-energy guide.
enum class QVNotEnoughEnergyReason : std::int32_t { None = 0, SpeedUpOrder = 101 };

// What the current-delivery panel asks of the stock-order sub-manager: the next item of the order at the
// head of the delivery queue arrives now. The sub-manager registers itself while it exists; without one a
// speed-up does nothing and costs nothing.
class IQVGameManagerOrderSpeedUp {
public:
    virtual ~IQVGameManagerOrderSpeedUp() = default;
    virtual bool HandleOrderRightNow(std::uint64_t orderID) = 0;

    static IQVGameManagerOrderSpeedUp* Instance();
    static void Register(IQVGameManagerOrderSpeedUp* speedUp);
    // Forgets the registration only when it is still `speedUp`.
    static void Unregister(IQVGameManagerOrderSpeedUp* speedUp);
};

// The HUD's next-quest panel (`QVPfUINextTask`).
class IQVPfUINextTask {
public:
    virtual ~IQVPfUINextTask() = default;
    virtual void Show(bool bShow) = 0;
    virtual void RefreshUI() = 0;
    virtual void ShowTaskCompleteEffect() = 0;
    virtual glm::vec3 GetPosition() const = 0;
    virtual void SetCurrentTaskIndex(int index) = 0;
};

// The HUD's day, time and store-level widget (`QVPfUIDayAndTime`).
class IQVPfUIDayAndTime {
public:
    virtual ~IQVPfUIDayAndTime() = default;
    virtual void StoreLevel_Refresh(bool showEffect, float additionalExp) = 0;
    virtual void StoreLevel_SetFull(bool showEffect, float additionalExp) = 0;
};

// The HUD's pending-orders panel (`QVPfUIPendingCustomerOrder`).
class IQVPfUIPendingCustomerOrder {
public:
    virtual ~IQVPfUIPendingCustomerOrder() = default;
    // None clears the working machine.
    virtual void SetCurrentCookingMachine(QVInteractableType::QVType type) = 0;
    virtual void RefreshPendingOrders() = 0;
};

// The HUD's current stock order (`QVPfUICurrentOrder`).
class IQVPfUICurrentOrder {
public:
    virtual ~IQVPfUICurrentOrder() = default;
    virtual void TryToShowTutorialHandClick() = 0;
};

// The in-play HUD's store side (`QVPfUIMenuPlaying`): its buttons' hooks, its widgets and its tips.
class IQVPfUIMenuPlayingStore {
public:
    using ReasonHandler = std::function<void(QVNotEnoughEnergyReason reason)>;

    virtual ~IQVPfUIMenuPlayingStore() = default;

    virtual void SetOnButtonLaunchOrderApp(std::function<void()> handler) = 0;
    virtual void SetOnShowGuideForNotEnoughEnergy(ReasonHandler handler) = 0;
    virtual void SetOnButtonAddMoney(std::function<void()> handler) = 0;
    virtual void SetOnButtonAddEnergy(std::function<void()> handler) = 0;

    virtual void ShowAllUI(bool bShow) = 0;
    virtual void GameTip_SetCurrentTip(QVGameTipType::QVTipType type) = 0;
    virtual void GameTip_RemoveTip(QVGameTipType::QVTipType type) = 0;
    // Clears the HUD before the scene reload.
    virtual void Cleanup() = 0;

    // The widgets; null when the HUD has none.
    virtual IQVPfUISimpleButton* PhoneForOrderButton() const = 0;
    virtual IQVPfUINextTask* NextTask() const = 0;
    virtual IQVPfUIDayAndTime* DayAndTime() const = 0;
    virtual IQVPfUIPendingCustomerOrder* PendingCustomerOrder() const = 0;
    virtual IQVPfUIMoney* Money() const = 0;
    virtual IQVPfUIMoney* Energy() const = 0;
    virtual IQVPfUICurrentOrder* CurrentOrder() const = 0;
};

// A yes/no question (`QVPfUIAskYesNo`, pool 40011).
class IQVPfUIAskYesNo {
public:
    virtual ~IQVPfUIAskYesNo() = default;
    virtual void SetButtonTextYes(const std::string& text) = 0;
    virtual void SetButtonTextNo(const std::string& text) = 0;
    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetMessage(const std::string& text) = 0;
    // `onExit(true)` for Yes, false for No or exit.
    virtual void ShowDialogBox(bool withEffect, std::function<void(bool yes)> onExit) = 0;
    virtual void DestroySelf(float delay, float duration) = 0;
};

// The not-enough-energy guide (`QVPfUIGuideNotEnoughEnergy`, pool 40125).
class IQVPfUIGuideNotEnoughEnergy {
public:
    virtual ~IQVPfUIGuideNotEnoughEnergy() = default;
    virtual void SetReasonText(const std::string& text) = 0;
    // `onExit(true)` when the player chose the bank.
    virtual void ShowDialogBox(bool isEnergy, bool withEffect, std::function<void(bool toBank)> onExit) = 0;
    virtual void DestroySelf() = 0;
};

// The pulsing hand pointer (`QVPfUIHandClick`, pool 41101).
class IQVPfUIHandClick {
public:
    virtual ~IQVPfUIHandClick() = default;
    virtual void SetFlip(bool flip) = 0;
    virtual void StartHandClick(engine::Transform* parent) = 0;
    virtual void DestroySelf() = 0;
    // Hides the hand while the UI it sits on is hidden.
    virtual void Show(bool bShow) = 0;
};

// The world arrow over a quest target (`QVPfTargetIndicator`, pool 12312).
class IQVPfTargetIndicator {
public:
    virtual ~IQVPfTargetIndicator() = default;
    virtual void SetTarget(engine::Transform* target, const glm::vec3& targetOffset) = 0;
    virtual void SetTargetDirection(const glm::vec3& direction) = 0;
    // The direction stored on the target object; an unchanged one leaves the arrow as it is.
    virtual void SetTargetDirection(QVDirectionType::QVDirection direction) = 0;
    virtual void Show(bool bShow) = 0;
    virtual void DestroySelf() = 0;
};

// The first-run introduction screens (pool 41102 and 41103).
class IQVPfUIInitialIntroductionScreen {
public:
    virtual ~IQVPfUIInitialIntroductionScreen() = default;
    virtual void ShowScreen(float delay, std::function<void()> onExit) = 0;
};

class IQVPfUIInitialIntroductionTaskScreen {
public:
    virtual ~IQVPfUIInitialIntroductionTaskScreen() = default;
    virtual void ShowScreen(const glm::vec3& posUINextTask, std::function<void()> onExit) = 0;
};

// The fill-tray panel a cooking machine slides in beside itself (`QVPfUIFillTrayByRV`, pool 42102). The
// machine is the component that opened the panel and is handed back in the callbacks.
class IQVPfUIFillTrayByRV {
public:
    using ButtonHandler = std::function<void(IQVPfUIFillTrayByRV* panel, engine::Component* machine,
                                             QVPfUISimpleButton* button)>;
    using ExitHandler = std::function<void(IQVPfUIFillTrayByRV* panel, engine::Component* machine)>;

    virtual ~IQVPfUIFillTrayByRV() = default;
    virtual QVInteractableType::QVType IngredientTypeToFill() const = 0;
    virtual void SetIngredientTypeToFill(QVInteractableType::QVType type) = 0;
    virtual void SetOnButtonFillTrayByRV(ButtonHandler handler) = 0;
    virtual void ShowDialog(engine::Component* machine, ExitHandler onExit) = 0;
    virtual void HideDialog() = 0;
    // Straight back to the pool, without the slide.
    virtual void ReturnToPool() = 0;
};

// The pizza machine's two-button panel (`QVPfUIMenuInMachine`, pool 42101).
class IQVPfUIMenuInMachine {
public:
    using ButtonHandler = std::function<void(IQVPfUIMenuInMachine* panel, engine::Component* machine,
                                             QVPfUISimpleButton* button)>;
    using ExitHandler = std::function<void(IQVPfUIMenuInMachine* panel, engine::Component* machine)>;

    virtual ~IQVPfUIMenuInMachine() = default;
    virtual void SetOnButtonClearSelectedMenu(ButtonHandler handler) = 0;
    virtual void SetOnButtonRefreshMakingMenu(ButtonHandler handler) = 0;
    virtual void EnableButton_ClearSelectedMenu(bool enabled) = 0;
    virtual void EnableButton_RefreshMakingMenu(bool enabled) = 0;
    virtual void ShowDialog(engine::Component* machine, ExitHandler onExit) = 0;
    virtual void HideDialog() = 0;
    virtual void ReturnToPool() = 0;
};

// The tap pointer of the tutorials (`QVPfUITutorialTap`, pool 58003).
class IQVPfUITutorialTap {
public:
    virtual ~IQVPfUITutorialTap() = default;
    // False: the pointer stays until its opener removes it.
    virtual void SetDestroyOnMouseTouch(bool destroy) = 0;
    // False: the target is a UI position.
    virtual void SetIsTargetInWorld(bool inWorld) = 0;
    virtual void SetTapTarget(engine::Transform* target) = 0;
    virtual void SetCanvasSortOrder(int order) = 0;
    virtual void StartTutorial(float delayTime) = 0;
    // Destroys the pointer's object.
    virtual void DestroySelf() = 0;
};

// The tip-box question (`QVPfUIQueryCollectTipBox`, pool 40123). `tipBox` is the counter's tip jar, handed
// back unchanged.
class IQVPfUIQueryCollectTipBox {
public:
    using ExitCallback = std::function<void(bool success, engine::Component* tipBox)>;
    virtual ~IQVPfUIQueryCollectTipBox() = default;
    virtual void ShowDialogBox(float currentTip, float maxTip, engine::Component* tipBox, bool pauseTimer,
                               bool withEffect, ExitCallback onExit) = 0;
    // Closes without calling back.
    virtual void DestroySelf() = 0;
};

// The locked-counter dialog (`QVPfUIQueryUnlockNewCounter`, pool 40109).
class IQVPfUIQueryUnlockNewCounter {
public:
    virtual ~IQVPfUIQueryUnlockNewCounter() = default;
    // Run by Unlock before the exit callback.
    virtual void SetOnButtonUnlock(std::function<void(IQVPfUIQueryUnlockNewCounter*)> handler) = 0;
    virtual void ShowDialogBox(QVInteractableType::QVType type, bool pauseTimer, bool withEffect,
                               std::function<void()> onExit) = 0;
    virtual void DestroySelf() = 0;
};

// The close-store button (`QVPfUIQueryCloseCafe`, pool 40111); it stays open until its opener drops it.
class IQVPfUIQueryCloseCafe {
public:
    virtual ~IQVPfUIQueryCloseCafe() = default;
    virtual void SetOnButtonCloseStore(std::function<void()> handler) = 0;
    // `onExit` must be set for the button to show; it is never called.
    virtual void ShowDialogBox(bool pauseTimer, std::function<void(IQVPfUIQueryCloseCafe*)> onExit) = 0;
    virtual void HideCloseButton(bool withEffect) = 0;
    virtual void DestroySelf() = 0;
};

// The leave button at a counter or machine (`QVPfUIQueryExitFacility`, pool 40112).
class IQVPfUIQueryExitFacility {
public:
    using ActionHandler = std::function<void(QVInteractableType::QVInteractionType, const std::any& param)>;
    virtual ~IQVPfUIQueryExitFacility() = default;
    virtual void SetOnButtonExitFacility(ActionHandler handler) = 0;
    virtual void ShowDialogBox(QVInteractableType::QVInteractionType actionType, std::any actionParam,
                               std::function<void(IQVPfUIQueryExitFacility*)> onExit) = 0;
    virtual void HideCloseButton(bool withEffect) = 0;
    // True when a pointer was created.
    virtual bool TryToShowTutorialHandClick() = 0;
    virtual void DestroySelf() = 0;
};

// The end-of-day report (`QVPfUIDailyReport`, pool 40113); it destroys itself when it closes.
class IQVPfUIDailyReport {
public:
    virtual ~IQVPfUIDailyReport() = default;
    // `uiEnergy` is the counter the reward icons fly to (may be null); `onExit` runs once, after the
    // next-day button's sequence has added the energy.
    virtual void ShowDialogBox(bool pauseTimer, bool withEffect, IQVPfUIMoney* uiEnergy,
                               std::function<void(IQVPfUIDailyReport*)> onExit) = 0;
    virtual void DestroySelf() = 0;
};

// The store level-up dialog (`QVPfUICafeLevelUpgraded`, pool 40119); it destroys itself when it closes.
class IQVPfUICafeLevelUpgraded {
public:
    virtual ~IQVPfUICafeLevelUpgraded() = default;
    virtual void ShowDialogBox(int storeLevel, int rewardEnergy, float rewardMoney, bool pauseTimer,
                               bool withEffect, std::function<void(IQVPfUICafeLevelUpgraded*)> onExit) = 0;
};

// An action the player can take: (interaction type, parameter). The parameter is a boxed `QVType` for
// counter, pick-up table and unlock actions, a boxed `std::uint64_t` machine id for machine actions, and
// empty otherwise. A missing list (nullopt) is the player's "no menu".
using QVInteractableAction = std::pair<QVInteractableType::QVInteractionType, std::any>;
using QVInteractableActionList = std::optional<std::vector<QVInteractableAction>>;

// The HUD action-button menu (`QVPfUIInteractableActions`): one button per action, pressed actions handed
// back unchanged.
class IQVPfUIInteractableActions {
public:
    using ActionHandler = std::function<void(QVInteractableType::QVInteractionType, const std::any& param)>;

    virtual ~IQVPfUIInteractableActions() = default;
    // `OnInvokeInteractionType`: one handler, replaced by assignment.
    virtual void SetOnInvokeInteractionType(ActionHandler handler) = 0;
    // A missing list is an empty one; Place switches to the furniture sub-menu.
    virtual void SetInteractableButtons(const QVInteractableActionList& actions,
                                        bool showCancelButtonOnPlaceFurniture) = 0;
    virtual void ShowInteractableButtons(bool bShow) = 0;
    // Releases every hold-to-repeat button.
    virtual void ResetAllContinuousButtonWorking() = 0;
    // True when the hand was shown on that button.
    virtual bool ShowTutorialForActionMenu(QVInteractableType::QVInteractionType type) = 0;
    virtual void TryToClearTutorialForActionMenu() = 0;
    virtual void ShowTutorialHandClick(bool bShow) = 0;
    // The action the tutorial hand points at; None without one.
    virtual QVInteractableType::QVInteractionType CurrentHandActionMenu() const = 0;
};

// The tutorial line from the player to a quest target (`QVPfUITutorialDirectionToTarget`).
class IQVPfUITutorialDirectionToTarget {
public:
    virtual ~IQVPfUITutorialDirectionToTarget() = default;
    // `targetInteractableObject`; null without one.
    virtual QVPfInteractableObjectBase* TargetInteractableObject() const = 0;
    // `canShow`.
    virtual void SetCanShow(bool canShow) = 0;
    virtual void DestroySelf() = 0;
};

// What the play controller uses of the in-play HUD and the settings dialog. The screens implement these on
// their components.

// The in-play HUD (`QVPfUIMenuPlaying`).
class IQVPfUIMenuPlaying {
public:
    virtual ~IQVPfUIMenuPlaying() = default;
    // Stores the controller (a null one is ignored) and refreshes the money, gem and energy displays.
    virtual void SetController(ControllerGame* controller) = 0;
    virtual void GameTip_RemoveAllTips() = 0;
};

// The settings dialog (`QVPfUISetting`, pool item 40001).
class IQVPfUISetting {
public:
    virtual ~IQVPfUISetting() = default;
    // Run by the Home button; the dialog then restores the game state and time scale and returns to the pool.
    virtual void SetOnButtonClickHome(std::function<void()> action) = 0;
    virtual void SetModeMain() = 0;
    // Shows the dialog; `onExit` runs when it closes.
    virtual void ShowUI(bool bShow, bool withEffect, std::function<void()> onExit) = 0;
};

// A checkout screen: the card keypad (pool 40202) or the cash picker (pool 40201). The screen reports what
// was entered, unjudged; its opener compares it with what is owed and stops the screen when it is right.
class IQVPfUICheckoutMethodBase {
public:
    using CheckoutHandler = std::function<void(DescriptorElement::QVPaymentType type, float value)>;

    virtual ~IQVPfUICheckoutMethodBase() = default;
    virtual DescriptorElement::QVPaymentType PaymentType() const = 0;
    // Raised after every accepted change of the entered value / by each confirm.
    virtual void SetOnCheckoutChanged(CheckoutHandler handler) = 0;
    virtual void SetOnCheckoutComplete(CheckoutHandler handler) = 0;
    virtual float TotalPrice() const = 0;
    virtual void SetTotalPrice(float price) = 0;
    virtual float SubmittedCash() const = 0;
    virtual void SetSubmittedCash(float cash) = 0;
    // The cash picker lays its bills and coins from `posFromInWorld` around `posToInWorld`, within the half
    // range's x (world x) and y (world z); the keypad ignores all three.
    virtual void StartCheckout(engine::Transform* posFromInWorld, engine::Transform* posToInWorld,
                               const glm::vec3& cashPositionHalfRange) = 0;
    // Slides out, then returns to the pool.
    virtual void StopCheckout() = 0;
    virtual bool IsCheckoutTutorialStarted() const = 0;
    virtual void StartCheckoutTutorial() = 0;
    virtual void StopCheckoutTutorial() = 0;
    // Straight back to the pool, without the slide.
    virtual void DestroySelf() = 0;
};

// One order row of the serve-table app (`QVPfUIMenuServeTableAppItem`, pool 42012).
class IQVPfUIMenuServeTableAppItem {
public:
    virtual ~IQVPfUIMenuServeTableAppItem() = default;
    virtual std::uint64_t OrderID() const = 0;
    // Every ordered menu is ready.
    virtual bool HasAllMenu() const = 0;
    virtual bool GetVisibleClickable() const = 0;
    virtual void EnableButton(bool enabled) = 0;
};

// The order list of a pick-up table (`QVPfUIMenuServeTableApp`, pool 42011).
class IQVPfUIMenuServeTableApp {
public:
    using ServeHandler = std::function<void(IQVPfMenuServeTable* table, IQVPfUIMenuServeTableAppItem* row)>;
    using ExitHandler = std::function<void(IQVPfMenuServeTable* table, IQVPfUIMenuServeTableApp* panel)>;

    virtual ~IQVPfUIMenuServeTableApp() = default;
    // A row's serve button, and a click on its disabled look.
    virtual void SetOnButtonServeMenu(ServeHandler handler) = 0;
    virtual void SetOnButtonServeMenuDisabled(ServeHandler handler) = 0;
    // `onExit` runs when the panel's own exit button closes it.
    virtual void ShowDialog(IQVPfMenuServeTable* table, ExitHandler onExit) = 0;
    virtual void HideDialog() = 0;
    virtual void RefreshMenuServeItemStatus(bool withEffect) = 0;
    // False when the order is not listed.
    virtual bool TryToRemoveOrderIDFromList(std::uint64_t orderID, bool withEffect) = 0;
    virtual void NotifyMenuServeSucceeded() = 0;
    // Straight back to the pool, without the slide.
    virtual void DestroySelf() = 0;
};

// The pizza chooser at the pizza machine (`QVPfUIChooseMenuToCook`, pool 40127).
class IQVPfUIChooseMenuToCook {
public:
    virtual ~IQVPfUIChooseMenuToCook() = default;
    virtual void SetAllPossibleMenuTypes(const std::vector<QVInteractableType::QVMenuType>& menus) = 0;
    // The menu of the pressed row (never None).
    virtual void
    SetOnButtonClickMenuToCook(std::function<void(QVInteractableType::QVMenuType menu)> handler) = 0;
    // Where a tutorial hand points for a menu; null when no row shows it.
    virtual engine::Transform* GetTutorialHandPointFor(QVInteractableType::QVMenuType menu) const = 0;
    virtual void ShowDialogBox(bool withEffect) = 0;
    virtual void HideDialogBox(bool withEffect) = 0;
    virtual void DestroySelf() = 0;
};

// The recipe checklist at the pizza machine (`QVPfUICookingMenuRecipe`, pool 40126).
class IQVPfUICookingMenuRecipe {
public:
    virtual ~IQVPfUICookingMenuRecipe() = default;
    virtual void SetAllIngredients(QVInteractableType::QVMenuType menu,
                                   const std::vector<QVDataTypeIngredientType>& ingredients) = 0;
    // Null or empty clears every mark.
    virtual void UpdateCompleteIngredient(const std::vector<QVDataTypeIngredientType>* placed) = 0;
    virtual void ShowDialogBox(bool withEffect) = 0;
    virtual void HideDialogBox(bool withEffect) = 0;
    virtual void DestroySelf() = 0;
};

// What a stock box or the gift box holds, while the player aims at it (`QVPfUIContainerBoxContents`, 40117).
class IQVPfUIContainerBoxContents {
public:
    virtual ~IQVPfUIContainerBoxContents() = default;
    virtual void SetItemContents(QVInteractableType::QVType itemType, int itemCount) = 0;
    virtual void DestroySelf() = 0;
};

// What is left in the box the player carries (`QVPfUIContainerBoxItemCount`, pool 40116).
class IQVPfUIContainerBoxItemCount {
public:
    virtual ~IQVPfUIContainerBoxItemCount() = default;
    virtual void SetContentCount(QVInteractableType::QVType type, int count) = 0;
    virtual void DestroySelf() = 0;
};

// The money in an aimed tip box (`QVPfUITipBoxContents`, pool 40118).
class IQVPfUITipBoxContents {
public:
    virtual ~IQVPfUITipBoxContents() = default;
    virtual void ShowDialog(float currentTip) = 0;
    virtual void DestroySelf() = 0;
};

// The recipe-price dialog at a menu tag (`QVPfUIQueryRecipePrice`, pool 40108). An owned recipe shows the
// price editor; a recipe without licence shows the acquire button, whose purchase is the opener's.
class IQVPfUIQueryRecipePrice {
public:
    using QVMenuType = QVInteractableType::QVMenuType;
    using AcquireHandler = std::function<void(IQVPfUIQueryRecipePrice* dialog, QVMenuType menu)>;
    // `onExit(priceUpdated, the card's recipe, the card's current price)`.
    using ExitCallback = std::function<void(bool priceUpdated, QVMenuType menu, float price)>;
    virtual ~IQVPfUIQueryRecipePrice() = default;
    virtual void SetOnButtonAcquireMenu(AcquireHandler handler) = 0;
    virtual void ShowDialogBox(QVMenuType menu, bool pauseTimer, bool withEffect, ExitCallback onExit) = 0;
    // Redraws the locked or unlocked state after the opener bought the licence.
    virtual void RefreshUILockStatus() = 0;
    virtual glm::vec3 GetCenterPosition() const = 0;
    virtual void DestroySelf() = 0;
};

// The hire dialog of a staff candidate, the promoter or the investor (`QVPfUIQueryHireStaff`, pool 40121).
// It spends the energy and records the hire; the opener puts the staff member to work.
class IQVPfUIQueryHireStaff {
public:
    using QVStaffType = DescriptorElement::QVStaffType;
    using ExitCallback = std::function<void(bool staffHired, bool failedByNotEnoughEnergy)>;
    virtual ~IQVPfUIQueryHireStaff() = default;
    virtual void SetOnStaffHiredPermanantly(std::function<void(QVStaffType staff)> handler) = 0;
    // A temporary hire, the promoter or the investment.
    virtual void SetOnStaffHiredByAD(std::function<void(QVStaffType staff, bool isForFree)> handler) = 0;
    virtual void ShowDialogBox(QVStaffType staff, bool pauseTimer, bool withEffect, ExitCallback onExit) = 0;
    // None while parked.
    virtual QVStaffType CurrentStaffType() const = 0;
    virtual void DestroySelf() = 0;
};

// The work-place chooser of a hired cashier or chef (`QVPfUIQueryStaffWorkstation`, pool 40122).
class IQVPfUIQueryStaffWorkstation {
public:
    using QVStaffType = DescriptorElement::QVStaffType;
    // (None, 0) for an exit; (counter, 0) for a cashier's choice; (None, machine id) for a chef's.
    using ExitCallback = std::function<void(QVInteractableType::QVType counter, std::uint64_t machineId)>;
    virtual ~IQVPfUIQueryStaffWorkstation() = default;
    virtual void ShowDialogBox(QVStaffType staff, bool pauseTimer, bool withEffect, ExitCallback onExit) = 0;
    virtual void DestroySelf() = 0;
};

} // namespace game
