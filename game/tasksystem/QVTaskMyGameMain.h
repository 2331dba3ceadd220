#pragma once

#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshData.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVGameTipType.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTaskType.h"
#include "game/framework/tasksystem/QVTaskBase.h"
#include "game/managers/services/UIEffectServices.h"

#include <any>
#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <optional>
#include <vector>

namespace game {

class ArchiveCityDataWrapper;
class IQVPfCharacterPlayer;
class IQVPfCity;
class IQVPfNPCADBase;
class IQVPfNPCStaffBase;
class IQVPfStoreConstructionSiteBuildSign;
class IQVPfUIMoney;
class IQVPfUIOrderApp;
class QVDataTypeOrderInfo;
class QVGameManagerStock;
class QVPfCharacterPlayer;
class QVLevelMapMyGame;
struct QVStaticTaskInfoData;
enum class QVNotEnoughEnergyReason : std::int32_t;

// The gameplay task of the play scene: it runs the store for one load of the scene. Its prepare routine
// rebuilds the city, the player and the store from the save over six frames; its start routine starts the
// game manager and play; it answers the HUD's buttons, owns the order app while it is open and stamps the
// time the player was last active. Actors all over the store report to it.
class QVTaskMyGameMain : public QVTaskBase {
public:
    using QVTabMenuItemType = game::QVTabMenuItemType;
    using OrderAppExit = std::function<void(IQVPfUIOrderApp* app)>;

    // The schedule of a rewarded-advert character's offer.
    struct _QVPeriodicCheckInfo {
        float LastInvokeTime = 0.0f;
        float InvokeMinPeriod = 10.0f;
        int InvokeCount = 0;
        int InvokeMaxCount = 1;
        int InvokeMinDay = 2;
        int InvokeHourInGameWorld = 12;
        int InvokeMinuteInGameWorld = 0;
        int InvokeSecondInGameWorld = 0;

        // Store-clock seconds of the day from which the offer may come.
        float GetInvokeSecondsInGameWorld() const;
        static void describe(engine::FieldList<_QVPeriodicCheckInfo>& fields);
    };

    // Seconds of frame time between two offer checks.
    static constexpr float PeriodCheckSeconds = 10.0f;

    static void describe(engine::FieldList<QVTaskMyGameMain>& fields);

    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void TaskAwake() override;
    engine::Routine CoroutinePrepareTask() override;
    engine::Routine CoroutineStartTask() override;
    engine::Routine CoroutineCompleteTask(bool bTaskSuccess) override;
    void CleanupByLevelComplete() override;

    IQVPfCity* City() const;
    IQVPfCharacterPlayer* MainCharacter() const;
    QVLevelMapMyGame* ParentLevel() const { return _parentLevel.get(); }
    float ElapsedForPeriodChecker() const { return _elapsedForPeriodChecker; }
    const _QVPeriodicCheckInfo& PRStaffChecker() const { return _adPRStaffChecker; }
    const _QVPeriodicCheckInfo& InvesterChecker() const { return _adInvesterChecker; }

    // Opens the order app on a tab; while it is open, only switches its main tab.
    void LaunchOrderApp(QVTabMenuItemType appType, QVTabMenuItemType subTab, OrderAppExit onExit);
    IQVPfUIOrderApp* OrderApp() const;
    const std::map<QVTabMenuItemType, bool>& OrderAppShownPages() const { return _orderAppShownPage; }
    void OnShowGuideForNotEnoughEnergy(QVNotEnoughEnergyReason reason);
    void ShowMoneyCollectedEffectAt(const glm::vec3& position, float money);
    void GameTip_SetCurrentTip(QVGameTipType::QVTipType type);
    void GameTip_RemoveTip(QVGameTipType::QVTipType type);
    IQVPfUIMoney* GameController_GetUIEnergy() const;
    void UI_PendingCustomerOrder_SetCurrentWorkingMachine(QVInteractableType::QVType type);
    void UI_PendingCustomerOrder_Refresh();
    void TryToApplyCurrentLightMap(int sectionLevel);

    // Quest chain.
    void UserTask_ProcessComplete(QVTaskType::QVTask type, QVInteractableType::QVType param1 = {},
                                  QVInteractableType::QVMenuType param2 = {},
                                  DescriptorElement::QVStaffType param3 = {},
                                  DescriptorElement::QVOrderAppServiceType param4 = {},
                                  std::optional<int> param5Int = std::nullopt);
    bool CanUseInCheckoutTask(const std::vector<QVInteractableType::QVMenuType>* menus) const;
    void TryToShowTargetIndicator(bool bShow);
    void TryToShowTutorialForOrderAppButton(QVInteractableType::QVType ingredientToOrder, bool isByTask);
    IQVPfStoreConstructionSiteBuildSign* GetConstructSiteBuildSign() const;
    void ConstructStore_Construct();

    // Rewarded-advert characters and job seekers.
    void TryToLoadJobSeekerStaff();
    IQVPfNPCADBase* TryToCreateADPRStaff();
    bool TryToCreateADInvestor();

    // Store experience, order-app events, staff and the day's report.
    void InvokeOnCityChangedByOrderApp(QVTabMenuItemType page, DescriptorElement::QVCityChangeEventType type,
                                       const std::any& param1, const std::any& param2,
                                       const std::any& param3);
    void AddStoreExpByServing(int servingCount);
    void NotifyStaffHiredPermanantly(DescriptorElement::QVStaffType staffType);
    void NotifyStaffHiredTemporarily(DescriptorElement::QVStaffType staffType);
    void NotifyADStaffHired(DescriptorElement::QVStaffType staffType);
    bool ProcessAssignCashierWorkstation(DescriptorElement::QVStaffType cashier,
                                         QVInteractableType::QVType newWorkingCounter);
    bool ProcessAssignChefWorkingMachine(DescriptorElement::QVStaffType chef, std::uint64_t newMachineID);
    void NotifyInteractableObjectPickedUp(engine::Component* obj);
    void NotifyInteractableObjectDropped(engine::Component* obj);
    void NotifyReloadScene();
    void MenuTag_RefreshMenuPrice(QVInteractableType::QVMenuType menuType);
    void DailyReport_AddIncomeForSales(QVInteractableType::QVMenuType soldType, bool updateArchive);
    void DailyReport_AddCustomerCount(bool updateArchive);
    void DailyReport_AddCustomerCarCount(bool updateArchive);
    // One checkout's sale: its menus' income and one walk-in or car customer, each saved.
    void DailyReport_AddCheckout(const std::vector<QVInteractableType::QVMenuType>& menus,
                                 DescriptorElement::QVCustomerType customerType);
    void DailyReport_AddExpenseForOrder(QVInteractableType::QVType orderedType);
    void DailyReport_AddExpenseForExpandSection(int sectionLevel);
    void DailyReport_AddExpenseForAcquiringLicense(QVInteractableType::QVMenuType recipe);
    void DailyReport_AddExpenseForUpgradeStaff(DescriptorElement::QVStaffType staff, int upgradeLevel);
    void DailyReport_AddExpenseForOpenService(DescriptorElement::QVStoreServiceType serviceType);
    void DailyReport_AddExpenseForHireStaff(DescriptorElement::QVStaffType staff);
    // The reward of reaching a store level: none below 2.
    static void _CalculateRewardByStoreLevelUpgrade(int storeLevel, int& rewardEnergy, float& rewardMoney);

protected:
    void _MyAwake() override { QVTaskBase::_MyAwake(); }
    void _MyStart() override { QVTaskBase::_MyStart(); }
    void _MyUpdate() override;
    void _BeginCameraTask(IQVCMHandlerFreeLook* camHandler, bool handleInstantly) override;

    void _ReloadNavMeshData(const engine::NavMeshData* navMeshData);
    bool _IsBeforeConstruction() const;

    // Store restore from the save.
    bool _RegisterDefaultInteractableObjects(IQVPfCity* city);
    void _TryToRestoreStoreTime();
    bool _HandleAllOpenedStoreService();
    bool _LoadAllStuff();
    bool _TryToLoadAllPendingDeliverItem();
    void _TryToRemoveTemporaryHiredStaff();
    void _TryToLoadAllHiredStaff();
    engine::Routine _CoroutineTryToLoadAllHiredStaff(float delay);
    engine::Routine _CoroutineTryToLoadAllCustomerWaitingMenu();
    void _TryToBeginSpawnCustomer();
    // Tests the navigation mesh at a spawn point up to 10 times, 0.25 s apart; ends either way.
    engine::Routine _CoroutineWaitUntilSpawnable(glm::vec3 position, float radius);

    // Ordered stock arrival.
    void _OnHandleOrder(const QVDataTypeOrderInfo& order, int maxDeliveryCount);
    void _TryToAddDefaultStockInArchive();
    void _TryToAddDefaultIngredientInArchive(ArchiveCityDataWrapper* archiveCity, std::uint64_t machineID,
                                             QVInteractableType::QVType machineType);
    void _OnHandleTrashThrowAway(engine::Component* trashCan, engine::Component* trash);

    // Quest chain and guidance.
    bool _TryToSkipCompletedTask();
    void _TryToShowNextTaskUI();
    void _TryToShowConstructionSite();
    bool _IsTaskCompleteForSkipping(int index) const;
    void _TryToShowCurrentTaskIndicator(int index);
    void _ClearTaskIndicators();
    void _HideTaskGuidance();
    void _StartHandClickOnPhoneButton();
    void _OnUserTaskStart(int index);
    void _OnUserTaskComplete(int index);
    void _LevelLog_LeaveStart(int index);
    void _LevelLog_LeaveComplete(int index);
    engine::Routine _CoroutineTryToShowInitialIntroduction(float delayTime);
    engine::Routine _CoroutineTryToShowInitialTaskScreen();
    void _TryToShowCurrentTaskPathToDestination(int currentTaskIndex);
    void _ClearPreviousTaskPathToDestination();
    // Where the line leads for a task row; null when the task has no such place now.
    engine::Transform* _FindTaskPathDestination(const QVStaticTaskInfoData& row);
    engine::Transform* _FindTrashTaskDestination(QVGameManagerStock* stock, QVPfCharacterPlayer* player,
                                                 const glm::vec3& playerPosition);
    void _OnStockBoxMovedByPlayer(engine::Component* obj);

    // Job seekers, tip boxes and offers.
    void _UpdateForCreativeADPRStaff(float deltaTime);
    void _UpdateForCreativeADInvestor(float deltaTime);
    bool _CheckPeriodicCheck(const _QVPeriodicCheckInfo* checker) const;
    IQVPfNPCADBase* _CreateADPRStaff();
    void _TryToLoadPurchasedADStaff();
    engine::Routine _CoroutineTryToLoadJobSeekerStaff(float delay);
    std::optional<std::vector<DescriptorElement::QVStaffType>>
    _FindToJobSeekerToLoad(ArchiveCityDataWrapper* archiveCity,
                           const std::vector<DescriptorElement::QVStaffType>* candidates) const;
    void _TryToLoadTipBox();

    // Store experience and order-app events.
    void _RefreshStoreSections();
    void _OnCityChangedByOrderApp(QVTabMenuItemType page, DescriptorElement::QVCityChangeEventType type,
                                  const std::any& param1, const std::any& param2, const std::any& param3);
    void _ProcessAfterWorkForOpenSection(int sectionLevel);
    void _TryToOpenNewCounter(QVInteractableType::QVType counterType);
    void _OnStoreServiceOpened(DescriptorElement::QVStoreServiceType serviceType);
    void _OnStaffUpgraded(DescriptorElement::QVStaffType staffType, int upgradeLevel);
    void _OnStoreLevelDialogClosed(int rewardEnergy, float rewardMoney);
    // Puts a hired character to work; null when none exists and none could be made.
    IQVPfNPCStaffBase* _PutHiredStaffToWork(DescriptorElement::QVStaffType staffType, bool temporary);
    void _RegisterSectionContents(int sectionLevel);

    _QVPeriodicCheckInfo _adPRStaffChecker;
    _QVPeriodicCheckInfo _adInvesterChecker;
    float _elapsedForPeriodChecker = 0.0f;
    engine::Ref<QVLevelMapMyGame> _parentLevel;
    engine::Ref<engine::Component> _city;
    engine::Ref<engine::Component> _storeConstructionSite;
    engine::Ref<engine::Component> _mainCharacter;
    engine::NavMeshDataInstance _currentNavMeshDataInstance;
    engine::Ref<engine::Component> _uiOrderApp;
    engine::Ref<engine::Component> _uiGuideNotEnoughEnergy;
    std::map<QVTabMenuItemType, bool> _orderAppShownPage;
    engine::Ref<engine::Component> _uiTargetIndicator;
    engine::Ref<engine::Component> _targetIndicator;
    engine::Ref<engine::Component> _handClick;
    engine::Ref<engine::Component> _guidePathToDestination;

private:
    void _RegisterUIMenuButtonHandler();
    void _UnregisterUIMenuButtonHandler();
    engine::Routine _CoroutineStartTask(int level);
    void _OnClickedLaunchOrderApp();
    void _OnClickedAddMoney();
    void _OnClickedAddEnergy();
    void _OnEventOrderAppClosing();
    void _OnAvailableRecipeChanged() {}
    void _StampLastActiveTime();
    void _PrepareFrame0();
    bool _PrepareFrame1();
    bool _PrepareFrame2();
    void _PrepareFrame3();
    void _PrepareFrame4();
    void _BindCityTrash(IQVPfCity& city);
    void _PlacePlayerAtStart();
};

} // namespace game
