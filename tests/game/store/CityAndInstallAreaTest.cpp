/*
 * Checks the city, its install areas, no-placement zones and the construction site on small
 * objects put together in code. Thin subclasses open up the serialized fields, which the tests
 * fill between createForBuild and finishBuild, so that the values are in place when the components
 * wake. The tests then query the public methods, and many of them leave a field empty on purpose
 * to pin down the fallback.
 */
#include "tests/support/EngineTest.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/map/interactable/QVPfStoreConstructionSiteBuildSign.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "game/map/store/QVPfInstallArea.h"
#include "game/map/store/QVPfStoreConstructionSite.h"
#include "game/map/store/QVPfUnInstallableArea.h"
#include "game/map/store/StoreFixtureServices.h"

#include <glm/gtc/quaternion.hpp>

namespace {

using game::QVPfFurnitureInstallableArea;
using QVType = game::QVInteractableType::QVType;
using Kind = game::QVInteractableType::QVInteractableKind;

// The using declarations republish inherited fields as public, so the tests can fill in what a
// template would normally supply. No behaviour is overridden here or in the similar structs below.
struct TestCity : game::QVPfCity {
    using QVPfCity::_deliveryPoint;
    using QVPfCity::_deliveryPointHalfSize;
    using QVPfCity::_startPosition;
    using QVPfCity::_startPositionBeforeConstructStore;
    using QVPfCity::_startRotationAngleBeforeConstructStore;
};

struct TestArea : QVPfFurnitureInstallableArea {
    using QVPfFurnitureInstallableArea::_acceptableKinds;
    using QVPfFurnitureInstallableArea::_accetableTypes;
    using QVPfFurnitureInstallableArea::_rootDummy;
    using QVPfFurnitureInstallableArea::_rootGuide;
};

struct TestInstallArea : game::QVPfInstallArea {
    using QVPfInstallArea::_areaEdges;
    using QVPfInstallArea::_canvas;
};

struct TestBuildSign : game::QVPfStoreConstructionSiteBuildSign {
    using QVPfStoreConstructionSiteBuildSign::_centerPoint;
    using QVPfStoreConstructionSiteBuildSign::_interactableType;
    using QVPfStoreConstructionSiteBuildSign::_pointIndicator;
    using QVPfStoreConstructionSiteBuildSign::_pointIndicatorDirection;
};

struct TestSite : game::QVPfStoreConstructionSite {
    using QVPfStoreConstructionSite::_buildSign;
};

class CityAndInstallAreaTest : public testsupport::EngineTest {
protected:
    engine::Transform* point(const char* name, glm::vec3 position) {
        engine::Transform* t = &engine().createObject(name)->transform();
        t->setPosition(position);
        return t;
    }

    // The tweak runs before finishBuild, so the city wakes with its fields already set. Points
    // made inside the tweak are separate objects, not children of the city.
    TestCity* buildCity(const std::function<void(TestCity&)>& tweak) {
        engine::GameObject* object = engine().createForBuild("City");
        auto* city = object->addComponent<TestCity>();
        tweak(*city);
        engine().finishBuild(*object);
        return city;
    }

    TestArea* buildArea(std::vector<Kind> kinds, std::vector<QVType> types) {
        engine::GameObject* object = engine().createForBuild("Area");
        auto* area = object->addComponent<TestArea>();
        area->_acceptableKinds = std::move(kinds);
        area->_accetableTypes = std::move(types);
        // The dummy and the guide are children of the area, so finishing the area's build covers
        // them as well.
        area->_rootDummy = engine().createForBuild("Dummy", &object->transform());
        area->_rootGuide = engine().createForBuild("Guide", &object->transform());
        engine().finishBuild(*object);
        return area;
    }
};

TEST_F(CityAndInstallAreaTest, ArrivingBoxesLandInTheDeliveryBoxAtThePointsHeight) {
    // No half size is set, so there is no spread and the delivery point can be compared exactly.
    TestCity* exact = buildCity([&](TestCity& c) { c._deliveryPoint = point("Dock", {6.4f, 0.4f, 10.2f}); });
    EXPECT_EQ(exact->GetDeliveryPoint(), glm::vec3(6.4f, 0.4f, 10.2f));

    TestCity* spread = buildCity([&](TestCity& c) {
        c._deliveryPoint = point("Dock", {0.0f, 0.5f, 0.0f});
        c._deliveryPointHalfSize = glm::vec3(1.0f, 0.0f, 2.0f);
    });
    // The starting bounds are inverted, so the first sample replaces both of them.
    glm::vec3 low(1e6f), high(-1e6f);
    for (int i = 0; i < 400; ++i) {
        const glm::vec3 box = spread->GetDeliveryPoint();
        // The y half size is zero, so the height must stay at that of the point.
        EXPECT_FLOAT_EQ(box.y, 0.5f);
        low = glm::min(low, box);
        high = glm::max(high, box);
    }
    // With half sizes 1 and 2, x lies in -1 to 1 and z in -2 to 2. The inner limits show that the
    // samples really spread out: for uniform draws each limit is passed by 5 percent of them, so
    // 400 draws all missing one is about a one in a billion event.
    EXPECT_GE(low.x, -1.0f);
    EXPECT_LT(low.x, -0.9f);
    EXPECT_LE(high.z, 2.0f);
    EXPECT_GT(high.z, 1.8f);

    // A city with no fields set must answer with zero positions, the identity rotation and empty
    // results, not fail on its null references.
    TestCity* none = buildCity([](TestCity&) {});
    EXPECT_EQ(none->GetDeliveryPoint(), glm::vec3(0.0f));
    EXPECT_EQ(none->GetDeliveryBoxRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(none->GetCharacterStartingPosition(), glm::vec3(0.0f));
    EXPECT_TRUE(none->TrashCansForPlayer().empty()) << "no store";
    EXPECT_EQ(none->NavMeshData(), nullptr);
}

TEST_F(CityAndInstallAreaTest, WithoutABeforeConstructionPointThePlayerStartsAtTheNormalOneWithItsOwnAngle) {
    // The point for the time before construction is left unset while its angle is set. The
    // position falls back to the normal start, but the angle does not: it stays 0 and the normal
    // one is 180.
    TestCity* city = buildCity([&](TestCity& c) {
        c._startPosition = point("Start", {0.0f, 0.0f, 3.6f});
        c._startRotationAngleBeforeConstructStore = 0.0f;
    });
    EXPECT_EQ(city->GetCharacterStartingPositionBeforeConstructStore(), glm::vec3(0.0f, 0.0f, 3.6f));
    EXPECT_FLOAT_EQ(city->StartRotationAngleBeforeConstructStore(), 0.0f);
    EXPECT_FLOAT_EQ(city->StartRotationAngle(), 180.0f);
    EXPECT_TRUE(city->ADStaff_GetWaypointFor(game::DescriptorElement::QVStaffType::ADStaff_Investor).empty());
}

TEST_F(CityAndInstallAreaTest, AnAreaAcceptsATypeByItselfOrByAKindThatIsNotNone) {
    // None is put in the kind list here, and in the type list of the next area, to show that it
    // never acts as a wildcard.
    TestArea* racks =
        buildArea({Kind::InventoryStorageRackPizza, Kind::InventoryStorageRackSide, Kind::None}, {});
    TestArea* pizzaRack = buildArea({}, {QVType::StorageRackPizza_Pizza, QVType::None});
    // The sign type is accepted here through the type list alone. The racks area refuses the same
    // type although its kinds include None.
    TestArea* noneKinds = buildArea({Kind::None}, {QVType::SignBoard_ConstructStore});
    struct Case {
        TestArea* area;
        QVType type;
        bool accepted;
    } cases[] = {
        {racks, QVType::StorageRackPizza_Pizza, true},
        {racks, QVType::StorageRackSide_Side, true},
        {racks, QVType::Kiosk_Kiosk, false},
        {pizzaRack, QVType::StorageRackPizza_Pizza, true},
        {pizzaRack, QVType::StorageRackSide_Side, false},
        {pizzaRack, QVType::None, false},
        {noneKinds, QVType::SignBoard_ConstructStore, true},
        {noneKinds, QVType::None, false},
        {racks, QVType::SignBoard_ConstructStore, false},
    };
    // The type's number is printed on failure, since the loop would otherwise not tell which case
    // broke.
    for (const Case& c : cases)
        EXPECT_EQ(c.area->CanInteractableTypeBeInstalled(c.type), c.accepted) << static_cast<int>(c.type);
}

TEST_F(CityAndInstallAreaTest, WakeHidesTheGuideAndTheDummyAndTheGuideShowsOnRequest) {
    TestArea* area = buildArea({}, {});
    EXPECT_FALSE(area->_rootDummy->activeSelf());
    EXPECT_FALSE(area->IsGuideShown());
    area->ShowGuide(true);
    EXPECT_TRUE(area->IsGuideShown());
    // With the guide reference emptied, both hiding it and asking whether it is shown must cope
    // with null.
    area->_rootGuide = {};
    area->ShowGuide(false);
    EXPECT_FALSE(area->IsGuideShown());
}

TEST_F(CityAndInstallAreaTest, SpotsAreKeptInAreaSpaceAndFollowAMovedArea) {
    TestArea* area = buildArea({}, {});
    area->transform().setPosition({2.0f, 0.0f, 1.0f});
    area->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});

    // A spot given in the area's own space is stored unchanged, so it can be compared exactly.
    area->SetInstallableSpot({0.5f, 0.0f, 0.25f}, QVPfFurnitureInstallableArea::Space::Self);
    EXPECT_EQ(area->GetInstallableSpotInLocal(), glm::vec3(0.5f, 0.0f, 0.25f));
    // The world spot is (0, 0, 2) away from the area at (2, 0, 1). Undoing the 90 degree turn
    // about y gives the local spot (-2, 0, 0).
    area->SetInstallableSpot({2.0f, 0.0f, 3.0f}, QVPfFurnitureInstallableArea::Space::World);
    const glm::vec3 local = area->GetInstallableSpotInLocal();
    EXPECT_NEAR(local.x, -2.0f, 1e-5f);
    EXPECT_NEAR(local.z, 0.0f, 1e-5f);

    // The stored local spot still turns into the offset (0, 0, 2), so moving the area to (5, 0, 1)
    // puts the spot at (5, 0, 3).
    area->transform().setPosition({5.0f, 0.0f, 1.0f});
    const glm::vec3 world = area->GetInstallablePointInWorld();
    EXPECT_NEAR(world.x, 5.0f, 1e-5f);
    EXPECT_NEAR(world.z, 3.0f, 1e-5f);
}

TEST_F(CityAndInstallAreaTest, AFootprintHidesAtWakeOnlyWhenItIsComplete) {
    for (bool complete : {true, false}) {
        engine::GameObject* object = engine().createForBuild("Footprint");
        auto* footprint = object->addComponent<TestInstallArea>();
        footprint->_canvas = engine().createForBuild("Canvas", &object->transform());
        footprint->_areaEdges = {engine::Ref<engine::Transform>(&footprint->_canvas->transform())};
        // An empty reference in the edge list makes the footprint incomplete, even though the
        // canvas and the first edge are set. It then stays active after waking.
        if (!complete) footprint->_areaEdges.emplace_back();
        engine().finishBuild(*object);
        EXPECT_EQ(object->activeSelf(), !complete);
    }
}

// The collider is added as a plain one, so the trigger flag must come from the zone itself, which
// also has to find the collider on its own object.
TEST_F(CityAndInstallAreaTest, ANoPlacementZoneTurnsItsColliderIntoATrigger) {
    engine::GameObject* object = engine().createForBuild("NoPlace");
    auto* collider = object->addComponent<engine::BoxCollider>();
    auto* zone = object->addComponent<game::QVPfUnInstallableArea>();
    engine().finishBuild(*object);
    EXPECT_EQ(zone->GetCollider(), collider);
    EXPECT_TRUE(collider->isTrigger());
}

TEST_F(CityAndInstallAreaTest, TheConstructionSiteReachesItsBuildSign) {
    engine::GameObject* object = engine().createForBuild("Site");
    auto* site = object->addComponent<TestSite>();
    // The sign is a child of the site, so the single finishBuild on the site wakes both, after the
    // references between them are set.
    engine::GameObject* signObject = engine().createForBuild("Sign", &object->transform());
    auto* collider = signObject->addComponent<engine::BoxCollider>();
    auto* sign = signObject->addComponent<TestBuildSign>();
    sign->_interactableType = QVType::SignBoard_ConstructStore;
    sign->_pointIndicator = &engine().createForBuild("Ind", &sign->transform())->transform();
    // Left differs from the Down that a site without a sign reports, so the later check cannot
    // pass on the default.
    sign->_pointIndicatorDirection = game::QVDirectionType::QVDirection::Left;
    site->_buildSign = sign;
    engine().finishBuild(*object);

    // Interactability is passed on to the sign and shows up as its collider being switched off and
    // on.
    site->SetInteractable(false);
    EXPECT_FALSE(collider->enabled());
    site->SetInteractable(true);
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(site->GetBuildSign(), sign);
    EXPECT_EQ(site->GetBuildSignPoint(), &sign->transform());
    EXPECT_EQ(site->GetIndicatorPoint(), sign->_pointIndicator.get());
    EXPECT_EQ(site->GetIndicatorDirection(), game::QVDirectionType::QVDirection::Left);
}

TEST_F(CityAndInstallAreaTest, TheBuildSignOffersNoActionsAndFallsBackToItselfForItsPoints) {
    engine::GameObject* object = engine().createForBuild("Sign");
    auto* sign = object->addComponent<TestBuildSign>();
    engine().finishBuild(*object);

    EXPECT_TRUE(sign->GetInteractableActionsForHolding(sign).empty());
    EXPECT_TRUE(sign->GetInteractableActionsForTarget(nullptr).empty());
    // Without a centre or an indicator of its own, the sign offers its own transform for both, so
    // callers get a usable point.
    EXPECT_EQ(sign->GetCenterPoint(), &sign->transform());
    EXPECT_EQ(sign->GetIndicatorPoint(), &sign->transform());

    // The centre point is looked up at call time, so one assigned after waking takes effect at
    // once.
    sign->_centerPoint = &engine().createObject("Center")->transform();
    EXPECT_EQ(sign->GetCenterPoint(), sign->_centerPoint.get());
}

TEST_F(CityAndInstallAreaTest, ASiteWithoutASignPointsNowhere) {
    engine::GameObject* object = engine().createForBuild("Site");
    auto* site = object->addComponent<TestSite>();
    engine().finishBuild(*object);

    // Must be harmless when there is no sign to pass the call on to. The getters then return null,
    // and the direction is Down.
    site->SetInteractable(false);
    EXPECT_EQ(site->GetBuildSign(), nullptr);
    EXPECT_EQ(site->GetBuildSignPoint(), nullptr);
    EXPECT_EQ(site->GetIndicatorPoint(), nullptr);
    EXPECT_EQ(site->GetIndicatorDirection(), game::QVDirectionType::QVDirection::Down);
}

} // namespace
