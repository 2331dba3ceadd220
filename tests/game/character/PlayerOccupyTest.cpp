/*
 * Takes the player into and out of three kinds of facility and checks what the takeover changes:
 * the staff member yields, input and the character controller go off, and leaving turns both on
 * again. The first test runs one sequence over a table of kinds and calls the start and stop
 * handlers directly. The second goes through the dispatcher, which is given an object id instead
 * of a pointer.
 */
#include "tests/game/character/PlayerTestSupport.h"

#include <functional>
#include <vector>

using namespace playertest;

namespace {

class PlayerOccupyTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Input starts enabled, so the later checks that occupying switches it off see a change
        // and not the starting state.
        player->EnableInput(true);
    }
    // Seats a new staff member through the facility's own Occupy, so the player has someone to
    // take over from. The returned pointer lets a test read how often that member yielded.
    YieldingStaff* StaffOn(FacilityDouble* facility) {
        auto* staff = engine().createObject("Cashier")->addComponent<YieldingStaff>();
        facility->Occupy(static_cast<game::IQVPfNPCStaffBase*>(staff));
        return staff;
    }
    glm::vec3 Position() const { return player->transform().position(); }
};

} // namespace

TEST_F(PlayerOccupyTest, EachKindTakesOverFromItsStaffAndLeaves) {
    struct Kind {
        const char* name;
        QVType type;
        std::function<bool(FacilityDouble*)> occupy;
        std::function<bool(FacilityDouble*)> leave;
        std::function<bool()> occupying;
        bool repositions;
    };
    // A fixture member cannot be named in a plain lambda capture, so the lambdas copy this local
    // pointer instead.
    TestPlayer* p = player;
    const std::vector<Kind> kinds = {
        {"counter", QVType::Counter_FrontDesk1,
         [p](FacilityDouble* f) { return p->_HandleInteractableActionStartCashierDeskCheckout(f); },
         [p](FacilityDouble* f) { return p->_HandleInteractableActionStopCashierDeskCheckout(f); },
         [p] { return p->IsOccupyingCashierDesk(); }, true},
        {"machine", QVType::PizzaMachine_PizzaMachine,
         [p](FacilityDouble* f) { return p->_HandleInteractableActionOccupyMachine(f); },
         [p](FacilityDouble* f) { return p->_HandleInteractableActionUnccupyMachine(f); },
         [p] { return p->IsOccupyingMachine(); }, false},
        {"serve table", QVType::MenuServeTable_Front,
         [p](FacilityDouble* f) { return p->_HandleInteratableActionStartMenuServeTable(f); },
         [p](FacilityDouble* f) { return p->_HandleInteratableActionStopMenuServeTable(f); },
         [p] { return p->IsOccupyingMenuServeTable(); }, true},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The working point stands at (4, 0, 6) facing +z.
        FacilityDouble* f = Facility(kind.name, kind.type, 9, {4.0f, 0.0f, 6.0f});
        YieldingStaff* staff = StaffOn(f);
        // Far from the working point, so a player moved to z 5.5 and one left at z -10 cannot be
        // confused.
        player->SetPosition({1.0f, 0.0f, -10.0f});
        // The same player and menu serve all rows, so calls recorded by the previous row must go
        // before the exact comparison below.
        menu->shownCalls.clear();

        // A null facility is refused, and the refusal must not block the takeover that follows at
        // once.
        EXPECT_FALSE(kind.occupy(nullptr));
        ASSERT_TRUE(kind.occupy(f));
        EXPECT_EQ(staff->yields, 1);
        EXPECT_TRUE(f->IsOccupiedByPlayer());
        EXPECT_FALSE(f->IsOccupiedByStaff());
        EXPECT_TRUE(kind.occupying());
        EXPECT_FALSE(sim->GetEnabled()) << "input off while occupying";
        EXPECT_FALSE(controller->enabled());
        EXPECT_EQ(menu->shownCalls, std::vector<bool>{false});
        if (kind.type == QVType::Counter_FrontDesk1) {
            EXPECT_EQ(player->PlayerCheckoutStatus(), game::QVPlayerCheckoutStatus::Checkout_WaitCustomer);
        }

        ASSERT_TRUE(kind.leave(f));
        EXPECT_FALSE(kind.occupying());
        EXPECT_FALSE(f->IsOccupied());
        EXPECT_TRUE(sim->GetEnabled());
        EXPECT_TRUE(controller->enabled());
        EXPECT_EQ(player->PlayerCheckoutStatus(), game::QVPlayerCheckoutStatus::None);
        if (kind.repositions) {
            // 0.5 behind the working point, facing along it.
            EXPECT_NEAR(Position().x, 4.0f, 1e-4f);
            // The working point's z of 6.0 less 0.5 along +z gives 5.5, and a heading of 0 means
            // facing +z.
            EXPECT_NEAR(Position().z, 5.5f, 1e-4f);
            EXPECT_NEAR(player->TargetRotateH(), 0.0f, 1e-3f);
        } else {
            EXPECT_NEAR(Position().z, -10.0f, 1e-4f) << "a machine keeps the player where it stood";
        }
        EXPECT_FALSE(kind.leave(f)) << "a second press finds nothing to leave";
    }
}

TEST_F(PlayerOccupyTest, DispatcherFindsTheMachineByIDAndTheMenuShowsTheLeaveAction) {
    FacilityDouble* machine = Facility("Oven", QVType::PizzaOvenMachine_PizzaOven, 42);
    // Id 41 misses the one registered machine, 42. The same action with 42 then succeeds, so the
    // id alone decides the outcome.
    player->_OnInvokeInteractionType(Action::Machine_Occupy, std::uint64_t{41});
    EXPECT_FALSE(player->IsOccupyingMachine()) << "no machine with that id";
    player->_OnInvokeInteractionType(Action::Machine_Occupy, std::uint64_t{42});
    ASSERT_TRUE(player->IsOccupyingMachine());
    EXPECT_EQ(player->OccupyingMachine(), machine);
    // The whole list is compared: while the machine is held, leaving it must be the one action on
    // offer.
    EXPECT_EQ(TypesOf(player->_GetCurrentAvailableInteractionActions()),
              std::vector<Action>{Action::Machine_Unoccupy});
    // While occupied, a tap does nothing.
    auto* shelf = Offering("Shelf", QVType::DecorationShelf_Book);
    // The shelf is given an action so that the tap has something to run; the player must still
    // hold the machine afterwards.
    shelf->whenAimed = {Action::Machine_Unoccupy};
    player->Aim(shelf);
    player->_OnTapObject(shelf);
    EXPECT_TRUE(player->IsOccupyingMachine());
    player->_OnInvokeInteractionType(Action::Machine_Unoccupy, std::uint64_t{42});
    EXPECT_FALSE(player->IsOccupyingMachine());
}
