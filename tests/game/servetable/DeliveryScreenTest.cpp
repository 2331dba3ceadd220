#include "tests/game/counter/ServingTestSupport.h"

#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryBag.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryWaitLine.h"

namespace servingtest {
namespace {

using Screen = game::QVPfDeliveryOrderScreen;
using Waiting = game::ArchiveCityDataCustomerWaitingMenu::QVMenuWaitingCustomerData;

class DeliveryScreenTest : public ServingTest {
protected:
    void SetUp() override {
        ServingTest::SetUp();
        game::QVLocaleHandler::Instance();
    }
    Screen* screen() {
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
    static bool shown(const engine::Component* c) { return c->gameObject().activeSelf(); }
};

TEST_F(DeliveryScreenTest, ThreeRowsShowTheFirstThreeOfFiveOrders) {
    Screen* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(shown(s->Rows()[0].get())) << "empty at wake";
    EXPECT_TRUE(s->transform().find("Empty")->gameObject().activeSelf());

    game::ArchiveCityDataCustomerWaitingMenu::WaitingList orders;
    orders.push_back(order(7, {QVMenuType::PizzaCheese}));
    orders.push_back(order(12345, {QVMenuType::DrinkCola}));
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
    s->TotalOrderList_SetList(&orders);
    EXPECT_FALSE(shown(s->Rows()[0].get()));
    EXPECT_TRUE(s->transform().find("Empty")->gameObject().activeSelf());
    EXPECT_FALSE(s->transform().find("List")->gameObject().activeSelf());
}

TEST_F(DeliveryScreenTest, RecipeNamesStopAtThirtyTwoCharactersWithoutTheSeparators) {
    const std::vector<QVMenuType> three = {QVMenuType::PizzaCheese, QVMenuType::DrinkCola,
                                           QVMenuType::PizzaVeggie};
    EXPECT_EQ(Screen::_MenuToString(&three), "Cheese Pizza, Cola, Veggie Pizza") << "12 + 4 + 12";
    std::vector<QVMenuType> four = three;
    four.push_back(QVMenuType::SideCheeseSticks);
    EXPECT_EQ(Screen::_MenuToString(&four), "Cheese Pizza, Cola, Veggie Pizza...") << "+ 13 passes 32";
    EXPECT_EQ(Screen::_JoinRecipeNames({std::string(33, 'x')}), "...");
    EXPECT_EQ(Screen::_JoinRecipeNames({"", "Cola"}), "Cola");
    EXPECT_EQ(Screen::_MenuToString(nullptr), "");
}

TEST_F(DeliveryScreenTest, BagsBeyondTheSlotsStandOnTheOverflowPointAndMoveUp) {
    auto* line =
        make<game::QVPfDeliveryWaitLine>(R"({"name": "Line", "children": [{"name": "S0"}, {"name": "S1"},
        {"name": "Over"}], "components": [{"type": "QVPfDeliveryWaitLine", "fields": {
        "_waitPoints": [{"ref": "Line/S0"}, {"ref": "Line/S1"}], "_overflowPoint": {"ref": "Line/Over"}}}]})");
    ASSERT_NE(line, nullptr);
    for (std::uint64_t id : {1u, 2u, 3u}) {
        game::QVDataTypeDeliveryOrderInfo info;
        info.OrderID = id;
        line->CreateAndPushNewItem(&info);
    }
    ASSERT_EQ(line->GetItemCount(), 3);
    EXPECT_TRUE(line->IsFull());
    EXPECT_EQ(line->BagAt(2)->transform().parent()->gameObject().name(), "Over");
    EXPECT_EQ(line->BagAt(2)->OrderID(), 3u);

    game::QVPfDeliveryBag* front = line->PopupDeliveryBag();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->OrderID(), 1u);
    EXPECT_EQ(line->BagAt(0)->transform().parent()->gameObject().name(), "S0");
    EXPECT_EQ(line->BagAt(1)->transform().parent()->gameObject().name(), "S1");
    line->RefreshLayout(false);
    EXPECT_EQ(line->BagAt(1)->transform().localPosition(), glm::vec3(0.0f));

    auto* bare = make<game::QVPfDeliveryWaitLine>(
        R"({"name": "Bare", "components": [{"type": "QVPfDeliveryWaitLine"}]})");
    EXPECT_TRUE(bare->IsFull()) << "no slot points";
    EXPECT_EQ(bare->PopupDeliveryBag(), nullptr);
}

} // namespace
} // namespace servingtest
