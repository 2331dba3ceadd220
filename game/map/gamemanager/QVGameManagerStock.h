#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/util/OrderedDictionary.h"
#include "game/archive/ArchiveCityDataCompletedMenu.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/gamemanager/QVGameManagerBase.h"
#include "game/map/gamemanager/StockHandle.h"
#include "game/map/gamemanager/StockKindServices.h"
#include "game/map/store/StoreFixtureServices.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace game {

class IQVPfFurnitureInstallableArea;
class IQVPfNPCCustomer;
class IQVPfNPCStaffBase;
class QVArchiveTypeContainerBox;
class QVArchiveTypeGrillWorkingStatus;
class QVArchiveTypeGroupObjects;
class QVArchiveTypeMachineData;
class QVDataTypeInteractableInfo;
class QVPfADContainerBox;
class QVPfBoxStorageContainer;
class QVPfContainerBox;
class QVPfFurnitureInstallableArea;
class QVPfInteractableObjectGroup;
class QVPfStorageContainer;
class QVPfStore;
class QVPfTrashCanBase;
class QVTaskMyGameMain;
struct QVDataTypeIngredientType;

// The registry of every placed object of the play scene by id and by kind, and the searches staff,
// customers, the player and the quest guidance run over it. Every id map iterates in registration order,
// which the searches that take "the first" rely on; objects are held by handle, so one destroyed behind
// the registry's back reads as absent.
class QVGameManagerStock : public QVGameManagerBase, public IQVCustomerOrderSource {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVCookingStatus = QVInteractableType::QVCookingStatus;
    using CompletedMenuSlots = ArchiveCityDataCompletedMenu::SlotTable;

    static void describe(engine::FieldList<QVGameManagerStock>& fields) {
        fields.inherit<QVGameManagerBase>().field("_rootInteractableObject",
                                                  &QVGameManagerStock::_rootInteractableObject);
    }

    // Raised when the stock in the prep trays or the set of recipes changes.
    std::function<void()> OnAvailableRecipeChanged;

    // Registration and removal.
    bool AddOrUpdateInstallableInventoryItem(QVPfInteractableObjectBase* item, bool enableInteractable,
                                             bool parentingAtManager);
    void Counter_Register(IQVPfCounterBase* counter);
    void MenuServeTable_Register(IQVPfMenuServeTable* table);
    // Cans that are no `QVPfTrashCanBase` are ignored.
    void RegisterTrashCanForPlayer(engine::Component* trashCan);
    void RegisterTrashCanForPlayer(const std::vector<engine::Component*>& trashCans);
    void RegisterIndoorTrashCan(engine::Component* trashCan);
    void RegisterIndoorTrashCan(const std::vector<engine::Component*>& trashCans);
    void InstallableArea_TryToAdd(const std::vector<IQVPfFurnitureInstallableArea*>& areas);
    void InstallableArea_RemoveAll();
    bool RemoveInteractableObject(std::uint64_t id, float durationEffect, bool destroyObject);

    // Creation from saved records; each object is taken from the pool under the registry root.
    QVPfContainerBox* CreateNewContainerBoxAt(const QVArchiveTypeContainerBox* boxInfo,
                                              const glm::vec3& spawnAt, const glm::quat& boxRotation,
                                              std::uint64_t idForBoxName);
    QVPfStorageContainer* CreateOrAddMenuInStorageContainerAt(const QVDataTypeInteractableInfo* record,
                                                              const CompletedMenuSlots* completedMenus,
                                                              const glm::vec3& position,
                                                              const glm::quat& rotation);
    bool CreateNewGroupObjectAt(QVTaskMyGameMain* task, const QVArchiveTypeGroupObjects* record,
                                const glm::vec3& position, const glm::quat& rotation,
                                const std::vector<QVMenuType>* menus);
    bool CreateNewMachineAt(QVTaskMyGameMain* task, const QVArchiveTypeMachineData* record,
                            const glm::vec3& position, const glm::quat& rotation,
                            const std::vector<QVMenuType>* menus);
    bool CreateNewInventoryAt(QVTaskMyGameMain* task, const QVDataTypeInteractableInfo* record,
                              const glm::vec3& position, const glm::quat& rotation);
    bool SetPossibleMenuForMachine(std::uint64_t machineID, const std::vector<QVMenuType>& menus);
    bool CreateNewIngredientInMachine(std::uint64_t machineID, QVCookingStatus cookedStatus,
                                      QVType ingredientType);
    // The same for a machine in hand, filed here or not.
    bool CreateNewIngredientInMachine(IQVPfMachineBase& machine, QVCookingStatus cookedStatus,
                                      QVType ingredientType);
    bool CreateNewCookingIngredientInMachine(std::uint64_t machineID, int grillIndex, int pointIndex,
                                             const QVDataTypeIngredientType& record);
    bool SetGrillWorkingStatus(std::uint64_t machineID, int grillIndex,
                               const QVArchiveTypeGrillWorkingStatus& record);
    void CreateNewReadyToCookMenuInMachine(std::uint64_t machineID, int storageIndex, int pushIndex,
                                           QVMenuType menu);
    bool CreateNewMenuToSliceInMachine(std::uint64_t machineID, QVMenuType menu);
    void CreateNewCompletedMenuInMachine(std::uint64_t machineID, int storageIndex, QVMenuType menu);

    // Notifications and the acquired-menu lists.
    void NotifyPurchasableItemChanged(IQVPfPrepTrayBase* prepTray, bool refreshRetainingStock);
    void RefreshAcquiredMenu();
    void RefreshAvailableStockAndRecipe();
    void NotifyMenuLicenseAcquired(QVMenuType menu);
    void NotifyStoreSectionChanged(QVPfStore* store);
    void NotifyMenuPriceChanged(QVMenuType /*menu*/) {}
    void NotifyStoreServiceOpened(DescriptorElement::QVStoreServiceType /*serviceType*/,
                                  QVPfStore* /*store*/) {}
    // A uniformly drawn element; None for a missing or empty list.
    QVMenuType _ChooseRandomRecipe(const std::vector<QVMenuType>* menus) const;
    const std::vector<QVMenuType>& AvailableMenuPizza() const { return _availableMenuPizzaCache; }
    const std::vector<QVMenuType>& AvailableMenuDrink() const { return _availableMenuDrinkCache; }
    const std::vector<QVMenuType>& AvailableMenuSide() const { return _availableMenuSideCache; }
    // One customer's order from what the store can sell now: a licensed pizza, a drink (probability 0.9)
    // the drink machines can pour, a side (0.6) when a fryer stands; none when nothing was chosen or
    // without city data. Each call draws afresh.
    std::optional<std::vector<QVMenuType>> GetNextCustomerMenuToOrder() const override;
    // The prep trays holding an ingredient, and those holding anything else, in the order they were filed.
    std::vector<IQVPfPrepTrayBase*> AllStockIngredientTrays() const;
    std::vector<IQVPfPrepTrayBase*> AllStockSelfSellableTrays() const;

    // Lookups; null when absent.
    IQVPfCounterBase* Counter_Get(QVType type) const;
    IQVPfMenuServeTable* MenuServeTable_Get(QVType type) const;
    QVPfInteractableObjectGroup* GroupObject_Get(std::uint64_t id) const;
    IQVPfMachineBase* Machine_Get(std::uint64_t id) const;
    IQVPfTableBase* Table_Get(std::uint64_t id) const;
    QVPfContainerBox* FindContainerBoxFor(std::uint64_t id) const;
    QVPfInteractableObjectBase* _GetInteractableItemOf(std::uint64_t id) const;
    IQVPfMachineBase* GroupObject_GetConnectedPizzaOvenFor(IQVPfMachineBase* pizzaMachine) const;
    QVPfStorageBase* FindExternalStorageToFillWith(QVMenuType menu) const;
    QVPfStorageBase* FindExternalStorageToPopUp(QVMenuType menu) const;
    // Registry views, in registration order.
    const std::vector<StockHandle<IQVPfCounterBase>>& CounterFronts() const { return _counterFrontCache; }
    const std::vector<StockHandle<IQVPfCounterBase>>& CounterKiosks() const { return _counterKioskCache; }
    IQVPfCounterBase* CounterDriveThruDesk() const { return _counterDriveThruDeskCache.get(); }
    IQVPfCounterBase* CounterDeliveryDesk() const { return _counterDeliveryDeskCache.get(); }
    std::size_t InteractableCount() const { return _interactables.size(); }
    std::size_t ContainerBoxCount() const { return _containerBoxCaches.size(); }
    std::size_t MachineCount() const { return _machineAllCache.size(); }
    std::size_t MachineCountOf(QVType machineType) const;
    std::size_t TableCount() const { return _tableCache.size(); }
    std::vector<std::uint64_t> InteractableIDs() const;
    std::vector<QVPfFurnitureInstallableArea*> InstallAreas() const;

    // Install-area guides while the player holds furniture.
    void InstallArea_ShowFor(QVType type);
    void InstallArea_Hide();
    QVType InstallAreaShowingType() const { return _installAreaShowingType; }

    // The rewarded-video gift box.
    void CreateNewADContainerBoxAt(QVType productType, int productCount, engine::Transform* spawnAt,
                                   float duration);
    bool HasADContainerBoxInMap() const { return static_cast<bool>(_adContainerBox); }
    void TryToPauseADContainerBoxTime();
    void TryToResumeADContainerBoxTime() { _adContainerBoxPaused = false; }
    void TryToClearADContainerBox();

    // Installs the pizza line's links to this registry (its searches, the trays' notices, the machines'
    // new ingredients), so that they hold from the store's restore on, until the registry is destroyed.
    void Initialize() override;
    void onDestroy() override;
    void Cleanup() override;

    // Searches. Out arguments are reset first and written only on success.
    IQVPfCounterBase* Counter_GetCounterForCustomerToVisit() const;
    int Counter_GetCustomerCountWaitInCounter() const;
    // Empty when no candidate has a pending customer.
    std::vector<IQVPfCounterBase*> Counter_GetCountersForCustomerPending() const;
    QVPfBoxStorageContainer* FindBoxStorageToFill() const;
    QVPfContainerBox* FindContainerBoxWith(QVType type) const;
    QVPfContainerBox* FindEmptyContainerBoxWith() const;
    // Reserves the box it returns, except a loose box handed out while a shelf has room.
    QVPfContainerBox* FindContainerBoxForStockClerkToCarry(IQVPfNPCStaffBase* stockClerk, bool getNearestbox,
                                                           bool pickLeastBox);
    IQVPfMachineBase* FindMachineToFillWith(QVCookingStatus status, QVType type, bool dontCheckSpace) const;
    bool FindMachinePreparationTryToPopupIngredient(QVCookingStatus status, QVType type,
                                                    IQVPfMachineBase*& machine,
                                                    IQVPfPrepTrayBase*& prepTray) const;
    bool FindMachineStorageToPopUpCompletedMenu(QVMenuType menu, IQVPfMachineBase*& machine,
                                                QVPfStorageBase*& storage) const;
    // What a server can take in hand now, as objects rather than as the save books them: the finished menus
    // of that type on the machines' own racks and on the racks outside them, and the raw units of that
    // ingredient in the machines' prep trays.
    int CountCompletedMenuObjects(QVMenuType menu) const;
    int CountRawIngredientObjects(QVType ingredient) const;
    bool FindMachineToCook(QVMenuType menu, bool forBaking, IQVPfMachineBase*& machine) const;
    bool FindNearestMachine(const glm::vec3& position, QVType machineType, IQVPfMachineBase*& machine) const;
    bool TryOccupyTableByCustomer(IQVPfNPCCustomer* customer, IQVPfTableBase*& table, int& chairIndex) const;
    void UnoccupyCustomerFromTable(IQVPfTableBase* table, int chairIndex, IQVPfNPCCustomer* customer) const;
    bool HasEmptyTableChairForCustomer(bool includeTrashChair) const;
    int GetEmptyTableChairCountForCustomer(bool includeTrashChair) const;
    bool FindTableToClean(IQVPfTableBase*& table, int& chairIndex) const;
    IQVPfMachineBase* TryToFindDrinkMachineForCustomer(IQVPfNPCCustomer* customer) const;
    QVPfTrashCanBase* FindNearestTrashCan(const glm::vec3& position, bool includeForPlayer,
                                          bool includeForCustomer) const;
    // Where loose and placed objects hang: the registry's object root, or its own transform without one.
    engine::Transform* RootInteractableObject() { return _Root(); }

protected:
    void _MyUpadate() override;
    void _OnStopGame() override;

    engine::Ref<engine::Transform> _rootInteractableObject;

private:
    using MachineHandle = StockHandle<IQVPfMachineBase>;
    using CounterHandle = StockHandle<IQVPfCounterBase>;
    template <class T> using IdMap = engine::OrderedDictionary<std::uint64_t, T>;

    engine::Transform* _Root();
    void _Place(QVPfInteractableObjectBase& object, std::uint64_t id,
                QVInteractableType::QVRotationType rotationType, const glm::vec3& position,
                const glm::quat& rotation);
    void _RegisterKind(QVPfInteractableObjectBase& item, bool enableInteractable);
    void _RegisterMachine(QVPfInteractableObjectBase& object);
    IdMap<MachineHandle>* _MachineMapOf(QVType machineType);
    const IdMap<MachineHandle>* _MachineMapOf(QVType machineType) const;
    void _UnregisterEverywhere(std::uint64_t id);
    void _UnregisterKiosk(QVPfInteractableObjectBase& object);
    void _ClearCounters();
    IQVPfMachineBase* _MachineOf(std::uint64_t id) const;
    const MachineHandle* _FindMachineToFillWith(QVCookingStatus status, QVType type,
                                                bool dontCheckSpace) const;
    std::vector<const CounterHandle*> _CounterCandidates() const;
    QVPfContainerBox* _ChooseMostNeededBox(IdMap<std::vector<QVPfContainerBox*>>& boxesByMachine,
                                           bool pickLeastBox) const;
    static void _DestroyLeftover(QVPfInteractableObjectBase* object);

    CounterHandle _counterDriveThruDeskCache;
    CounterHandle _counterDeliveryDeskCache;
    engine::OrderedDictionary<QVType, CounterHandle> _countersCache;
    std::vector<CounterHandle> _counterFrontCache;
    std::vector<CounterHandle> _counterKioskCache;
    engine::OrderedDictionary<QVType, StockHandle<IQVPfMenuServeTable>> _menuServeTableCache;
    // Registration order; membership is tested on the list itself (areas are few).
    std::vector<engine::Ref<QVPfFurnitureInstallableArea>> _allInstallAreaCache;
    QVType _installAreaShowingType = QVType::None;

    IdMap<engine::Ref<QVPfInteractableObjectBase>> _interactables;
    IdMap<engine::Ref<QVPfContainerBox>> _containerBoxCaches;
    IdMap<engine::Ref<QVPfStorageContainer>> _storageContainerCaches;
    IdMap<engine::Ref<QVPfBoxStorageContainer>> _boxStorageContainerCaches;
    IdMap<engine::Ref<QVPfInteractableObjectGroup>> _objectGroupsCaches;
    IdMap<MachineHandle> _machineAllCache;
    IdMap<MachineHandle> _machinePizzaCache;
    IdMap<MachineHandle> _machinePizzaOvenCache;
    IdMap<MachineHandle> _machineFryerCache;
    IdMap<MachineHandle> _machineDrinkCache;
    IdMap<StockHandle<IQVPfTableBase>> _tableCache;
    std::vector<StockHandle<IQVPfPrepTrayBase>> _allStockIngredientCache;
    std::vector<StockHandle<IQVPfPrepTrayBase>> _allStockSelfSellableCache;

    std::vector<QVMenuType> _availableMenuPizzaCache;
    std::vector<QVMenuType> _availableMenuDrinkCache;
    std::vector<QVMenuType> _availableMenuSideCache;

    engine::Ref<QVPfADContainerBox> _adContainerBox;
    float _adContainerBoxDuration = 0.0f;
    float _adContainerBoxElapsed = 0.0f;
    bool _adContainerBoxPaused = false;

    std::vector<engine::Ref<QVPfTrashCanBase>> _trashCanForPlayer;
    std::vector<engine::Ref<QVPfTrashCanBase>> _trashCanIndoor;
};

} // namespace game
