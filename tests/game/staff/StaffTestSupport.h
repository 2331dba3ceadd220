#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/map/npc/staff/QVPfNPCStaffBase.h"
#include "tests/game/gamemanager/StoreTestSupport.h"

#include <string>
#include <vector>

namespace stafftest {

using QVStaffType = game::DescriptorElement::QVStaffType;
using QVHiringStatus = game::QVHiringStatus;
using MoveStatus = game::QVPfNPCStaffBase::_QVMoveStatus;

class TestLabel : public game::QVPfStaffRemainedTime {
public:
    // The mesh is assigned from outside because the label is built in code. Until that is done,
    // text() returns an empty string.
    void setText(engine::TextMesh* text) { _textRemainedTime = text; }
    std::string text() const { return _textRemainedTime ? _textRemainedTime->text : std::string(); }
};

// A staff member of any type built in code, counting its hooks.
class TestStaff : public game::QVPfNPCStaffBase {
public:
    int hiringHooks = 0;
    int arrivals = 0;

    // Fills the protected fields by hand. makeStaff calls it before finishBuild, so the fields are
    // in place when the build completes.
    void configure(QVStaffType type, game::QVPfStaffRemainedTime* label,
                   game::QVPfNPCStaffJobSeekingSign* sign) {
        _staffType = type;
        _uiRemainedTime = label;
        _jobSeekingSign = sign;
    }
    float moveElapsed() const { return _moveElapsed; }

protected:
    // Counts the call and then passes it on, because the base version still has to update the sign
    // and the label that tests look at.
    void _OnHiringStatusChanged() override {
        ++hiringHooks;
        QVPfNPCStaffBase::_OnHiringStatusChanged();
    }
    // Does not call the base version, so an arrival is counted and nothing else follows from it
    // here.
    void _OnMoveOnArrival() override { ++arrivals; }
};

// The shipped tables, templates and tree on a started store with a walkable floor.
class StaffTest : public storetest::StoreRunTest {
protected:
    StaffTest() : StoreRunTest("data") {}

    // The order matters: StartGame is called on the game manager's instance, which
    // buildGameManager must have set up first.
    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        buildGameManager();
        game::QVGameManager::Instance()->StartGame();
        makeFloor();
    }

    // The walkable area is 60 by 60 units and hangs under the object that carries the surface.
    void makeFloor() {
        engine::GameObject* store = engine().createObject("Floor");
        store->addComponent<engine::NavMeshSurface>();
        engine()
            .createObject("Walkable", &store->transform())
            ->addComponent<engine::NavMeshWalkable>()
            ->size = {60.0f, 0.0f, 60.0f};
    }

    // Every call creates a new object in the engine, so the pointer stays separate from those of
    // earlier calls and the caller has nothing to free.
    engine::Transform* point(const glm::vec3& position, float yawDegrees = 0.0f) {
        engine::Transform& t = engine().createObject("Point")->transform();
        t.setPosition(position);
        t.setEulerAngles({0.0f, yawDegrees, 0.0f});
        return &t;
    }

    TestStaff* makeStaff(QVStaffType type, const glm::vec3& at = glm::vec3(0.0f)) {
        engine::GameObject* go = engine().createForBuild("Staff");
        go->transform().setPosition(at);
        go->addComponent<game::QVPfNPCBodyPointManager>();
        go->addComponent<game::QVAnimStaff>();
        // The agent may stop up to 0.1 short of its target, which is why arriving and standing
        // exactly on the point are different things in the arrival test.
        go->addComponent<engine::NavMeshAgent>()->stoppingDistance = 0.1f;
        go->addComponent<engine::CapsuleCollider>();
        go->addComponent<engine::Outline>();
        engine::GameObject* labelObject = engine().createForBuild("Label", &go->transform());
        auto* text = labelObject->addComponent<engine::TextMesh>();
        auto* label = labelObject->addComponent<TestLabel>();
        label->setText(text);
        auto* sign = engine()
                         .createForBuild("Sign", &go->transform())
                         ->addComponent<game::QVPfNPCStaffJobSeekingSign>();
        auto* staff = go->addComponent<TestStaff>();
        staff->configure(type, label, sign);
        engine().finishBuild(*go);
        return staff;
    }

    // Adding 0.5 before the cut to int rounds to the nearest frame: 0.6 s gives 36 even if the
    // product comes out slightly below 36.
    void runSeconds(double seconds) { engine().runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Frames until the predicate holds; -1 after `maxFrames`.
    template <class Pred> int framesUntil(Pred pred, int maxFrames) {
        // A frame runs before each test of the predicate, so a condition that already holds gives
        // 1 and success is always above zero. That is why callers compare the result with 0.
        for (int i = 1; i <= maxFrames; ++i) {
            engine().runFrame();
            if (pred()) return i;
        }
        return -1;
    }
};

} // namespace stafftest
