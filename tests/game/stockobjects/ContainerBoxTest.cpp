/*
 * Exercises the container box itself: the actions it offers, its slots, and the saving of its
 * resting place after a drop, plus the timed gift box. Boxes are built from JSON, so a test can
 * vary the slot points, the space type and the physics body. The drop tests add a saved record
 * under the same ID as the box and advance engine time to see when the pose is written.
 */
#include "tests/game/stockobjects/StockObjectTestSupport.h"

#include "game/archive/ArchiveManager.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "game/map/interactable/QVPfCookableObjectBase.h"
#include "game/map/interactable/QVPfTrashCan.h"
#include "tests/support/StockKindDoubles.h"

namespace stocktest {
namespace {

using SpaceType = game::QVInteractableType::QVContainerSpaceType;

// A target of a given type for the action lists.
using Target = testdoubles::FakePlaced;

class ContainerBoxTest : public StockObjectTest {
protected:
    // A dough box (nine slots) with two flaps; `points` slot points, a missing one where named.
    game::QVPfContainerBox* box(int points = 9, int spaceType = 301, bool rigid = true) {
        // The children create the points and the refs name them by path from the root. Both grow
        // in the same loop, so each ref has its point.
        nlohmann::json refs = nlohmann::json::array(), children = nlohmann::json::array();
        for (int i = 0; i < points; ++i) {
            children.push_back({{"name", "P" + std::to_string(i)}});
            refs.push_back({{"ref", "Box/Space/P" + std::to_string(i)}});
        }
        // `rigid` is inverted into isKinematic: passing false gives a body that stays where the
        // test puts it.
        nlohmann::json root = {{"name", "Box"},
                               {"components",
                                {{{"type", "BoxCollider"}},
                                 {{"type", "Rigidbody"}, {"fields", {{"isKinematic", !rigid}}}},
                                 {{"type", "QVPfContainerBox"},
                                  {"fields",
                                   {{"_interactableType", 60101},
                                    {"_containerBoxSpace", {{"ref", "Box/Space"}}},
                                    {"_door", {{{"ref", "Box/FlapA"}}, {{"ref", "Box/FlapB"}}}}}}}}},
                               {"children",
                                {{{"name", "Space"},
                                  {"components",
                                   {{{"type", "QVPfContainerBoxSpace"},
                                     {"fields", {{"_spaceType", spaceType}, {"_spacePoints", refs}}}}}},
                                  {"children", children}},
                                 {{"name", "FlapA"}, {"components", {{{"type", "QVRotatingDoor"}}}}},
                                 {{"name", "FlapB"}, {"components", {{{"type", "QVRotatingDoor"}}}}}}}};
        return make<game::QVPfContainerBox>(root.dump());
    }
    // Tests that push dough into a space call loadTables first.
    game::QVPfCookableObjectBase* dough() {
        return shipped<game::QVPfCookableObjectBase>("Prefabs/Element/QVPfIngredientPizzaDough");
    }
    Target* target(QVType type) {
        engine::GameObject* object = engine().createObject("Target");
        auto* t = object->addComponent<Target>();
        t->setType(type);
        return t;
    }
};

TEST_F(ContainerBoxTest, ActionListsInTheirOrder) {
    loadTables();
    auto* b = box();
    // One dough gives the box a content type, which is what makes the pizza machine a valid target
    // further down.
    ASSERT_TRUE(b->ContainerBoxSpace()->TryToPushInventoryItem(dough(), false));
    Target* machine = target(QVType::PizzaMachine_PizzaMachine);
    Target* shelf = target(QVType::Storage_Box);
    Target* can = target(QVType::TrashCan_TrashCan);
    using L = std::vector<Action>;
    EXPECT_EQ(b->GetInteractableActionsForHolding(nullptr), (L{Action::BoxOpen, Action::CommonDrop}));
    // The shelf action goes in front of the usual pair, and the box may be shelved while closed.
    EXPECT_EQ(b->GetInteractableActionsForHolding(shelf),
              (L{Action::BoxPlaceAtShelf, Action::BoxOpen, Action::CommonDrop}));
    b->OpenBox(false);
    EXPECT_EQ(b->GetInteractableActionsForHolding(machine),
              (L{Action::BoxPlaceItem, Action::BoxClose, Action::CommonDrop}));
    // Over a trash can, throwing away takes the place of the plain drop.
    EXPECT_EQ(b->GetInteractableActionsForHolding(can), (L{Action::BoxClose, Action::BoxThrowAway}));
    EXPECT_EQ(b->GetInteractableActionsForHolding(nullptr), (L{Action::BoxClose, Action::CommonDrop}));

    // Emptied, the box keeps its type and still offers its machine.
    b->ContainerBoxSpace()->PopupInventoryItem(nullptr);
    EXPECT_TRUE(b->IsEmptyBox());
    EXPECT_EQ(b->GetInteractableActionsForHolding(machine),
              (L{Action::BoxPlaceItem, Action::BoxClose, Action::CommonDrop}));
    // These are the kinds of object a holder may aim at. The list is optional, so its presence is
    // asserted before it is read, and it still includes the machine although the box is now empty.
    const auto aims = b->GetAvailableAimingTypesOnHolding();
    ASSERT_TRUE(aims.has_value());
    EXPECT_TRUE(aims->contains(QVType::PizzaMachine_PizzaMachine));
    EXPECT_TRUE(aims->contains(QVType::Storage_Box));
    EXPECT_TRUE(aims->contains(QVType::TrashCan_TrashCan));
}

TEST_F(ContainerBoxTest, PickUpRulesAndTheClosedWake) {
    auto* b = box();
    EXPECT_FALSE(b->IsBoxOpened());
    EXPECT_EQ(b->GetInteractableActionsForTarget(nullptr), std::vector<Action>{Action::CommonPickUp});
    // A reservation does not block picking up; the pick-up itself clears it. While held, the box
    // can be neither picked up again nor targeted.
    b->SetIsBoxReserved(true);
    EXPECT_TRUE(b->CanPickUp());
    b->OnPickUp();
    EXPECT_FALSE(b->IsBoxReserved());
    EXPECT_FALSE(b->CanPickUp());
    EXPECT_TRUE(b->GetInteractableActionsForTarget(nullptr).empty());
    b->OnDrop();
    EXPECT_TRUE(b->CanPickUp());
    b->SetIsFlying(true);
    // The box's own collider stands in for whatever it hits.
    b->onTriggerEnter(*b->GetInteractableCollider()); // any contact ends the flight
    EXPECT_FALSE(b->IsFlying());
    EXPECT_TRUE(b->GetInteractableActionsForTarget(b).empty());
}

TEST_F(ContainerBoxTest, SlotCollectionFollowsThePoints) {
    loadTables();
    // Seven points for an eight-slot type: all seven are used, and the list is never settled.
    auto* seven = box(7, static_cast<int>(SpaceType::Space4x2Medium))->ContainerBoxSpace();
    EXPECT_EQ(seven->SlotCount(), 7);
    EXPECT_FALSE(seven->IsSlotListVerified());
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(seven->TryToPushInventoryItem(dough(), false));
    EXPECT_TRUE(seven->IsFull());
    EXPECT_FALSE(seven->TryToPushInventoryItem(dough(), false));

    auto* full = box(9)->ContainerBoxSpace();
    // Nine points match the nine slots of the type, so this list is settled, unlike the one above.
    EXPECT_TRUE(full->IsSlotListVerified());
    EXPECT_FALSE(full->CanPushItem(QVType::None));
    // The first dough fixes the content type: sauce is refused from then on, and 9 - 1 = 8 places
    // remain.
    ASSERT_TRUE(full->TryToPushInventoryItem(dough(), false));
    EXPECT_FALSE(full->CanPushItem(QVType::Ingredient_TomatoSauce));
    EXPECT_EQ(full->GetRemainedSpaceCount(), 8);

    // Space type 0 yields no slots even though nine points are supplied, so each push fails.
    auto* untyped = box(9, 0)->ContainerBoxSpace();
    EXPECT_EQ(untyped->SlotCount(), 0);
    EXPECT_FALSE(untyped->TryToPushInventoryItem(dough(), false));
}

// Collecting slots stops at the first gap. With A, null and C only A becomes a slot, and C is not
// moved up to fill the hole.
TEST_F(ContainerBoxTest, ASecondPointMissingLeavesOneSlot) {
    auto* space =
        make<game::QVPfContainerBoxSpace>(R"({"name": "S", "children": [{"name": "A"}, {"name": "C"}],
        "components": [{"type": "QVPfContainerBoxSpace", "fields": {"_spaceType": 101,
        "_spacePoints": [{"ref": "S/A"}, null, {"ref": "S/C"}]}}]})");
    EXPECT_EQ(space->SlotCount(), 1);
}

// Shares one box and its saved record. The box is kinematic, so the tests decide its movement, and
// both carry ID 1234 because that ID ties the saved pose to the box.
class DropTrackingTest : public ContainerBoxTest {
protected:
    void SetUp() override {
        ContainerBoxTest::SetUp();
        // The managers are read on the next line, so their holder has to exist first.
        buildHolder();
        city = game::Managers::Instance()->Archive()->CurrentCityData();
        ASSERT_NE(city, nullptr);
        b = box(9, 301, false);
        b->SetID(1234);
        auto record = std::make_shared<game::QVArchiveTypeContainerBox>();
        record->ID = 1234;
        ASSERT_TRUE(city->StockContainerBox().AddNewBox(record, false));
    }
    glm::vec3 saved() { return city->StockContainerBox().BoxOf(1234)->GetPosition(); }
    game::ArchiveCityDataWrapper* city = nullptr;
    game::QVPfContainerBox* b = nullptr;
};

TEST_F(DropTrackingTest, TheRestingPoseIsSavedAfterHalfASecondStill) {
    b->transform().setPosition(glm::vec3(1.0f, 0.0f, 0.0f));
    b->StartTrackingTransform();
    for (int i = 0; i < 20; ++i) { // bouncing
        b->transform().setPosition(glm::vec3(1.0f, (i % 2) * 0.3f, 0.0f));
        engine().runFrame();
    }
    EXPECT_TRUE(b->IsTrackingTransform());
    b->transform().setPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    // The wait counts from the last real move: 0.45 seconds is still short of the half second, and
    // another 0.1 passes it. The saved position is then the final x of 2, not the x of 1 where
    // tracking began.
    runSeconds(0.45);
    EXPECT_TRUE(b->IsTrackingTransform());
    runSeconds(0.1);
    EXPECT_FALSE(b->IsTrackingTransform());
    EXPECT_EQ(saved(), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(DropTrackingTest, ASlowCreepRestartsTheWaitAndAPickUpSavesNothing) {
    b->StartTrackingTransform();
    // 0.05 per frame: two frames count as still, the third is 0.15 away and restarts the wait.
    for (int i = 1; i <= 60; ++i) {
        // The distance is measured from where the current wait began, not from the previous frame.
        // Compared frame by frame, each 0.05 step would count as still and the box would settle
        // while moving.
        b->transform().setPosition(glm::vec3(0.05f * i, 0.0f, 0.0f));
        engine().runFrame();
    }
    EXPECT_TRUE(b->IsTrackingTransform());
    // Stopping drops the pending save, so even a full second at rest leaves the record without the
    // final x of 3.
    b->StopTrackingTransform(); // picked up
    runSeconds(1.0);
    EXPECT_NE(saved(), b->transform().position());
}

TEST_F(DropTrackingTest, TheSpeedCapHoldsOnlyWhileTracking) {
    b->EnableGravity(true);
    b->Rigid()->setVelocity(glm::vec3(10.0f, 0.0f, 0.0f));
    engine().runFrame();
    // Without tracking a speed of 10 passes untouched. While tracking, 20 is cut to at most 6,
    // with a small allowance for rounding.
    EXPECT_GT(glm::length(b->Rigid()->velocity()), 6.5f);
    b->StartTrackingTransform();
    b->Rigid()->setVelocity(glm::vec3(0.0f, 0.0f, 20.0f));
    runSeconds(0.05);
    EXPECT_LE(glm::length(b->Rigid()->velocity()), 6.0f + 1e-3f);
    // Tracking is still on here, so it is the kinematic state that leaves the speed of 20
    // uncapped. Calling fixedUpdate directly tests just that step.
    b->Rigid()->setKinematic(true);
    b->Rigid()->setVelocity(glm::vec3(0.0f, 0.0f, 20.0f));
    b->fixedUpdate();
    EXPECT_GT(glm::length(b->Rigid()->velocity()), 6.5f);
}

TEST_F(ContainerBoxTest, TheGiftBoxShowsOnlyForARealOffer) {
    auto* gift = make<game::QVPfADContainerBox>(R"({"name": "Gift", "children": [{"name": "Pivot"},
        {"name": "Frame"}, {"name": "Text", "components": [{"type": "TextMesh"}]}],
        "components": [{"type": "QVPfADContainerBox", "fields": {"_interactableType": 4001,
        "_pivot": {"ref": "Gift/Pivot"}, "_frameAD": {"ref": "Gift/Frame"}, "_textRemainedSecond": {"ref": "Gift/Text"}}}]})");
    engine::GameObject& pivot = gift->transform().find("Pivot")->gameObject();
    EXPECT_FALSE(pivot.activeSelf());
    // Each of these calls lacks one half of an offer, first the type and then the amount, so the
    // box stays hidden.
    gift->ShowBox(QVType::None, 5);
    gift->ShowBox(QVType::Ingredient_Cheese, 0);
    EXPECT_FALSE(gift->IsVisible());
    gift->ShowBox(QVType::Ingredient_Cheese, 3);
    EXPECT_TRUE(pivot.activeSelf());
    EXPECT_TRUE(gift->gameObject().activeSelf());
    // 75 seconds is 1 minute and 15 seconds, padded to two digits each.
    gift->SetRemainedTime(75);
    auto* text = gift->transform().find("Text")->gameObject().getComponent<engine::TextMesh>();
    EXPECT_EQ(text->text, "01:15");
    // A marker: setting the same time again must leave the text alone, which shows that it is
    // rewritten only when the value changes.
    text->text = "touched";
    gift->SetRemainedTime(75);
    EXPECT_EQ(text->text, "touched");
    EXPECT_FALSE(gift->CanPickUp());
}

} // namespace
} // namespace stocktest
