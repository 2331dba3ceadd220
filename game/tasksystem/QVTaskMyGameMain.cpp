/*
 * Runs the store's gameplay: builds the city, player and saved contents over several frames,
 * starts play and tears everything down at level end. TaskAwake finds the level and binds the HUD,
 * the prepare frames follow, then CoroutineStartTask, _MyUpdate and CoroutineCompleteTask. City,
 * player and order app are held as component references and cast to their interfaces on use, so
 * their getters can give null. Archive, tables and managers are fetched afresh in each method.
 * Deliveries and trash arrive as callbacks, which update the archive before the scene.
 */
#include "game/tasksystem/QVTaskMyGameMain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/Navigation.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveMapStatus.h"
#include "game/config/GameState.h"
#include "game/controller/ControllerGame.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedCircle.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/framework/tasksystem/QVStageBase.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerLightMap.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/StoreServices.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/tasksystem/QVLevelMapMyGame.h"
#include "game/ui/orderapp/OrderAppServices.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

namespace {

using QVTask = QVTaskType::QVTask;

constexpr float kStartUpRoutineDelay = 0.1f;
constexpr float kPlayerCameraBlendSeconds = 1.0f;
constexpr const char* kEnergyReasonRetry = "MessageNoEnergyReasonRetry";

ObjectPoolManager* Pool() {
    Managers* holder = Managers::Instance();
    return holder ? holder->ObjectPool() : nullptr;
}

// A missing archive counts as never shown, so callers that test for at least 1 treat the tutorial
// step as not reached.
int TutorialShownCount(QVTutorialID::TutorialID id) {
    ArchiveManager* archive = services::Archive();
    return archive ? archive->Tutorial().GetTutorialShowCountForTutorialID(id) : 0;
}

// T may be an interface that does not derive from Component, hence the run-time cross cast. A null
// object, or one that is no component, gives an empty reference.
template <class T> engine::Ref<engine::Component> RefOf(T* object) {
    return engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(object));
}

// The way back from RefOf: null when the reference is empty or its component does not implement T.
template <class T> T* As(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<T*>(ref.get());
}

AudioManager* Audio() {
    Managers* holder = Managers::HasInstance() ? Managers::Instance() : nullptr;
    return holder ? holder->Audio() : nullptr;
}

// Null covers both a missing table and a missing row. Callers differ in their answer: an order
// stops, the default stock skips the item.
const QVStaticDataInventoryItemInfo::QVStaticInventoryItemData*
InventoryRowOf(QVStaticData* tables, QVInteractableType::QVType type) {
    QVStaticDataInventoryItemInfoWrapper* info = tables ? tables->InventoryItemInfo() : nullptr;
    return info ? info->InventoryInfoItemOf(type) : nullptr;
}

// A closed, full box of `stockType` at the city's delivery point: the box's id first, then one fresh id per
// slot of the layout, in order.
std::shared_ptr<QVArchiveTypeContainerBox>
NewBoxRecord(ArchiveCityDataWrapper& cityData, const QVPfCity* city, QVInteractableType::QVType boxType,
             QVInteractableType::QVType stockType, QVInteractableType::QVContainerSpaceType spaceType) {
    auto record = std::make_shared<QVArchiveTypeContainerBox>();
    // If the next id is 40 and ids step by one, a box with four slots takes 40 and its stock 41 to
    // 44.
    record->ID = cityData.ID().GetNextInteractableID();
    record->SelfType = boxType;
    record->StockType = stockType;
    record->ContainerBoxSpaceType = spaceType;
    const int slots = QVInteractableType::ContainableCountOf(spaceType);
    for (int i = 0; i < slots; ++i)
        record->PushStock(cityData.ID().GetNextInteractableID());
    // Without a city the box lies at the origin, unrotated: glm::quat takes w first, so (1, 0, 0,
    // 0) is the identity.
    record->SetPosition(city ? city->GetDeliveryPoint() : glm::vec3(0.0f));
    record->SetRotation(city ? city->GetDeliveryBoxRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    record->SetLocalScale(glm::vec3(1.0f));
    record->IsOpened = false;
    return record;
}

} // namespace

// Folds the three fields into seconds: 9, 30 and 15 give 32400 + 1800 + 15 = 34215.
float QVTaskMyGameMain::_QVPeriodicCheckInfo::GetInvokeSecondsInGameWorld() const {
    return static_cast<float>(InvokeHourInGameWorld * 3600 + InvokeMinuteInGameWorld * 60 +
                              InvokeSecondInGameWorld);
}

void QVTaskMyGameMain::_QVPeriodicCheckInfo::describe(engine::FieldList<_QVPeriodicCheckInfo>& fields) {
    fields.field("LastInvokeTime", &_QVPeriodicCheckInfo::LastInvokeTime)
        .field("InvokeMinPeriod", &_QVPeriodicCheckInfo::InvokeMinPeriod)
        .field("InvokeCount", &_QVPeriodicCheckInfo::InvokeCount)
        .field("InvokeMaxCount", &_QVPeriodicCheckInfo::InvokeMaxCount)
        .field("InvokeMinDay", &_QVPeriodicCheckInfo::InvokeMinDay)
        .field("InvokeHourInGameWorld", &_QVPeriodicCheckInfo::InvokeHourInGameWorld)
        .field("InvokeMinuteInGameWorld", &_QVPeriodicCheckInfo::InvokeMinuteInGameWorld)
        .field("InvokeSecondInGameWorld", &_QVPeriodicCheckInfo::InvokeSecondInGameWorld);
}

void QVTaskMyGameMain::describe(engine::FieldList<QVTaskMyGameMain>& fields) {
    fields.inherit<QVTaskBase>()
        .field("_adPRStaffChecker", &QVTaskMyGameMain::_adPRStaffChecker)
        .field("_adInvesterChecker", &QVTaskMyGameMain::_adInvesterChecker);
}

IQVPfCity* QVTaskMyGameMain::City() const {
    return As<IQVPfCity>(_city);
}

IQVPfCharacterPlayer* QVTaskMyGameMain::MainCharacter() const {
    return As<IQVPfCharacterPlayer>(_mainCharacter);
}

IQVPfUIOrderApp* QVTaskMyGameMain::OrderApp() const {
    return As<IQVPfUIOrderApp>(_uiOrderApp);
}

// ---- lifecycle ---------------------------------------------------------------------------------------

void QVTaskMyGameMain::onEnable() {
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerOrder* order = manager ? manager->Order() : nullptr;
    // Without an order manager nothing is bound, and the next try comes with the next enable.
    if (!order) return;
    // The order manager keeps the callback and may outlive this task, so the lambda holds a
    // reference and does nothing once the task is gone.
    engine::Ref<QVTaskMyGameMain> self(this);
    order->OnHandleOrder = [self](const QVDataTypeOrderInfo& info, int maxDeliveryCount) {
        if (QVTaskMyGameMain* task = self.get()) task->_OnHandleOrder(info, maxDeliveryCount);
    };
}

void QVTaskMyGameMain::onDisable() {
    QVGameManager* manager = services::GameManager();
    if (QVGameManagerOrder* order = manager ? manager->Order() : nullptr) order->OnHandleOrder = nullptr;
}

void QVTaskMyGameMain::onApplicationPause(bool paused) {
    // Resuming does not stamp, so the saved time still shows when play was left.
    if (paused) _StampLastActiveTime();
}

void QVTaskMyGameMain::onApplicationQuit() {
    _StampLastActiveTime();
}

// Writes the map status at once, because a paused application can be ended by the platform without
// a further call.
void QVTaskMyGameMain::_StampLastActiveTime() {
    ArchiveManager* archive = services::Archive();
    ArchiveMapStatus* status = archive ? archive->MapStatus() : nullptr;
    // A non-null status implies a non-null archive, which the save below relies on.
    if (!status) return;
    status->SaveLastActiveTimeToNow();
    archive->SaveArchiveMapStatus();
}

void QVTaskMyGameMain::TaskAwake() {
    // The machines reach the order-app pointer of the task their player belongs to through this link.
    MachineStockLinks::Current().tryToShowTutorialForOrderAppButton =
        [](QVTaskMyGameMain* task, QVInteractableType::QVType ingredientToOrder, bool isByTask) {
            // The lambda captures nothing and gets its task as an argument, so the shared link
            // also serves a later task instance.
            if (task) task->TryToShowTutorialForOrderAppButton(ingredientToOrder, isByTask);
        };
    QVStageBase* stage = ParentStage();
    _parentLevel = engine::Ref<QVLevelMapMyGame>(stage ? dynamic_cast<QVLevelMapMyGame*>(stage->ParentLevel())
                                                       : nullptr);
    // The HUD is reached only through the level, so the level has to be resolved before any
    // handler is bound.
    if (!_parentLevel) return;
    _RegisterUIMenuButtonHandler();
}

// Pairs with _UnregisterUIMenuButtonHandler. A callback added here has to be cleared there too, or
// it stays set after the task completes.
void QVTaskMyGameMain::_RegisterUIMenuButtonHandler() {
    IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr;
    // Without a HUD nothing is bound, the stock manager's recipe callback included.
    if (!hud) return;
    engine::Ref<QVTaskMyGameMain> self(this);
    hud->SetOnButtonLaunchOrderApp(bound([this] { _OnClickedLaunchOrderApp(); }));
    hud->SetOnShowGuideForNotEnoughEnergy([self](QVNotEnoughEnergyReason reason) {
        if (QVTaskMyGameMain* task = self.get()) task->OnShowGuideForNotEnoughEnergy(reason);
    });
    hud->SetOnButtonAddMoney(bound([this] { _OnClickedAddMoney(); }));
    hud->SetOnButtonAddEnergy(bound([this] { _OnClickedAddEnergy(); }));
    QVGameManager* manager = QVGameManager::Instance();
    if (QVGameManagerStock* stock = manager ? manager->Stock() : nullptr)
        stock->OnAvailableRecipeChanged = bound([this] { _OnAvailableRecipeChanged(); });
}

void QVTaskMyGameMain::_UnregisterUIMenuButtonHandler() {
    IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr;
    if (!hud) return;
    hud->SetOnButtonLaunchOrderApp(nullptr);
    hud->SetOnShowGuideForNotEnoughEnergy(nullptr);
    hud->SetOnButtonAddMoney(nullptr);
    hud->SetOnButtonAddEnergy(nullptr);
    QVGameManager* manager = services::GameManager();
    if (QVGameManagerStock* stock = manager ? manager->Stock() : nullptr)
        stock->OnAvailableRecipeChanged = nullptr;
}

void QVTaskMyGameMain::_BeginCameraTask(IQVCMHandlerFreeLook* camHandler, bool /*handleInstantly*/) {
    ControllerGame* controller = _parentLevel ? _parentLevel->Controller() : nullptr;
    if (!controller) return;
    // A changer that lacks this interface leaves the active camera as it is.
    if (auto* changer = dynamic_cast<IControllerCameraChanger*>(controller->MyCameraChanger()))
        changer->SetActiveCameraCustom(camHandler);
}

// ---- prepare -----------------------------------------------------------------------------------------

engine::Routine QVTaskMyGameMain::CoroutinePrepareTask() {
    // The order of the frames matters: frame 1 makes the city, frame 2 registers it and makes the
    // player, frame 3 loads stored contents and frame 4 brings in staff and places the player.
    // Each gets a frame of its own, which spreads the cost of loading.
    _PrepareFrame0();
    co_await startRoutine(QVTaskBase::CoroutinePrepareTask());
    // Awaiting a routine takes the frame, whether or not it ended at once.
    co_await engine::NextFrame{};
    // If the city or, in frame 2, the player cannot be made, preparation ends there, and customers
    // never start to spawn.
    if (!_PrepareFrame1()) co_return;
    co_await engine::NextFrame{};
    if (!_PrepareFrame2()) co_return;
    co_await engine::NextFrame{};
    _PrepareFrame3();
    co_await engine::NextFrame{};
    _PrepareFrame4();
    // Awaited, unlike the staff routines started in frame 4, so the saved waiting menus are
    // handled before new customers spawn.
    co_await startRoutine(_CoroutineTryToLoadAllCustomerWaitingMenu());
    co_await engine::NextFrame{};
    _TryToBeginSpawnCustomer();
}

void QVTaskMyGameMain::_PrepareFrame0() {
    // The order button stays hidden until its tutorial has been shown at least once.
    if (Managers::HasInstance() && _parentLevel)
        _parentLevel->UIOrderButton_Show(TutorialShownCount(QVTutorialID::MenuButton_OrderApp) >= 1);
    if (ObjectPoolManager* pool = Pool()) {
        auto* item =
            pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUISceneFadeInOut, nullptr);
        // A fade that cannot run goes straight back, so a load never keeps one out of the pool.
        if (auto* fade = dynamic_cast<IQVPfUISceneFadeInOut*>(item))
            fade->StartEffect(true);
        else if (item)
            item->DestroySelf(0.0f, 0.0f);
    }
    // The clock resumes here, but its elapsed seconds are replaced by the saved value in frame 3,
    // so the time that passes in between does not count.
    QVGameManager* manager = QVGameManager::Instance();
    if (QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr) clock->Resume();
}

bool QVTaskMyGameMain::_PrepareFrame1() {
    UI_PendingCustomerOrder_SetCurrentWorkingMachine(QVInteractableType::QVType::None);
    ObjectPoolManager* pool = Pool();
    ArchiveManager* archive = services::Archive();
    engine::Transform* mapRoot = _parentLevel ? _parentLevel->MapRoot() : nullptr;
    IQVPfCity* city =
        pool && archive ? pool->CreateCity<IQVPfCity>(archive->Status().CurrentCity, mapRoot) : nullptr;
    // Stored even when creation failed, so City() gives null rather than an earlier city.
    _city = RefOf(city);
    return city != nullptr;
}

bool QVTaskMyGameMain::_PrepareFrame2() {
    IQVPfCity* city = City();
    if (!city) return false;
    // The mesh is in place and the city registered before the default objects are registered and
    // the player is created.
    _ReloadNavMeshData(city->NavMeshData());
    if (QVGameManager* manager = QVGameManager::Instance()) manager->City_Register(city);
    _RegisterDefaultInteractableObjects(city);

    ObjectPoolManager* pool = Pool();
    engine::Transform* mapRoot = _parentLevel ? _parentLevel->MapRoot() : nullptr;
    IQVPfCharacterPlayer* player = pool ? pool->CreatePlayerCharacter<IQVPfCharacterPlayer>(
                                              DescriptorElement::QVCharacterType::PlayerCharacter1, mapRoot)
                                        : nullptr;
    _mainCharacter = RefOf(player);
    // The player is required, while the controller below is optional: without one the player is
    // still set up, with a null controller and hand.
    if (!player) return false;

    ControllerGame* controller = _parentLevel ? _parentLevel->Controller() : nullptr;
    if (controller) {
        controller->MainPlayerRef = _mainCharacter;
        if (auto* cameras = dynamic_cast<IControllerCameraManager*>(controller->MyCameraManager()))
            cameras->ActivateNewCamera(player->VirtualCamera(), false, engine::BlendStyle::Linear,
                                       kPlayerCameraBlendSeconds);
    }
    player->SetGameController(controller);
    player->SetParentTask(this);
    player->SetParentHand(controller && controller->ParentHand ? &controller->ParentHand->transform()
                                                               : nullptr);
    // The origin is only a holding place; _PlacePlayerAtStart sets the real position in frame 4.
    // The character controller is off just while the position is written.
    player->EnableCharacterController(false);
    player->SetPosition(glm::vec3(0.0f));
    player->EnableCharacterController(true);
    return true;
}

void QVTaskMyGameMain::_PrepareFrame3() {
    _TryToRestoreStoreTime();
    // Only writes archive records and makes no box in the scene, so it has to come ahead of
    // _LoadAllStuff.
    _TryToAddDefaultStockInArchive();
    if (IQVPfCity* city = City()) _BindCityTrash(*city);
    _HandleAllOpenedStoreService();
    _LoadAllStuff();
    _TryToLoadAllPendingDeliverItem();
    IQVPfCity* city = City();
    IQVPfStore* store = city ? city->Store() : nullptr;
    // Until construction is done the store is hidden and the building site takes its place; the
    // site is tried even when the city has no store.
    if (_IsBeforeConstruction()) {
        if (store) store->ShowStore(false, 0.0f);
        _TryToShowConstructionSite();
    } else if (store) {
        store->ShowStore(true, 0.0f);
    }
}

void QVTaskMyGameMain::_BindCityTrash(IQVPfCity& city) {
    // The city keeps this callback, so it goes through a reference, like the order callback in
    // onEnable.
    engine::Ref<QVTaskMyGameMain> self(this);
    city.RegisterEventTrashed([self](engine::Component* trashCan, engine::Component* trash) {
        if (QVTaskMyGameMain* task = self.get()) task->_OnHandleTrashThrowAway(trashCan, trash);
    });
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerStock* stock = manager ? manager->Stock() : nullptr;
    // The trash event is already bound at this point; without a stock manager only the
    // registration of the cans is left out.
    if (!stock) return;
    for (engine::Component* trashCan : city.TrashCansForPlayer())
        stock->RegisterTrashCanForPlayer(trashCan);
}

void QVTaskMyGameMain::_PrepareFrame4() {
    // Temporary staff go first, before the routine that loads hired staff is started.
    _TryToRemoveTemporaryHiredStaff();
    _TryToLoadAllHiredStaff();
    TryToLoadJobSeekerStaff();
    _TryToLoadPurchasedADStaff();
    _RefreshStoreSections();
    ArchiveCityDataWrapper* cityData = services::CityData();
    // The tip needs a closed store and a player who has already seen the open-store tutorial, so a
    // new player is not shown it early.
    if (cityData && !cityData->GlobalData().IsStoreOpened() &&
        TutorialShownCount(QVTutorialID::TaskOpenStore) >= 1)
        GameTip_SetCurrentTip(QVGameTipType::QVTipType::OpenTheStore);
    _PlacePlayerAtStart();
    _TryToLoadTipBox();
}

void QVTaskMyGameMain::_PlacePlayerAtStart() {
    IQVPfCity* city = City();
    IQVPfCharacterPlayer* player = MainCharacter();
    if (!city || !player) return;
    if (_IsBeforeConstruction()) {
        player->SetPosition(city->GetCharacterStartingPositionBeforeConstructStore());
        player->SetHorizontalRotateAngle(city->StartRotationAngleBeforeConstructStore());
    } else {
        player->SetPosition(city->GetCharacterStartingPosition());
        player->SetHorizontalRotateAngle(city->StartRotationAngle());
    }
}

// Before the store is built: the current quest task is at or before the first construct-store task.
bool QVTaskMyGameMain::_IsBeforeConstruction() const {
    ArchiveCityDataWrapper* cityData = services::CityData();
    const int current = cityData ? cityData->Task().GetCurrentWorkingTaskIndex() : -1;
    QVStaticData* tables = QVStaticData::Instance();
    const int construct =
        tables && tables->TaskInfo ? tables->TaskInfo->FindFirstTask(QVTask::Task_ConstructStore) : -1;
    // With the construct task at index 2, a current index of 0, 1 or 2 gives true and 3 gives
    // false. Missing data leaves -1 on one side and gives false, which callers treat as a store
    // already built.
    return current >= 0 && construct >= 0 && construct >= current;
}

void QVTaskMyGameMain::_ReloadNavMeshData(const engine::NavMeshData* navMeshData) {
    // A city without mesh data keeps whatever mesh is loaded.
    if (!navMeshData) return;
    engine::Navigation& navigation = engine::Navigation::of(engine());
    // The earlier instance goes first, so that two city meshes are never loaded by this task at
    // once.
    if (navigation.isValid(_currentNavMeshDataInstance))
        navigation.removeNavMeshData(_currentNavMeshDataInstance);
    // Owned by this object, so the engine drops the data when the day reload destroys the task.
    _currentNavMeshDataInstance = navigation.addNavMeshData(*navMeshData, glm::vec3(0.0f),
                                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
}

void QVTaskMyGameMain::_TryToRestoreStoreTime() {
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerDayAndNight* clock = manager ? manager->DayAndNight() : nullptr;
    // If the archive or the clock is missing, the clock keeps the time it has.
    if (cityData && clock) clock->ResetElapsedSecondsWith(cityData->DayAndNight().GetElapsedSeconds());
}

void QVTaskMyGameMain::_TryToLoadAllHiredStaff() {
    // Started but not awaited, so frame 4 carries on while the staff load.
    startRoutine(_CoroutineTryToLoadAllHiredStaff(kStartUpRoutineDelay));
}

void QVTaskMyGameMain::TryToLoadJobSeekerStaff() {
    startRoutine(_CoroutineTryToLoadJobSeekerStaff(kStartUpRoutineDelay));
}

// ---- ordered stock arrival ---------------------------------------------------------------------------

void QVTaskMyGameMain::_OnHandleOrder(const QVDataTypeOrderInfo& order, int maxDeliveryCount) {
    QVStaticData* tables = QVStaticData::Instance();
    QVGameManager* manager = services::GameManager();
    if (maxDeliveryCount <= 0 || !tables || !manager || !Managers::HasInstance()) return;
    const int itemCount = static_cast<int>(order.OrderItems.size());
    // The processed count is also the index of the next item, so a count equal to the size means
    // nothing is left to deliver.
    if (order.OrderProcessedCount < 0 || order.OrderProcessedCount >= itemCount) return;
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!cityData) return;
    QVGameManagerStock* stock = manager->Stock();
    const auto* city = dynamic_cast<const QVPfCity*>(City());

    // With 10 items, 4 processed and a maximum of 3, last is 7 and items 4 to 6 arrive; with 9
    // processed, last is capped at 10 and one item arrives. The order is const, so the processed
    // count is not advanced here.
    const int last = std::min(itemCount, order.OrderProcessedCount + maxDeliveryCount);
    for (int index = order.OrderProcessedCount; index < last; ++index) {
        const QVInteractableType::QVType item = order.OrderItems[static_cast<std::size_t>(index)];
        const auto* row = InventoryRowOf(tables, item);
        // An item without a table row ends the batch: boxes already made stay, and the delivery
        // sound is not played.
        if (!row) return;
        std::shared_ptr<QVArchiveTypeContainerBox> record =
            NewBoxRecord(*cityData, city, row->DeliveryBox, item, row->SpaceType);
        // The record enters the archive first, and the scene box is then built from it with the
        // same id. If no scene box can be made, the record stays and the item still counts for the
        // quest.
        if (!cityData->StockContainerBox().AddNewBox(record, true)) return;
        QVPfContainerBox* box = stock ? stock->CreateNewContainerBoxAt(record.get(), record->GetPosition(),
                                                                       record->GetRotation(), record->ID)
                                      : nullptr;
        if (box) box->StartTrackingTransform();
        // Reported once per box, so a batch of three boxes reports three completions; the sound
        // below plays once per batch.
        UserTask_ProcessComplete(QVTask::Task_WaitOrderOrUseEnergy);
    }
    if (AudioManager* audio = Audio()) audio->PlaySfxOrderDelivered();
}

void QVTaskMyGameMain::_TryToAddDefaultStockInArchive() {
    static constexpr QVInteractableType::QVType kDefaultStock[] = {
        QVInteractableType::QVType::Ingredient_Dough};
    ArchiveCityDataWrapper* cityData = services::CityData();
    QVStaticData* tables = QVStaticData::Instance();
    if (!cityData || !tables) return;
    const auto* city = dynamic_cast<const QVPfCity*>(City());
    for (QVInteractableType::QVType type : kDefaultStock) {
        // The stored count makes this a one-time gift: the first load finds 0, adds a box and
        // raises the count to 1, and later loads skip the type even if that box has since been
        // thrown away.
        if (cityData->GlobalData().GetProvidedDefaultStockCount(type) > 0) continue;
        const auto* row = InventoryRowOf(tables, type);
        // Skipped without being counted, so the next load tries this type again.
        if (!row) continue;
        const QVInteractableType::QVType boxType = row->DeliveryBox;
        // The box part refuses only an id it already holds, which a fresh id never is: the unit counts as
        // given either way.
        cityData->StockContainerBox().AddNewBox(NewBoxRecord(*cityData, city, boxType, type, row->SpaceType),
                                                true);
        cityData->GlobalData().AddProvidedDefaultStockCount(type, 1, true);
    }
}

// Gives a pizza machine a starting fill of sauce and cheese, as many units of each as one
// container of that ingredient holds.
void QVTaskMyGameMain::_TryToAddDefaultIngredientInArchive(ArchiveCityDataWrapper* archiveCity,
                                                           std::uint64_t machineID,
                                                           QVInteractableType::QVType machineType) {
    using QVType = QVInteractableType::QVType;
    QVStaticData* tables = QVStaticData::Instance();
    ArchiveManager* archive = services::Archive();
    if (!archiveCity || machineID == 0 || machineType == QVType::None || !tables || !archive) return;
    if (!QVInteractableType::IsInteractableKindPizzaMachine(machineType)) return;
    // The flag belongs to the application's data, not to a machine, so once one machine has been
    // filled no other gets the gift while it is set.
    if (archive->AppInfo().IsDefaultDataProvided) return;
    // The units are gathered before anything is written. If neither ingredient has a row, the
    // method returns with the flag unset and a later call can try again.
    std::vector<QVType> units;
    for (QVType type : {QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese}) {
        const auto* row = InventoryRowOf(tables, type);
        if (!row) continue;
        const int count = QVInteractableType::ContainableCountOf(row->SpaceType);
        for (int i = 0; i < count; ++i)
            units.push_back(type);
    }
    if (units.empty()) return;
    // Each unit is pushed singly, so containers of 6 and 8 make 14 calls, followed by a single
    // Save.
    for (QVType type : units)
        archiveCity->StockMachine().PushIngredient(machineID, QVInteractableType::QVCookingStatus::Raw, type,
                                                   1, false);
    archiveCity->StockMachine().Save();
    // Set only after the stock is saved, so an interruption between the two saves repeats the gift
    // rather than losing it.
    archive->AppInfo().IsDefaultDataProvided = true;
    archive->AppInfo().Save();
}

void QVTaskMyGameMain::_OnHandleTrashThrowAway(engine::Component* trashCan, engine::Component* trash) {
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!trash || !cityData) return;
    auto* box = dynamic_cast<QVPfContainerBox*>(trash);
    // The event may carry another component of the thrown object, so the box is also looked up
    // through it.
    if (!box) box = trash->getComponent<QVPfContainerBox>();
    if (!box) return;
    QVPfContainerBoxSpace* space = box->ContainerBoxSpace();
    const bool holdsItems = space && space->GetCurrentOccupyCount() > 0;
    // While the order button is not visible, a box that still holds items is refused, as the
    // player could not use the button to order replacements. Empty boxes pass.
    if (holdsItems && _parentLevel && !_parentLevel->UIOrderButton_IsVisible()) return;
    const std::uint64_t id = box->ID();
    // The archive decides: if it does not remove the box, nothing follows, neither sound nor fade
    // nor quest progress.
    if (!cityData->StockContainerBox().RemoveBox(id, true)) return;
    if (AudioManager* audio = Audio()) audio->PlaySfxTrashBox();

    auto* can = dynamic_cast<QVPfTrashCanBase*>(trashCan);
    engine::Transform* destination = nullptr;
    // Ends up true only when the box goes to a plain transform, either that of a can without an
    // indicator point or that of a component that is no can at all.
    bool destroy = false;
    if (can) {
        destination = can->GetIndicatorPoint();
        // The can answers its own transform when it has no indicator point.
        destroy = destination == &can->transform();
    } else if (trashCan) {
        destination = &trashCan->transform();
        destroy = true;
    }
    QVGameManager* manager = services::GameManager();
    if (QVGameManagerStock* stock = manager ? manager->Stock() : nullptr)
        stock->RemoveInteractableObject(id, 0.5f, destroy);
    box->SetIsBoxHeld(true);
    // The box joins its destination before the local fade begins. The fade's 0.5 also appears in
    // the RemoveInteractableObject call above, so change both together.
    if (destination) box->transform().setParent(destination);
    box->DoLocalFadeOut(0.0f, 0.5f, true);
    UserTask_ProcessComplete(QVTask::Task_TrashEmptyContainerBox);
}

// ---- start, play, completion -------------------------------------------------------------------------

engine::Routine QVTaskMyGameMain::CoroutineStartTask() {
    // The base start has to finish before the time is stamped and the opening sequence runs.
    co_await startRoutine(QVTaskBase::CoroutineStartTask());
    _StampLastActiveTime();
    // Not awaited, so this routine can end while the opening screen is still up.
    startRoutine(_CoroutineStartTask(GameState::Current().CurrentVirtualLevelIndex + 1));
}

engine::Routine QVTaskMyGameMain::_CoroutineStartTask(int /*level*/) {
    if (IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr) hud->ShowAllUI(true);
    if (QVGameManager* manager = QVGameManager::Instance()) manager->StartGame();
    GameState::Current().SetIsGamePlaying(true);
    // Hidden while the opening screen shows. Completed tasks are then skipped before the panel is
    // brought up, so that it does not show one already done.
    if (_parentLevel) _parentLevel->UINextTask_Show(false);
    co_await startRoutine(_CoroutineTryToShowInitialTaskScreen());
    _TryToSkipCompletedTask();
    _TryToShowNextTaskUI();
    // Comes last, so player input is enabled only once the opening screen has ended.
    if (IQVPfCharacterPlayer* player = MainCharacter()) player->EnableInput(true);
}

void QVTaskMyGameMain::_MyUpdate() {
    // Time before the task starts is not added up, so the first check comes a full period after
    // the start.
    if (!IsTaskStarted() || !QVGameManager::HasInstance()) return;
    const float deltaTime = engine().time().deltaTime;
    _elapsedForPeriodChecker += deltaTime;
    if (_elapsedForPeriodChecker < PeriodCheckSeconds) return;
    _UpdateForCreativeADPRStaff(deltaTime);
    _UpdateForCreativeADInvestor(deltaTime);
    // Set to zero rather than reduced by the period, which drops the overshoot: with a period of 1
    // second reached at 1.02, the next check still waits a full second.
    _elapsedForPeriodChecker = 0.0f;
}

engine::Routine QVTaskMyGameMain::CoroutineCompleteTask(bool bTaskSuccess) {
    if (IQVPfCharacterPlayer* player = MainCharacter()) player->EnableInput(false);
    // Comes before the order app is closed below, so a button press cannot open it again while the
    // task winds down.
    _UnregisterUIMenuButtonHandler();
    GameState::Current().SetIsGamePlaying(false);
    // Without this, a paused or altered time scale would carry over into the completion routine
    // and whatever follows.
    engine().setTimeScale(1.0f);
    if (IQVPfUIOrderApp* app = OrderApp()) app->DestroySelf();
    // DestroySelf can hand a pooled item back instead of destroying it, and the reference might
    // then still resolve. Clearing it makes OrderApp() give null for certain.
    _uiOrderApp = engine::Ref<engine::Component>();
    if (auto* guide = As<IQVPfUIGuideNotEnoughEnergy>(_uiGuideNotEnoughEnergy)) guide->DestroySelf();
    _uiGuideNotEnoughEnergy = engine::Ref<engine::Component>();
    co_await startRoutine(QVTaskBase::CoroutineCompleteTask(bTaskSuccess));
}

void QVTaskMyGameMain::CleanupByLevelComplete() {
    QVTaskBase::CleanupByLevelComplete();
    _elapsedForPeriodChecker = 0.0f;
    QVGameManager* manager = services::GameManager();
    // Automatic deliveries stop before the city is destroyed, because a delivered box takes its
    // position from the city.
    if (QVGameManagerDelivery* delivery = manager ? manager->DeliveryService() : nullptr)
        delivery->AutoDeliveryOrder_Stop();
    if (IQVPfCity* city = City()) city->DestroySelf();
    // Cleared by hand so that City() gives null from here on, and the player's reference likewise
    // below.
    _city = engine::Ref<engine::Component>();
    if (IQVPfCharacterPlayer* player = MainCharacter()) player->DestroySelf();
    _mainCharacter = engine::Ref<engine::Component>();
}

// ---- HUD and order app -------------------------------------------------------------------------------

void QVTaskMyGameMain::LaunchOrderApp(QVTabMenuItemType appType, QVTabMenuItemType subTab,
                                      OrderAppExit onExit) {
    // Only one app is open at a time. A second launch just switches the tab; its subTab and onExit
    // are not used.
    if (IQVPfUIOrderApp* open = OrderApp()) {
        open->SetActiveTabMenu(appType);
        return;
    }
    // The set of shown pages covers one session of the app and is read when it closes, so each
    // launch starts it empty.
    _orderAppShownPage.clear();
    ObjectPoolManager* pool = Pool();
    auto* item = pool ? pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUIOrderApp, nullptr)
                      : nullptr;
    auto* app = dynamic_cast<IQVPfUIOrderApp*>(item);
    if (!app) return;
    _uiOrderApp = RefOf(app);
    engine::Ref<QVTaskMyGameMain> self(this);
    // The handlers are set before the first tab is activated, so events raised by opening that
    // page already reach the task.
    app->SetOnEventAppClosing(bound([this] { _OnEventOrderAppClosing(); }));
    app->SetOnEventCityChanged([self](QVTabMenuItemType page, DescriptorElement::QVCityChangeEventType type,
                                      const std::any& p1, const std::any& p2, const std::any& p3) {
        if (QVTaskMyGameMain* task = self.get()) task->_OnCityChangedByOrderApp(page, type, p1, p2, p3);
    });
    app->SetActiveTabMenu(appType, subTab);
    app->ShowDialog([self, onExit = std::move(onExit)](IQVPfUIOrderApp* closed) {
        // Runs before the reference is cleared: a launch from inside onExit would still find the
        // closing app and only change its tab. It also runs when the task itself is gone.
        if (onExit) onExit(closed);
        if (QVTaskMyGameMain* task = self.get()) task->_uiOrderApp = engine::Ref<engine::Component>();
    });
    // The pointing hand goes only after the app has opened; a launch that fails leaves it in
    // place.
    if (auto* hand = As<IQVPfUIHandClick>(_handClick)) hand->DestroySelf();
    _handClick = engine::Ref<engine::Component>();
}

void QVTaskMyGameMain::_OnClickedLaunchOrderApp() {
    LaunchOrderApp(QVTabMenuItemType::Store, QVTabMenuItemType::None, nullptr);
}

// Money and energy both lead to the Bank tab with no sub-tab, whereas the energy guide asks for
// the Bank_Bank page directly.
void QVTaskMyGameMain::_OnClickedAddMoney() {
    LaunchOrderApp(QVTabMenuItemType::Bank, QVTabMenuItemType::None, nullptr);
}

void QVTaskMyGameMain::_OnClickedAddEnergy() {
    LaunchOrderApp(QVTabMenuItemType::Bank, QVTabMenuItemType::None, nullptr);
}

void QVTaskMyGameMain::_OnEventOrderAppClosing() {
    QVStaticData* tables = QVStaticData::Instance();
    ArchiveCityDataWrapper* cityData = services::CityData();
    if (!Managers::HasInstance() || !tables || !tables->TaskInfo || !cityData) return;
    const QVStaticTaskInfoData* row = tables->TaskInfo->TaskOf(cityData->Task().GetCurrentWorkingTaskIndex());
    // Without a current task row the method ends here, so neither the clearing of the page set nor
    // the interstitial below takes place; the next launch clears the set.
    if (!row) return;
    // Closing the app completes the price task only if that task is current and the menu price
    // page was shown during this session.
    if (row->TaskType == QVTask::Task_SetPriceOfMenuInApp &&
        _orderAppShownPage.count(QVTabMenuItemType::Manage_MenuPrice) > 0)
        UserTask_ProcessComplete(QVTask::Task_SetPriceOfMenuInApp);
    _orderAppShownPage.clear();
    // Instance() is used without a null check because HasInstance() was tested at the top.
    if (ADManagerBase* ad = Managers::Instance()->AD()) ad->ShowInterstitial(0);
}

void QVTaskMyGameMain::OnShowGuideForNotEnoughEnergy(QVNotEnoughEnergyReason /*reason*/) {
    // One guide at a time: a request made while one is open is ignored. The reason is not used,
    // and the text is the same for each.
    if (!Managers::HasInstance() || _uiGuideNotEnoughEnergy) return;
    ObjectPoolManager* pool = Pool();
    auto* item = pool ? pool->PopupObject<QVObjectPoolItemBase>(
                            QVObjectPoolItemType::QVPfUIGuideNotEnoughEnergy, nullptr)
                      : nullptr;
    auto* guide = dynamic_cast<IQVPfUIGuideNotEnoughEnergy*>(item);
    if (!guide) return;
    // Stored before the dialog is shown, because its callback clears this reference.
    _uiGuideNotEnoughEnergy = RefOf(guide);
    if (QVLocaleHandler::HasInstance())
        guide->SetReasonText(QVLocaleHandler::Instance().GetLocalizedString(kEnergyReasonRetry));
    engine::Ref<QVTaskMyGameMain> self(this);
    guide->ShowDialogBox(true, true, [self](bool toBank) {
        QVTaskMyGameMain* task = self.get();
        if (!task) return;
        // Has to be cleared when the dialog ends, or the check at the top could go on refusing new
        // guides.
        task->_uiGuideNotEnoughEnergy = engine::Ref<engine::Component>();
        if (toBank) task->LaunchOrderApp(QVTabMenuItemType::Bank, QVTabMenuItemType::Bank_Bank, nullptr);
    });
}

void QVTaskMyGameMain::ShowMoneyCollectedEffectAt(const glm::vec3& position, float money) {
    ObjectPoolManager* pool = Pool();
    auto* item = pool ? pool->PopupObject<QVObjectPoolItemBase>(
                            QVObjectPoolItemType::QVPfUIEffectCoinCollectedCircle, nullptr)
                      : nullptr;
    auto* effect = dynamic_cast<QVPfUIEffectCoinCollectedCircle*>(item);
    if (!effect) {
        // An item of another type goes straight back to the pool instead of staying checked out.
        if (item) item->DestroySelf(0.0f, 0.0f);
        return;
    }
    effect->SetPositionInWorld(position);
    IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr;
    IQVPfUIMoney* moneyCounter = hud ? hud->Money() : nullptr;
    // Without a HUD or money counter the effect heads for the zero vector, but it is still shown.
    const glm::vec3 destination = moneyCounter ? moneyCounter->GetMoneyIconPosition() : glm::vec3(0.0f);
    effect->ShowEffect(true, destination, true, 1, money, nullptr);
}

void QVTaskMyGameMain::GameTip_SetCurrentTip(QVGameTipType::QVTipType type) {
    if (IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr)
        hud->GameTip_SetCurrentTip(type);
}

void QVTaskMyGameMain::GameTip_RemoveTip(QVGameTipType::QVTipType type) {
    if (IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr)
        hud->GameTip_RemoveTip(type);
}

// The energy counter shares its interface with the money counter; null without a HUD.
IQVPfUIMoney* QVTaskMyGameMain::GameController_GetUIEnergy() const {
    IQVPfUIMenuPlayingStore* hud = _parentLevel ? _parentLevel->HUD() : nullptr;
    return hud ? hud->Energy() : nullptr;
}

void QVTaskMyGameMain::UI_PendingCustomerOrder_SetCurrentWorkingMachine(QVInteractableType::QVType type) {
    if (_parentLevel) _parentLevel->UIPendingCustomerOrder_SetCookingMachine(type);
}

void QVTaskMyGameMain::UI_PendingCustomerOrder_Refresh() {
    if (_parentLevel) _parentLevel->UIPendingCustomerOrder_RefreshPendingOrders();
}

void QVTaskMyGameMain::TryToApplyCurrentLightMap(int sectionLevel) {
    IQVPfCity* city = City();
    IQVPfStore* store = city ? city->Store() : nullptr;
    QVLightmapApplier* applier = store ? store->LightmapApplier() : nullptr;
    QVGameManager* manager = QVGameManager::Instance();
    QVGameManagerLightMap* lightMaps = manager ? manager->LightMapManager() : nullptr;
    // Needs both the store's applier and the light map manager; if either is missing, the light
    // map in use stays.
    if (applier && lightMaps) lightMaps->ApplyLightMap(sectionLevel, applier);
}

} // namespace game
