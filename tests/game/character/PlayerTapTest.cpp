/*
 * Checks when a tap leads to an action: for the aimed object only, not during a scripted camera
 * turn, and not for a trash can when the hands are empty. Each test sets the aim by hand, calls
 * the tap handler directly and looks for the action's effect.
 */
#include "tests/game/character/PlayerTestSupport.h"

#include <vector>

using namespace playertest;

namespace {

class PlayerTapTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player->EnableInput(true);
    }
};

} // namespace

TEST_F(PlayerTapTest, TapRunsTheFirstTapActionOfTheAimedObjectOnly) {
    FacilityDouble* machine = Facility("Station", QVType::PizzaMachine_PizzaMachine, 11);
    FacilityDouble* other = Facility("Other", QVType::PizzaMachine_PizzaMachine, 12);
    player->Aim(machine);
    // Both machines are of the same type, so only the aim can explain why this tap is ignored.
    player->_OnTapObject(other);
    EXPECT_FALSE(player->IsOccupyingMachine()) << "not the aimed object";
    player->_OnTapObject(machine);
    EXPECT_EQ(player->OccupyingMachine(), machine) << "the tap list's first action occupies it";
}

TEST_F(PlayerTapTest, NothingDuringAScriptedTurn) {
    FacilityDouble* machine = Facility("Station", QVType::PizzaMachine_PizzaMachine, 11);
    engine::GameObject* target = engine().createObject("Target");
    target->transform().setPosition({5.0f, 0.0f, 0.0f});
    player->TryToShowCameraAtTarget(&target->transform());
    ASSERT_TRUE(player->IsSimulatingInput());
    player->Aim(machine);
    // No time is run after the turn begins, so it is still under way at this tap.
    player->_OnTapObject(machine);
    EXPECT_FALSE(player->IsOccupyingMachine());
}

TEST_F(PlayerTapTest, TrashCanOnlyTakesAThrowAway) {
    // With empty hands a trash can offers nothing to a tap, even when it lists its own actions.
    // (Cleaning up succeeds and refreshes whenever something is aimed, so running it would show.)
    auto* can = Offering("Can", QVType::TrashCan_TrashCan);
    can->whenAimed = {Action::Trash_CleanUpTable};
    auto* shelf = Offering("Shelf", QVType::DecorationShelf_Book, 3.0f, 5.0f);
    shelf->whenAimed = {Action::Trash_CleanUpTable};
    player->Aim(can);
    menu->refreshes = 0;
    player->_OnTapObject(can);
    EXPECT_EQ(menu->refreshes, 0);
    player->Aim(shelf);
    player->_OnTapObject(shelf);
    // The counter is not cleared between the two taps, so 1 means the can added nothing and the
    // shelf added one.
    EXPECT_EQ(menu->refreshes, 1) << "any other object runs its first tap action";
}
