/*
 * Checks the city, store, construction site and level templates together with the navigation data,
 * as the game would load them. SetUp builds the services and the game manager, creates the city
 * and adds its navigation mesh by hand. The tests then look up points by their path in the city
 * and ask the mesh whether characters can stand there and walk between them. Store levels are
 * switched with SetSection, which changes what is reachable. The last test discards this setup and
 * lets the play scene build its own.
 */
#include "tests/game/gamemanager/StoreTestSupport.h"

#include "engine/data/Resources.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/map/common/StoreDoor/QVPfDoorDetectorCollider.h"
#include "game/map/common/StoreDoor/QVStoreDoor.h"
#include "game/map/interactable/QVPfStoreConstructionSiteBuildSign.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/QVPfStoreConstructionSite.h"
#include "game/map/store/QVPfStoreSection.h"
#include "game/map/store/QVPfUnInstallableArea.h"
#include "game/staticdata/QVStaticDataOrderAppService.h"
#include "game/staticdata/QVStaticDataStoreSection.h"
#include "game/tasksystem/QVTaskMyGameMain.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

namespace {

using game::QVPfCity;
using game::QVPfStore;
using Service = game::DescriptorElement::QVStoreServiceType;

// The shipped city, store and navigation data, with the services and the game manager of the shipped data.
class ShippedStoreContentTest : public storetest::StoreRunTest {
protected:
    ShippedStoreContentTest() : StoreRunTest("data") {}

    // The order matters: services and game manager come first, then the city that is created among
    // them. The fatal assertions end SetUp early, which keeps the lines after them from using a
    // null city or store.
    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        buildGameManager();
        engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfCity1");
        ASSERT_NE(object, nullptr);
        city = object->getComponent<QVPfCity>();
        ASSERT_NE(city, nullptr);
        store = city->GetStore();
        ASSERT_NE(store, nullptr);
        ASSERT_NE(city->NavMeshData(), nullptr);
        // No gameplay task runs in these tests to add the mesh, so it is added here. Without it
        // the path and distance checks would have nothing to search.
        navigation().addNavMeshData(*city->NavMeshData());
    }

    engine::Navigation& navigation() { return engine::Navigation::of(engine()); }

    // An unknown path is reported by name and answered with a point very far away. The test goes
    // on without a null access, and a later distance check on that point fails as well.
    glm::vec3 at(const std::string& path) {
        engine::Transform* point = city->transform().find(path);
        EXPECT_NE(point, nullptr) << path;
        return point ? point->position() : glm::vec3(1e6f);
    }
    // The children of a group, by their paths.
    std::vector<std::string> childrenOf(const std::string& path) {
        // An empty or unknown group counts as a failure, because a loop over no children would
        // otherwise pass without checking anything.
        std::vector<std::string> paths;
        if (engine::Transform* group = city->transform().find(path))
            for (engine::Transform* child : group->children())
                paths.push_back(path + "/" + child->gameObject().name());
        EXPECT_FALSE(paths.empty()) << path;
        return paths;
    }

    // A path that was calculated may still end short of its target, so its status must be Complete
    // as well.
    bool reachable(const glm::vec3& from, const glm::vec3& to) {
        engine::NavMeshPath path;
        return navigation().calculatePath(from, to, path) &&
               path.status == engine::NavMeshPathStatus::Complete;
    }
    // Returns a huge distance when there is no mesh within the radius. Callers compare the result
    // with that same radius, so "nothing found" turns into a failed check.
    float distanceToMesh(const glm::vec3& point, float radius) {
        auto nearest = navigation().samplePosition(point, radius);
        return nearest ? glm::distance(*nearest, point) : 1e6f;
    }

    // Every point where a character stands, of the city and the store.
    std::vector<std::string> standingPoints() {
        // These 17 paths are fixed names. The desks add 2 x 4 = 8 and the tables 3 x 2 = 6, which
        // makes 31 before the groups are expanded.
        std::vector<std::string> points = {"Points/PlayerStart",
                                           "Points/PlayerStartPre",
                                           "Points/CourierSpawn",
                                           "Points/CourierHome",
                                           "Points/PRSpawn",
                                           "Points/PRReady",
                                           "Points/InvSpawn",
                                           "Points/InvReady",
                                           "Store/Points/StaffSpawnGlobal",
                                           "Store/OutdoorTrashCans/T1/Working",
                                           "Store/OutdoorTrashCans/T2/Working",
                                           "Store/Pivot/DriveThru/RootOpened/Counter31/Working",
                                           "Store/Pivot/DriveThru/RootOpened/Counter31/Ready",
                                           "Store/Pivot/Delivery/RootOpened/Counter41/Working",
                                           "Store/Pivot/Delivery/RootOpened/Counter41/CourierWorking",
                                           "Store/Pivot/IndoorTrashCans/TI1/Working",
                                           "Store/Pivot/IndoorTrashCans/TI2/Working"};
        for (const char* desk : {"FD1", "FD2"})
            for (const char* point : {"Working", "Ready", "GoOut0", "GoOut1"})
                points.push_back(std::string("Store/Pivot/Counters/") + desk + "/" + point);
        for (const char* table : {"T201", "T202", "T203"})
            for (const char* point : {"Working", "Ready"})
                points.push_back(std::string("Store/Pivot/ServeTables/") + table + "/" + point);
        // These groups are expanded from the template's children, so a point added to one of them
        // is checked without a change here.
        for (const char* group :
             {"Points/PRRoute", "CustomerSpawnPoints", "Store/Points/EntrancePoints",
              "Store/Points/MenuWaitPoints", "Store/Points/StaffSpawn", "Store/Points/StaffReady",
              "Store/Pivot/Counters/FD1/WaitLine", "Store/Pivot/Counters/FD2/WaitLine",
              "Store/Pivot/ServeTables/T201/WaitLine", "Store/Pivot/ServeTables/T203/WaitLine"})
            for (const std::string& point : childrenOf(group))
                points.push_back(point);
        return points;
    }

    QVPfCity* city = nullptr;
    QVPfStore* store = nullptr;
};

// Points of the furniture templates that come later (pizza station and oven, drink machine, box shelf,
// dining tables), where the store lays them out.
const glm::vec3 kFurniturePoints[] = {
    {-1.1f, 0, 5.9f},  {-1.1f, 0, 4.9f},   {-2.4f, 0, 6.0f},  {1.1f, 0, 5.9f},
    {1.1f, 0, 4.9f},   {4.7f, 0, -0.3f},   {5.8f, 0, -0.3f},  {5.8f, 0, -1.1f},
    {5.8f, 0, -1.9f},  {-9.6f, 0, 6.6f},   {-9.0f, 0, -3.8f}, {-7.6f, 0, -5.2f},
    {-9.0f, 0, -6.6f}, {-10.4f, 0, -5.2f}, {-7.6f, 0, -1.6f}, {-10.4f, 0, -1.6f}};
// Repeats the last six furniture points, the ones around the dining tables, so that they can serve
// as customer stops. Keep the two lists in step when the tables move.
const glm::vec3 kTableEntries[] = {{-9.0f, 0, -3.8f},  {-7.6f, 0, -5.2f}, {-9.0f, 0, -6.6f},
                                   {-10.4f, 0, -5.2f}, {-7.6f, 0, -1.6f}, {-10.4f, 0, -1.6f}};

TEST_F(ShippedStoreContentTest, TheCityHoldsItsStoreNavigationDataAndPoints) {
    EXPECT_EQ(city->CityType(), game::DescriptorElement::QVCityType::City1);
    EXPECT_EQ(city->Store(), store);
    EXPECT_NE(city->GetDeliveryManSpawnPoint(), nullptr);
    EXPECT_NE(city->GetDeliveryManHomePoint(), nullptr);
    EXPECT_NE(city->GetADContainerBoxSpawnPoint(), nullptr);
    // The two starting points differ here, as do their angles: the player begins inside at z = 3.6
    // facing 180 degrees, but at z = -11.6 facing 0 before the store is built.
    EXPECT_EQ(city->GetCharacterStartingPosition(), glm::vec3(0.0f, 0.0f, 3.6f));
    EXPECT_EQ(city->GetCharacterStartingPositionBeforeConstructStore(), glm::vec3(0.0f, 0.0f, -11.6f));
    EXPECT_FLOAT_EQ(city->StartRotationAngle(), 180.0f);
    EXPECT_FLOAT_EQ(city->StartRotationAngleBeforeConstructStore(), 0.0f);
    EXPECT_EQ(city->ADStaff_GetWaypointFor(game::DescriptorElement::QVStaffType::ADStaff_PRStaff).size(), 4u);
    // The delivery point is drawn anew on each call, so several draws are checked: x must stay
    // within 5.6 to 7.2 and z within 9.6 to 10.8, at a fixed height of 0.4.
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 box = city->GetDeliveryPoint();
        EXPECT_LE(std::abs(box.x - 6.4f), 0.8f);
        EXPECT_FLOAT_EQ(box.y, 0.4f);
        EXPECT_LE(std::abs(box.z - 10.2f), 0.6f);
    }
    EXPECT_EQ(city->NavMeshData()->settings.agentRadius, 0.3f);
    EXPECT_EQ(store->DrivingDistanceToOrderStation(), 31.1f);
    EXPECT_NE(store->DriveThruOrderStation(), nullptr);
    EXPECT_EQ(store->GetStaffSpawnPoint(game::DescriptorElement::QVStaffType::Cashier1)->position(),
              glm::vec3(9.6f, 0.0f, 7.6f));
    // Both outcomes are covered: a staff type with two ready points, and one with none, which must
    // give an empty list.
    EXPECT_EQ(store->GetStaffReadyPoints(game::DescriptorElement::QVStaffType::Busser3).size(), 2u);
    EXPECT_TRUE(store->GetStaffReadyPoints(game::DescriptorElement::QVStaffType::Chef1).empty());
}

TEST_F(ShippedStoreContentTest, TheConstructionSiteAndTheLevelLoad) {
    engine::GameObject* site =
        engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfStoreConstructionSite");
    ASSERT_NE(site, nullptr);
    auto* component = site->getComponent<game::QVPfStoreConstructionSite>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->ObjectItemType(), game::QVObjectPoolItemType::QVPfStoreConstructionSite);
    // The cast also checks that the referenced sign is a build sign and not some other component.
    auto* sign = dynamic_cast<game::QVPfStoreConstructionSiteBuildSign*>(component->GetBuildSign());
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->InteractableType(), game::QVInteractableType::QVType::SignBoard_ConstructStore);
    // The getters are compared with transforms found by path, which proves that the references in
    // the template point at the right children.
    EXPECT_EQ(component->GetBuildSignPoint(), site->transform().find("BuildSign"));
    EXPECT_EQ(component->GetIndicatorPoint(), site->transform().find("BuildSign/Ind"));
    EXPECT_EQ(sign->GetCenterPoint(), site->transform().find("BuildSign/Center"));
    EXPECT_EQ(component->GetIndicatorDirection(), game::QVDirectionType::QVDirection::Down);
    ASSERT_NE(sign->GetInteractableCollider(), nullptr);
    EXPECT_TRUE(sign->GetInteractableCollider()->enabled()) << "interactable from the start";
    // Switching the site off must reach the sign's collider, which was enabled a moment ago.
    component->SetInteractable(false);
    EXPECT_FALSE(sign->GetInteractableCollider()->enabled());

    engine::GameObject* level = engine::Resources::of(engine()).instantiate("Levels/Level1");
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level->getComponentInChildren<game::QVTaskMyGameMain>(), nullptr);
}

TEST_F(ShippedStoreContentTest, EveryStandingPointIsOnTheMeshAndEveryGuideTargetNearIt) {
    // Level 2 is the one at which the eastern dining area is open, so the store is checked at its
    // full extent.
    store->SetSection(2);
    for (const std::string& point : standingPoints())
        EXPECT_LE(distanceToMesh(at(point), 0.25f), 0.25f) << point;
    for (const glm::vec3& point : kFurniturePoints)
        EXPECT_LE(distanceToMesh(point, 0.25f), 0.25f) << point.x << ", " << point.z;

    std::vector<glm::vec3> guideTargets = {at("Store/Pivot/OpenSign/GuideTarget"),
                                           glm::vec3(0.0f, 0.0f, -9.0f)};
    // Tags hang above the ground, so their height is multiplied by zero and the distance is
    // measured from the floor beneath them.
    for (const std::string& tag : childrenOf("Store/Pivot/MenuTags"))
        guideTargets.push_back(at(tag) * glm::vec3(1.0f, 0.0f, 1.0f));
    for (const glm::vec3& target : guideTargets)
        EXPECT_LE(distanceToMesh(target, 0.3f), 0.3f) << target.x << ", " << target.z;
}

TEST_F(ShippedStoreContentTest, CustomersStaffCourierAndStockHaveTheirPaths) {
    // The routes are checked at full extent, because at lower levels the second queue or the
    // dining area may be cut off.
    store->SetSection(2);
    const glm::vec3 entrance = at("Store/Points/EntrancePoints/E1");
    std::vector<glm::vec3> customerStops = {at("Store/Pivot/Counters/FD1/WaitLine/W0"),
                                            at("Store/Pivot/Counters/FD2/WaitLine/W0"),
                                            at("CustomerSpawnPoints/SE_A")};
    for (const char* group : {"Store/Points/MenuWaitPoints", "Store/Pivot/ServeTables/T201/WaitLine"})
        for (const std::string& point : childrenOf(group))
            customerStops.push_back(at(point));
    customerStops.insert(customerStops.end(), std::begin(kTableEntries), std::end(kTableEntries));
    // Customers are followed in two legs, from a spawn point to the entrance and from there to
    // each stop, so a failure shows which side of the door is blocked. One of the stops is a spawn
    // point, which covers the way out.
    EXPECT_TRUE(reachable(at("CustomerSpawnPoints/SW_A"), entrance));
    for (const glm::vec3& stop : customerStops)
        EXPECT_TRUE(reachable(entrance, stop)) << stop.x << ", " << stop.z;

    const glm::vec3 player = at("Points/PlayerStart");
    for (const char* working :
         {"Store/Pivot/Counters/FD1/Working", "Store/Pivot/Counters/FD2/Working",
          "Store/Pivot/ServeTables/T201/Working", "Store/Pivot/ServeTables/T202/Working",
          "Store/Pivot/ServeTables/T203/Working", "Store/Pivot/DriveThru/RootOpened/Counter31/Working",
          "Store/Pivot/Delivery/RootOpened/Counter41/Working"})
        EXPECT_TRUE(reachable(player, at(working))) << working;
    EXPECT_TRUE(reachable(player, glm::vec3(-1.1f, 0, 5.9f))) << "pizza station";
    EXPECT_TRUE(reachable(at("Points/PlayerStartPre"), glm::vec3(0.0f, 0.0f, -9.6f)))
        << "before the build sign";

    // One shared spawn point must lead to each of the ready points.
    for (const std::string& ready : childrenOf("Store/Points/StaffReady"))
        EXPECT_TRUE(reachable(at("Store/Points/StaffSpawnGlobal"), at(ready))) << ready;
    // Couriers need both directions: from their spawn to a place in this line, and from that place
    // to their home point.
    for (const std::string& spot : childrenOf("Store/Pivot/ServeTables/T203/WaitLine")) {
        EXPECT_TRUE(reachable(at("Points/CourierSpawn"), at(spot))) << spot;
        EXPECT_TRUE(reachable(at(spot), at("Points/CourierHome"))) << spot;
    }
    // The start is the centre of the delivery area, taken at floor level instead of the 0.4 at
    // which boxes arrive. The target is one of the furniture points.
    EXPECT_TRUE(reachable(glm::vec3(6.4f, 0.0f, 10.2f), glm::vec3(-2.4f, 0.0f, 6.0f)))
        << "stock from the delivery point to the pizza station";
}

// Takes the store up level by level. At 0 the second queue is cut off, at 1 it opens while the
// dining area further east stays closed, and at 2 that opens as well. No frame runs between a
// switch and its check, so SetSection has to update the navigation immediately.
TEST_F(ShippedStoreContentTest, SectionOneOpensTheEastCustomerArea) {
    const glm::vec3 entrance = at("Store/Points/EntrancePoints/E1");
    const glm::vec3 secondQueue = at("Store/Pivot/Counters/FD2/WaitLine/W0");
    const glm::vec3 eastDining(11.0f, 0.0f, -6.0f);
    store->SetSection(0);
    EXPECT_FALSE(reachable(entrance, secondQueue));
    store->SetSection(1);
    EXPECT_TRUE(reachable(entrance, secondQueue));
    EXPECT_FALSE(reachable(entrance, eastDining));
    store->SetSection(2);
    EXPECT_TRUE(reachable(entrance, eastDining));
}

TEST_F(ShippedStoreContentTest, TheDriveThruStopsLieOnTheLane) {
    engine::BezierPathComponent* path = store->DriveThruDrivingPath();
    ASSERT_NE(path, nullptr);
    EXPECT_NEAR(path->length(), 54.14f, 0.1f);
    // Stops are stored as distances along the curve, so changing the lane's shape shifts where
    // they fall. With 31.1 the car must halt within 0.2 of (13.5, 0, -5).
    EXPECT_LE(
        glm::distance(path->pointAtDistance(store->DrivingDistanceToOrderStation()), glm::vec3(13.5f, 0, -5)),
        0.2f);
    EXPECT_LE(glm::distance(path->pointAtDistance(store->DrivingDistanceToCounter()), glm::vec3(13.5f, 0, 4)),
              0.2f);
    // The two stops are about 9 units apart in z, which leaves room for the minimum of 8 between
    // cars.
    EXPECT_GE(store->DrivingDistanceToCounter() - store->DrivingDistanceToOrderStation(), 8.0f)
        << "the car gap";
}

TEST_F(ShippedStoreContentTest, EachSectionCarriesItsInstallAreasAndExactlyOneIsShown) {
    // Sections replace one another and do not add up, so IA_Dining0 and IA_Kiosk0 appear in all
    // three lists. The names are compared in order, so reordering the areas in the template fails
    // the test too.
    const std::vector<std::vector<std::string>> expected = {
        {"IA_Dining0", "IA_Kiosk0", "IA_Wall0"},
        {"IA_Dining0", "IA_Kiosk0", "IA_Dining1", "IA_Bev2_S1", "IA_Wall1"},
        {"IA_Dining0", "IA_Kiosk0", "IA_Dining2", "IA_Dining2b", "IA_Bev2_S2", "IA_Wall2"}};
    std::vector<game::QVPfStoreSection*> sections = store->Sections();
    // Fatal, because the loop below indexes the expected lists by section number.
    ASSERT_EQ(sections.size(), expected.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        std::vector<std::string> names;
        for (auto* area : sections[i]->GetAllInstallableAreas())
            names.push_back(area->gameObject().name());
        EXPECT_EQ(names, expected[i]) << "section " << i;
        ASSERT_NE(sections[i]->InstallAreaWall(), nullptr);
        // The wall area must point back to the very section that owns it.
        EXPECT_EQ(sections[i]->InstallAreaWall()->ConnectedSection(), sections[i]);
        EXPECT_EQ(sections[i]->InstallAreaWall()->AttachAreaType(),
                  game::QVInteractableType::QVAttachAreaType::Wall);
    }
    for (int level = 0; level < 3; ++level) {
        store->SetSection(level);
        // Counting the shown sections catches one that stays visible after a switch, which
        // checking the new section alone would not.
        const auto shown = std::ranges::count_if(sections, [](auto* s) { return s->IsSectionShown(); });
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(sections[level]->IsSectionShown());
    }
    // These areas belong to the store itself and are listed apart from those of the sections.
    std::vector<std::string> storeWide;
    for (auto* area : store->GetAllFurnitureInstallableAreaInStore())
        storeWide.push_back(area->gameObject().name());
    // The kitchen strip runs unbroken along the back wall, under the pizza group between its two ends.
    EXPECT_EQ(storeWide, (std::vector<std::string>{"IA_KitchenW", "IA_KitchenC", "IA_KitchenE",
                                                   "IA_BackOfHouse", "IA_Bev1"}));
    // The null check comes first, so a zone without a collider fails under its own name and does
    // not crash the test.
    for (auto* zone : city->gameObject().getComponentsInChildren<game::QVPfUnInstallableArea>(true))
        EXPECT_TRUE(zone->GetCollider() && zone->GetCollider()->isTrigger()) << zone->gameObject().name();
}

TEST_F(ShippedStoreContentTest, TheFrontDoorOpensForACharacterWalkingThroughAndClosesBehindIt) {
    auto* door =
        city->transform().find("Store/Pivot/Doors/FrontDoor")->gameObject().getComponent<game::QVStoreDoor>();
    ASSERT_NE(door, nullptr);
    // The walker carries what the door reacts to: a trigger collider, a rigidbody and the detector
    // component. The body is kinematic because the test places it by hand, and gravity must not
    // pull it away.
    engine::GameObject* walker = engine().createForBuild("Customer");
    walker->transform().setPosition(glm::vec3(-4.4f, 0.9f, -12.0f));
    walker->addComponent<engine::SphereCollider>()->setTrigger(true);
    walker->addComponent<engine::Rigidbody>()->setKinematic(true);
    walker->addComponent<game::QVPfDoorDetectorCollider>();
    engine().finishBuild(*walker);
    // A few frames are run after each placement so that physics can notice the change. At z = -12
    // the walker is still outside the door's zone.
    engine().runFrames(3);
    EXPECT_FALSE(door->IsOpened());

    walker->transform().setPosition(glm::vec3(-4.4f, 0.9f, -8.1f));
    engine().runFrames(3);
    EXPECT_TRUE(door->IsOpened());
    // The walker is now past the door at z = -4. At 60 frames per second, 185 frames are the 3
    // second delay plus 5 frames to spare.
    walker->transform().setPosition(glm::vec3(-4.4f, 0.9f, -4.0f));
    engine().runFrames(3 * 60 + 5);
    EXPECT_FALSE(door->IsOpened()) << "3 s after the zone emptied";
}

TEST_F(ShippedStoreContentTest, TheStoreGrowthPackUnlocksAfterTheFirstSection) {
    game::QVStaticData* tables = game::QVStaticData::Instance();
    // The comparison is strict: the pack must unlock at a later store level than section 1, not at
    // the same one.
    EXPECT_GT(tables->OrderAppService->UnlockStoreLevelOf(
                  game::DescriptorElement::QVOrderAppServiceType::StoreGrowthPack),
              tables->StoreSection->GetUnlockStoreLevelFor(1));
}

// The real start-up of the play scene: its controller installs the store level, whose gameplay task
// creates the shipped city under the level and adds the city's navigation data.
TEST_F(ShippedStoreContentTest, ThePlaySceneCreatesTheCityWithItsNavigationData) {
    engine().runFrame(); // their starts run before they go
    // The city and manager from SetUp are destroyed and the mesh data is cleared, so whatever is
    // found later was made by the scene. From here on the fixture's city and store pointers are
    // dangling and must not be used.
    engine().destroyImmediate(&city->gameObject());
    engine().destroyImmediate(&game::QVGameManager::Instance()->gameObject());
    navigation().removeAllNavMeshData();
    ASSERT_TRUE(engine().scenes().openNow("scene_play"));
    // Start-up is spread over several frames, from the scene's controller to the level and its
    // task, so the results are read after ten.
    engine().runFrames(10);
    auto* manager = game::QVGameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Sequences().size(), 8u);
    auto* task = engine().findFirstObjectOfType<game::QVTaskMyGameMain>();
    ASSERT_NE(task, nullptr);
    auto* played = dynamic_cast<QVPfCity*>(task->City());
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(manager->City(), task->City());
    // Exactly one data set shows that the task added the city's mesh, and added it once. The old
    // set would have made it two had it not been cleared.
    EXPECT_EQ(navigation().dataSetCount(), 1);
    // The player's start must lie on the mesh that the scene itself has installed.
    EXPECT_TRUE(navigation().isOnNavMesh(played->GetCharacterStartingPosition()));
}

} // namespace
