/*
 * Launches the whole game up to the play scene and checks that staff and advert characters come
 * out of their templates as working objects. Two staff members are created through the staff
 * manager, put to work and then marked as hired, in that order. The busser must get a running
 * behaviour tree and a ready point, and the clerk must walk to its own. The advert characters come
 * from the NPC manager and are checked straight after creation.
 */
#include "engine/behaviour/BehaviorTree.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/npc/staff/QVPfNPCADBase.h"
#include "game/map/npc/staff/QVPfNPCADPRStaff.h"
#include "game/map/npc/staff/QVPfNPCStaffBusser.h"
#include "game/map/npc/staff/QVPfNPCStaffStockClerk.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace {

using StaffWiringTest = testsupport::RunFixture;
using QVStaffType = game::DescriptorElement::QVStaffType;

// The engine creates and keeps the point object, so the pointer is not the caller's to delete.
engine::Transform* Point(engine::Engine& e, const glm::vec3& at) {
    engine::Transform& t = e.createObject("Point")->transform();
    t.setPosition(at);
    return &t;
}

TEST_F(StaffWiringTest,
       OnTheShippedStoreAHiredBusserRunsItsTreeAClerkGoesToItsReadyPointAndTheAdvertCharactersCome) {
    engine::Engine& e = launch();
    // A fatal assertion inside the helper returns from the helper alone. This wrapper makes such a
    // failure end the test as well.
    ASSERT_NO_FATAL_FAILURE(startUpToPlayScene(e));
    game::QVGameManager* manager = game::QVGameManager::Instance();
    ASSERT_NE(manager, nullptr);

    // The store's busser spawn and ready points.
    const std::vector<engine::Transform*> ready{Point(e, {-3.8f, 0.0f, 2.7f}), Point(e, {-5.2f, 0.0f, 2.7f})};
    // The ready points are passed by address, and the vector lives until the end of the test,
    // longer than the frames that follow.
    game::IQVPfNPCStaffBase* staff =
        manager->Staff()->CreateStaffAt(QVStaffType::Busser1, Point(e, {9.6f, 0.0f, 6.1f}), &ready);
    ASSERT_NE(staff, nullptr) << "the shipped template 19131";
    // The cast also proves that the template carries the busser class and not just something with
    // the staff interface.
    auto* busser = dynamic_cast<game::QVPfNPCStaffBusser*>(staff);
    ASSERT_NE(busser, nullptr);
    EXPECT_EQ(manager->Staff()->FindStaff(QVStaffType::Busser1), staff);
    busser->StartWork();
    busser->SetHiringStatus(game::QVHiringStatus::HiredPermanantly);
    // Half a second, 30 frames at 60 fps, lets the tree start and the ready point be chosen before
    // either is checked.
    e.runFor(0.5);
    ASSERT_NE(busser->BehaviourTree(), nullptr);
    EXPECT_TRUE(busser->BehaviourTree()->isRunning()) << "the shipped busser tree loads and runs";
    // From the spawn point the first ready point is about 13.8 units away and the second about
    // 15.2, so the first one wins.
    EXPECT_EQ(busser->ReadyPoint(), ready.front()) << "nearest to where it stands";

    // A clerk from its template 19121 at the store's clerk points starts for the nearer ready point.
    const std::vector<engine::Transform*> clerkReady{Point(e, {8.4f, 0.0f, 6.2f}),
                                                     Point(e, {-6.8f, 0.0f, 5.6f})};
    auto* clerk = dynamic_cast<game::QVPfNPCStaffStockClerk*>(
        manager->Staff()->CreateStaffAt(QVStaffType::StockClerk1, Point(e, {9.6f, 0.0f, 6.6f}), &clerkReady));
    ASSERT_NE(clerk, nullptr) << "the shipped template 19121";
    EXPECT_NE(clerk->ParentBox(), nullptr);
    clerk->StartWork();
    clerk->SetHiringStatus(game::QVHiringStatus::HiredPermanantly);
    EXPECT_FALSE(clerk->IsStaffInteractable());
    // It stands there only until it finds a box to carry, so its nearest approach is what counts.
    float closest = glm::distance(clerk->transform().position(), clerkReady.front()->position());
    for (int frame = 0; frame < 180; ++frame) {
        // The clerk spawns about 1.3 units from this ready point, so a distance below 0.5 needs
        // real walking. It has 180 frames, 3 seconds at 60 fps, to do it.
        e.runFrame();
        closest =
            std::min(closest, glm::distance(clerk->transform().position(), clerkReady.front()->position()));
    }
    EXPECT_LT(closest, 0.5f);

    // The advert characters come from their own templates.
    auto* promoter = dynamic_cast<game::QVPfNPCADPRStaff*>(
        manager->NPC()->CreatePRStaff(Point(e, {-33.0f, 0.0f, -12.6f}), Point(e, {-9.5f, 0.0f, -10.2f})));
    ASSERT_NE(promoter, nullptr) << "the shipped template 19301";
    auto* investor = dynamic_cast<game::QVPfNPCADBase*>(
        manager->NPC()->CreateInvestor(Point(e, {33.0f, 0.0f, -12.6f}), Point(e, {3.0f, 0.0f, -10.2f})));
    ASSERT_NE(investor, nullptr) << "the shipped template 19302";
    // No frame has run since the investor was created, so this status and its readiness for the
    // player must be set during creation.
    EXPECT_EQ(investor->ADStaffStatus(), game::QVPfNPCADBase::_ADSTAFFStatus::Common_MoveToReady);
    EXPECT_TRUE(investor->CanInteractWithPlayer());
    quit();
}

} // namespace
