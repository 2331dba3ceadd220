/*
 * Pins down the common life cycle of an interactable object: what waking sets up for a given type,
 * how outline, rotation, materials and obstacles respond to calls, and what Cleanup puts back.
 * Objects come from the fixture with their components in place before they wake, and
 * RecordingInteractable exposes inner state or journals the cleanup steps. Tests that need the
 * pool, the placement materials or the tutorial archive call buildHolder first, since the holder
 * supplies them. Animated effects move forward through runSeconds, so a test can look at them
 * halfway.
 */
#include "tests/game/interactable/WorldObjectTestSupport.h"

#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/managers/Managers.h"
#include "game/map/outline/QVOutlineRendererBacked.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"

namespace worldtest {
namespace {

using QVType = game::QVInteractableType::QVType;
using QVRotationType = game::QVInteractableType::QVRotationType;

// An outline that starts lit and remembers every switch.
class LitOutline : public game::QVOutlineBase {
public:
    void EnableOutline(bool enable) override { lit = enable; }
    bool IsEnabled() const override { return lit; }
    // Starts lit so that an unwanted switch-off during wake would show.
    bool lit = true;
};

class InteractableObjectTest : public WorldObjectTest {
protected:
    // An interactable with a box collider, an outline and optionally a rigid body.
    RecordingInteractable* make(QVType type, bool withRigidbody, bool outlineOnAtStart = false,
                                engine::GameObject** out = nullptr) {
        // The interactable is added last, with its neighbours already on the object, and its type
        // is set before the build ends. Capturing by reference works because build has run the
        // callback by the time it returns.
        engine::GameObject* object = build("Item", [&](engine::GameObject& o) {
            o.addComponent<engine::BoxCollider>();
            if (withRigidbody) o.addComponent<engine::Rigidbody>();
            o.addComponent<engine::Outline>()->setEnabled(outlineOnAtStart);
            o.addComponent<game::QVOutlineRendererBacked>();
            o.addComponent<RecordingInteractable>()->setType(type);
        });
        if (out) *out = object;
        return object->getComponent<RecordingInteractable>();
    }
};

TEST_F(InteractableObjectTest, TypeNoneLeavesOutlineAndColliderAsTheTemplateHasThem) {
    engine::GameObject* object = build("Item", [](engine::GameObject& o) {
        o.addComponent<engine::BoxCollider>();
        o.addComponent<engine::Rigidbody>();
        o.addComponent<LitOutline>();
        // No type is set, so it stays None. Waking then skips the setup: the outline stays lit,
        // and collider and rigid body are not picked up although both are present.
        o.addComponent<RecordingInteractable>();
    });
    auto* item = object->getComponent<RecordingInteractable>();
    EXPECT_TRUE(object->getComponent<LitOutline>()->lit);
    EXPECT_EQ(item->GetInteractableCollider(), nullptr);
    EXPECT_EQ(item->Rigid(), nullptr);
}

TEST_F(InteractableObjectTest, WithoutRigidbodyTheInteractableFlagWaitsForCleanup) {
    auto* item = make(QVType::Ingredient_Cheese, false, true);
    // The outline was on in the built object, so waking a typed item must have switched it off.
    EXPECT_FALSE(item->IsOutlingShowing());
    ASSERT_NE(item->GetInteractableCollider(), nullptr);
    EXPECT_TRUE(item->GetInteractableCollider()->enabled()); // flag (false) not applied at wake
    item->EnableGravity(true);                               // nothing to act on
    item->AddForce(glm::vec3(1.0f));
    // Cleanup applies the flag that waking left alone, so the collider goes from enabled to
    // disabled here.
    item->Cleanup();
    EXPECT_FALSE(item->GetInteractableCollider()->enabled());

    // With a rigid body the same flag takes effect at wake: the collider is already off and the
    // body is kinematic, with no Cleanup needed.
    auto* held = make(QVType::Ingredient_Cheese, true);
    EXPECT_FALSE(held->GetInteractableCollider()->enabled());
    EXPECT_TRUE(held->Rigid()->isKinematic());
}

TEST_F(InteractableObjectTest, OutlineRule) {
    struct Case {
        bool showAtAiming, show, force, lit;
    };
    // Showing needs either force or the show-at-aiming setting, while hiding needs neither. In the
    // first row the outline is forced off, then an unforced show is refused, so it stays dark. In
    // the fourth it is forced on, and a plain hide still turns it off.
    const Case cases[] = {
        {false, true, false, false}, {false, true, true, true},   {true, true, false, true},
        {true, false, false, false}, {false, false, true, false},
    };
    for (const Case& c : cases) {
        // A new item for every row keeps one row's outline state out of the next.
        auto* item = make(QVType::Ingredient_Cheese, false);
        item->setShowOutlineAtAiming(c.showAtAiming);
        // Showing starts from off; hiding starts from a lit outline.
        item->ShowOutline(!c.show, true);
        item->ShowOutline(c.show, c.force);
        EXPECT_EQ(item->IsOutlingShowing(), c.lit) << c.showAtAiming << c.show << c.force;
    }
}

TEST_F(InteractableObjectTest, RotationStepsForwardAndBack) {
    auto* item = make(QVType::Ingredient_Cheese, false);
    // None steps forward as if it were Rotation0, so the result is Rotation90.
    item->SetRotationType(QVRotationType::None);
    item->RotateRotateType();
    EXPECT_EQ(item->RotationType(), QVRotationType::Rotation90);
    item->SetRotationType(QVRotationType::Rotation0);
    // Stepping back from Rotation0 wraps around to Rotation270.
    item->RotateRotateInverseType();
    EXPECT_EQ(item->RotationType(), QVRotationType::Rotation270);
    // Four steps make a full circle: 270, 0, 90, 180 and 270 again.
    for (int i = 0; i < 4; ++i)
        item->RotateRotateType();
    EXPECT_EQ(item->RotationType(), QVRotationType::Rotation270);
    // A value outside the enumeration falls to None when stepped, from where the next step would
    // lead back into the circle at Rotation90.
    item->SetRotationType(static_cast<QVRotationType>(7));
    item->RotateRotateType();
    EXPECT_EQ(item->RotationType(), QVRotationType::None);
}

TEST_F(InteractableObjectTest, DestroySelfPoolsAtOnceOrAfterShrinking) {
    buildHolder();
    auto* now = make(QVType::Ingredient_Cheese, false);
    // With both times zero the object is in the pool before the call returns, with no frame run.
    now->DestroySelf(0.0f, 0.0f);
    EXPECT_TRUE(now->IsObjectPooled());
    EXPECT_EQ(now->transform().localScale(), glm::vec3(1.0f));

    auto* shrunk = make(QVType::Ingredient_Cheese, false);
    shrunk->DestroySelf(0.0f, 0.3f);
    // Half of the 0.3 second shrink: the scale has dropped, but the object must not be pooled yet.
    runSeconds(0.15);
    EXPECT_FALSE(shrunk->IsObjectPooled());
    EXPECT_LT(shrunk->transform().localScale().x, 1.0f);
    // Brings the total to 0.35 seconds, past the end of the shrink. The scale has to be back at
    // one, or the next user of the pooled object would get a shrunken one.
    runSeconds(0.2);
    EXPECT_TRUE(shrunk->IsObjectPooled());
    EXPECT_EQ(shrunk->transform().localScale(), glm::vec3(1.0f)); // the pool's cleanup undid the shrink
}

TEST_F(InteractableObjectTest, InstallBoundsOfADisabledColliderLeaveItDisabled) {
    engine::GameObject* object = nullptr;
    auto* item = make(QVType::Ingredient_Cheese, false, false, &object);
    object->transform().setPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    item->GetInteractableCollider()->setEnabled(false);
    // A disabled collider still has to yield its full unit box at the object's new position. The
    // call must also hand the collider back disabled, or measuring an item would make it
    // interactable again.
    const engine::Bounds bounds = item->GetInstallAreaBounds();
    EXPECT_EQ(bounds.center, glm::vec3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(bounds.size(), glm::vec3(1.0f));
    EXPECT_FALSE(item->GetInteractableCollider()->enabled());
}

TEST_F(InteractableObjectTest, CleanupRunsItsStepsInOrder) {
    auto* item = make(QVType::Ingredient_Cheese, true);
    // Recording starts after the build, so calls made while waking do not end up in the expected
    // list.
    item->setRecording(true);
    item->Cleanup();
    // Both kills come before any state is reset. The outline is switched off twice, once before
    // and once after the materials are reverted; dropping either call as redundant fails this
    // comparison.
    const std::vector<std::string> expected = {"kill",        "kill",     "outline:off", "interactable:off",
                                               "gravity:off", "storages", "revert",      "outline:off"};
    EXPECT_EQ(journal().calls, expected);
}

TEST_F(InteractableObjectTest, PooledWhileRelocatingKeepsItsObstaclesOff) {
    engine::GameObject* object = build("Shelf", [](engine::GameObject& o) {
        auto* obstacles = engine::Engine::current().createObject("Obstacles", &o.transform());
        // The obstacle sits on a child, and the item reaches it through the root it is given. The
        // lambda captures nothing, so it asks for the current engine.
        obstacles->addComponent<engine::NavMeshObstacleBox>();
        auto* item = o.addComponent<RecordingInteractable>();
        item->setType(QVType::StorageContainerBox_Box);
        item->setObstacleRoot(&obstacles->transform());
    });
    auto* item = object->getComponent<RecordingInteractable>();
    auto* obstacle = object->getComponentInChildren<engine::NavMeshObstacleBox>();
    item->SetIsRelocating(true);
    EXPECT_FALSE(obstacle->enabled());
    // Cleanup resets the relocating flag but does not bring the obstacles back.
    item->Cleanup();
    EXPECT_FALSE(item->IsRelocating());
    EXPECT_FALSE(obstacle->enabled());
    // The flag is already false here, yet the obstacle must come on. The setter therefore cannot
    // return early when the value is unchanged.
    item->SetIsRelocating(false);
    EXPECT_TRUE(obstacle->enabled());
}

TEST_F(InteractableObjectTest, PlacementLooksSwapAndRestoreFurnitureMaterials) {
    auto* materials = buildHolder()->Materials();
    auto ok = std::make_shared<engine::Material>("Ok", "Standard");
    auto bad = std::make_shared<engine::Material>("Bad", "Standard");
    materials->FurnitureInstallable1 = {ok};
    materials->FurnitureNotInstallable1 = {bad};
    auto original = std::make_shared<engine::Material>("Wood", "Standard");

    auto makeWithRenderers = [&](QVType type) {
        engine::GameObject* object = build("Furniture", [&](engine::GameObject& o) {
            // Two materials against a one-entry placement list, so the tests can tell a replaced
            // list from one with a swapped first slot.
            o.addComponent<engine::MeshRenderer>()->setSharedMaterials({original, original});
            auto* child = engine::Engine::current().createObject("Bare", &o.transform());
            child->addComponent<engine::MeshRenderer>();
            o.addComponent<RecordingInteractable>()->setType(type);
        });
        return object;
    };
    engine::GameObject* machine = makeWithRenderers(QVType::PizzaMachine_PizzaMachine);
    auto* item = machine->getComponent<RecordingInteractable>();
    auto* renderer = machine->getComponent<engine::MeshRenderer>();
    auto* bare = machine->transform().child(0)->gameObject().getComponent<engine::MeshRenderer>();
    ASSERT_TRUE(item->HasOriginalMaterialCache());
    item->SetRendererMaterialInstallable();
    EXPECT_EQ(renderer->sharedMaterials(), std::vector<std::shared_ptr<engine::Material>>{ok});
    EXPECT_TRUE(bare->sharedMaterials().empty()); // a renderer without materials keeps none
    // Switches straight from one placement look to the other. The cache must keep the wood from
    // wake time, not take the current look as the original, or the revert below would bring back
    // the wrong material.
    item->SetRendererMaterialNotInstallable();
    EXPECT_EQ(renderer->sharedMaterials(), std::vector<std::shared_ptr<engine::Material>>{bad});
    item->RevertRendererMaterialToOriginal();
    // The count shows that the whole list came back, not just its first entry.
    EXPECT_EQ(renderer->materialCount(), 2);
    EXPECT_EQ(renderer->sharedMaterial(), original);

    // Food keeps no cache of its originals, and the placement look leaves its renderer untouched;
    // without a cache there would be nothing to revert to.
    engine::GameObject* food = makeWithRenderers(QVType::Ingredient_Cheese);
    EXPECT_FALSE(food->getComponent<RecordingInteractable>()->HasOriginalMaterialCache());
    food->getComponent<RecordingInteractable>()->SetRendererMaterialInstallable();
    EXPECT_EQ(food->getComponent<engine::MeshRenderer>()->sharedMaterial(), original);
}

// Shows the tap pointer through the tutorial services the owner installs.
class TutorialInteractable : public RecordingInteractable {
public:
    bool show(engine::Transform* target, int id, int max) {
        return _TryToShowTutorialTemporaryHandForClick(target, id, max);
    }
};

// The holder's own tutorial file and pool serve the pointer: the count is saved, the pointer is the pool's.
TEST_F(InteractableObjectTest, OneOffTapPointerCountsUpToItsMaximum) {
    game::ArchiveTutorial& tutorials = buildHolder()->Archive()->Tutorial();
    engine::GameObject* object =
        build("Cup", [](engine::GameObject& o) { o.addComponent<TutorialInteractable>(); });
    auto* cup = object->getComponent<TutorialInteractable>();
    // An id of zero and a null target are both refused. The null-target call uses the same id as
    // the shows below and must not use up one of them.
    EXPECT_FALSE(cup->show(&cup->transform(), 0, 5));
    EXPECT_FALSE(cup->show(nullptr, 401, 5));
    // With a maximum of two, the saved count goes from 0 to 1 and then to 2, and the third call is
    // refused and leaves it at 2.
    EXPECT_TRUE(cup->show(&cup->transform(), 401, 2));
    EXPECT_TRUE(cup->show(&cup->transform(), 401, 2));
    EXPECT_FALSE(cup->show(&cup->transform(), 401, 2));
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(401), 2);
    // Every successful show takes a pointer of its own, so two exist at the end; the refused calls
    // took none.
    EXPECT_EQ(engine().findObjectsOfType<game::QVPfUITutorialTap>().size(), 2u);
}

} // namespace
} // namespace worldtest
