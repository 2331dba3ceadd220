/*
 * Places objects and staff in front of the player, runs single engine frames and checks what the
 * player ends up aiming at. Each change of target is followed through its side effects: the enter
 * and exit log of the object, the staff outline, the hold watch and the number of menu refreshes.
 * Changes made to the scene take effect on the player at the next frame, so each check comes after
 * a runFrame.
 */
#include "tests/game/character/PlayerTestSupport.h"

#include <vector>

using namespace playertest;

namespace {

class PlayerAimTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The base SetUp has to run first because it provides the player. Input must then be on,
        // since with it off no target is picked, as the last test shows.
        player->EnableInput(true);
    }
    YieldingStaff* StaffAt(float nearFace) {
        return Box("Staff", nearFace)->gameObject().addComponent<YieldingStaff>();
    }
    // Moves the object to x = 20, out of the aim, but leaves it active. Losing a target this way
    // is a separate case from disabling or destroying it.
    static void MoveAside(engine::Component* c) { c->transform().setPosition({20.0f, 0.0f, 3.0f}); }
};

} // namespace

TEST_F(PlayerAimTest, ObjectToObjectExitsFirstAndRefreshesTwice) {
    auto* first = Offering("First", QVType::DecorationShelf_Book);
    first->whenAimed = {Action::CommonPickUp};
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetInteractable(), first);
    EXPECT_EQ(first->log, (std::vector<std::string>{"enter First"}));
    EXPECT_EQ(TypesOf(menu->Actions()), std::vector<Action>{Action::CommonPickUp});

    auto* second = Offering("Second", QVType::DecorationShelf_Book, 2.5f, 20.0f);
    menu->refreshes = 0;
    MoveAside(first);
    // The first object leaves and the second arrives between two frames, so the player never sees
    // an empty frame in between.
    second->transform().setPosition({0.0f, 0.0f, 0.3f + 2.6f});
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetInteractable(), second);
    EXPECT_EQ(first->log.back(), "exit First");
    // A direct swap costs two refreshes within one frame, not one.
    EXPECT_EQ(menu->refreshes, 2);
    EXPECT_EQ(TypesOf(menu->Actions()), std::vector<Action>{Action::None}) << "the second offers nothing";

    // Unchanged target: no refresh. A disabled target reads as gone the next frame.
    menu->refreshes = 0;
    engine().runFrame();
    EXPECT_EQ(menu->refreshes, 0);
    second->gameObject().setActive(false);
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetInteractable(), nullptr);

    // A target switched off (as the pool parks it) is left like any other: exit, hold watch off, menu
    // refreshed to show nothing.
    first->transform().setPosition({0.0f, 0.0f, 0.3f + 2.6f});
    engine().runFrame();
    // Confirms that the object is targeted again and the hold watch is on; otherwise the checks
    // after switching it off would prove nothing.
    ASSERT_EQ(player->CurrentTargetInteractable(), first);
    ASSERT_TRUE(sim->IsMonitoringHold());
    menu->refreshes = 0;
    first->gameObject().setActive(false);
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetInteractable(), nullptr);
    EXPECT_EQ(first->log.back(), "exit First");
    EXPECT_FALSE(sim->IsMonitoringHold());
    EXPECT_GE(menu->refreshes, 1);
    EXPECT_TRUE(TypesOf(menu->Actions()).empty() ||
                TypesOf(menu->Actions()) == std::vector<Action>{Action::None});

    // A destroyed target leaves the player's side of the exit all the same.
    auto* third = Offering("Third", QVType::DecorationShelf_Book, 2.5f, 20.0f);
    third->whenAimed = {Action::CommonPickUp};
    third->transform().setPosition({0.0f, 0.0f, 0.3f + 2.6f});
    engine().runFrame();
    ASSERT_EQ(player->CurrentTargetInteractable(), third);
    menu->refreshes = 0;
    // `third` dangles from here on, so only the player's side is checked and the object's log is
    // not read.
    engine().destroyImmediate(&third->gameObject());
    engine().runFrame();
    EXPECT_FALSE(sim->IsMonitoringHold());
    EXPECT_GE(menu->refreshes, 1);
}

TEST_F(PlayerAimTest, StaffWinsOverTheObjectBehindIt) {
    auto* object = Offering("Object", QVType::DecorationShelf_Book, 3.0f);
    engine().runFrame();
    ASSERT_EQ(player->CurrentTargetInteractable(), object);
    YieldingStaff* staff = StaffAt(1.0f);
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetStaff(), staff);
    EXPECT_TRUE(staff->outline);
    EXPECT_EQ(player->CurrentTargetInteractable(), nullptr);
    EXPECT_EQ(object->log.back(), "exit Object");
    // With the staff gone, the object is picked up again on the very next frame without having
    // moved.
    MoveAside(staff);
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetStaff(), nullptr);
    EXPECT_FALSE(staff->outline);
    EXPECT_EQ(player->CurrentTargetInteractable(), object);
}

TEST_F(PlayerAimTest, CarryingIgnoresStaffAndFiltersByTheHeldObject) {
    auto* held = Offering("Held", QVType::Ingredient_Dough, 3.0f, 20.0f);
    // The shelf is nearer (2.0) but mapped to false, the tray farther (3.0) but mapped to true.
    // Expecting the tray shows that a rejected object does not block an accepted one behind it.
    held->aimable =
        std::map<QVType, bool>{{QVType::PreparationTray, true}, {QVType::DecorationShelf_Book, false}};
    player->Hold(held);
    StaffAt(1.0f);
    auto* shelf = Offering("Shelf", QVType::DecorationShelf_Book, 2.0f);
    auto* tray = Offering("Tray", QVType::PreparationTray, 3.0f);
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetStaff(), nullptr);
    EXPECT_EQ(player->CurrentTargetInteractable(), tray);
    (void)shelf;
}

TEST_F(PlayerAimTest, NoAimingWhileInputIsOff) {
    Offering("Object", QVType::DecorationShelf_Book);
    player->EnableInput(false);
    engine().runFrame();
    EXPECT_EQ(player->CurrentTargetInteractable(), nullptr);
}
