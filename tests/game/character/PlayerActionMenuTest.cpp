/*
 * Drives one player through occupied, holding, placing and aiming states and checks which
 * interaction actions it then offers. The first test is a table: each row clears the player's
 * state, arranges its own, then compares the menu list and the tap list with the expected ones.
 * The second test looks at the value paired with an action, and the third sends actions to the
 * dispatcher and counts menu refreshes. Targets are set directly with calls such as Aim and Hold,
 * so no frame is run between arranging a state and reading the result.
 */
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/store/QVPfFurnitureInstallableArea.h"
#include "tests/game/character/PlayerTestSupport.h"

#include <functional>
#include <vector>

using namespace playertest;

namespace {

// A container box whose interactable type can be set from a test, through a member inherited from
// the game class.
class TestBox : public game::QVPfContainerBox {
public:
    // Adds no fields of its own; it passes on the base class's list.
    static void describe(engine::FieldList<TestBox>& fields) { fields.inherit<game::QVPfContainerBox>(); }
    void SetType(QVType type) { _interactableType = type; }
};

// Exposes the rotation an area forces on furniture, so that both the fixed and the free case can
// be built in code.
class FixingArea : public game::QVPfFurnitureInstallableArea {
public:
    static void describe(engine::FieldList<FixingArea>& fields) {
        fields.inherit<game::QVPfFurnitureInstallableArea>();
    }
    void Fix(QVRotationType type) { _fixRotationTypeTo = type; }
};

class PlayerActionMenuTest : public PlayerTest {
protected:
    // Creates the box at z = -20. A row hands it over with Hold, so its position plays no part in
    // what the menu shows.
    TestBox* HeldBox() {
        engine::GameObject* o = engine().createObject("HeldBox");
        o->transform().setPosition({0.0f, 0.0f, -20.0f});
        auto* box = o->addComponent<TestBox>();
        box->SetType(QVType::ContainerBox_BoxItemSmall);
        return box;
    }
    // With `fixes` true the area dictates Rotation90, and the menu is expected to drop
    // PlaceFurniture_RotateNormal. With None the player may still rotate, so the action stays.
    FixingArea* Area(bool fixes) {
        auto* area = engine().createObject("Area")->addComponent<FixingArea>();
        area->Fix(fixes ? game::QVInteractableType::QVRotationType::Rotation90
                        : game::QVInteractableType::QVRotationType::None);
        return area;
    }
};

} // namespace

TEST_F(PlayerActionMenuTest, MenuAndTapListsByState) {
    struct Row {
        const char* name;
        std::function<void()> arrange;
        std::vector<Action> menu;
        std::vector<Action> tap;
    };
    // These objects are shared by all rows, so whatever a row changes on them has to be undone in
    // the reset at the top of the loop below.
    auto* counter = Facility("Counter", QVType::Counter_FrontDesk1);
    auto* machine = Facility("Machine", QVType::PizzaMachine_PizzaMachine, 77);
    auto* table = Facility("Table", QVType::MenuServeTable_Front);
    auto* drink = Offering("Drink", QVType::DrinkMachine_Drink);
    drink->whenAimed = {Action::CommonPickUp};
    auto* tag = Offering("Tag", QVType::MenuTag_MenuTag);
    auto* construct = Offering("Construct", QVType::SignBoard_ConstructStore);
    auto* open = Offering("Open", QVType::SignBoard_Open);
    auto* aimed = Offering("Shelf", QVType::DecorationShelf_Book);
    aimed->whenAimed = {Action::BoxPlaceAtShelf};
    auto* heldThing = Offering("Held", QVType::Ingredient_Dough, 3.0f, 5.0f);
    heldThing->whenHeld = {Action::CommonDrop, Action::BoxThrowAway};
    TestBox* box = HeldBox();
    auto* furniture = Offering("Furniture", QVType::DecorationShelf_Book, 3.0f, -5.0f);
    // {None} and {} are different expectations, because the vectors are compared whole: the first
    // is a list with the single entry None, the second has no entries.
    const Action None = Action::None;

    // The lambdas capture the locals by reference and run only in the loop below, while those
    // locals are still alive. Building the table changes nothing on the player.
    const std::vector<Row> rows = {
        {"occupied counter, whatever is aimed",
         [&] {
             // Occupying has two halves: the counter learns its occupant and the player learns its
             // counter. The tag aimed at afterwards would offer MenuTag_SetPrice by itself, so its
             // absence shows that the occupied counter comes first.
             counter->Occupy(static_cast<game::IQVPfCharacterPlayer*>(player));
             player->SetCounter(counter);
             player->Aim(tag);
         },
         {Action::Counter_StopCheckout},
         {None}},
        {"occupied machine", [&] { player->SetMachine(machine); }, {Action::Machine_Unoccupy}, {}},
        {"occupied serve table: no menu",
         [&] {
             table->Occupy(static_cast<game::IQVPfCharacterPlayer*>(player));
             player->SetServeTable(table);
             player->Aim(aimed);
         },
         {None},
         {None}},
        {"placing out of a box over a fixing area",
         [&] {
             // BoxClose comes from the held box. The relocating row places the same furniture with
             // empty hands and expects no BoxClose.
             player->Hold(box);
             player->PlaceFurniture(furniture, Area(true));
         },
         {Action::PlaceFurniture_Place, Action::BoxClose},
         {None}},
        {"placing out of a box, free rotation",
         [&] {
             player->Hold(box);
             player->PlaceFurniture(furniture, Area(false));
         },
         {Action::PlaceFurniture_Place, Action::PlaceFurniture_RotateNormal, Action::BoxClose},
         {None}},
        {"relocating placed furniture",
         [&] { player->PlaceFurniture(furniture, nullptr); },
         {Action::PlaceFurniture_Place, Action::PlaceFurniture_RotateNormal},
         {None}},
        {"locked counter", [&] { player->Aim(counter); }, {Action::Unlock_Target}, {Action::Unlock_Target}},
        {"machine", [&] { player->Aim(machine); }, {Action::Machine_Occupy}, {Action::Machine_Occupy}},
        {"serve table",
         [&] { player->Aim(table); },
         {Action::MenuServeTable_Occupy},
         {Action::MenuServeTable_Occupy}},
        {"drink machine falls through to its own actions",
         [&] { player->Aim(drink); },
         {Action::CommonPickUp},
         {Action::CommonPickUp}},
        {"price tag", [&] { player->Aim(tag); }, {Action::MenuTag_SetPrice}, {Action::MenuTag_SetPrice}},
        {"construct sign", [&] { player->Aim(construct); }, {Action::Construct_Store}, {}},
        {"open sign", [&] { player->Aim(open); }, {Action::OpenClose_Signboard}, {}},
        {"held before aimed",
         [&] {
             // Both objects have actions to offer, so the expected lists prove that the held one's
             // replace the aimed one's and are not merged with them.
             player->Hold(heldThing);
             player->Aim(aimed);
         },
         {Action::CommonDrop, Action::BoxThrowAway},
         {Action::CommonDrop, Action::BoxThrowAway}},
        {"holding hides the aimed facility",
         [&] {
             // The shelf has actions for being aimed at but none for being held. The empty result
             // shows that the machine behind it is not used as a fallback.
             player->Hold(aimed);
             player->Aim(machine);
         },
         {},
         {}},
        {"aimed object only",
         [&] { player->Aim(aimed); },
         {Action::BoxPlaceAtShelf},
         {Action::BoxPlaceAtShelf}},
        {"tap list while occupying a machine",
         [&] {
             // Here the two lists differ: the menu follows the occupied machine, while the tap
             // list still follows the aimed object.
             player->SetMachine(machine);
             player->Aim(aimed);
         },
         {Action::Machine_Unoccupy},
         {Action::BoxPlaceAtShelf}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears what the previous row left. Without this an occupied counter or a held box would
        // carry over and decide the next row's lists.
        counter->Unoccupy();
        table->Unoccupy();
        player->SetCounter(nullptr);
        player->SetMachine(nullptr);
        player->SetServeTable(nullptr);
        player->Hold(nullptr);
        player->Aim(nullptr);
        player->PlaceFurniture(nullptr, nullptr);
        row.arrange();
        // The comparison covers order as well as content, so reordering the actions offered for a
        // state fails the row.
        EXPECT_EQ(TypesOf(player->_GetCurrentAvailableInteractionActions()), row.menu);
        EXPECT_EQ(TypesOf(player->_GetCurrentAvailableInteractionActionsForTap()), row.tap);
    }
}

// The value travels in a std::any, and any_cast throws unless the stored type matches exactly.
// Machines must therefore send a std::uint64_t ID (77 here) and counters a QVType; a plain int 77
// would not pass.
TEST_F(PlayerActionMenuTest, ParametersCarryTheTypeOrTheMachineID) {
    auto* machine = Facility("Machine", QVType::PizzaMachine_PizzaMachine, 77);
    player->Aim(machine);
    auto list = player->_GetCurrentAvailableInteractionActions();
    // Stops the test before front() is called on a missing or empty list.
    ASSERT_TRUE(list && list->size() == 1u);
    EXPECT_EQ(std::any_cast<std::uint64_t>(list->front().second), 77u);
    auto* counter = Facility("Counter", QVType::Counter_DriveThru1);
    player->Aim(counter);
    list = player->_GetCurrentAvailableInteractionActions();
    ASSERT_TRUE(list && list->size() == 1u);
    EXPECT_EQ(std::any_cast<QVType>(list->front().second), QVType::Counter_DriveThru1);
}

TEST_F(PlayerActionMenuTest, RefreshRulesOfTheDispatcher) {
    auto* aimed = Offering("Shelf", QVType::DecorationShelf_Book);
    // The order given here is the order expected from the refreshed menu after the loop.
    aimed->whenAimed = {Action::BoxPlaceItem, Action::PlaceFurniture_RotateNormal,
                        Action::Trash_CleanUpTable};
    player->Aim(aimed);
    struct Row {
        Action action;
        int refreshes;
    };
    // Place-item and rotate never refresh; cleaning up succeeds whenever something is aimed; a kiosk never
    // starts a checkout; an unknown value does nothing.
    const std::vector<Row> rows = {{Action::BoxPlaceItem, 0},
                                   {Action::PlaceFurniture_RotateNormal, 0},
                                   {Action::PlaceFurniture_RotateInverse, 0},
                                   {Action::Trash_CleanUpTable, 1},
                                   {Action::Counter_StartCheckout, 0},
                                   {Action::Order_AcceptOrder, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.action));
        // Zeroed for each row, so the expected number counts that action alone.
        menu->refreshes = 0;
        // Only the checkout row needs a parameter, the kiosk type; the other actions get an empty
        // std::any.
        const std::any param =
            row.action == Action::Counter_StartCheckout ? std::any(QVType::Kiosk_Kiosk) : std::any();
        player->_OnInvokeInteractionType(row.action, param);
        EXPECT_EQ(menu->refreshes, row.refreshes);
    }
    // The refreshed menu shows the aimed object's actions, in order.
    EXPECT_EQ(TypesOf(menu->Actions()),
              (std::vector<Action>{Action::BoxPlaceItem, Action::PlaceFurniture_RotateNormal,
                                   Action::Trash_CleanUpTable}));
    // The counter is not reset here: the last row zeroed it and expects 0. A refreshing row added
    // at the end of the table would need a reset before this check.
    player->Aim(nullptr);
    player->_OnInvokeInteractionType(Action::Trash_CleanUpTable, {});
    EXPECT_EQ(menu->refreshes, 0) << "nothing aimed: cleaning up fails";
}
