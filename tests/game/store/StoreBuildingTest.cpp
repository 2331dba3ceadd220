/*
 * Builds a store out of test doubles, wakes it, and checks how it opens services, switches
 * sections, collects default furniture, grows when shown and hands out points. Each test calls the
 * fixture's builder, which wires the references and then finishes the build; the wake runs at that
 * moment, so a callback given to the builder is the last chance to alter what it sees. The tests
 * then drive the store through its public methods and read results from the doubles' counters, the
 * game manager's registry and the city save. The fixture's pointers into a store go stale once a
 * test destroys it.
 */
#include "tests/game/gamemanager/StoreTestSupport.h"
#include "tests/game/store/StoreDoubles.h"

#include "engine/render/TextMesh.h"
#include "engine/tween/TweenManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/store/QVPfDriveThruOrderStation.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreSection.h"

#include <functional>

namespace {

using namespace storetest;
using game::QVPfStore;
using game::QVPfStoreSection;
using Service = game::DescriptorElement::QVStoreServiceType;
using Staff = game::DescriptorElement::QVStaffType;

// Re-declares the store's inherited fields as public, so that tests can wire them before the wake
// or blank one of them. It adds no state and overrides nothing, so the behaviour under test is
// QVPfStore's own.
struct TestStore : QVPfStore {
    using QVPfStore::_counterDelivery;
    using QVPfStore::_counterDriveThru;
    using QVPfStore::_counterFront1;
    using QVPfStore::_counterFront2;
    using QVPfStore::_customerInitialEntrancePoints;
    using QVPfStore::_customerMenuWaitingPoints;
    using QVPfStore::_deliveryUnlockCondition;
    using QVPfStore::_driveThruDrivingPath;
    using QVPfStore::_driveThruOrderStation;
    using QVPfStore::_driveThruUnlockCondition;
    using QVPfStore::_drivingDistanceToCounter;
    using QVPfStore::_drivingDistanceToOrderStation;
    using QVPfStore::_menuServeTableDelivery;
    using QVPfStore::_menuServeTableDriveThru;
    using QVPfStore::_menuServeTableFront;
    using QVPfStore::_openSign;
    using QVPfStore::_outdoorTrashCans;
    using QVPfStore::_parentDefaultFacilities;
    using QVPfStore::_pivot;
    using QVPfStore::_rootDeliveryNotOpened;
    using QVPfStore::_rootDeliveryOpened;
    using QVPfStore::_rootDriveThruNotOpened;
    using QVPfStore::_rootDriveThruOpened;
    using QVPfStore::_rootFurnitureInstallableArea;
    using QVPfStore::_rootMenuTag;
    using QVPfStore::_sectionContents;
    using QVPfStore::_sections;
    using QVPfStore::_staffReadyPosition;
    using QVPfStore::_staffSpawnGlobalPosition;
    using QVPfStore::_staffSpawnPosition;
};

// Opens up the one field buildStore has to set on a section before the wake.
struct TestSection : QVPfStoreSection {
    using QVPfStoreSection::_rootShow;
};

// A store built in code with doubles for every fixed object, in a run with the services, the game manager
// and the shipped tables. The roots of the services are authored open and every section shown, so a wake
// that stops early leaves them so.
class StoreBuildingTest : public StoreRunTest {
protected:
    StoreBuildingTest() : StoreRunTest("data") {}

    // The order matters: the base run comes first, then the services, then the game manager. All
    // of it has to stand before buildStore, because the wake closes the services through
    // StoreService_Open, which returns false without a game manager.
    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        buildGameManager();
    }

    // Creates a named child object and puts one component on it. The parent is dereferenced, so it
    // must not be null. The component's fields can still be filled in afterwards, since the wake
    // waits for finishBuild on the root.
    template <class T> T* add(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = engine().createForBuild(name, &parent->transform());
        return object->addComponent<T>();
    }
    engine::GameObject* child(const char* name, engine::GameObject* parent) {
        return engine().createForBuild(name, &parent->transform());
    }

    // Wires a complete store, applies the tweak and wakes it. It can be called again within a
    // test, but it appends to the sections and menuTags lists without clearing them, so a test
    // that builds repeatedly and reads sections by index has to empty that list first.
    TestStore* buildStore(const std::function<void(TestStore&)>& tweak = nullptr) {
        engine::GameObject* root = engine().createForBuild("Store");
        store = root->addComponent<TestStore>();
        engine::GameObject* pivot = child("Pivot", root);
        store->_pivot = &pivot->transform();

        store->_outdoorTrashCans = {engine::Ref<engine::Component>(add<FakeTrashCan>("T1", root)),
                                    engine::Ref<engine::Component>(add<FakeTrashCan>("T2", root))};
        engine::GameObject* sectionRoot = child("Sections", pivot);
        for (int i = 0; i < 3; ++i) {
            auto* section = add<TestSection>(("Section" + std::to_string(i)).c_str(), sectionRoot);
            section->_rootShow = &child("Show", &section->gameObject())->transform();
            sections.push_back(section);
            store->_sections.emplace_back(section);
        }
        front1 = add<FakeCounter>("FD1", pivot);
        front2 = add<FakeCounter>("FD2", pivot);
        front2->type = QVType::Counter_FrontDesk2;
        // The opened root stays active and the not-opened root is switched off, so the drive-thru
        // counts as open until the wake closes it. Tests use this to tell a finished wake from one
        // that stopped early. Delivery is set up the same way below.
        engine::GameObject* dtOpened = child("DriveThruOpened", pivot);
        engine::GameObject* dtClosed = child("DriveThruNotOpened", pivot);
        dtClosed->setActive(false);
        // The counter hangs under the opened root, so switching that root off takes the counter
        // out of the scene with it.
        driveThru = add<FakeCounter>("C31", dtOpened);
        driveThru->type = QVType::Counter_DriveThru1;
        engine::GameObject* dlOpened = child("DeliveryOpened", pivot);
        engine::GameObject* dlClosed = child("DeliveryNotOpened", pivot);
        dlClosed->setActive(false);
        delivery = add<FakeCounter>("C41", dlOpened);
        delivery->type = QVType::Counter_Delivery1;
        tableFront = add<FakeServeTable>("T201", pivot);
        tableDriveThru = add<FakeServeTable>("T202", pivot);
        tableDriveThru->type = QVType::MenuServeTable_DriveThru;
        tableDelivery = add<FakeServeTable>("T203", pivot);
        tableDelivery->type = QVType::MenuServeTable_Delivery;
        trashIndoor = add<FakeTrashCan>("TI2", pivot);

        store->_counterFront1 = front1;
        store->_counterFront2 = front2;
        store->_counterDriveThru = driveThru;
        store->_counterDelivery = delivery;
        store->_menuServeTableFront = tableFront;
        store->_menuServeTableDriveThru = tableDriveThru;
        store->_menuServeTableDelivery = tableDelivery;
        store->_rootDriveThruOpened = dtOpened;
        store->_rootDriveThruNotOpened = dtClosed;
        store->_rootDeliveryOpened = dlOpened;
        store->_rootDeliveryNotOpened = dlClosed;
        store->_openSign = add<FakeSign>("OpenSign", pivot);
        // The entrance set is left without points while the menu-wait set gets three, which covers
        // both the empty case and the in-range and out-of-range lookups.
        entrance = add<FakeRandomPoints>("Entrance", root);
        menuWait = add<FakeRandomPoints>("MenuWait", root);
        for (const char* name : {"M0", "M1", "M2"})
            menuWait->points.push_back(&child(name, &menuWait->gameObject())->transform());
        store->_customerInitialEntrancePoints = entrance;
        store->_customerMenuWaitingPoints = menuWait;
        store->_driveThruOrderStation = add<game::QVPfDriveThruOrderStation>("Station", root);
        store->_driveThruDrivingPath = add<engine::BezierPathComponent>("Path", root);
        // The counter has to lie further along the lane than the order station, here 40.1 against
        // 31.1. Equal distances are enough to stop the wake.
        store->_drivingDistanceToOrderStation = 31.1f;
        store->_drivingDistanceToCounter = 40.1f;
        engine::GameObject* tags = child("MenuTags", pivot);
        store->_rootMenuTag = &tags->transform();
        // PizzaCheese appears twice on purpose: the second tag is the duplicate that refreshes and
        // lookups must pass over.
        for (QVMenuType menu : {QVMenuType::PizzaCheese, QVMenuType::PizzaCheese, QVMenuType::DrinkCola}) {
            auto* tag = add<FakeMenuTag>("Tag", tags);
            tag->menu = menu;
            menuTags.push_back(tag);
        }
        // Each entry holds a section level, a counter and an indoor trash can, and either of the
        // last two may be empty. Front desk 2 arrives at level 1 and the trash can at level 2.
        store->_sectionContents = {{1, engine::Ref<engine::Component>(front2), {}},
                                   {2, {}, engine::Ref<engine::Component>(trashIndoor)}};
        store->_driveThruUnlockCondition = add<engine::TextMesh>("DriveThruLabel", dtClosed);
        // The tweak runs after the default wiring, so it can overwrite any of it, and before
        // finishBuild, so the wake sees the altered store.
        if (tweak) tweak(*store);
        engine().finishBuild(*root);
        return store;
    }

    // Default facilities with these ids under one parent.
    void addDefaults(TestStore& s, const std::vector<std::uint64_t>& ids) {
        // The items become children in the order of the ids, and that order is what the walk over
        // the default furniture follows. Call this from a tweak, so that the items are in place
        // when the store wakes.
        engine::GameObject* parent = child("Defaults", &s.gameObject());
        for (std::uint64_t id : ids)
            add<FakeItem>(("Item" + std::to_string(id)).c_str(), parent)->id = id;
        s._parentDefaultFacilities = {engine::Ref<engine::Transform>(&parent->transform())};
    }

    // One flag per section in index order, so a whole section state can be compared at once, for
    // example {true, false, false} for section 0.
    std::vector<bool> shownSections() const {
        std::vector<bool> shown;
        for (auto* section : sections)
            shown.push_back(section->IsSectionShown());
        return shown;
    }
    // Dereferences the game manager without a check, so it can't be used once a test has destroyed
    // the manager.
    game::QVGameManagerStock& registry() { return *game::QVGameManager::Instance()->Stock(); }

    // These pointers own nothing: the objects belong to the engine, and buildStore points the
    // single ones at the latest store.
    TestStore* store = nullptr;
    std::vector<TestSection*> sections;
    FakeCounter *front1 = nullptr, *front2 = nullptr, *driveThru = nullptr, *delivery = nullptr;
    FakeServeTable *tableFront = nullptr, *tableDriveThru = nullptr, *tableDelivery = nullptr;
    FakeTrashCan* trashIndoor = nullptr;
    FakeRandomPoints *entrance = nullptr, *menuWait = nullptr;
    std::vector<FakeMenuTag*> menuTags;
};

// The doubles start out open and shown, so each closed or hidden result here is the work of the
// wake.
TEST_F(StoreBuildingTest, WakeClosesBothServicesAndShowsSectionZero) {
    buildStore();
    EXPECT_FALSE(store->StoreService_IsOpened(Service::DriveThru));
    EXPECT_FALSE(store->StoreService_IsOpened(Service::Delivery));
    EXPECT_FALSE(tableDriveThru->IsVisible());
    EXPECT_FALSE(tableDelivery->IsVisible());
    EXPECT_EQ(shownSections(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(front2->IsVisible()) << "front desk 2 comes with section 1";
    EXPECT_EQ(registry().Counter_Get(QVType::Counter_DriveThru1), nullptr) << "closing registers nothing";
    EXPECT_EQ(registry().Counter_Get(QVType::Counter_Delivery1), nullptr) << "closing registers nothing";
}

// Each case spoils one thing the wake checks. The start-up then stops before it closes the
// services or picks a section, while lookups that build their caches on first use still answer.
TEST_F(StoreBuildingTest, AReferenceMissingAtWakeStopsTheStartUpButNotTheQueries) {
    const std::pair<const char*, std::function<void(TestStore&)>> cases[] = {
        {"pivot", [](TestStore& s) { s._pivot = {}; }},
        {"trash cans", [](TestStore& s) { s._outdoorTrashCans.clear(); }},
        {"a section", [](TestStore& s) { s._sections[1] = {}; }},
        {"open sign", [](TestStore& s) { s._openSign = {}; }},
        {"menu-wait points", [](TestStore& s) { s._customerMenuWaitingPoints = {}; }},
        {"driving path", [](TestStore& s) { s._driveThruDrivingPath = {}; }},
        {"distance order", [](TestStore& s) { s._drivingDistanceToCounter = 31.1f; }},
        {"delivery root", [](TestStore& s) { s._rootDeliveryNotOpened = {}; }},
    };
    for (const auto& entry : cases) {
        const char* what = entry.first;
        const auto& tweak = entry.second;
        // Drops the pointers of the store destroyed in the previous round; otherwise sections[0]
        // and sections[2] below would still refer to it.
        sections.clear();
        buildStore([&](TestStore& s) {
            tweak(s);
            engine::GameObject* spawn = child("Spawn", &s.gameObject());
            s._staffSpawnPosition = {{Staff::Chef1, engine::Ref<engine::Transform>(&spawn->transform())}};
        });
        EXPECT_TRUE(store->StoreService_IsOpened(Service::DriveThru)) << what;
        // Section 2 is the telling one: a completed wake shows section 0 and hides the others, so
        // seeing section 2 means no section was chosen.
        EXPECT_TRUE(sections[0]->IsSectionShown() && sections[2]->IsSectionShown()) << what;
        EXPECT_NE(store->GetStaffSpawnPoint(Staff::Chef1), nullptr) << what << ": caches build on demand";
        engine().destroyImmediate(&store->gameObject());
    }
}

// Levels are clamped to the three sections, so -3 gives index 0 and 99 gives index 2. Just one
// section shows at a time, but contents accumulate: at level 2 the counter from level 1 is still
// visible beside the trash can. The last case steps back to 0 to check that contents are hidden
// again.
TEST_F(StoreBuildingTest, SetSectionClampsAndShowsTheContentsFromTheirLevelOn) {
    buildStore();
    struct Case {
        int level, index;
        std::vector<bool> shown;
        bool counter, trashCan;
    } cases[] = {
        {-3, 0, {true, false, false}, false, false}, {1, 1, {false, true, false}, true, false},
        {2, 2, {false, false, true}, true, true},    {99, 2, {false, false, true}, true, true},
        {0, 0, {true, false, false}, false, false},
    };
    for (const Case& c : cases) {
        store->SetSection(c.level);
        EXPECT_EQ(store->CurrentSectionIndex(), c.index) << c.level;
        EXPECT_EQ(store->GetCurrentStoreSection(), sections[c.index]);
        EXPECT_EQ(shownSections(), c.shown) << c.level;
        EXPECT_EQ(front2->IsVisible(), c.counter) << c.level;
        EXPECT_EQ(trashIndoor->IsVisible(), c.trashCan) << c.level;
    }
    EXPECT_EQ(store->GetCounterOfSection(1), front2);
    // The lookup wants the exact level of an entry. Front desk 2 is visible at level 2, yet it
    // belongs to level 1, so asking for 2 finds no counter.
    EXPECT_EQ(store->GetCounterOfSection(2), nullptr);
    EXPECT_EQ(store->GetIndoorTrashCanOfSection(2), trashIndoor);
    EXPECT_EQ(store->GetIndoorTrashCanOfSection(3), nullptr);
}

// An id is accepted from 1 to 1000 if it has not been seen yet, and the first one that fails ends
// the walk instead of being skipped. With 1, 4, 1001, 12 the walk stops at 1001 and never reaches
// 12; a repeated 1 stops it likewise, and a leading 0 leaves the list empty.
TEST_F(StoreBuildingTest, TheDefaultFurnitureWalkEndsAtTheFirstChildWithoutAFreshDefaultId) {
    const std::pair<std::vector<std::uint64_t>, std::vector<std::uint64_t>> cases[] = {
        {{1, 4, 11, 12, 21}, {1, 4, 11, 12, 21}},
        {{1, 4, 1001, 12}, {1, 4}},
        {{1, 4, 1, 12}, {1, 4}},
        {{0, 4}, {}},
        {{1000, 4}, {1000, 4}},
    };
    for (const auto& entry : cases) {
        const std::vector<std::uint64_t>& ids = entry.first;
        const std::vector<std::uint64_t>& expected = entry.second;
        buildStore([&](TestStore& s) { addDefaults(s, ids); });
        std::vector<std::uint64_t> taken;
        for (auto* item : store->GetAllDefaultInventories())
            taken.push_back(item->ID());
        EXPECT_EQ(taken, expected);
        engine().destroyImmediate(&store->gameObject());
    }
}

// Unlike a bad id, an inactive child does not end the walk: with item 2 switched off, the result
// is 1 and 3.
TEST_F(StoreBuildingTest, AnInactiveDefaultChildIsSkippedWithoutEndingTheWalk) {
    buildStore([&](TestStore& s) {
        addDefaults(s, {1, 2, 3});
        s._parentDefaultFacilities[0]->child(1)->gameObject().setActive(false);
    });
    ASSERT_EQ(store->GetAllDefaultInventories().size(), 2u);
    EXPECT_EQ(store->GetAllDefaultInventories()[1]->ID(), 3u);
}

// The second opening must succeed as well and leave the same counter and table registered. The
// game manager's registry and the city save are checked separately, because opening writes to
// both.
TEST_F(StoreBuildingTest, OpeningTheDriveThruTwiceRegistersAndSavesItsCounterAndTableOnce) {
    buildStore();
    ASSERT_TRUE(store->StoreService_Open(Service::DriveThru, true));
    ASSERT_TRUE(store->StoreService_Open(Service::DriveThru, true));
    EXPECT_TRUE(store->StoreService_IsOpened(Service::DriveThru));
    EXPECT_TRUE(tableDriveThru->IsVisible());
    EXPECT_TRUE(driveThru->IsOpened());
    EXPECT_EQ(registry().Counter_Get(QVType::Counter_DriveThru1), driveThru);
    EXPECT_EQ(registry().CounterDriveThruDesk(), driveThru);
    EXPECT_EQ(registry().MenuServeTable_Get(QVType::MenuServeTable_DriveThru), tableDriveThru);
    EXPECT_TRUE(city().GlobalData().Counter_IsOpened(QVType::Counter_DriveThru1));
    EXPECT_TRUE(city().GlobalData().MenuServeTable_IsOpened(QVType::MenuServeTable_DriveThru));
    EXPECT_EQ(driveThru->tipBoxShows, 0) << "the fresh store is below the tip-box level";

    // Switches the root off behind the store's back. The save still has the counter as opened, so
    // a false answer shows that the query reads the root.
    store->_rootDriveThruOpened->setActive(false);
    EXPECT_FALSE(store->StoreService_IsOpened(Service::DriveThru)) << "the root answers, not the save";
}

TEST_F(StoreBuildingTest, TheDriveThruTipBoxShowsFromItsLevelWhetherOpeningOrClosing) {
    // The level has to be raised before the build, because closing the service during the wake
    // already looks at it and accounts for the first show.
    city().GlobalData().StoreLevel_SetCurrentLevel(
        game::QVStaticData::Instance()->TipBox->TipBoxUnlockStoreLevel, true);
    buildStore();
    EXPECT_EQ(driveThru->tipBoxShows, 1) << "the closing at wake";
    store->StoreService_Open(Service::DriveThru, true);
    store->StoreService_Open(Service::DriveThru, false);
    // One show from the wake, one from opening and one from closing make three.
    EXPECT_EQ(driveThru->tipBoxShows, 3);
    EXPECT_FALSE(store->StoreService_IsOpened(Service::DriveThru));
    EXPECT_FALSE(city().GlobalData().Counter_IsOpened(QVType::Counter_Delivery1));
}

// The table is refreshed on opening only. The count is exactly 1 after the first opening, so the
// closing at wake added none, and it stays 1 after the later close.
TEST_F(StoreBuildingTest, OpeningDeliveryShowsAndRefreshesItsTableAndClosingHidesIt) {
    buildStore();
    ASSERT_TRUE(store->StoreService_Open(Service::Delivery, true));
    EXPECT_TRUE(store->StoreService_IsOpened(Service::Delivery));
    EXPECT_TRUE(tableDelivery->IsVisible());
    EXPECT_EQ(tableDelivery->refreshes, 1);
    EXPECT_TRUE(delivery->IsOpened());
    EXPECT_TRUE(city().GlobalData().Counter_IsOpened(QVType::Counter_Delivery1));
    EXPECT_TRUE(city().GlobalData().MenuServeTable_IsOpened(QVType::MenuServeTable_Delivery));

    ASSERT_TRUE(store->StoreService_Open(Service::Delivery, false));
    EXPECT_FALSE(tableDelivery->IsVisible());
    EXPECT_EQ(tableDelivery->refreshes, 1);
    EXPECT_TRUE(store->StoreService_Open(Service::None, true)) << "other types change nothing";
}

TEST_F(StoreBuildingTest, ServicesNeedTheGameManagerAndTheirRoots) {
    buildStore();
    store->_rootDriveThruOpened = {};
    EXPECT_FALSE(store->StoreService_Open(Service::DriveThru, true));
    EXPECT_FALSE(store->StoreService_IsOpened(Service::DriveThru));
    // Delivery still has both its roots, so the refusal below comes from the absent manager alone,
    // and it comes before the counter is touched.
    engine().destroyImmediate(&game::QVGameManager::Instance()->gameObject());
    EXPECT_FALSE(store->StoreService_Open(Service::Delivery, true));
    EXPECT_FALSE(delivery->IsOpened());
}

TEST_F(StoreBuildingTest, OnlyTheFirstTagOfAMenuReactsToRefreshes) {
    buildStore();
    store->MenuTag_RefreshPriceFor(QVMenuType::PizzaCheese);
    // None stands for every menu here and reaches the first tag of each. The cola tag therefore
    // counts two lock refreshes, this one and its own on the next line, while the duplicate cheese
    // tag stays at zero.
    store->MenuTag_RefreshLockStatus(QVMenuType::None);
    store->MenuTag_RefreshLockStatus(QVMenuType::DrinkCola);
    EXPECT_EQ(menuTags[0]->priceRefreshes, 1);
    EXPECT_EQ(menuTags[1]->priceRefreshes + menuTags[1]->unlockRefreshes, 0);
    EXPECT_EQ(menuTags[0]->unlockRefreshes, 1);
    EXPECT_EQ(menuTags[2]->unlockRefreshes, 2);
    EXPECT_EQ(store->MenuTag_FindMenuTag(QVMenuType::PizzaCheese), menuTags[0]);
    EXPECT_EQ(store->MenuTag_FindMenuTag(QVMenuType::SideFrenchFries), nullptr);
}

TEST_F(StoreBuildingTest, ShowStoreGrowsTheBuildingOnlyWhenShowingOverTime) {
    buildStore();
    engine::Transform& pivot = *store->_pivot;
    // Hiding first makes the next call a real change, since showing a store that is already shown
    // does nothing. With a duration of zero the building is at full size at once.
    store->ShowStore(false, 0.0f);
    store->ShowStore(true, 0.0f);
    EXPECT_EQ(pivot.localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(store->IsStoreVisible());

    store->ShowStore(false, 2.0f);
    EXPECT_FALSE(store->IsStoreVisible());
    EXPECT_EQ(pivot.localScale(), glm::vec3(1.0f)) << "hiding never animates";
    store->ShowStore(true, 2.0f);
    // Growth works on height alone: y starts from 0 while x and z stay at 1.
    EXPECT_EQ(pivot.localScale(), glm::vec3(1.0f, 0.0f, 1.0f));
    engine().runFrames(60);
    EXPECT_GT(pivot.localScale().y, 0.5f);
    store->ShowStore(true, 2.0f);
    EXPECT_LT(pivot.localScale().y, 1.2f) << "a second show while shown does nothing";
    // Together with the 60 frames above this is 121 frames, just past two seconds at 60 frames a
    // second. Had the second show restarted the growth, it would be only about halfway here, with
    // its tween still active.
    engine().runFrames(61);
    EXPECT_FLOAT_EQ(pivot.localScale().y, 1.0f);
    EXPECT_EQ(engine::TweenManager::of(engine()).activeCount(), 0);
}

TEST_F(StoreBuildingTest, HidingOrDestroyingTheStoreStopsItsGrowth) {
    buildStore();
    engine::Transform& pivot = *store->_pivot;
    store->ShowStore(false, 0.0f);
    store->ShowStore(true, 2.0f);
    engine().runFrames(30);
    // Hiding in mid-growth has to put the scale back to 1 as well as stop the tween, or the
    // building would be left squashed.
    store->ShowStore(false, 0.0f);
    EXPECT_EQ(pivot.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(engine::TweenManager::of(engine()).activeCount(), 0);

    store->ShowStore(true, 2.0f);
    // The pivot is destroyed along with the store, so a tween that outlived it would be left with
    // a dead target. The pivot reference must not be used after this line.
    engine().destroyImmediate(&store->gameObject());
    EXPECT_EQ(engine::TweenManager::of(engine()).activeCount(), 0);
}

// When a staff type is listed twice, the later entry replaces the earlier one. For ready points it
// replaces the whole list and does not append, so the result holds one point. Chef2 has no entry
// and gets the global spawn, not the point listed under None.
TEST_F(StoreBuildingTest, StaffPointsTakeTheLaterEntryAndFallBackToTheGlobalSpawn) {
    engine::Transform *first = nullptr, *later = nullptr, *global = nullptr, *ready = nullptr;
    buildStore([&](TestStore& s) {
        first = &child("First", &s.gameObject())->transform();
        later = &child("Later", &s.gameObject())->transform();
        global = &child("Global", &s.gameObject())->transform();
        ready = &child("Ready", &s.gameObject())->transform();
        s._staffSpawnPosition = {{Staff::StockClerk1, engine::Ref<engine::Transform>(first)},
                                 {Staff::StockClerk1, engine::Ref<engine::Transform>(later)},
                                 {Staff::None, engine::Ref<engine::Transform>(first)}};
        s._staffReadyPosition = {{Staff::StockClerk1, {engine::Ref<engine::Transform>(first)}},
                                 {Staff::StockClerk1, {engine::Ref<engine::Transform>(ready)}},
                                 {Staff::Busser1, {}}};
        s._staffSpawnGlobalPosition = global;
    });
    EXPECT_EQ(store->GetStaffSpawnPoint(Staff::StockClerk1), later);
    EXPECT_EQ(store->GetStaffSpawnPoint(Staff::Chef2), global);
    EXPECT_EQ(store->GetStaffReadyPoints(Staff::StockClerk1), (std::vector<engine::Transform*>{ready}));
    EXPECT_TRUE(store->GetStaffReadyPoints(Staff::Busser1).empty());
}

// Index 1 is within the three points and is answered directly, without using up the sequence.
// Index 7 is outside, so it draws the first point of the sequence, and the random request after it
// draws the second.
TEST_F(StoreBuildingTest, AMenuWaitIndexBeyondTheListGivesTheNextPointOfTheSequence) {
    buildStore();
    EXPECT_EQ(store->GetStoreMenuWaitPointForCustomer(1), menuWait->points[1]);
    EXPECT_EQ(store->GetStoreMenuWaitPointForCustomer(7), menuWait->points[0]);
    EXPECT_EQ(store->GetStoreRandomMenuWaitPointForCustomer(), menuWait->points[1]);
    EXPECT_EQ(store->GetStoreRandomInitialEntrancePointForCustomer(), nullptr) << "no entrance points";
}

// Registering replaces the handler on each can instead of adding to it. Calling both cans'
// handlers therefore counts 2 for the second lambda and 0 for the first.
TEST_F(StoreBuildingTest, OutdoorTrashCansTakeTheLatestThrowAwayHandler) {
    buildStore();
    int first = 0, second = 0;
    store->RegisterEventTrashed([&](engine::Component*, engine::Component*) { ++first; });
    store->RegisterEventTrashed([&](engine::Component*, engine::Component*) { ++second; });
    ASSERT_EQ(store->GetTrashCansForPlayer().size(), 2u);
    for (engine::Component* can : store->GetTrashCansForPlayer())
        dynamic_cast<FakeTrashCan*>(can)->handler(can, nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);
}

TEST_F(StoreBuildingTest, TheStartWritesTheUnlockLevelIntoTheLabels) {
    game::QVLocaleHandler::Instance();
    buildStore();
    // The labels are written at the start, not at the wake, so one frame has to run after the
    // build.
    engine().runFrame();
    // The expected level comes from the same table the store uses, so the test keeps holding when
    // that number is changed in the data.
    const int level = game::QVStaticData::Instance()->StoreService->GetUnlockLevelOf(Service::DriveThru);
    auto* label = store->_driveThruUnlockCondition->gameObject().getComponent<engine::TextMesh>();
    EXPECT_EQ(label->text, "Unlock at level " + std::to_string(level));
}

} // namespace
