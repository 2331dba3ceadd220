/*
 * Checks two ways of picking a 3D object: tapping its collider, and aiming with a crosshair at the
 * screen centre. The first fixture places two boxes and records the colliders a click handler
 * reports. The second wires an aim component to a pivot, an image and a fake ring, then asks what
 * lies along the centre ray. Boxes are placed by the distance of their near face, so reach, order
 * and blocking follow from the numbers in each test.
 */
#include "engine/core/Layers.h"
#include "game/input/QVInputHandler3DClick.h"
#include "game/input/QVPfUIAim.h"
#include "game/managers/services/UIEffectServices.h"
#include "game/map/interactable/InteractableServices.h"
#include "tests/game/input/InputTestSupport.h"

#include <vector>

using namespace inputtest;

namespace {

class TapOnColliderTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        tray = Box("Tray", 2.0f);
        // At the same depth as the tray but 3 units to the side. Both are 1 unit wide, so no touch
        // can land on both.
        other = Box("Other", 2.0f, 3.0f);
        handler = tray->gameObject().addComponent<game::QVInputHandler3DClick>();
        // The handler starts disabled and has to be switched on before it reports anything.
        EXPECT_FALSE(handler->GetEnabled());
        handler->SetEnabled(true);
        handler->SetOnClickObject([this](engine::Collider* c) { clicked.push_back(c); });
    }

    // Projects the box's centre through the camera, so the touch lands on it without a fixed pixel
    // position.
    glm::vec2 OnOther() const { return glm::vec2(camera->worldToScreenPoint(other->transform().position())); }

    engine::BoxCollider* tray = nullptr;
    engine::BoxCollider* other = nullptr;
    game::QVInputHandler3DClick* handler = nullptr;
    std::vector<engine::Collider*> clicked;
};

} // namespace

TEST_F(TapOnColliderTest, ReportsOnlyAQuickTapOnTheSameCollider) {
    struct Row {
        const char* name;
        int frames;
        bool releaseOnOther;
        glm::vec2 press;
        bool reported;
    };
    // The time limit lies between 0.2 and 0.3 seconds. The last two rows are quick enough, so they
    // are refused for where the touch ends or begins.
    const std::vector<Row> rows = {
        {"0.2 s", 12, false, centre, true},
        {"0.3 s", 18, false, centre, false},
        {"released over another object", 6, true, centre, false},
        {"began over a button", 6, false, onButton, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clicked.clear();
        feeder().press(Frame(1), row.press);
        // Slides the touch that began on the button over to the tray, so that it ends in the right
        // place and only its beginning can be the reason for refusal.
        if (row.press != centre) feeder().moveTo(Frame(2), centre);
        feeder().release(Frame(1 + row.frames), row.releaseOnOther ? OnOther() : centre);
        engine().runFrames(row.frames + 2);
        EXPECT_EQ(clicked.size(), row.reported ? 1u : 0u);
        // A failed EXPECT does not stop the test, so the check for an empty list keeps front()
        // from being called on nothing.
        if (row.reported && !clicked.empty()) {
            EXPECT_EQ(clicked.front(), tray);
        }
    }
}

// Finger 1 goes up over the other box, which ends the tap finger 0 began. Finger 0's own release a
// frame later, quick and over the tray, then reports nothing.
TEST_F(TapOnColliderTest, AnyFingersReleaseEndsTheTracking) {
    feeder().press(Frame(1), centre, 0);
    feeder().press(Frame(2), centre, 1);
    feeder().release(Frame(3), OnOther(), 1);
    feeder().release(Frame(4), centre, 0);
    engine().runFrames(5);
    EXPECT_TRUE(clicked.empty());

    handler->SetEnabled(false);
    feeder().tap(Frame(1), centre);
    engine().runFrames(3);
    EXPECT_TRUE(clicked.empty());
}

namespace {

class InstallAreaDouble : public engine::Component, public game::IQVPfFurnitureInstallableArea {
public:
    // Accepts a single type, so one area can serve both the refused and the accepted case.
    bool CanInteractableTypeBeInstalled(QVType type) const override { return type == accepted; }
    void SetInstallableSpot(const glm::vec3& position, QVSpace space) override {
        spot = position;
        spotSpace = space;
        ++spotsSet;
    }
    QVType accepted = QVType::PreparationTray;
    // The position, space and count start at values that a successful call changes, so a call that
    // never came can be seen.
    glm::vec3 spot{-1.0f};
    QVSpace spotSpace = QVSpace::Self;
    int spotsSet = 0;
};

class RingDouble : public engine::Component, public game::IQVPfUIProgressBarEx {
public:
    void SetValue(float val, bool progressively) override {
        value = val;
        eased = progressively;
    }
    void ShowObject(bool bShow, bool withEffect) override {
        shown = bShow;
        effect = withEffect;
    }
    float value = -1.0f;
    // Each flag starts as the opposite of what the ring test expects, so a flag that was never
    // passed on fails the check.
    bool eased = true, shown = false, effect = true;
};

class WiredAim : public game::QVPfUIAim {
public:
    // Sets the references a scene would otherwise supply. The ring is passed as a plain Component,
    // so any component that also has the progress bar interface will do.
    void Wire(engine::RectTransform* pivot, engine::Image* img, engine::Component* bar) {
        _pivot = engine::Ref<engine::RectTransform>(pivot);
        _imgAim = engine::Ref<engine::Image>(img);
        _progressHolding = engine::Ref<engine::Component>(bar);
    }
};

// The crosshair sits at the screen centre; walls are on "LayerObstacle" (8).
class AimTest : public InputTest {
protected:
    static constexpr int kObstacleLayer = 8;

    void SetUp() override {
        InputTest::SetUp();
        // The name is bound before the aim component is created, so it can already be looked up by
        // then.
        engine().layers().setName(kObstacleLayer, "LayerObstacle");
        engine::RectTransform* pivot = engine::createUiObject(engine(), "AimPivot");
        engine::RectTransform* crosshair = engine::createUiObject(engine(), "Crosshair", &pivot->transform());
        // Placed at the screen centre, so the aim's ray is the straight one on which the boxes are
        // lined up.
        crosshair->transform().setPosition(glm::vec3(centre, 0.0f));
        ring = engine().createObject("Ring")->addComponent<RingDouble>();
        aim = engine().createObject("Aim")->addComponent<WiredAim>();
        aim->Wire(pivot, crosshair->gameObject().addComponent<engine::Image>(), ring);
    }

    // A null list means that no type is filtered out.
    game::QVPfInteractableObjectBase* Aimed(const std::vector<QVType>* allowed = nullptr) {
        return aim->GetInteractableObject(allowed);
    }

    RingDouble* ring = nullptr;
    WiredAim* aim = nullptr;
};

} // namespace

TEST_F(AimTest, ReachPriorityAndFilters) {
    // Container boxes rank first in the shipped priorities; the tray ranks second; the shelf is unlisted.
    auto* tray = Interactable("Tray", QVType::PreparationTray, 1.0f);
    auto* box = Interactable("Box", QVType::ContainerBox_BoxItemSmall, 2.0f);
    auto* shelf = Interactable("Shelf", QVType::DecorationShelf_Book, 0.5f);
    EXPECT_EQ(Aimed(), box) << "priority beats distance";

    // Taking out the winner hands the aim to the next in rank, the tray, and not to the shelf,
    // although the shelf is the nearest of the three.
    box->SetIgnoreInteractableTarget(true);
    EXPECT_EQ(Aimed(), tray) << "an ignored object is skipped";

    // The filter alone decides which types compete: the shelf has no rank but wins once it is the
    // only type allowed.
    const std::vector<QVType> shelvesOnly{QVType::DecorationShelf_Book};
    EXPECT_EQ(Aimed(&shelvesOnly), shelf);
    const std::vector<QVType> noShelves{QVType::ContainerBox_BoxItemSmall};
    EXPECT_EQ(Aimed(&noShelves), nullptr) << "the shelf's type is not allowed and the box is ignored";
}

TEST_F(AimTest, FiveUnitsOfReach) {
    Interactable("Near", QVType::PreparationTray, 4.9f);
    EXPECT_NE(Aimed(), nullptr);
    // The near box has to be gone at once; otherwise it would still be found and the check of the
    // far one would fail.
    engine().destroyImmediate(&Aimed()->gameObject());
    Interactable("Far", QVType::PreparationTray, 5.1f);
    EXPECT_EQ(Aimed(), nullptr);
}

TEST_F(AimTest, AWallHidesWhatLiesBehindIt) {
    auto* box = Interactable("Box", QVType::ContainerBox_BoxItemSmall, 2.0f);
    // The same wall in the same place blocks on the obstacle layer and lets the aim through on the
    // default layer, so the layer decides and not merely being in front.
    engine::BoxCollider* wall = Box("Wall", 1.0f);
    wall->gameObject().setLayer(kObstacleLayer);
    EXPECT_EQ(Aimed(), nullptr);
    wall->gameObject().setLayer(engine::Layers::Default);
    EXPECT_EQ(Aimed(), box);
}

TEST_F(AimTest, InstallAreaSetsItsSpotOnlyWhenItAccepts) {
    auto* area = Box("Floor", 2.0f)->gameObject().addComponent<InstallAreaDouble>();
    EXPECT_EQ(aim->GetFurnitureInstallableArea(QVType::DecorationShelf_Book), nullptr);
    EXPECT_EQ(area->spotsSet, 0);
    EXPECT_EQ(aim->GetFurnitureInstallableArea(QVType::PreparationTray), area);
    EXPECT_EQ(area->spotSpace, InstallAreaDouble::QVSpace::World);
    // The spot is the point where the ray meets the surface, 0.3 + 2.0 = 2.3, and not the box's
    // centre at 2.4.
    EXPECT_NEAR(area->spot.z, 2.3f, 1e-4f);
}

TEST_F(AimTest, ExcludeChoosesByTheColliderTransformsDistance) {
    engine::BoxCollider* preview = Box("Preview", 0.5f);
    engine::BoxCollider* previewPart = Box("PreviewPart", 0.6f);
    // Made a child of the preview, so leaving out the preview has to leave out its children too.
    previewPart->transform().setParent(&preview->transform());
    // A big floor whose centre lies far behind, but whose face is hit first.
    engine::BoxCollider* floor = Box("Floor", 1.0f);
    // The front face stays at 4.3 - 3 = 1.3, ahead of the table's at 3.3. Measured to the centres
    // from the ray's start at 0.3, the floor is 4.0 away and the table 3.1, so the table is
    // chosen.
    floor->setSize({1.0f, 1.0f, 6.0f});
    floor->transform().setPosition({0.0f, 0.0f, 4.3f});
    engine::BoxCollider* table = Box("Table", 3.0f);
    engine::RaycastHit hit;
    ASSERT_TRUE(aim->GetRaycastHitExclude(&preview->transform(), hit, engine::Layers::DefaultRaycastLayers));
    EXPECT_EQ(hit.collider, table);
    // The plain cast leaves nothing out and takes the first face on the ray, the preview's.
    ASSERT_TRUE(aim->GetRaycastHit(hit, engine::Layers::DefaultRaycastLayers));
    EXPECT_EQ(hit.collider, preview);
}

// The ring is shown without an effect and its value is set without easing, so it stands at exactly
// the progress passed in.
TEST_F(AimTest, RingAndPivot) {
    aim->ProgressHoldingShow(true);
    aim->ProgressHoldingSetValue(0.4f);
    EXPECT_TRUE(ring->shown);
    EXPECT_FALSE(ring->effect);
    EXPECT_FLOAT_EQ(ring->value, 0.4f);
    EXPECT_FALSE(ring->eased);
    aim->ShowAimUI(false);
    engine::Ray ray;
    EXPECT_TRUE(aim->GetRay(ray)) << "a hidden reticle still answers";
}
