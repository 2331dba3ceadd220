/*
 * Checks how a facility tracks its player and staff occupants, where it places staff, how a group
 * wires up its members and which taps a tappable object accepts. Small subclasses open protected
 * fields and hooks, and the hooks write strings into the shared journal. A test builds an object,
 * drives the public methods and compares the journal or the resulting state. Fields that matter
 * while the object wakes, such as the group's member list and the tappable's type, have to be set
 * before the build finishes.
 */
#include "tests/game/interactable/WorldObjectTestSupport.h"
#include "tests/support/NeighbourDoubles.h"

#include "game/map/interactable/QVPfInteractableObjectGroup.h"
#include "game/map/interactable/QVPfInteractableTappableObject.h"
#include "game/map/interactable/QVPfStaffOccupyFacilityBase.h"

namespace worldtest {
namespace {

using QVType = game::QVInteractableType::QVType;

class TestPlayer : public testdoubles::NullPlayer {};

class TestStaff : public testdoubles::NullStaff {
public:
    // Journalled so that a takeover can be checked for order: the yield has to come after the
    // leave hook.
    void YieldToPlayer() override { journal().calls.push_back("staff:yield"); }
};

class RecordingFacility : public game::QVPfStaffOccupyFacilityBase {
public:
    void setWorkingPoint(engine::Transform* t) { _posStaffWorking = t; }
    void setVisitingPoint(engine::Transform* t) { _posStaffVisiting = t; }
    void setValidateAtGround(bool v) { _validatePosStaffAtGround = v; }

protected:
    void _OnOccupyingByPlayer(game::IQVPfCharacterPlayer*) override { note("player:arrive"); }
    void _OnOccupyingByStaff(game::IQVPfNPCStaffBase*) override { note("staff:arrive"); }
    void _OnUnoccupyingByPlayer(game::IQVPfCharacterPlayer*) override { note("player:leave"); }
    void _OnUnoccupyingByStaff(game::IQVPfNPCStaffBase*) override { note("staff:leave"); }

private:
    // The suffix is a snapshot of occupancy at the moment of the call. "staff:leave+staff" means
    // the hook ran while the staff member was still stored; moving the hook to the other side of
    // the assignment changes the string and breaks the comparison.
    void note(const std::string& what) {
        // The hooks see the facility before the occupant is stored and while it still is.
        journal().calls.push_back(what + (IsOccupiedByStaff() ? "+staff" : "") +
                                  (IsOccupiedByPlayer() ? "+player" : ""));
    }
};

// These two add no behaviour. They are separate types so that a lookup by class can tell the oven
// from the machine.
class TestMachine : public RecordingInteractable {};
class TestOven : public RecordingInteractable {};

class TestClickHandler : public engine::Component, public game::IQVInputHandler3DClick {
public:
    void SetOnClickObject(std::function<void(engine::Collider*)> onClick) override {
        // The callback is kept, not called, so a test plays the input system itself by passing a
        // collider to click.
        click = std::move(onClick);
    }
    // Forwards to the component's own flag, which lets a test read the effect of SetInteractable
    // through enabled().
    void SetEnabled(bool on) override { setEnabled(on); }
    std::function<void(engine::Collider*)> click;
};

class CountingTappable : public game::QVPfInteractableTappableObject {
public:
    void setType(QVType type) { _interactableType = type; }
    int taps = 0;

protected:
    // Runs after the base class has accepted the collider, so taps counts accepted clicks, not raw
    // ones.
    void _OnTapObject() override { ++taps; }
};

class TestGroup : public game::QVPfInteractableObjectGroup {
public:
    // Has to be called between createForBuild and finishBuild, because members learn their parent
    // group while the build finishes.
    void setMembers(std::vector<engine::Ref<game::QVPfInteractableObjectBase>> members) {
        _interactableObjects = std::move(members);
    }
};

class FacilityTest : public WorldObjectTest {
protected:
    RecordingFacility* makeFacility() {
        engine::GameObject* object =
            build("Counter", [](engine::GameObject& o) { o.addComponent<RecordingFacility>(); });
        return object->getComponent<RecordingFacility>();
    }
    TestPlayer player;
    TestStaff staff;
};

TEST_F(FacilityTest, UnoccupyOnAFreeFacilityCallsNoHook) {
    auto* facility = makeFacility();
    EXPECT_FALSE(facility->Unoccupy());
    EXPECT_TRUE(journal().calls.empty());
    // The cast picks the player overload; a bare nullptr would fit the staff overload equally well
    // and not compile. A null player is refused with false.
    EXPECT_FALSE(facility->Occupy(static_cast<game::IQVPfCharacterPlayer*>(nullptr)));
}

TEST_F(FacilityTest, PlayerTakesOverFromStaff) {
    auto* facility = makeFacility();
    ASSERT_TRUE(facility->Occupy(&staff));
    // Passing true also tells the staff member to yield, which adds "staff:yield" after the leave
    // hook.
    facility->UnoccupyStaff(true);
    ASSERT_TRUE(facility->Occupy(&player));
    ASSERT_TRUE(facility->Unoccupy());
    // Arrivals carry no suffix because the occupant is not stored yet, while departures still
    // carry theirs. "player:arrive" without "+staff" also proves that the staff slot was empty by
    // then.
    const std::vector<std::string> expected = {"staff:arrive", "staff:leave+staff", "staff:yield",
                                               "player:arrive", "player:leave+player"};
    EXPECT_EQ(journal().calls, expected);
    EXPECT_TRUE(facility->CanPlayerOrStaffOccupy());
}

TEST_F(FacilityTest, OccupyRefusesNoSecondOccupantAndCleanupClearsWithoutHooks) {
    auto* facility = makeFacility();
    facility->Occupy(&staff);
    // Player and staff have separate slots, so this succeeds without pushing the staff member out.
    // A caller that wants a handover has to release the staff first.
    facility->Occupy(&player);
    EXPECT_TRUE(facility->IsOccupiedByPlayer());
    EXPECT_TRUE(facility->IsOccupiedByStaff());
    // Drops the two arrivals, so anything found below was written by Cleanup. Cleanup empties both
    // slots without the leave hooks, so work done in those hooks does not happen on this path.
    journal().calls.clear();
    facility->Cleanup();
    EXPECT_FALSE(facility->IsOccupied());
    EXPECT_TRUE(journal().calls.empty());
}

TEST_F(FacilityTest, StaffPointsAreBroughtToTheGround) {
    struct Case {
        float authored;
        bool validate;
        float reported;
    };
    // With validation on, a point authored at 1.3 is reported at 0.2 and one at 0 stays at 0; with
    // it off, 1.3 is kept. Just the height changes: x stays 1 and z stays 2.
    for (const Case& c : {Case{1.3f, true, 0.2f}, Case{0.0f, true, 0.0f}, Case{1.3f, false, 1.3f}}) {
        auto* facility = makeFacility();
        auto* point = &engine().createObject("Work", &facility->transform())->transform();
        point->setPosition(glm::vec3(1.0f, c.authored, 2.0f));
        facility->setWorkingPoint(point);
        facility->setValidateAtGround(c.validate);
        EXPECT_EQ(facility->GetStaffWorkingPosition(), glm::vec3(1.0f, c.reported, 2.0f)) << c.authored;
        EXPECT_FLOAT_EQ(point->position().y, c.reported); // the point itself moved
    }
    // With no point set, the ready position is the zero vector instead of a failure.
    EXPECT_EQ(makeFacility()->GetStaffReadyPosition(), glm::vec3(0.0f));
}

TEST_F(FacilityTest, VisitingPointFallsBackToWorkingPointThenTheFacility) {
    auto* facility = makeFacility();
    EXPECT_EQ(facility->GetStaffVisitingPoint(), &facility->transform());
    auto* work = &engine().createObject("Work")->transform();
    facility->setWorkingPoint(work);
    EXPECT_EQ(facility->GetStaffVisitingPoint(), work);
    // Unlike the visiting point, the ready point has no fallback: it stays null even though a
    // working point is set, so callers must allow for null.
    EXPECT_EQ(facility->GetStaffReadyPoint(), nullptr);
    EXPECT_EQ(facility->GetStaffWorkingDirection(), work->forward());
}

TEST_F(FacilityTest, GroupRegistersMembersUpToTheFirstGapButFindsPastIt) {
    engine::GameObject* groupObject = engine().createForBuild("Group");
    auto* machineObject = engine().createObject("Machine", &groupObject->transform());
    auto* machine = machineObject->addComponent<TestMachine>();
    machine->setType(QVType::PizzaMachine_PizzaMachine);
    auto* ovenObject = engine().createObject("Oven", &groupObject->transform());
    auto* oven = ovenObject->addComponent<TestOven>();
    oven->setType(QVType::PizzaOvenMachine_PizzaOven);
    auto* group = groupObject->addComponent<TestGroup>();
    // The null in the middle is the gap under test. Registration stops there, so the machine gets
    // its parent group while the oven gets none and cannot be found by type. The lookup by class
    // still reaches the oven.
    group->setMembers({machine, nullptr, oven});
    engine().finishBuild(*groupObject);

    EXPECT_EQ(machine->ParentGroupObjectRef(), static_cast<game::QVPfInteractableObjectGroup*>(group));
    EXPECT_EQ(oven->ParentGroupObjectRef(), nullptr);
    EXPECT_EQ(group->MemberOfType(QVType::PizzaOvenMachine_PizzaOven), nullptr);
    EXPECT_EQ(group->FindObjectForType<TestOven>(), oven);
    // A class that no member belongs to gives null, not the first member.
    EXPECT_EQ(group->FindObjectForType<FacilityTest>(), nullptr);
}

TEST_F(FacilityTest, EmptyGroupBoundsSitAtItsPosition) {
    engine::GameObject* object =
        build("Group", [](engine::GameObject& o) { o.addComponent<game::QVPfInteractableObjectGroup>(); });
    // Moved after the build, so bounds remembered from wake time would be centred on the wrong
    // place.
    object->transform().setPosition(glm::vec3(2.0f, 0.0f, 1.0f));
    auto* group = object->getComponent<game::QVPfInteractableObjectGroup>();
    const engine::Bounds bounds = group->GetInstallAreaBounds();
    EXPECT_EQ(bounds.center, glm::vec3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(bounds.size(), glm::vec3(0.0f));
    EXPECT_FALSE(group->IsUninstallableAreaOf(nullptr));
}

TEST_F(FacilityTest, TappableCountsOnlyTapsOnItsInteractableCollider) {
    engine::GameObject* object = build("Card", [](engine::GameObject& o) {
        // Two colliders of the same kind: the first becomes the interactable one, and the second
        // stands for any other collider on the object.
        o.addComponent<engine::BoxCollider>();
        o.addComponent<engine::BoxCollider>();
        o.addComponent<TestClickHandler>();
        o.addComponent<CountingTappable>()->setType(QVType::Ingredient_Cheese);
    });
    auto* tappable = object->getComponent<CountingTappable>();
    auto* handler = object->getComponent<TestClickHandler>();
    const auto colliders = object->getComponents<engine::BoxCollider>();
    ASSERT_TRUE(handler->click);
    handler->click(colliders[1]);
    // A click that hit nothing arrives as null and must be ignored like a click on the wrong
    // collider.
    handler->click(nullptr);
    EXPECT_EQ(tappable->taps, 0);
    handler->click(colliders[0]);
    EXPECT_EQ(tappable->taps, 1);
    tappable->SetInteractable(false);
    EXPECT_FALSE(handler->enabled());
}

} // namespace
} // namespace worldtest
