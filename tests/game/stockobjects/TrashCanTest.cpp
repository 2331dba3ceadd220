/*
 * Checks how trash cans react to boxes and to aiming by calling the trigger and raycast handlers
 * directly, with no physics contact needed. A can reports a box through its callback once that box
 * has been set as acceptable, and the lid state is followed over engine time.
 */
#include "tests/game/stockobjects/StockObjectTestSupport.h"

#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfTrashCan.h"

namespace stocktest {
namespace {

class TrashCanTest : public StockObjectTest {
protected:
    game::QVPfTrashCan* can() {
        return make<game::QVPfTrashCan>(R"({"name": "Can", "children": [{"name": "Lid", "components":
            [{"type": "QVRotatingDoor", "fields": {"_angleOpened": [-100, 0, 0]}}]}], "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true}}, {"type": "QVPfTrashCan", "fields":
            {"_interactableType": 2001, "_lid": {"ref": "Can/Lid"}}}]})");
    }
    game::QVPfContainerBox* box() {
        return make<game::QVPfContainerBox>(R"({"name": "Box", "components": [{"type": "BoxCollider"},
            {"type": "QVPfContainerBox", "fields": {"_interactableType": 60101}}]})");
    }
    engine::Collider& collider(game::QVPfContainerBox* b) {
        return *b->gameObject().getComponent<engine::Collider>();
    }
};

TEST_F(TrashCanTest, OnlyTheThrownBoxIsReportedAndOnlyOnce) {
    auto* c = can();
    std::vector<game::QVPfInteractableObjectBase*> reported;
    c->OnHandleThrowAway = [&](game::QVPfTrashCanBase*, game::QVPfInteractableObjectBase* thrown) {
        reported.push_back(thrown);
    };
    auto* thrown = box();
    auto* other = box();
    c->onTriggerEnter(collider(thrown)); // nothing expected yet
    EXPECT_TRUE(reported.empty());
    c->SetAcceptableObject(thrown);
    c->onTriggerEnter(collider(other)); // a clerk's box touching the can
    EXPECT_TRUE(reported.empty());
    c->onTriggerEnter(collider(thrown));
    EXPECT_EQ(reported, std::vector<game::QVPfInteractableObjectBase*>{thrown});
    // After the report the expected box is used up, so neither another box nor the same one
    // entering again adds a second entry.
    c->onTriggerEnter(collider(other));
    c->onTriggerEnter(collider(thrown));
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(TrashCanTest, TheIndoorCanNeverOpensAndReportsNothing) {
    auto* c = make<game::QVPfTrashCanIndoor>(R"({"name": "In", "components": [{"type": "BoxCollider"},
        {"type": "QVPfTrashCanIndoor", "fields": {"_interactableType": 2001}}]})");
    auto* b = box();
    // The box is made acceptable and no handler is attached, so the indoor can must get through
    // aiming and contact without needing one.
    c->SetAcceptableObject(b);
    c->OnEnterRaycastTarget();
    c->onTriggerEnter(collider(b));
    EXPECT_FALSE(c->OnHandleThrowAway);
}

TEST_F(TrashCanTest, AimingOpensUntilItLeavesAndDoesNotRestartAClerksAutoClose) {
    auto* c = can();
    c->OnEnterRaycastTarget();
    EXPECT_TRUE(c->IsOpened());
    // Two seconds pass to show that a lid opened by aiming has no short timer of its own.
    runSeconds(2.0);
    EXPECT_TRUE(c->IsOpened());
    c->OnExitRaycastTarget();
    EXPECT_FALSE(c->IsOpened());

    // The lid is due to close after 0.5 seconds. Aiming starts at 0.3 and the check comes at 0.55,
    // only 0.25 seconds after the aim, so a restarted timer would still have the lid open.
    c->OpenTrashCan(true, 0.5f);
    runSeconds(0.3);
    c->OnEnterRaycastTarget();
    runSeconds(0.25);
    EXPECT_FALSE(c->IsOpened());
}

} // namespace
} // namespace stocktest
