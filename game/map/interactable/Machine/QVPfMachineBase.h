#pragma once

#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVTaskType.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/interactable/Machine/QVPfMachineGrillBase.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace game {

class ArchiveCityDataWrapper;
class QVInputHandler3DClick;
class QVPfFoodWrapper;
class QVTaskMyGameMain;

// The common base of every machine a person stands at and works: its prep trays, racks, tap input,
// possible menus, the periodic cooking check, the fill-tray panel and the tutorial pointer. The occupying
// player's taps and a chef's simulated taps drive it through the same operations; `byPlayer` gates only
// what makes sense for a person at the screen (sounds, toasts, tap order, panels, quest reports).
class QVPfMachineBase : public QVPfStaffOccupyFacilityBase, public IQVPfMachineBase {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    using Curve = IQVPfMachineBase::Curve;
    using TransformList = IQVPfMachineBase::TransformList;
    using TrayList = std::vector<QVPfPrepTrayBase*>;
    using GrillList = std::vector<QVPfMachineGrillBase*>;

    static constexpr float DefaultCheckIngredientCookedPeriod = 0.5f;

    static void describe(engine::FieldList<QVPfMachineBase>& fields);

    void update() override;
    void Cleanup() override;
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

    // Operations every machine overrides as it needs.
    virtual void RollbackWorkingItemsInMachine(bool /*rollbackOnelyOne*/, bool /*withEffect*/) {}
    virtual void ResetMachine(bool /*byPlayer*/, bool /*resetByUnoccupy*/) {}
    virtual bool Simulate_TapMenuToChoose(QVMenuType /*menu*/) { return false; }
    virtual bool Simulate_TapObject(QVType /*tapObjectType*/, std::optional<int> /*param1*/,
                                    std::optional<int> /*param2*/) {
        return false;
    }
    virtual bool CanRepack() const { return false; }
    virtual bool HasAllIngredientToMakeMenu(QVMenuType menu);
    bool CanCookMenu(QVMenuType menu) const override;
    void SetPossibleMenu(const std::vector<QVMenuType>& menus) override;
    int WorkingDesk_GetPendingIngredientCount(QVType /*ingredientType*/) const override { return 0; }

    virtual int Grill_GetGrillCount() const { return 0; }
    IQVPfMachineGrillBase* Grill_GetGrill(int grillIndex) override { return Grill_GetGrillOf(grillIndex); }
    // The grill as its class; null when there is none.
    virtual QVPfMachineGrillBase* Grill_GetGrillOf(int /*grillIndex*/) { return nullptr; }
    bool Grill_TryToPushIngredientAt(int /*grillIndex*/, int /*grillingPointIndex*/,
                                     QVPfCookableObjectBase* /*ingredient*/, bool /*withEffect*/,
                                     float /*delay*/) override {
        return false;
    }
    virtual int Grill_GetEmptyCountFromAll() const { return 0; }
    virtual int Grill_GetEmptyCount(int /*grillIndex*/) const { return 0; }
    virtual int Grill_GetEmptyIndex(int /*grillIndex*/) const { return 0; }
    virtual std::optional<std::vector<int>> Grill_GetEmptyIndices(int /*grillIndex*/) const {
        return std::nullopt;
    }
    virtual std::optional<GrillList> Grill_GetAllGrillWithCompletedIngredients(bool /*randomOrder*/) {
        return std::nullopt;
    }
    virtual QVPfMachineGrillBase* Grill_GetGrillWithCompletedIngredients() { return nullptr; }
    virtual QVPfMachineGrillBase* Grill_GetGrillWithReadyToWork() { return nullptr; }
    void SliceDesk_Push(QVPfFoodWrapper* /*pizzaWrapper*/, float /*duration*/) override {}
    virtual bool SliceDesk_HasMenu() const { return false; }
    virtual bool SliceDesk_IsSlicedComplete() const { return false; }

    // Spaces for menus.
    bool HasSpaceToStoreCompletedMenu(QVMenuType menu) { return _HasSpaceToStoreCompletedMenu(menu); }
    bool HasSpaceToStoreReadyToCookMenu(QVMenuType menu) const;
    void TryToShowUIFillTrayByRV() { _TryToShowUIFillTrayByRV(IsOccupiedByPlayer()); }

    // Prep-tray queries.
    QVPfPrepTrayBase* PrepTray_Find(QVCookingStatus cookedStatus, QVType type) const;
    bool PrepTray_IsAcceptableIngredient(QVCookingStatus cookingStatus, QVType type) const override;
    IQVPfPrepTrayBase* PrepTray_GetAvailableTrayToPush(QVCookingStatus cookedStatus, QVType type) override {
        return PrepTray_GetAvailableTrayToPushOf(cookedStatus, type);
    }
    QVPfPrepTrayBase* PrepTray_GetAvailableTrayToPushOf(QVCookingStatus cookedStatus, QVType type) const;
    bool PrepTray_PushIngredient(QVPfCookableObjectBase* ingredient, bool withEffect,
                                 bool withShowVisualEffect, TransformList overrideSlicedObjectMoveFrom,
                                 Curve movePatternX, Curve movePatternY, Curve movePatternZ, float delay,
                                 bool refreshRetainingStock) override;
    std::optional<TrayList> PrepTray_FindAllForCookingStatus(QVCookingStatus cookedStatus) const;
    std::optional<TrayList> PrepTray_GetAvailableTrayToCook(bool randomly) const;
    std::vector<IQVPfPrepTrayBase*> PrepTray_GetAvailableTrayToPopup(QVCookingStatus cookingStatus,
                                                                     QVType ingredientType) override;
    const TrayList& PrepTrayList() const { return _prepTrayListCache; }

    // Rack queries.
    QVPfStorageBase* CompletedMenuStorage_GetStorageOf(int storageIndex) override;
    QVPfStorageBase* CompletedMenuStorage_FindStorageToPopUpMenu(QVMenuType menuType) override;
    QVPfStorageBase* ReadyToCookMenuStorage_GetStorageOf(int storageIndex) override;
    QVPfStorageBase* ReadyToCookMenuStorage_FindStorageToFill() const;
    QVPfStorageBase* ReadyToCookMenuStorage_GetLastStorage() const;
    bool ReadyToCookMenuStorage_FindStoragePosition(const QVPfCookableObjectBase* menuObject,
                                                    int& storageIndex, int& spacePoint) const;
    std::optional<std::vector<QVPfCookableObjectBase*>>
    ReadyToCookMenuStorage_GetAllReadyToCooklMenus() const;
    QVPfStorageContainer* CompletedMenuStorageContainer() const {
        return _defaultCompletedMenuStorageContainer.get();
    }
    QVPfStorageContainer* ReadyToCookMenuStorageContainer() const {
        return _defaultReadyToCookMenuStorageContainer.get();
    }

    // State for callers and tests.
    bool CanTapObjectInMachine() const { return _canTapObjectInMachine; }
    const std::map<QVMenuType, bool>& PossibleMenus() const { return _possibleMenusCache; }
    const std::map<QVType, int>& PossibleIngredients() const { return _possibleIngredientCache; }
    IQVPfUIFillTrayByRV* UIFillTrayByRV() const { return _uiFillTrayByRVObject ? _uiFillTrayByRV : nullptr; }
    IQVPfUITutorialTap* TutorialHand() const { return _tutorialHandObject ? _tutorialHand : nullptr; }
    QVInputHandler3DClick* InputHandlerTap() const { return _inputHandlerTap.get(); }
    // The tap input's entry: the collider's interactable object, tapped by the player.
    void _OnTapObject(engine::Collider* collider);
    // Fill-tray steps the panel's button and the rewarded video drive.
    void _OnButtonFillTrayByRV(IQVPfUIFillTrayByRV* panel);
    void _OnRewardFillTray(bool success, bool complete, int adType, QVType ingredientToFill);
    int _FillTray(ArchiveCityDataWrapper* city, QVPfPrepTrayBase* tray, bool updateArchive);
    std::optional<TrayList> _GetRawPrepTrayListToFillByRV(QVCookingStatus cookingStatus) const;
    // The type of the city's current quest task; None without the tables, a city or a row.
    static QVTaskType::QVTask CurrentQuestTask() { return _CurrentQuestTask(); }

protected:
    void _MyAwake() override;
    void _VerifyAwake() override;
    void _OnOccupyingByPlayer(IQVPfCharacterPlayer* player) override;
    void _OnUnoccupyingByPlayer(IQVPfCharacterPlayer* player) override;

    virtual void _MyUpdate() {}
    virtual void _OnCheckIngredientCooked() {}
    virtual void _UpdateTappableObject(bool canTapObjectInMachine,
                                       const std::map<QVMenuType, bool>& possibleMenus,
                                       const std::map<QVType, int>& possibleIngredients);
    virtual bool _OnObjectTapped(QVPfInteractableObjectBase* /*tapObject*/, bool /*byPlayer*/) {
        return false;
    }
    virtual void _TryToClearTutorialHand();
    virtual void _TryToShowTutorialHand(engine::Transform* handPoint, bool isWorldObject);
    virtual void _OnTryToClearTutorialHand(bool /*byPlayer*/) { _TryToClearTutorialHand(); }
    virtual void _OnTryToShowTutorialHand(bool /*byPlayer*/) {}

    bool _HasSpaceToStoreCompletedMenu(QVMenuType menu);
    void _TryToShowUIFillTrayByRV(bool byPlayer);
    QVType _ChooseIngredientToFillByRV(const TrayList& candidates) const;
    bool _IsTutorialCompletedForFillTrayRVButton() const;
    void _ProcessFillTrays(QVCookingStatus cookingStatus, QVType ingredient);
    void _ClearUIFillTrayByRV();
    void _UserTask_TryToProcess(QVTaskType::QVTask taskType, QVType param1 = {}, QVMenuType param2 = {},
                                std::optional<int> param5TargetInt = std::nullopt);
    void _TryToRequestTutorialForOrderAppButton(QVType ingredientToOrder, bool isByTask);
    void _TryToShowTutorialHandAt(QVPfInteractableObjectBase* interactableObject, bool isWorldObject);
    // The gameplay task of the occupying player; null when no player occupies or it has none.
    QVTaskMyGameMain* _PlayerTask() const;
    // The save of the current city; null without the game services or a city.
    static ArchiveCityDataWrapper* _CurrentCity();
    static int _TutorialShownCount(int tutorialID);
    static void _AddTutorialShownCount(int tutorialID, bool save);
    // The type of the current quest task; None without the tables, a city or a row.
    static QVTaskType::QVTask _CurrentQuestTask();

    engine::Ref<engine::Transform> _rootPrepTray;
    float _checkIngredientCookedPeriod = DefaultCheckIngredientCookedPeriod;
    engine::Ref<QVPfStorageContainer> _defaultCompletedMenuStorageContainer;
    engine::Ref<QVPfStorageContainer> _defaultReadyToCookMenuStorageContainer;
    engine::Ref<QVInputHandler3DClick> _inputHandlerTap;
    TrayList _prepTrayListCache;
    TrayList _prepRawTrayListCache;
    std::map<QVType, TrayList> _prepTrayMapCache;
    std::map<QVMenuType, bool> _possibleMenusCache;
    std::map<QVType, int> _possibleIngredientCache;
    bool _canTapObjectInMachine = false;
    float _remainedCheckIngredientCooked = DefaultCheckIngredientCookedPeriod;
    IQVPfUITutorialTap* _tutorialHand = nullptr;
    engine::Ref<engine::Component> _tutorialHandObject;
    IQVPfUIFillTrayByRV* _uiFillTrayByRV = nullptr;
    engine::Ref<engine::Component> _uiFillTrayByRVObject;
};

} // namespace game
