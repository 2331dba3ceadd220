/*
 * Checks how delivery orders appear on the order screen and how their bags queue on the wait line.
 * The screen tests pass a list of waiting orders and read back row texts and which objects are
 * switched on; the name-joining test calls the static text helpers directly. The wait line tests
 * push bags, then look at each bag's parent point, order number and position. Animated pushes
 * finish only as simulated time runs, so that test checks the state right after the call and again
 * after set intervals.
 */
#include "tests/game/counter/ServingTestSupport.h"

#include "game/framework/objectpool/QVObjectPoolItemType.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/Counter/QVPfCustomerTray.h"
#include "game/map/interactable/QVPfFoodBase.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryWaitLine.h"

#include <glm/geometric.hpp>

namespace servingtest {
namespace {

using Screen = game::QVPfDeliveryOrderScreen;
using Waiting = game::ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData;

class DeliveryScreenTest : public ServingTest {
protected:
    // The returned handler is not needed here; the call makes sure it has been requested before a
    // test asks for recipe names. The base set-up has to run first.
    void SetUp() override {
        ServingTest::SetUp();
        game::QVLocaleHandler::Instance();
    }
    Screen* screen() {
        // Each row's _textOrder refers to the TextMesh on the row's own object. List and Empty are
        // siblings, so one can be hidden while the other shows.
        return make<Screen>(R"({"name": "Screen", "children": [{"name": "List", "children": [
            {"name": "R0", "components": [{"type": "TextMesh"}, {"type": "QVPfDeliveryOrderScreenItemOrder",
             "fields": {"_textOrder": {"ref": "Screen/List/R0", "component": "TextMesh"}}}]},
            {"name": "R1", "components": [{"type": "TextMesh"}, {"type": "QVPfDeliveryOrderScreenItemOrder",
             "fields": {"_textOrder": {"ref": "Screen/List/R1", "component": "TextMesh"}}}]},
            {"name": "R2", "components": [{"type": "TextMesh"}, {"type": "QVPfDeliveryOrderScreenItemOrder",
             "fields": {"_textOrder": {"ref": "Screen/List/R2", "component": "TextMesh"}}}]}]},
            {"name": "Empty"}], "components": [{"type": "QVPfDeliveryOrderScreen", "fields": {
            "_rootTotalOrderList": {"ref": "Screen/List"}, "_rootNoOrders": {"ref": "Screen/Empty"},
            "_itemOrder": [{"ref": "Screen/List/R0", "component": "QVPfDeliveryOrderScreenItemOrder"},
                           {"ref": "Screen/List/R1", "component": "QVPfDeliveryOrderScreenItemOrder"},
                           {"ref": "Screen/List/R2", "component": "QVPfDeliveryOrderScreenItemOrder"}]}}]})");
    }
    static game::ArchiveCityDataCustomerWaitingMenu::WaitingData order(std::uint64_t id,
                                                                       std::vector<QVMenuType> menus) {
        auto data = std::make_shared<Waiting>();
        data->OrderID = id;
        data->OrderedMenu = std::move(menus);
        return data;
    }
    // Reads the row's own switch, so the answer does not depend on whether the parent List is
    // active.
    static bool shown(const engine::Component* c) { return c->gameObject().activeSelf(); }
};

TEST_F(DeliveryScreenTest, ThreeRowsShowTheFirstThreeOfFiveOrders) {
    Screen* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown(s->Rows()[0].get())) << "empty at wake";
    EXPECT_TRUE(s->transform().find("Empty")->gameObject().activeSelf());

    game::ArchiveCityDataCustomerWaitingMenu::WaitingList orders;
    // Number 7 is padded to four digits as #0007, while 12345 is wider than four digits and is
    // shown uncut.
    orders.push_back(order(7, {QVMenuType::PizzaCheese}));
    orders.push_back(order(12345, {QVMenuType::DrinkCola}));
    // An order without menus still uses up place 3, so its row is hidden and order 9 does not move
    // up into it. Orders 9 and 10 lie beyond the three rows.
    orders.push_back(order(8, {}));
    orders.push_back(order(9, {QVMenuType::PizzaCheese}));
    orders.push_back(order(10, {QVMenuType::PizzaCheese}));
    s->TotalOrderList_SetList(&orders);
    EXPECT_EQ(s->Rows()[0]->OrderText(), "1. Order #0007. Cheese Pizza");
    EXPECT_EQ(s->Rows()[1]->OrderText(), "2. Order #12345. Cola");
    EXPECT_FALSE(shown(s->Rows()[2].get())) << "an order without recipes keeps its number but no row";
    EXPECT_FALSE(s->transform().find("Empty")->gameObject().activeSelf());
    EXPECT_TRUE(s->transform().find("List")->gameObject().activeSelf());

    orders.clear();
    // Passing the emptied list hides the rows again and swaps List for Empty, so the screen can go
    // back to its state at wake.
    s->TotalOrderList_SetList(&orders);
    EXPECT_FALSE(shown(s->Rows()[0].get()));
    EXPECT_TRUE(s->transform().find("Empty")->gameObject().activeSelf());
    EXPECT_FALSE(s->transform().find("List")->gameObject().activeSelf());
}

// The limit counts only the characters of the names. Three names make 12 + 4 + 12 = 28, which
// fits; the 13 of the fourth would make 41, so that name is left out and "..." is put in its
// place.
TEST_F(DeliveryScreenTest, RecipeNamesStopAtThirtyTwoCharactersWithoutTheSeparators) {
    const std::vector<QVMenuType> three = {QVMenuType::PizzaCheese, QVMenuType::DrinkCola,
                                           QVMenuType::PizzaVeggie};
    EXPECT_EQ(Screen::_MenuToString(&three), "Cheese Pizza, Cola, Veggie Pizza") << "12 + 4 + 12";
    std::vector<QVMenuType> four = three;
    four.push_back(QVMenuType::SideCheeseSticks);
    EXPECT_EQ(Screen::_MenuToString(&four), "Cheese Pizza, Cola, Veggie Pizza...") << "+ 13 passes 32";
    // A single name over the limit is not cut short but dropped whole, which leaves just the dots.
    EXPECT_EQ(Screen::_JoinRecipeNames({std::string(33, 'x')}), "...");
    // An empty name adds neither text nor a separator, so no ", " stands before Cola.
    EXPECT_EQ(Screen::_JoinRecipeNames({"", "Cola"}), "Cola");
    EXPECT_EQ(Screen::_MenuToString(nullptr), "");
}

TEST_F(DeliveryScreenTest, BagsBeyondTheSlotsStandOnTheOverflowPointAndMoveUp) {
    auto* line =
        make<game::QVPfDeliveryWaitLine>(R"({"name": "Line", "children": [{"name": "S0"}, {"name": "S1"},
        {"name": "Over"}], "components": [{"type": "QVPfDeliveryWaitLine", "fields": {
        "_waitPoints": [{"ref": "Line/S0"}, {"ref": "Line/S1"}], "_overflowPoint": {"ref": "Line/Over"}}}]})");
    ASSERT_NE(line, nullptr);
    // Three bags meet two slots: orders 1 and 2 take S0 and S1, and order 3 goes to the overflow
    // point. A full line still accepts the push.
    for (std::uint64_t id : {1u, 2u, 3u}) {
        game::QVDataTypeDeliveryOrderInfo info;
        info.OrderID = id;
        line->CreateAndPushNewItem(&info);
    }
    ASSERT_EQ(line->GetItemCount(), 3);
    EXPECT_TRUE(line->IsFull());
    EXPECT_EQ(line->BagAt(2)->transform().parent()->gameObject().name(), "Over");
    EXPECT_EQ(line->BagAt(2)->OrderID(), 3u);

    // The oldest bag leaves first. The others then shift by one index, so order 2 hangs under S0
    // and order 3 leaves the overflow point for S1.
    game::QVPfDeliveryBag* front = line->PopupDeliveryBag();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->OrderID(), 1u);
    EXPECT_EQ(line->BagAt(0)->transform().parent()->gameObject().name(), "S0");
    EXPECT_EQ(line->BagAt(1)->transform().parent()->gameObject().name(), "S1");
    // The new parents are already in place after the pop; this call is made before the local
    // offset from the slot is compared with zero.
    line->RefreshLayout(false);
    EXPECT_EQ(line->BagAt(1)->transform().localPosition(), glm::vec3(0.0f));

    auto* bare = make<game::QVPfDeliveryWaitLine>(
        R"({"name": "Bare", "components": [{"type": "QVPfDeliveryWaitLine"}]})");
    // Without slot points the line counts as full even though it holds no bag, and a pop from it
    // gives null.
    EXPECT_TRUE(bare->IsFull()) << "no slot points";
    EXPECT_EQ(bare->PopupDeliveryBag(), nullptr);
}

// The animated push: the bag rises where the counter tray stood, takes its foods and moves to its slot.
TEST_F(DeliveryScreenTest, TheAnimatedPushPacksTheCounterTraysFoods) {
    auto* line = make<game::QVPfDeliveryWaitLine>(R"({"name": "Line", "children": [{"name": "S0",
        "position": [0, 1, 0]}], "components": [{"type": "QVPfDeliveryWaitLine", "fields": {
        "_waitPoints": [{"ref": "Line/S0"}]}}]})");
    auto* pool = game::Managers::Instance()->ObjectPool();
    // The tray is taken from the object pool, so the test can later see whether it has gone back
    // there.
    auto* tray =
        pool->PopupObject<game::QVPfCustomerTray>(game::QVObjectPoolItemType::QVPfCustomerTray, nullptr);
    ASSERT_NE(tray, nullptr);
    // The slot stands at x = 0, so a tray at x = 2 tells a bag that starts at the tray from one
    // that starts at its slot.
    tray->transform().setPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    for (int i = 0; i < 2; ++i)
        tray->PushItem(make<game::QVPfFoodBase>(R"({"name": "Food", "components": [{"type": "BoxCollider"},
            {"type": "QVPfFoodBase", "fields": {"_interactableType": 101}}]})"),
                       false);
    game::QVDataTypeDeliveryOrderInfo info;
    info.OrderID = 42;
    line->PushNewDeliveryItem(&info, tray, true);
    ASSERT_EQ(line->GetItemCount(), 1);
    game::QVPfDeliveryBag* bag = line->BagAt(0);
    EXPECT_EQ(bag->OrderID(), 42u);
    EXPECT_NEAR(bag->transform().position().x, 2.0f, 1e-5f) << "where the tray stood";
    // Both foods change hands within the push itself, before time has run; only the movement is
    // spread over later frames.
    EXPECT_EQ(bag->FoodCount(), 2u);
    EXPECT_FALSE(tray->HasItems());
    runSeconds(1.0);
    EXPECT_FALSE(tray->IsObjectPooled()) << "the tray stays until the bag has moved";
    // Together with the first second this makes 2.6 simulated seconds, by which time the bag rests
    // on its slot and the tray is back in the pool.
    runSeconds(1.6);
    EXPECT_LT(glm::length(bag->transform().localPosition()), 1e-4f);
    EXPECT_TRUE(tray->IsObjectPooled());
}

} // namespace
} // namespace servingtest
