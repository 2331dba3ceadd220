/*
 * Follows objects through the stock registry: placing them, finding them by id or kind, removing
 * them, and clearing everything at day end or when the game stops. Placement enters an object in
 * the map by id and, when it has the matching component, in a registry for its kind; removal has
 * to undo both. Counters, kiosks, install areas, the timed gift box, prep trays and acquired menus
 * are covered too, each with its own rule for duplicates. The last test uses the shipped city
 * prefab to check that furniture follows the store's current wall.
 */
#include "tests/game/stock/StockTestSupport.h"

#include "engine/data/Resources.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/QVPfBoxStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreSection.h"

#include <glm/geometric.hpp>

namespace stockregistrytest {
namespace {

using game::QVObjectPoolItemType;

using RegistryTest = StockRegistryTest;

// An inactive object counts as gone whether it was destroyed or parked in the pool. It reads the
// object after its removal, so it is meant for checks made right after the call.
bool Gone(const game::QVPfInteractableObjectBase* object) {
    return !object->gameObject().activeSelf();
}

TEST_F(RegistryTest, EachKindLandsInItsOwnRegistryAndAKindWithoutItsComponentOnlyInTheMap) {
    // Placing and checking are stored as functions, so nothing is created until the loop below has
    // emptied the registry for that case.
    struct Case {
        const char* what;
        std::function<game::QVPfInteractableObjectBase*()> place;
        std::function<bool()> inKindRegistry;
    };
    // Shared by reference with all the functions below: each placement raises it first, so the
    // first object gets 2001, and the checks and the loop then read the id just used.
    std::uint64_t id = 2000;
    const Case cases[] = {
        {"rack",
         [&] {
             // A real rack from the pool, since finding a storage to fill needs real storages. It
             // is given an id and registered by hand.
             auto* rack = pool().PopupInteractableItem<game::QVPfStorageContainer>(
                 QVType::StorageRackPizza_Pizza, nullptr);
             rack->SetID(++id);
             stock().AddOrUpdateInstallableInventoryItem(rack, true, true);
             return rack;
         },
         [&] { return stock().FindExternalStorageToFillWith(QVMenuType::PizzaCheese) != nullptr; }},
        {"box shelf", [&] { return shelf(++id); }, [&] { return stock().FindBoxStorageToFill() != nullptr; }},
        {"machine", [&] { return placed<FakeMachine>(QVType::FryerMachine_Fryer, ++id); },
         [&] { return stock().Machine_Get(id) && stock().MachineCountOf(QVType::FryerMachine_Fryer) == 1; }},
        {"table", [&] { return placed<FakeTable>(QVType::Table_TableAnd2Chair_1, ++id); },
         [&] { return stock().Table_Get(id) != nullptr; }},
        {"kiosk", [&] { return placed<FakeStockCounter>(QVType::Kiosk_Kiosk, ++id); },
         [&] {
             // A placed kiosk has to appear twice, as the counter of its type and in the list of
             // kiosks.
             return stock().Counter_Get(QVType::Kiosk_Kiosk) != nullptr &&
                    stock().CounterKiosks().size() == 1;
         }},
        {"machine type without a machine",
         [&] { return placed<FakePlaced>(QVType::DrinkMachine_Drink, ++id); },
         [&] { return stock().MachineCount() == 0; }},
        {"table type without a table",
         [&] { return placed<FakePlaced>(QVType::Table_TableAnd2Chair_1, ++id); },
         [&] { return stock().TableCount() == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, earlier cases would still be registered, and the checks that expect
        // exactly one or zero entries would fail.
        stock().Cleanup();
        game::QVPfInteractableObjectBase* object = c.place();
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(stock()._GetInteractableItemOf(id), object);
        EXPECT_TRUE(object->IsValid());
        // For the last two cases this holds when the registry of the kind stayed empty, while the
        // lookup by id above must still find the object.
        EXPECT_TRUE(c.inKindRegistry());
    }
}

TEST_F(RegistryTest, RegistrationRevertsTheLookAndReparentsOnlyWhenAsked) {
    // The two objects get opposite flags: loose is registered as not interactable and moved under
    // the registry, kept as interactable and left without a parent.
    auto* loose = make<FakePlaced>(QVType::Table_TableAnd2Chair_1, 2001);
    auto* kept = make<FakePlaced>(QVType::Table_TableAnd2Chair_1, 2002);
    // Turned on beforehand, so that registering has a look to revert.
    loose->ShowOutline(true, true);
    EXPECT_FALSE(stock().AddOrUpdateInstallableInventoryItem(nullptr, true, true));
    ASSERT_TRUE(stock().AddOrUpdateInstallableInventoryItem(loose, false, true));
    ASSERT_TRUE(stock().AddOrUpdateInstallableInventoryItem(kept, true, false));
    EXPECT_EQ(loose->transform().parent(), &stock().transform())
        << "no root set: the registry's own transform";
    EXPECT_EQ(kept->transform().parent(), nullptr);
    EXPECT_FALSE(loose->IsOutlingShowing());
    EXPECT_FALSE(loose->interactable);
    EXPECT_TRUE(kept->interactable);
}

TEST_F(RegistryTest, AnIdRegisteredAgainTakesThePlaceOfTheFirstAndRemovalKeepsTheOrder) {
    placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2001);
    placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2002);
    placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2003);
    // The new table takes over the position of the old one: the ids still read 2001, 2002, 2003,
    // not 2001, 2003, 2002.
    auto* replacement = placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2002);
    EXPECT_EQ(stock().InteractableIDs(), (std::vector<std::uint64_t>{2001, 2002, 2003}));
    EXPECT_EQ(stock().Table_Get(2002), replacement);
    EXPECT_TRUE(stock().RemoveInteractableObject(2001, 0.0f, true));
    EXPECT_EQ(stock().InteractableIDs(), (std::vector<std::uint64_t>{2002, 2003}));
}

TEST_F(RegistryTest, AGroupRegistersItsPresentMembersWithItsFlagAndTakesThemAlongWhenRemoved) {
    // The group is assembled completely, with children, types, ids and member list, before
    // finishBuild is called on it.
    engine::GameObject* groupObject = engine().createForBuild("Group");
    auto* pizzaObject = engine().createObject("Station", &groupObject->transform());
    auto* station = pizzaObject->addComponent<FakeMachine>();
    station->setType(QVType::PizzaMachine_PizzaMachine);
    station->SetID(3002);
    auto* ovenObject = engine().createObject("Oven", &groupObject->transform());
    auto* oven = ovenObject->addComponent<FakeMachine>();
    oven->setType(QVType::PizzaOvenMachine_PizzaOven);
    oven->SetID(3003);
    auto* group = groupObject->addComponent<FakeGroup>();
    group->setType(QVType::InteractableGroup_PizzaMachine);
    group->SetID(3001);
    // The gap sits in the middle, so the oven behind it shows that a missing member is skipped and
    // does not end the walk through the list.
    group->setMembers({station, nullptr, oven});
    engine().finishBuild(*groupObject);

    ASSERT_TRUE(stock().AddOrUpdateInstallableInventoryItem(group, false, true));
    EXPECT_EQ(stock().GroupObject_Get(3001), group);
    EXPECT_EQ(stock().MachineCountOf(QVType::PizzaMachine_PizzaMachine), 1u);
    EXPECT_EQ(stock().MachineCountOf(QVType::PizzaOvenMachine_PizzaOven), 1u);
    EXPECT_FALSE(station->interactable) << "members take the group's flag";
    EXPECT_EQ(station->transform().parent(), &groupObject->transform()) << "members stay in the group";
    EXPECT_EQ(stock().GroupObject_GetConnectedPizzaOvenFor(station), oven);

    // One removal clears the group and both machines from the registries. A machine removed on its
    // own is destroyed even when no destruction is asked for; as a member it is spared, because
    // its fate depends on the group's object.
    EXPECT_TRUE(stock().RemoveInteractableObject(3001, 0.0f, false));
    EXPECT_EQ(stock().InteractableCount(), 0u);
    EXPECT_EQ(stock().MachineCount(), 0u);
    EXPECT_FALSE(Gone(station)) << "the members go with the group's object, which was not destroyed";
}

TEST_F(RegistryTest, CountersKeepTheFirstFrontDeskOfATypeAndTheFirstDriveThruButTheMapTheLatest) {
    auto* front1 = make<FakeStockCounter>(QVType::Counter_FrontDesk1, 11);
    auto* front1Again = make<FakeStockCounter>(QVType::Counter_FrontDesk1, 12);
    auto* front2 = make<FakeStockCounter>(QVType::Counter_FrontDesk2, 13);
    auto* driveThru = make<FakeStockCounter>(QVType::Counter_DriveThru1, 14);
    auto* driveThruAgain = make<FakeStockCounter>(QVType::Counter_DriveThru1, 15);
    // The order matters: the two repeated types come after their first counterpart, which is what
    // separates the lists that keep the first from the map that keeps the latest.
    for (auto* counter : {front1, front1Again, front2, driveThru, driveThruAgain})
        stock().Counter_Register(counter);
    stock().Counter_Register(nullptr);

    // Five counters give two front desks: the repeated type is dropped and drive-thru counters are
    // kept elsewhere.
    ASSERT_EQ(stock().CounterFronts().size(), 2u);
    EXPECT_EQ(stock().CounterFronts()[0].get(), front1);
    EXPECT_EQ(stock().CounterFronts()[1].get(), front2);
    // The same type gives different answers depending on where it is looked up: the list above
    // still holds front1, while the lookup by type returns the one registered last.
    EXPECT_EQ(stock().Counter_Get(QVType::Counter_FrontDesk1), front1Again);
    EXPECT_EQ(stock().CounterDriveThruDesk(), driveThru);
    EXPECT_EQ(stock().Counter_Get(QVType::Counter_DriveThru1), driveThruAgain);
    EXPECT_EQ(stock().Counter_Get(QVType::Counter_Delivery1), nullptr);
}

TEST_F(RegistryTest, ACounterBringsItsBeverageAreasOnce) {
    engine::GameObject* areaObject = engine().createObject("BeverageArea");
    auto* area = areaObject->addComponent<game::QVPfFurnitureInstallableArea>();
    auto* counter = make<FakeStockCounter>(QVType::Counter_FrontDesk1, 11);
    // The empty entry must be skipped, and registering the counter twice must not list its area
    // twice.
    counter->beverageAreas = {area, nullptr};
    stock().Counter_Register(counter);
    stock().Counter_Register(counter);
    EXPECT_EQ(stock().InstallAreas(), (std::vector<game::QVPfFurnitureInstallableArea*>{area}));
}

TEST_F(RegistryTest, AKioskPlacedIsACounterOfItsTypeButTheSameKioskRestoredIsOnlyInTheKioskList) {
    auto* kiosk = placed<FakeStockCounter>(QVType::Kiosk_Kiosk, 2001);
    // Needed for the clean-up below: with its pool item set, the kiosk is filed where the restore
    // from the record will look for it.
    kiosk->SetObjectItemType(game::ObjectPoolManager::PoolTypeOfInteractable(QVType::Kiosk_Kiosk));
    EXPECT_EQ(stock().Counter_Get(QVType::Kiosk_Kiosk), kiosk);
    EXPECT_EQ(stock().CounterKiosks().size(), 1u);

    stock().Cleanup();
    ASSERT_TRUE(Gone(kiosk)) << "back in the pool for the next day";
    game::QVDataTypeInteractableInfo record;
    record.ItemID = 2001;
    record.SelfType = QVType::Kiosk_Kiosk;
    // Restoring takes another route than placing: the kiosk enters the map by id and the kiosk
    // list, but not the lookup of counters by type.
    ASSERT_TRUE(stock().CreateNewInventoryAt(nullptr, &record, glm::vec3(1, 0, 2), glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(stock()._GetInteractableItemOf(2001), kiosk) << "the pooled kiosk came back";
    EXPECT_EQ(kiosk->parentTaskSets, 1);
    ASSERT_EQ(stock().CounterKiosks().size(), 1u);
    EXPECT_EQ(stock().CounterKiosks()[0].get(), kiosk);
    EXPECT_EQ(stock().Counter_Get(QVType::Kiosk_Kiosk), nullptr);
    // A second restore of the same id succeeds without doing anything, so loading a record twice
    // leaves one kiosk.
    EXPECT_TRUE(stock().CreateNewInventoryAt(nullptr, &record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)));
    EXPECT_EQ(stock().CounterKiosks().size(), 1u) << "nothing is registered twice";

    // Placed once more to bring it into the lookup by type as well, so that the removal has both
    // registries to clear.
    stock().AddOrUpdateInstallableInventoryItem(kiosk, true, false);
    ASSERT_EQ(stock().Counter_Get(QVType::Kiosk_Kiosk), kiosk);
    EXPECT_TRUE(stock().RemoveInteractableObject(2001, 0.0f, true));
    EXPECT_TRUE(stock().CounterKiosks().empty()) << "a repacked kiosk leaves both counter registries";
    EXPECT_EQ(stock().Counter_Get(QVType::Kiosk_Kiosk), nullptr);
}

TEST_F(RegistryTest, RemovingWithoutDestructionStillDestroysMachinesAndTablesButOnlyUnregistersBoxes) {
    auto* machine = placed<FakeMachine>(QVType::DrinkMachine_Drink, 2001);
    auto* table = placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 2002);
    QVPfContainerBox* box = doughBox(2003);
    ASSERT_NE(box, nullptr);

    // The last argument asks for no destruction, yet the machine and the table are switched off
    // all the same. Only the box stays visible, so a caller that wants to keep using a removed
    // object can count on that for boxes alone.
    EXPECT_TRUE(stock().RemoveInteractableObject(2001, 0.0f, false));
    EXPECT_TRUE(stock().RemoveInteractableObject(2002, 0.0f, false));
    EXPECT_TRUE(stock().RemoveInteractableObject(2003, 0.0f, false));
    EXPECT_FALSE(stock().RemoveInteractableObject(2003, 0.0f, true)) << "already gone";
    EXPECT_TRUE(Gone(machine));
    EXPECT_TRUE(Gone(table));
    EXPECT_FALSE(Gone(box)) << "the caller fades the box itself";
    EXPECT_EQ(stock().InteractableCount(), 0u);
    EXPECT_EQ(stock().FindContainerBoxFor(2003), nullptr);
    EXPECT_EQ(stock().MachineCount(), 0u);
    EXPECT_EQ(stock().TableCount(), 0u);
}

TEST_F(RegistryTest, RemovingABoxFromAShelfFreesTheSlot) {
    QVPfBoxStorageContainer* boxShelf = shelf(2001);
    QVPfContainerBox* box = doughBox(2002);
    ASSERT_TRUE(boxShelf->GetStorageOf(0)->AddBox(box, false));
    // Slot 0 is taken, so the next empty one is 1; after the removal the answer must be 0 again.
    ASSERT_EQ(boxShelf->FindEmptyStorageIndex(), 1);

    // The delay of half a second does not hold back the bookkeeping: the slot is free at once,
    // with no frame run in between. The box also leaves the shelf's transform, so it no longer
    // moves with the shelf.
    EXPECT_TRUE(stock().RemoveInteractableObject(2002, 0.5f, false));
    EXPECT_EQ(boxShelf->FindEmptyStorageIndex(), 0);
    EXPECT_EQ(box->BoxStorageRef(), nullptr);
    EXPECT_EQ(box->transform().parent(), &stock().transform());
}

TEST_F(RegistryTest, DayEndKeepsSceneObjectsAndStopDestroysThemToo) {
    // Both tables are of the same type and placed the same way, so the id alone tells them apart:
    // 7 is treated as part of the scene, 1001 as bought.
    auto* scene = placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 7);
    auto* bought = placed<FakeTable>(QVType::Table_TableAnd2Chair_1, 1001);
    auto* front = make<FakeStockCounter>(QVType::Counter_FrontDesk1, 11);
    stock().Counter_Register(front);
    int fired = 0;
    // Clean-up must drop this listener without calling it. Anyone who wants to hear about recipes
    // on the following day has to set it again.
    stock().OnAvailableRecipeChanged = [&] { ++fired; };

    stock().Cleanup();
    EXPECT_EQ(scene->cleanups, 1);
    EXPECT_EQ(bought->cleanups, 2) << "its own clean-up, then the pool's";
    EXPECT_FALSE(Gone(scene));
    EXPECT_TRUE(Gone(bought));
    EXPECT_EQ(stock().InteractableCount(), 0u);
    EXPECT_EQ(stock().TableCount(), 0u);
    EXPECT_TRUE(stock().CounterFronts().empty());
    stock().RefreshAvailableStockAndRecipe();
    EXPECT_EQ(fired, 0) << "the listener is dropped";

    // The clean-up emptied the registries but left the scene table and the counter standing, so
    // both are registered again to give the stop something to clear. Unlike the day end, it also
    // takes the scene table away.
    stock().AddOrUpdateInstallableInventoryItem(scene, true, false);
    stock().Counter_Register(front);
    stock().StopGame();
    EXPECT_TRUE(Gone(scene));
    EXPECT_EQ(stock().InteractableCount(), 0u);
    EXPECT_EQ(stock().Counter_Get(QVType::Counter_FrontDesk1), nullptr);
}

TEST_F(RegistryTest, InstallGuidesShowForTheHeldTypeOnlyOnAChange) {
    engine::GameObject* areaObject = engine().createObject("Area");
    auto* area = areaObject->addComponent<game::QVPfFurnitureInstallableArea>();
    // Without any area the call is ignored and the type is not remembered, so the same call has to
    // be made again once an area exists.
    stock().InstallArea_ShowFor(QVType::Table_TableAnd2Chair_1);
    EXPECT_EQ(stock().InstallAreaShowingType(), QVType::None) << "no area: nothing happens";
    // The same area twice in one list is added once.
    stock().InstallableArea_TryToAdd({area, area});
    EXPECT_EQ(stock().InstallAreas().size(), 1u);
    stock().InstallArea_ShowFor(QVType::Table_TableAnd2Chair_1);
    EXPECT_EQ(stock().InstallAreaShowingType(), QVType::Table_TableAnd2Chair_1);
    stock().InstallArea_Hide();
    EXPECT_EQ(stock().InstallAreaShowingType(), QVType::None);
    stock().InstallableArea_RemoveAll();
    EXPECT_TRUE(stock().InstallAreas().empty());
}

TEST_F(RegistryTest, TheGiftBoxCountsWholeSecondsOnlyWhilePlayingAndNotWhilePaused) {
    engine::GameObject* spawn = engine().createObject("Spawn");
    spawn->transform().setPosition(glm::vec3(3, 0, 4));
    // Pausing with no box on the map must not carry over: the box created next counts down later
    // without a resume.
    stock().TryToPauseADContainerBoxTime();
    stock().CreateNewADContainerBoxAt(QVType::Ingredient_Cheese, 2, &spawn->transform(), 10.0f);
    ASSERT_TRUE(stock().HasADContainerBoxInMap());
    game::QVPfADContainerBox* box = nullptr;
    // The registry only tells whether there is a gift box, so the test finds the object itself
    // among the registry's children.
    for (engine::Transform* child : stock().transform().children())
        if (auto* candidate = child->gameObject().getComponent<game::QVPfADContainerBox>()) box = candidate;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->RemainedSecond(), 10);
    EXPECT_EQ(box->transform().position(), glm::vec3(3, 0, 4));

    // Two seconds at 60 frames each; the box must still show its full ten.
    engine().runFrames(120);
    EXPECT_EQ(box->RemainedSecond(), 10) << "nothing counts before the game starts";
    game::QVGameManager::Instance()->StartGame();
    // 570 frames are 9.5 seconds, which leaves half a second. The display rounds up, so it shows 1
    // and not 0.
    engine().runFrames(60 * 9 + 30);
    EXPECT_EQ(box->RemainedSecond(), 1) << "the last second shows 1";
    stock().TryToPauseADContainerBoxTime();
    // Ten seconds, far more than the half second left, so the box would be gone if the pause did
    // not hold.
    engine().runFrames(600);
    EXPECT_TRUE(stock().HasADContainerBoxInMap());
    stock().TryToResumeADContainerBoxTime();
    // 570 and 31 make 601 frames, one more than the 600 that ten seconds take, which leaves a
    // frame to spare for rounding. Had the countdown restarted on resume, the box would still be
    // there.
    engine().runFrames(31);
    EXPECT_FALSE(stock().HasADContainerBoxInMap()) << "the countdown went on where it stopped";
    EXPECT_TRUE(Gone(box));
}

TEST_F(RegistryTest, PrepTraysAreFiledByWhatTheyHold) {
    engine::GameObject* object = engine().createObject("Trays");
    auto* dough = object->addComponent<FakePrepTray>();
    dough->type = QVType::Ingredient_Dough;
    dough->count = 1;
    int fired = 0;
    stock().OnAvailableRecipeChanged = [&] { ++fired; };
    // The second argument decides whether listeners hear of the change. The first call files the
    // tray silently, the second finds it filed already but notifies, and the null tray does
    // neither, hence one entry and one notification.
    stock().NotifyPurchasableItemChanged(dough, false);
    stock().NotifyPurchasableItemChanged(dough, true);
    stock().NotifyPurchasableItemChanged(nullptr, true);
    EXPECT_EQ(stock().AllStockIngredientTrays(), (std::vector<game::IQVPfPrepTrayBase*>{dough}));
    EXPECT_EQ(fired, 1);
    // Emptying the tray changes nothing by itself; it leaves the list at the next notification,
    // when its count is looked at again.
    dough->count = 0;
    stock().NotifyPurchasableItemChanged(dough, false);
    EXPECT_TRUE(stock().AllStockIngredientTrays().empty());
}

TEST_F(RegistryTest, AcquiredMenusSplitByKindInTheSaveOrderAndLicencesReachEveryMachine) {
    auto* fryer = placed<FakeMachine>(QVType::FryerMachine_Fryer, 2001);
    stock().RefreshAcquiredMenu();
    const auto& acquired = city().Util_GetAllAcquiredMenus();
    std::vector<QVMenuType> pizzas;
    // The expected list is built from the city's own list, so the comparison covers the order as
    // well as the content.
    for (QVMenuType menu : acquired)
        if (game::QVInteractableType::IsMenuTypePizza(menu)) pizzas.push_back(menu);
    EXPECT_EQ(stock().AvailableMenuPizza(), pizzas);
    // One list has arrived at the fryer by now, so refreshing the acquired menus above sent it
    // none; the licence did, and every menu in it is a side dish.
    stock().NotifyMenuLicenseAcquired(QVMenuType::SideFrenchFries);
    ASSERT_EQ(fryer->possibleMenus.size(), 1u);
    for (QVMenuType menu : fryer->possibleMenus[0])
        EXPECT_TRUE(game::QVInteractableType::IsMenuTypeSide(menu));
    // No ingredient has been stocked in this test, and without a list of candidates the choice is
    // None. A list with a single entry makes the random choice predictable.
    EXPECT_EQ(stock()._ChooseRandomRecipe(nullptr), QVMenuType::None);
    const std::vector<QVMenuType> one{QVMenuType::DrinkCola};
    EXPECT_EQ(stock()._ChooseRandomRecipe(&one), QVMenuType::DrinkCola);
}

} // namespace
} // namespace stockregistrytest

namespace stockregistrytest {
namespace {

TEST_F(RegistryTest, FurnitureSavedOnTheExtensionWallFollowsTheShippedStoresCurrentWall) {
    // The real prefab is used, so the wall's place and orientation are those of the shipped store
    // and not values made up for the test.
    engine::GameObject* cityObject = engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfCity1");
    ASSERT_NE(cityObject, nullptr);
    game::QVPfStore* store = cityObject->getComponent<game::QVPfCity>()->GetStore();
    ASSERT_NE(store, nullptr);
    game::QVPfStoreSection* section = store->GetCurrentStoreSection();
    ASSERT_NE(section, nullptr);
    game::QVPfFurnitureInstallableArea* wall = section->InstallAreaWall();
    ASSERT_NE(wall, nullptr);

    // Both start far from the store and at different spots, so a wrong move of either one shows in
    // its position.
    auto* onWall = placed<FakePlaced>(QVType::Table_TableAnd2Chair_1, 2001, glm::vec3(50, 0, 50));
    auto* onFloor = placed<FakePlaced>(QVType::Table_TableAnd2Chair_1, 2002, glm::vec3(60, 0, 60));
    // The two records differ only in id and wall flag. The id ties each to the object placed
    // above, and both hold the same saved position, so the flag alone decides which one moves.
    for (auto [id, flag] : {std::pair{2001ull, true}, std::pair{2002ull, false}}) {
        auto record = std::make_shared<game::QVDataTypeInteractableInfo>();
        record->ItemID = id;
        record->SelfType = QVType::Table_TableAnd2Chair_1;
        record->IsPlacedOnExtensionWall = flag;
        record->SetPosition(glm::vec3(0.5f, 1.0f, 0.0f));
        ASSERT_TRUE(city().StockEtc().AddNewStock(record, false));
    }
    // A null store must leave the furniture where it is, even the piece whose record carries the
    // wall flag.
    stock().NotifyStoreSectionChanged(nullptr);
    EXPECT_EQ(onWall->transform().position(), glm::vec3(50, 0, 50));
    stock().NotifyStoreSectionChanged(store);
    // The saved position of a wall piece is local to the wall. The wall's own conversion gives the
    // world position to expect, which keeps the test valid if the prefab is moved.
    const glm::vec3 expected = wall->LocalPositionToWorld(glm::vec3(0.5f, 1.0f, 0.0f));
    // A small tolerance, as the position passes through transforms in floating point; the
    // untouched floor piece below is compared exactly.
    EXPECT_NEAR(glm::distance(onWall->transform().position(), expected), 0.0f, 1e-4f);
    EXPECT_EQ(onFloor->transform().position(), glm::vec3(60, 0, 60));
}

} // namespace
} // namespace stockregistrytest
