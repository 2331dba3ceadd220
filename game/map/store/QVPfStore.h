/*
 * Declares the store component, which other code reaches directly or through the IQVPfStore
 * interface. The interface's point getters and its service call forward to the store's own
 * methods, so both routes give the same result. Counters, pick-up tables and the sign are held as
 * plain engine::Component references, while their accessors hand out the narrower IQVPf
 * interfaces, so callers need not know the concrete classes. The protected fields hold references
 * and tuning numbers; the private ones hold the wake flag, the section index and lookups by staff
 * type, menu type and section level.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/path/BezierPathComponent.h"
#include "engine/tween/Tween.h"
#include "game/datatype/DescriptorElement.h"
#include "game/datatype/QVInteractableType.h"
#include "game/map/store/StoreServices.h"

#include <map>
#include <vector>

namespace game {

// Names alone are enough here because the header only passes pointers and references to these
// types; code that calls through one needs its full definition.
class IQVPfCounterBase;
class IQVPfInventoryItemBase;
class IQVPfMenuServeTable;
class IQVPfMenuTag;
class IQVPfSignBoardOpen;
class IQVPfTrashCanBase;
class IQVRandomPoints;
class QVPfDriveThruOrderStation;
class QVPfFurnitureInstallableArea;
class QVPfStoreSection;

// The store building inside the city: its fixed counters, pick-up tables, sign, menu tags and trash cans,
// the points customers, cars and staff use, the sections it grows through and the two services it opens.
class QVPfStore : public engine::Component, public IQVPfStore {
public:
    using QVType = QVInteractableType::QVType;
    using QVMenuType = QVInteractableType::QVMenuType;
    using QVStaffType = DescriptorElement::QVStaffType;
    using QVStoreServiceType = DescriptorElement::QVStoreServiceType;
    using ThrowAwayHandler = IQVPfCity::TrashedHandler;

    // What a section level adds: a counter and an indoor trash can, either may be none.
    struct _QVNewContentsInSection {
        int SectionLevel = 0;
        engine::Ref<engine::Component> Counter;
        engine::Ref<engine::Component> IndoorTrashCan;
        static void describe(engine::FieldList<_QVNewContentsInSection>& fields);
    };
    struct _QVStaffSpawnPositionInfo {
        // Stays None until set, so a fresh entry is not tied to a real staff type by accident.
        QVStaffType StaffType = QVStaffType::None;
        engine::Ref<engine::Transform> SpawnPoint;
        static void describe(engine::FieldList<_QVStaffSpawnPositionInfo>& fields);
    };
    struct _QVStaffReadyPositionInfo {
        QVStaffType StaffType = QVStaffType::None;
        // A list, unlike the single SpawnPoint above, so one staff type can have several places to
        // stand.
        std::vector<engine::Ref<engine::Transform>> ReadyPoints;
        static void describe(engine::FieldList<_QVStaffReadyPositionInfo>& fields);
    };

    static void describe(engine::FieldList<QVPfStore>& fields);

    void awake() override;
    void start() override;
    void onDestroy() override;

    // Services. False without the game manager, the service holder or a current city, or when the
    // service's roots are missing.
    bool StoreService_Open(QVStoreServiceType type, bool open);
    bool StoreService_IsOpened(QVStoreServiceType type) const;

    // Sections.
    void SetSection(int level);
    // Reads 0 before any level has been set, so 0 alone does not show that a section was chosen.
    int CurrentSectionIndex() const { return _currentSectionIndex; }
    QVPfStoreSection* GetCurrentStoreSection() const;
    // Empty without a visible section.
    std::vector<QVPfFurnitureInstallableArea*> GetCurrentStoreSectionInstallableArea() const;
    // Not const, unlike Sections() and GetCurrentStoreSection(), so code holding a const store
    // cannot call it; the same goes for the two per-level lookups below.
    std::vector<QVPfFurnitureInstallableArea*> GetAllFurnitureInstallableAreaInStore();
    IQVPfCounterBase* GetCounterOfSection(int sectionLevel);
    IQVPfTrashCanBase* GetIndoorTrashCanOfSection(int sectionLevel);
    std::vector<QVPfStoreSection*> Sections() const;

    std::vector<IQVPfInventoryItemBase*> GetAllDefaultInventories();

    // The building.
    void ShowStore(bool bShow, float durationShowUp) override;
    bool IsStoreVisible() const;

    // Customer points.
    engine::Transform* GetStoreRandomInitialEntrancePointForCustomer();
    engine::Transform* GetStoreRandomMenuWaitPointForCustomer();
    engine::Transform* GetStoreMenuWaitPointForCustomer(int index);
    // This is a configured limit, not a count of the points that exist or of the customers waiting
    // now. An index below it is therefore no proof that a point exists for that index.
    int GetStoreMaxCountForMenuWaitingCustomer() const { return _customerMenuWaitingMaxCount; }

    // Staff points.
    engine::Transform* GetStaffSpawnPoint(QVStaffType staffType);
    // Empty when the type has none.
    std::vector<engine::Transform*> GetStaffReadyPoints(QVStaffType staffType);

    // Menu tags.
    void MenuTag_RefreshLockStatus(QVMenuType menuType);
    void MenuTag_RefreshPriceFor(QVMenuType menuType);
    IQVPfMenuTag* MenuTag_FindMenuTag(QVMenuType menuType);

    // A can keeps one handler, since IQVPfTrashCanBase::SetOnHandleThrowAway replaces the former
    // one. A handler set on a can from elsewhere therefore does not run beside this one.
    void RegisterEventTrashed(ThrowAwayHandler handler);
    // Hands out plain components, whereas GetIndoorTrashCanOfSection gives the trash can
    // interface; a caller that wants to set a handler has to cast first.
    std::vector<engine::Component*> GetTrashCansForPlayer() const;

    IQVPfCounterBase* CounterFront1() const;
    IQVPfCounterBase* CounterFront2() const;
    IQVPfCounterBase* CounterDriveThru() const;
    IQVPfCounterBase* CounterDelivery() const;
    IQVPfMenuServeTable* MenuServeTableFront() const;
    IQVPfMenuServeTable* MenuServeTableDriveThru() const;
    IQVPfMenuServeTable* MenuServeTableDelivery() const;
    // Passes on whatever the reference holds, null included, so callers must check the result; the
    // same holds for the driving path.
    QVPfDriveThruOrderStation* DriveThruOrderStation() const { return _driveThruOrderStation.get(); }
    engine::BezierPathComponent* DriveThruDrivingPath() const { return _driveThruDrivingPath.get(); }
    float DrivingDistanceToOrderStation() const { return _drivingDistanceToOrderStation; }
    float DrivingDistanceToCounter() const { return _drivingDistanceToCounter; }
    IQVPfSignBoardOpen* OpenSign() const;

    // IQVPfStore
    void OpenStoreService(QVStoreServiceType service) override { StoreService_Open(service, true); }
    QVLightmapApplier* LightmapApplier() const override;
    // Drops the word Store from the name and forwards, so a change to the store's own method
    // reaches interface callers too.
    engine::Transform* GetRandomInitialEntrancePointForCustomer() override {
        return GetStoreRandomInitialEntrancePointForCustomer();
    }
    engine::Transform* GetRandomMenuWaitPointForCustomer() override {
        return GetStoreRandomMenuWaitPointForCustomer();
    }
    engine::Transform* GetMenuWaitPointForCustomer(int pointIndex) override {
        return GetStoreMenuWaitPointForCustomer(pointIndex);
    }
    // Reads the field itself instead of forwarding, so a rule added to
    // GetStoreMaxCountForMenuWaitingCustomer would have to be repeated here.
    int CustomerMenuWaitingMaxCount() const override { return _customerMenuWaitingMaxCount; }

protected:
    engine::Ref<engine::Transform> _pivot;
    std::vector<engine::Ref<engine::Component>> _outdoorTrashCans;
    std::vector<engine::Ref<engine::Transform>> _rootFurnitureInstallableArea;
    std::vector<engine::Ref<QVPfStoreSection>> _sections;
    std::vector<_QVNewContentsInSection> _sectionContents;
    engine::Ref<engine::Component> _openSign;
    engine::Ref<engine::Component> _customerInitialEntrancePoints;
    engine::Ref<engine::Component> _customerMenuWaitingPoints;
    int _customerMenuWaitingMaxCount = 10;
    engine::Ref<engine::Component> _counterFront1;
    engine::Ref<engine::Component> _counterFront2;
    engine::Ref<engine::Component> _counterDriveThru;
    engine::Ref<QVPfDriveThruOrderStation> _driveThruOrderStation;
    engine::Ref<engine::Component> _counterDelivery;
    engine::Ref<engine::Component> _menuServeTableFront;
    engine::Ref<engine::Component> _menuServeTableDriveThru;
    engine::Ref<engine::Component> _menuServeTableDelivery;
    engine::Ref<engine::Transform> _rootMenuTag;
    engine::Ref<engine::GameObject> _rootDriveThruOpened;
    engine::Ref<engine::GameObject> _rootDriveThruNotOpened;
    engine::Ref<engine::BezierPathComponent> _driveThruDrivingPath;
    // With the defaults the order station lies at 5 and the counter at 10, which leaves 5 between
    // them. Nothing here ties the numbers to the path, so replacing the path leaves both as they
    // were.
    float _drivingDistanceToOrderStation = 5.0f;
    float _drivingDistanceToCounter = 10.0f;
    engine::Ref<engine::Component> _driveThruUnlockCondition;
    engine::Ref<engine::GameObject> _rootDeliveryOpened;
    engine::Ref<engine::GameObject> _rootDeliveryNotOpened;
    engine::Ref<engine::Component> _deliveryUnlockCondition;
    std::vector<engine::Ref<engine::Transform>> _parentDefaultFacilities;
    engine::Ref<engine::Transform> _staffSpawnGlobalPosition;
    // The list form of the spawn points; _staffSpawnPoints is the form keyed by type. A list may
    // name the same staff type twice, but the map has room for one transform per type.
    std::vector<_QVStaffSpawnPositionInfo> _staffSpawnPosition;
    std::vector<_QVStaffReadyPositionInfo> _staffReadyPosition;

private:
    bool _HasTemplateReferences();
    void _VerifyAwake();
    void _BuildDefaultInventories();
    void _BuildStaffPoints();
    void _BuildSectionContents();
    void _BuildMenuTags();
    void _BuildStoreInstallAreas();
    void _UpdateSectionVisibility();
    bool _OpenDelivery(bool open);
    bool _OpenDriveThru(bool open);
    void _RegisterOpenedCounter(IQVPfCounterBase* counter);
    void _RegisterOpenedMenuServeTable(IQVPfMenuServeTable* table);
    void _SetUnlockLabel(engine::Component* label, QVStoreServiceType service);
    IQVRandomPoints* _EntrancePoints() const;
    IQVRandomPoints* _MenuWaitingPoints() const;

    int _currentSectionIndex = 0;
    // QVPfStoreSection pairs a flag of the same name with its own _VerifyAwake, so that setup runs
    // once whether awake or an earlier query comes first.
    bool _awakeVerified = false;
    // A member and not a local, so that a later call can still reach a tween begun by an earlier
    // one.
    engine::TweenHandle _pivotTween;
    std::vector<engine::Ref<engine::Component>> _trashCansCache;
    std::map<QVStaffType, engine::Ref<engine::Transform>> _staffSpawnPoints;
    std::map<QVStaffType, std::vector<engine::Ref<engine::Transform>>> _staffReadyPoints;
    std::vector<engine::Ref<engine::Component>> _defaultInventories;
    // Keyed by level, not by position: with entries for levels 2 and 5, the keys are 2 and 5, not
    // 0 and 1. A level must not be used as an index into _sectionContents.
    std::map<int, _QVNewContentsInSection> _sectionContentsByLevel;
    // Holds one component per menu type, so of two tags with the same type only one can be found
    // here.
    std::map<QVMenuType, engine::Ref<engine::Component>> _menuTags;
    std::vector<engine::Ref<QVPfFurnitureInstallableArea>> _storeInstallAreas;
};

} // namespace game
