/*
 * Checks the rules for assembling a pizza at the station: which taps are accepted, how the placed
 * units are compared with the recipe, and where the units go when the pizza is wrong or taken
 * apart. The comparison is tested alone as a static function over a table of lists. The other
 * cases run on a stocked group, where an occupant chooses a menu, taps trays and waits for the
 * timed check. Players are held to a tap order and chefs are not, so both kinds of occupant
 * appear.
 */
#include "tests/game/machine/MachineTestSupport.h"

namespace machinetest {
namespace {

using List = game::QVPfMachinePizza::IngredientList;

// Keeps the order of the arguments, which matters because the check compares the first two entries
// by position.
List units(std::initializer_list<QVType> types) {
    List list;
    for (QVType type : types)
        list.emplace_back(type, QVCookingStatus::Raw);
    return list;
}

constexpr QVType D = QVType::Ingredient_Dough;
constexpr QVType T = QVType::Ingredient_TomatoSauce;
constexpr QVType B = QVType::Ingredient_BBQSauce;
constexpr QVType C = QVType::Ingredient_Cheese;
constexpr QVType P = QVType::Ingredient_Pepperoni;

// One row of the table: the units placed, the recipe they are held against and the expected
// verdict. The name is printed when a row fails.
struct CheckCase {
    const char* name;
    List candidate;
    List answer;
    bool passes;
};

// Entries 0 and 1 must match by position; the later ones are looked up by type in what was placed.
// Placing D, T, C, C for the recipe D, T, C, P gives equal lengths and matching dough and sauce,
// but the pepperoni sum is 0, so it fails. D, T, P, C passes for that recipe, since each topping
// is found once. Two identical lists of two entries fail as well, so a recipe without toppings is
// never met.
TEST(PizzaCheck, ComparesDoughAndSauceInOrderAndEachToppingWithTheSumPlaced) {
    const List cheese = units({D, T, C, C});
    const std::vector<CheckCase> cases{
        {"cheese, cheese", units({D, T, C, C}), cheese, true},
        // One cheese satisfies each of the recipe's two cheese entries while the count matches.
        {"cheese, pepperoni", units({D, T, C, P}), cheese, true},
        {"no cheese", units({D, T, P, P}), cheese, false},
        {"toppings in any order", units({D, T, P, C}), units({D, T, C, P}), true},
        {"two cheese for cheese and pepperoni", units({D, T, C, C}), units({D, T, C, P}), false},
        {"two-entry recipe", units({D, T}), units({D, T}), false},
        {"sauce before dough", units({T, D, C, C}), cheese, false},
        {"another sauce", units({D, B, C, C}), cheese, false},
        {"one unit short", units({D, T, C}), cheese, false},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(game::QVPfMachinePizza::_CheckAnswer(&c.candidate, &c.answer), c.passes) << c.name;
    // A missing list of placed units counts as a wrong answer.
    EXPECT_FALSE(game::QVPfMachinePizza::_CheckAnswer(nullptr, &cheese));
}

// Stocks the four trays that the cases tap; the helpers read and tap raw trays only.
class StationTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        makeGroup();
        for (QVType type : {D, T, C, P})
            ASSERT_GT(fill(*station, type), 0);
    }
    // Counts the units in the tray object, as opposed to saved(), which reads the stock save.
    int inTray(QVType type) {
        return station->PrepTray_Find(QVCookingStatus::Raw, type)->GetContainingIngredientCount();
    }
    bool chefTaps(QVType type) {
        return station->Simulate_TapObject(QVType::PreparationTray, static_cast<int>(QVCookingStatus::Raw),
                                           static_cast<int>(type));
    }
};

TEST_F(StationTest, ThePlayerMustTapDoughThenASauceThenToppings) {
    ASSERT_TRUE(station->Occupy(&player));
    tapTray(C);
    EXPECT_EQ(placed(), 0) << "a tray tap before choosing";
    station->_OnButtonChooseMenuToCook(QVMenuType::PizzaCheese);
    struct Tap {
        QVType tray;
        bool accepted;
    };
    // Nothing but dough is taken on the empty board, then nothing but sauce, then toppings. Of the
    // ten taps D, T, C and P are accepted, so the count ends at 4. Pepperoni is accepted although
    // a cheese pizza was chosen: the recipe is judged by the check, not at the tap.
    const std::vector<Tap> taps{{C, false}, {T, false}, {D, true},  {D, false}, {C, false},
                                {T, true},  {T, false}, {D, false}, {C, true},  {P, true}};
    int expected = 0;
    for (const Tap& t : taps) {
        tapTray(t.tray);
        expected += t.accepted ? 1 : 0;
        EXPECT_EQ(placed(), expected) << static_cast<int>(t.tray);
    }
}

TEST_F(StationTest, AFifthTapDuringTheCheckIsRefused) {
    ASSERT_TRUE(station->Occupy(&player));
    station->_OnButtonChooseMenuToCook(QVMenuType::PizzaCheese);
    for (QVType type : {D, T, C, C})
        tapTray(type);
    ASSERT_TRUE(station->IsCheckPending());
    tapTray(C);
    EXPECT_EQ(placed(), 4);
    // The check is still running after 0.8 s and over after 0.9 s, which brackets its length.
    runSeconds(0.8);
    EXPECT_TRUE(station->IsCheckPending());
    runSeconds(0.1);
    EXPECT_FALSE(station->IsCheckPending());
}

TEST_F(StationTest, AChefSkipsTheTapOrderAndAWrongPizzaGoesBackToTheTrays) {
    const int cheese = inTray(C), pepperoni = inTray(P), dough = inTray(D);
    ASSERT_TRUE(station->Occupy(&chef));
    ASSERT_TRUE(station->Simulate_TapMenuToChoose(QVMenuType::PizzaCheese));
    EXPECT_TRUE(chefTaps(P)) << "no order for a chef";
    EXPECT_TRUE(chefTaps(D));
    EXPECT_TRUE(chefTaps(T));
    EXPECT_TRUE(chefTaps(P));
    // A tray is looked up by status and type, so a tap without a type must answer false.
    EXPECT_FALSE(station->Simulate_TapObject(QVType::PreparationTray, 101, std::nullopt));
    // The board holds P, D, T, P. It has the right number of units but neither the right order nor
    // any cheese, so the check fails and the units return to their trays.
    runSeconds(1.0);
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(station->CookingPizzaType(), QVMenuType::PizzaCheese) << "the recipe stays chosen";
    EXPECT_EQ(inTray(P), pepperoni);
    EXPECT_EQ(inTray(D), dough);
    EXPECT_EQ(inTray(C), cheese);
    // The save needs no correction, because units on the board were never taken off it.
    EXPECT_EQ(saved(StationID, P), pepperoni);
    EXPECT_EQ(city->StockMachine().ReadyToCookMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 0);
}

TEST_F(StationTest, TheBoardTapReturnsTheLastUnitOrClearsAnEmptyBoard) {
    ASSERT_TRUE(station->Occupy(&player));
    station->_OnButtonChooseMenuToCook(QVMenuType::PizzaCheese);
    tapTray(D);
    tapTray(T);
    auto* board = station->WorkingDesk()->PeekPizzaWorkingBoard();
    tap(*station, *board);
    EXPECT_EQ(placed(), 1);
    EXPECT_EQ(station->WorkingDesk_GetPendingIngredientCount(T), 0);
    // The first tap gave back the sauce, so this one gives back the dough. The third finds the
    // board empty and cancels the choice.
    tap(*station, *board);
    tap(*station, *board);
    EXPECT_EQ(station->CookingPizzaType(), QVMenuType::None);
    EXPECT_EQ(station->WorkingDesk()->PeekPizzaWorkingBoard(), nullptr);
}

TEST_F(StationTest, AUnitNoTrayTakesBackIsPooledWhileTheSaveKeepsCountingIt) {
    ASSERT_TRUE(station->Occupy(&player));
    station->_OnButtonChooseMenuToCook(QVMenuType::PizzaCheese);
    tapTray(D);
    // The dough tray is refilled to the top behind the board's back.
    game::QVPfPrepTrayBase* tray = station->PrepTray_Find(QVCookingStatus::Raw, D);
    // The tap left one free space in the dough tray. This extra unit takes it, so the unit on the
    // board has nowhere to return to.
    auto* extra =
        game::Managers::Instance()->ObjectPool()->PopupInteractableItem<game::QVPfCookableObjectBase>(
            D, nullptr);
    ASSERT_TRUE(tray->PushInventoryItemInContainerSpace(extra, false, false));
    ASSERT_TRUE(tray->IsContainerSpaceFull());
    const int savedDough = saved(StationID, D);
    station->RollbackWorkingItemsInMachine(true, false);
    EXPECT_EQ(placed(), 0);
    // The lost unit is not booked off: the board is empty and the tray full, yet the saved count
    // is the one read before the rollback.
    EXPECT_EQ(saved(StationID, D), savedDough);
    EXPECT_EQ(tray->GetContainingIngredientCount(), tray->GetTotalContainerSpaceCount());
}

TEST_F(StationTest, ChoosingNeedsTheGroupsOvenAndRoomOnItsReadyRack) {
    ASSERT_TRUE(station->Occupy(&chef));
    game::QVPfStorageBase* rack = oven->ReadyToCookMenuStorage_GetStorageOf(0);
    auto* pool = game::Managers::Instance()->ObjectPool();
    // Each round adds one board, and a refused push ends the test, so the loop cannot run forever.
    while (!rack->IsStorageFull()) {
        auto* board = pool->PopupObject<game::QVPfPizzaWorkingBoard>(
            game::QVObjectPoolItemType::QVPfPizzaWorkingBoard, nullptr);
        board->SetFoodType(QVMenuType::PizzaCheese);
        ASSERT_TRUE(rack->TryToPushMenuItem(-1, board, false));
    }
    EXPECT_FALSE(station->Simulate_TapMenuToChoose(QVMenuType::PizzaCheese));
    EXPECT_EQ(station->CookingPizzaType(), QVMenuType::None);

    group->transform().setParent(nullptr, true);
    // This station stands outside any group. It can be occupied, but it finds no oven, and that
    // alone must refuse the choice.
    auto* alone =
        pool->PopupObject<game::QVPfMachinePizza>(game::QVObjectPoolItemType::QVPfMachinePizza, nullptr);
    ASSERT_NE(alone, nullptr);
    ASSERT_TRUE(alone->Occupy(&chef));
    EXPECT_EQ(alone->ConnectedPizzaOven(), nullptr);
    EXPECT_FALSE(alone->Simulate_TapMenuToChoose(QVMenuType::PizzaCheese));
}

} // namespace
} // namespace machinetest
