/*
 * Runs the store building: shows the section of the current level, opens and closes the drive-thru
 * and delivery services, and tells staff, customers and furniture where to go. awake checks the
 * template, closes both services and builds lookup caches; queries that read a cache call
 * _VerifyAwake first, so they also work before awake. Opening a service records its counter and
 * serve table in the stock registry and the city data, while closing only switches things off.
 * Parts used through an interface are held as plain components and cast at each use.
 */
#include "game/map/store/QVPfStore.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/archive/ArchiveCityDataID.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/lightmap/QVLightmapApplier.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfDriveThruOrderStation.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfStoreSection.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/staticdata/QVStaticData.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

// Also serves as the label text itself when there is no locale handler.
constexpr const char* kTextUnlockAt = "TextUnlockAt";

// An empty reference and a component without the interface both give null, so callers need one
// test for both.
template <class T> T* As(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<T*>(ref.get());
}

// Fixed objects show through their own ShowObject when they have one.
void ShowFixture(engine::Component* fixture, bool bShow) {
    if (!fixture) return;
    if (auto* property = dynamic_cast<ComponentProperty*>(fixture)) {
        property->ShowObject(bShow, false);
        return;
    }
    engine::GameObject& object = fixture->gameObject();
    if (object.activeSelf() != bShow) object.setActive(bShow);
}

// Compares the object's own flag, so opening or closing twice causes no second activation.
void SetActiveIfChanged(engine::GameObject& object, bool active) {
    if (object.activeSelf() != active) object.setActive(active);
}

// Null while there is no game manager; the callers then skip the registry but still write the city
// data.
QVGameManagerStock* Registry() {
    QVGameManager* manager = QVGameManager::Instance();
    return manager ? manager->Stock() : nullptr;
}

} // namespace

// SectionLevel is used in two ways: as a threshold for showing the contents, and as an exact key
// when a counter or trash can is looked up.
void QVPfStore::_QVNewContentsInSection::describe(engine::FieldList<_QVNewContentsInSection>& fields) {
    fields.field("SectionLevel", &_QVNewContentsInSection::SectionLevel)
        .field("Counter", &_QVNewContentsInSection::Counter)
        .field("IndoorTrashCan", &_QVNewContentsInSection::IndoorTrashCan);
}

void QVPfStore::_QVStaffSpawnPositionInfo::describe(engine::FieldList<_QVStaffSpawnPositionInfo>& fields) {
    fields.field("StaffType", &_QVStaffSpawnPositionInfo::StaffType)
        .field("SpawnPoint", &_QVStaffSpawnPositionInfo::SpawnPoint);
}

void QVPfStore::_QVStaffReadyPositionInfo::describe(engine::FieldList<_QVStaffReadyPositionInfo>& fields) {
    fields.field("StaffType", &_QVStaffReadyPositionInfo::StaffType)
        .field("ReadyPoints", &_QVStaffReadyPositionInfo::ReadyPoints);
}

void QVPfStore::describe(engine::FieldList<QVPfStore>& fields) {
    fields.field("_pivot", &QVPfStore::_pivot)
        .field("_outdoorTrashCans", &QVPfStore::_outdoorTrashCans)
        .field("_rootFurnitureInstallableArea", &QVPfStore::_rootFurnitureInstallableArea)
        .field("_sections", &QVPfStore::_sections)
        .field("_sectionContents", &QVPfStore::_sectionContents)
        .field("_openSign", &QVPfStore::_openSign)
        .field("_customerInitialEntrancePoints", &QVPfStore::_customerInitialEntrancePoints)
        .field("_customerMenuWaitingPoints", &QVPfStore::_customerMenuWaitingPoints)
        .field("_customerMenuWaitingMaxCount", &QVPfStore::_customerMenuWaitingMaxCount)
        .field("_counterFront1", &QVPfStore::_counterFront1)
        .field("_counterFront2", &QVPfStore::_counterFront2)
        .field("_counterDriveThru", &QVPfStore::_counterDriveThru)
        .field("_driveThruOrderStation", &QVPfStore::_driveThruOrderStation)
        .field("_counterDelivery", &QVPfStore::_counterDelivery)
        .field("_menuServeTableFront", &QVPfStore::_menuServeTableFront)
        .field("_menuServeTableDriveThru", &QVPfStore::_menuServeTableDriveThru)
        .field("_menuServeTableDelivery", &QVPfStore::_menuServeTableDelivery)
        .field("_rootMenuTag", &QVPfStore::_rootMenuTag)
        .field("_rootDriveThruOpened", &QVPfStore::_rootDriveThruOpened)
        .field("_rootDriveThruNotOpened", &QVPfStore::_rootDriveThruNotOpened)
        .field("_driveThruDrivingPath", &QVPfStore::_driveThruDrivingPath)
        .field("_drivingDistanceToOrderStation", &QVPfStore::_drivingDistanceToOrderStation)
        .field("_drivingDistanceToCounter", &QVPfStore::_drivingDistanceToCounter)
        .field("_driveThruUnlockCondition", &QVPfStore::_driveThruUnlockCondition)
        .field("_rootDeliveryOpened", &QVPfStore::_rootDeliveryOpened)
        .field("_rootDeliveryNotOpened", &QVPfStore::_rootDeliveryNotOpened)
        .field("_deliveryUnlockCondition", &QVPfStore::_deliveryUnlockCondition)
        .field("_parentDefaultFacilities", &QVPfStore::_parentDefaultFacilities)
        .field("_staffSpawnGlobalPosition", &QVPfStore::_staffSpawnGlobalPosition)
        .field("_staffSpawnPosition", &QVPfStore::_staffSpawnPosition)
        .field("_staffReadyPosition", &QVPfStore::_staffReadyPosition);
}

// ---- lifecycle ---------------------------------------------------------------------------------------

// A template check, then the start state: both services closed, the caches built, section 0 shown.
void QVPfStore::awake() {
    // On a missing reference the store stays as the template has it, and the caches wait for the
    // first query that needs them.
    if (!_HasTemplateReferences()) return;
    // The order station must come before the counter on the lane: distances of 10 and 25 pass, 25
    // and 25 do not. The delivery roots are tested here because _HasTemplateReferences leaves them
    // out.
    if (_drivingDistanceToOrderStation >= _drivingDistanceToCounter || !_rootDeliveryOpened ||
        !_rootDeliveryNotOpened)
        return;
    // The results are ignored: without the managers both calls do nothing and the caches and the
    // section are still set up.
    StoreService_Open(QVStoreServiceType::DriveThru, false);
    StoreService_Open(QVStoreServiceType::Delivery, false);
    _VerifyAwake();
    _UpdateSectionVisibility();
}

// Stops at the first missing reference.
bool QVPfStore::_HasTemplateReferences() {
    if (!_pivot) return false;
    // The check fills this list as it goes, so it is cleared first to keep a second run from
    // doubling it.
    _trashCansCache.clear();
    for (const auto& trashCan : _outdoorTrashCans)
        if (trashCan) _trashCansCache.push_back(trashCan);
    // Tests the template list itself; empty references inside it were merely skipped above.
    if (_outdoorTrashCans.empty()) return false;
    // Sections are stricter than trash cans: each one must be set, because the position in the
    // list is the section level.
    if (_sections.empty() || std::ranges::any_of(_sections, [](const auto& s) { return !s; })) return false;
    return _openSign && _customerInitialEntrancePoints && _customerMenuWaitingPoints && _counterFront1 &&
           _counterFront2 && _counterDriveThru && _driveThruOrderStation && _counterDelivery &&
           _menuServeTableFront && _menuServeTableDriveThru && _menuServeTableDelivery && _rootMenuTag &&
           _rootDriveThruOpened && _rootDriveThruNotOpened && _driveThruDrivingPath;
}

void QVPfStore::start() {
    _SetUnlockLabel(_driveThruUnlockCondition.get(), QVStoreServiceType::DriveThru);
    _SetUnlockLabel(_deliveryUnlockCondition.get(), QVStoreServiceType::Delivery);
}

void QVPfStore::_SetUnlockLabel(engine::Component* label, QVStoreServiceType service) {
    if (!label) return;
    QVStaticData* tables = QVStaticData::Instance();
    // Level 0 stands in while the static data or its service table is absent.
    const int level = tables && tables->StoreService ? tables->StoreService->GetUnlockLevelOf(service) : 0;
    // The fallback has no placeholder, so in that case the label shows the bare key without the
    // level.
    const std::string format = QVLocaleHandler::HasInstance()
                                   ? QVLocaleHandler::Instance().GetLocalizedString(kTextUnlockAt)
                                   : kTextUnlockAt;
    const std::string text = engine::formatText(engine::DecimalMode::Point, format, {level});
    // The label may be UI text or a mesh in the world; a component of another kind is left
    // unchanged.
    if (auto* uiText = dynamic_cast<engine::Text*>(label))
        uiText->setText(text);
    else if (auto* worldText = dynamic_cast<engine::TextMesh*>(label))
        worldText->text = text;
}

void QVPfStore::onDestroy() {
    // Ends a running show animation so that it does not outlive the store.
    _pivotTween.kill();
}

// ---- caches ------------------------------------------------------------------------------------------

void QVPfStore::_VerifyAwake() {
    if (_awakeVerified) return;
    // Set before the builders run, so a builder that came back to a query would not start the work
    // again. The caches are built once and do not follow later changes to the template lists.
    _awakeVerified = true;
    _BuildDefaultInventories();
    _BuildStaffPoints();
    _BuildSectionContents();
    _BuildMenuTags();
    _BuildStoreInstallAreas();
}

// The walk of a parent ends at the first active item without a fresh default id.
void QVPfStore::_BuildDefaultInventories() {
    _defaultInventories.clear();
    // Shared by all parents, so an id already taken under one parent counts as a repeat under the
    // next.
    std::set<std::uint64_t> seen;
    for (const auto& parent : _parentDefaultFacilities) {
        if (!parent) continue;
        for (engine::Transform* child : parent->children()) {
            engine::GameObject& object = child->gameObject();
            auto* item = object.getComponent<IQVPfInventoryItemBase>();
            // Such children are passed over and the walk goes on, unlike the id test below, which
            // ends it.
            if (!item || !object.activeInHierarchy()) continue;
            const std::uint64_t id = item->ID();
            // Leaves this parent only; the next one is still walked. With default ids A, B, A, C
            // under one parent, A and B are kept and C is not reached. An id that is not a default
            // one is never added to `seen`, as the first test already decides.
            if (!ArchiveCityDataID::IsDefaultID(id) || !seen.insert(id).second) break;
            // Cast back from the interface to the component, which is what the reference can hold.
            _defaultInventories.emplace_back(dynamic_cast<engine::Component*>(item));
        }
    }
}

void QVPfStore::_BuildStaffPoints() {
    _staffSpawnPoints.clear();
    _staffReadyPoints.clear();
    // When a staff type is listed twice, the later entry wins; entries without a type or a point
    // are skipped.
    for (const auto& info : _staffSpawnPosition)
        if (info.StaffType != QVStaffType::None && info.SpawnPoint)
            _staffSpawnPoints[info.StaffType] = info.SpawnPoint;
    // Only lists with no entries are skipped here; empty points inside a list are filtered out in
    // GetStaffReadyPoints.
    for (const auto& info : _staffReadyPosition)
        if (info.StaffType != QVStaffType::None && !info.ReadyPoints.empty())
            _staffReadyPoints[info.StaffType] = info.ReadyPoints;
}

void QVPfStore::_BuildSectionContents() {
    _sectionContentsByLevel.clear();
    // The last entry for a level wins: levels 0, 2, 2 give two keys, with the third entry under 2.
    // The visibility update does not use this map and still goes through all three.
    for (const auto& contents : _sectionContents)
        _sectionContentsByLevel[contents.SectionLevel] = contents;
}

void QVPfStore::_BuildMenuTags() {
    _menuTags.clear();
    if (!_rootMenuTag) return;
    // Looks at direct children only; a tag nested deeper is not found.
    for (engine::Transform* child : _rootMenuTag->children()) {
        auto* tag = child->gameObject().getComponent<IQVPfMenuTag>();
        if (tag)
            _menuTags.emplace(tag->MenuType(),
                              engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(tag)));
    }
}

void QVPfStore::_BuildStoreInstallAreas() {
    // Without any root the cache is left as it is.
    if (_rootFurnitureInstallableArea.empty()) return;
    _storeInstallAreas.clear();
    for (const auto& root : _rootFurnitureInstallableArea) {
        if (!root) continue;
        for (engine::Transform* child : root->children()) {
            engine::GameObject& object = child->gameObject();
            auto* area = object.getComponent<QVPfFurnitureInstallableArea>();
            // The area's own flag decides, so an area under an inactive parent still counts. The
            // default inventories are stricter and must be active in the whole hierarchy.
            if (area && object.activeSelf()) _storeInstallAreas.emplace_back(area);
        }
    }
}

// ---- services ----------------------------------------------------------------------------------------

bool QVPfStore::StoreService_Open(QVStoreServiceType type, bool open) {
    // The opening functions below use the game manager and the city data without testing them, so
    // they must be reached through this check. When something is absent nothing is switched and
    // the result is false.
    if (!QVGameManager::Instance() || !Managers::HasInstance() || !services::CityData()) return false;
    switch (type) {
    case QVStoreServiceType::Delivery:
        return _OpenDelivery(open);
    case QVStoreServiceType::DriveThru:
        return _OpenDriveThru(open);
    default:
        // Other service types have nothing to switch, which counts as success.
        return true;
    }
}

bool QVPfStore::_OpenDelivery(bool open) {
    IQVPfMenuServeTable* table = MenuServeTableDelivery();
    // Only opening registers. Closing leaves the records of the counter and the table in place.
    if (open) {
        _RegisterOpenedCounter(CounterDelivery());
        _RegisterOpenedMenuServeTable(table);
    }
    if (!_rootDeliveryOpened || !_rootDeliveryNotOpened) return false;
    // The two roots are opposites: after these lines exactly one of them has its own flag on.
    SetActiveIfChanged(*_rootDeliveryOpened, open);
    SetActiveIfChanged(*_rootDeliveryNotOpened, !open);
    // Automatic orders run only while the service is open; the delivery part of the manager may be
    // absent.
    if (QVGameManagerDelivery* delivery = QVGameManager::Instance()->DeliveryService()) {
        if (open)
            delivery->AutoDeliveryOrder_Start();
        else
            delivery->AutoDeliveryOrder_Stop();
    }
    ShowFixture(_menuServeTableDelivery.get(), open);
    // Comes after ShowFixture, so the table has already been switched on when it refreshes.
    if (open && table) table->Refresh();
    return true;
}

bool QVPfStore::_OpenDriveThru(bool open) {
    // Tested before anything else, so without both roots nothing is shown, registered or recorded.
    if (!_rootDriveThruOpened || !_rootDriveThruNotOpened) return false;
    SetActiveIfChanged(*_rootDriveThruOpened, open);
    SetActiveIfChanged(*_rootDriveThruNotOpened, !open);
    ShowFixture(_menuServeTableDriveThru.get(), open);
    IQVPfCounterBase* counter = CounterDriveThru();
    if (open) {
        // A null counter or table is fine here, as the register functions skip it.
        _RegisterOpenedCounter(counter);
        _RegisterOpenedMenuServeTable(MenuServeTableDriveThru());
    }
    QVStaticData* tables = QVStaticData::Instance();
    // Without the table the level is 0, which any store level from 0 up satisfies. With a level of
    // 3, a store at 2 leaves the jar as it is and a store at 3 shows it; this function never hides
    // it.
    const int tipBoxLevel = tables && tables->TipBox ? tables->TipBox->TipBoxUnlockStoreLevel : 0;
    // Closing shows it too: the jar stays once the store has reached its level.
    if (counter && services::CityData()->GlobalData().StoreLevel_GetCurrentLevel() >= tipBoxLevel)
        counter->TipBox_Show(true);
    return true;
}

void QVPfStore::_RegisterOpenedCounter(IQVPfCounterBase* counter) {
    if (!counter) return;
    // The opened state goes to three places: the registry if there is one, the city data, and the
    // counter itself. The city data is used untested because StoreService_Open has checked it.
    if (QVGameManagerStock* registry = Registry()) registry->Counter_Register(counter);
    services::CityData()->GlobalData().Counter_SetOpened(counter->CounterType(), true);
    counter->SetOpened(true);
}

void QVPfStore::_RegisterOpenedMenuServeTable(IQVPfMenuServeTable* table) {
    if (!table) return;
    // Like the counter, but the table itself is not told that it is open.
    if (QVGameManagerStock* registry = Registry()) registry->MenuServeTable_Register(table);
    services::CityData()->GlobalData().MenuServeTable_SetOpened(table->MenuServeTableType(), true);
}

bool QVPfStore::StoreService_IsOpened(QVStoreServiceType type) const {
    // The opened root's active flag is the state itself, so there is no second flag to keep in
    // step. A type other than the two services leaves this null and reads as closed, although
    // StoreService_Open returns true for it.
    engine::GameObject* root = nullptr;
    if (type == QVStoreServiceType::DriveThru)
        root = _rootDriveThruOpened.get();
    else if (type == QVStoreServiceType::Delivery)
        root = _rootDeliveryOpened.get();
    return root && root->activeSelf();
}

// ---- sections ----------------------------------------------------------------------------------------

void QVPfStore::SetSection(int level) {
    const int count = static_cast<int>(_sections.size());
    // With four sections, level 7 becomes 3 and level -1 becomes 0. The inner max keeps the upper
    // bound at 0 for an empty list, since std::clamp must not get an upper bound below the lower
    // one.
    _currentSectionIndex = std::clamp(level, 0, std::max(count - 1, 0));
    _UpdateSectionVisibility();
}

void QVPfStore::_UpdateSectionVisibility() {
    const int count = static_cast<int>(_sections.size());
    // Also catches the empty list, where index 0 is not below a count of 0.
    if (_currentSectionIndex < 0 || _currentSectionIndex >= count) return;
    // Sections replace each other: the current one is shown and the rest are hidden.
    for (int i = 0; i < count; ++i)
        if (QVPfStoreSection* section = _sections[i].get()) section->ShowSection(i == _currentSectionIndex);
    for (const auto& contents : _sectionContents) {
        // Contents add up instead: at index 2 those of levels 0, 1 and 2 are shown and those of
        // level 3 are hidden.
        const bool shown = _currentSectionIndex >= contents.SectionLevel;
        ShowFixture(contents.Counter.get(), shown);
        ShowFixture(contents.IndoorTrashCan.get(), shown);
    }
}

std::vector<QVPfStoreSection*> QVPfStore::Sections() const {
    std::vector<QVPfStoreSection*> sections;
    // Empty references are kept as null so that the position in the result still equals the
    // section level.
    for (const auto& section : _sections)
        sections.push_back(section.get());
    return sections;
}

QVPfStoreSection* QVPfStore::GetCurrentStoreSection() const {
    const int count = static_cast<int>(_sections.size());
    return _currentSectionIndex >= 0 && _currentSectionIndex < count ? _sections[_currentSectionIndex].get()
                                                                     : nullptr;
}

std::vector<QVPfFurnitureInstallableArea*> QVPfStore::GetCurrentStoreSectionInstallableArea() const {
    QVPfStoreSection* section = GetCurrentStoreSection();
    return section ? section->GetAllInstallableAreas() : std::vector<QVPfFurnitureInstallableArea*>{};
}

std::vector<QVPfFurnitureInstallableArea*> QVPfStore::GetAllFurnitureInstallableAreaInStore() {
    // Builds the list if awake has not done so, which lets furniture code ask at any time.
    _VerifyAwake();
    std::vector<QVPfFurnitureInstallableArea*> areas;
    for (const auto& area : _storeInstallAreas)
        if (area) areas.push_back(area.get());
    return areas;
}

IQVPfCounterBase* QVPfStore::GetCounterOfSection(int sectionLevel) {
    _VerifyAwake();
    auto it = _sectionContentsByLevel.find(sectionLevel);
    // Needs an exact level: one without its own entry gives null, not the counter of a lower
    // level.
    return it == _sectionContentsByLevel.end() ? nullptr : As<IQVPfCounterBase>(it->second.Counter);
}

IQVPfTrashCanBase* QVPfStore::GetIndoorTrashCanOfSection(int sectionLevel) {
    _VerifyAwake();
    auto it = _sectionContentsByLevel.find(sectionLevel);
    // The same exact lookup, for the trash can; null also when the entry has none.
    return it == _sectionContentsByLevel.end() ? nullptr : As<IQVPfTrashCanBase>(it->second.IndoorTrashCan);
}

std::vector<IQVPfInventoryItemBase*> QVPfStore::GetAllDefaultInventories() {
    _VerifyAwake();
    std::vector<IQVPfInventoryItemBase*> items;
    // The cache holds components, so each is cast back to the interface and empty references drop
    // out.
    for (const auto& item : _defaultInventories)
        if (auto* inventory = As<IQVPfInventoryItemBase>(item)) items.push_back(inventory);
    return items;
}

// ---- the building ------------------------------------------------------------------------------------

void QVPfStore::ShowStore(bool bShow, float durationShowUp) {
    engine::Transform* pivot = _pivot.get();
    // Asking for the state it already has changes nothing, so a second show call does not restart
    // a running animation.
    if (!pivot || pivot->gameObject().activeSelf() == bShow) return;
    engine::TweenManager& tweens = engine::TweenManager::of(engine());
    // An earlier tween must stop first, or it would go on writing the scale set below.
    tweens.killTweensOf(*pivot);
    pivot->gameObject().setActive(bShow);
    if (bShow && durationShowUp > 0.0f) {
        // The building starts flat, with height 0 and full width and depth, and grows upward.
        // OutBack carries it slightly past full height before it settles at 1.
        pivot->setLocalScale(glm::vec3(1.0f, 0.0f, 1.0f));
        _pivotTween = tweens.tweenLocalScale(*pivot, glm::vec3(1.0f), durationShowUp);
        _pivotTween.setEase(engine::Ease::OutBack);
    } else {
        // Hiding and showing at once both set the full scale, because a tween killed halfway would
        // leave the building squashed.
        pivot->setLocalScale(glm::vec3(1.0f));
    }
}

bool QVPfStore::IsStoreVisible() const {
    // True as soon as showing begins, while the building may still be growing.
    return _pivot && _pivot->gameObject().activeSelf();
}

QVLightmapApplier* QVPfStore::LightmapApplier() const {
    // Looked up on the store's own object at each call; null when it has none.
    return getComponent<QVLightmapApplier>();
}

// ---- points ------------------------------------------------------------------------------------------

IQVRandomPoints* QVPfStore::_EntrancePoints() const {
    return As<IQVRandomPoints>(_customerInitialEntrancePoints);
}

IQVRandomPoints* QVPfStore::_MenuWaitingPoints() const {
    return As<IQVRandomPoints>(_customerMenuWaitingPoints);
}

engine::Transform* QVPfStore::GetStoreRandomInitialEntrancePointForCustomer() {
    IQVRandomPoints* points = _EntrancePoints();
    return points ? points->GetNextRandomPoint() : nullptr;
}

engine::Transform* QVPfStore::GetStoreRandomMenuWaitPointForCustomer() {
    IQVRandomPoints* points = _MenuWaitingPoints();
    return points ? points->GetNextRandomPoint() : nullptr;
}

engine::Transform* QVPfStore::GetStoreMenuWaitPointForCustomer(int index) {
    IQVRandomPoints* points = _MenuWaitingPoints();
    if (!points) return nullptr;
    engine::Transform* point = points->GetPointAt(index);
    // An index without a point falls back to a random one, so null comes back only when there is
    // no point to give.
    return point ? point : points->GetNextRandomPoint();
}

engine::Transform* QVPfStore::GetStaffSpawnPoint(QVStaffType staffType) {
    _VerifyAwake();
    auto it = _staffSpawnPoints.find(staffType);
    // A type without its own point uses the global one, which can itself be null.
    if (it != _staffSpawnPoints.end() && it->second) return it->second.get();
    return _staffSpawnGlobalPosition.get();
}

std::vector<engine::Transform*> QVPfStore::GetStaffReadyPoints(QVStaffType staffType) {
    _VerifyAwake();
    std::vector<engine::Transform*> points;
    auto it = _staffReadyPoints.find(staffType);
    // There is no global fallback here: a type without ready points gets an empty list.
    if (it == _staffReadyPoints.end()) return points;
    for (const auto& point : it->second)
        if (point) points.push_back(point.get());
    return points;
}

// ---- menu tags, trash cans, fixed objects ------------------------------------------------------------

void QVPfStore::MenuTag_RefreshLockStatus(QVMenuType menuType) {
    _VerifyAwake();
    for (const auto& [type, ref] : _menuTags) {
        auto* tag = As<IQVPfMenuTag>(ref);
        // Tags without a menu type are never refreshed, not even when all are asked for.
        if (!tag || type == QVMenuType::None) continue;
        // None as the argument means every tag; any other value refreshes only the tag of that
        // type.
        if (menuType == QVMenuType::None || menuType == type) tag->RefreshUnlockStatus();
    }
}

void QVPfStore::MenuTag_RefreshPriceFor(QVMenuType menuType) {
    // None is no wildcard here, unlike in MenuTag_RefreshLockStatus: one tag is looked up by its
    // exact type.
    if (IQVPfMenuTag* tag = MenuTag_FindMenuTag(menuType)) tag->RefreshPrice();
}

IQVPfMenuTag* QVPfStore::MenuTag_FindMenuTag(QVMenuType menuType) {
    _VerifyAwake();
    auto it = _menuTags.find(menuType);
    return it == _menuTags.end() ? nullptr : As<IQVPfMenuTag>(it->second);
}

void QVPfStore::RegisterEventTrashed(ThrowAwayHandler handler) {
    // The same handler goes to several cans, so it is passed on without being moved. Indoor trash
    // cans are not included.
    for (const auto& ref : _outdoorTrashCans)
        if (auto* trashCan = As<IQVPfTrashCanBase>(ref)) trashCan->SetOnHandleThrowAway(handler);
}

std::vector<engine::Component*> QVPfStore::GetTrashCansForPlayer() const {
    std::vector<engine::Component*> trashCans;
    // Reads the template list, not the cache, so the result does not depend on awake having run.
    for (const auto& trashCan : _outdoorTrashCans)
        if (trashCan) trashCans.push_back(trashCan.get());
    return trashCans;
}

// This accessor and those below cast at each call and give null for an unset part or one without
// the interface, so callers must test the result.
IQVPfCounterBase* QVPfStore::CounterFront1() const {
    return As<IQVPfCounterBase>(_counterFront1);
}
IQVPfCounterBase* QVPfStore::CounterFront2() const {
    return As<IQVPfCounterBase>(_counterFront2);
}
IQVPfCounterBase* QVPfStore::CounterDriveThru() const {
    return As<IQVPfCounterBase>(_counterDriveThru);
}
IQVPfCounterBase* QVPfStore::CounterDelivery() const {
    return As<IQVPfCounterBase>(_counterDelivery);
}
IQVPfMenuServeTable* QVPfStore::MenuServeTableFront() const {
    return As<IQVPfMenuServeTable>(_menuServeTableFront);
}
IQVPfMenuServeTable* QVPfStore::MenuServeTableDriveThru() const {
    return As<IQVPfMenuServeTable>(_menuServeTableDriveThru);
}
IQVPfMenuServeTable* QVPfStore::MenuServeTableDelivery() const {
    return As<IQVPfMenuServeTable>(_menuServeTableDelivery);
}
IQVPfSignBoardOpen* QVPfStore::OpenSign() const {
    return As<IQVPfSignBoardOpen>(_openSign);
}

} // namespace game
