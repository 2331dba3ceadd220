/*
 * Drives the delivery order screen from its opener's side: takes it from the pool, shows orders,
 * presses the cards' buttons and closes it. The opener owns the list; the screen reports accepted
 * and declined orders through callbacks and changes its cards when it is given a new list. The
 * first test checks texts and life cycle with direct clicks, the second checks layout with taps at
 * screen positions. Frames are run after showing, so that the cards and the slide have settled
 * before they are read.
 */
#include "tests/game/orderapp/OrderAppFixtures.h"
#include "tests/game/orderapp/TouchSupport.h"
#include "tests/support/ScreenLayoutCheck.h"

#include "game/ui/orderapp/QVPfUIDeliveryOrderApp.h"
#include "game/ui/orderapp/QVPfUIDeliveryOrderAppOrderItem.h"

namespace {

using namespace orderapptest;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Order = game::QVDataTypeDeliveryOrderInfo;

// Builds an order with fixed time and prices. The time is 9 * 3600 + 5 * 60 = 32700 seconds, shown
// as 09:05, and 10 for the recipes plus the 2.5 fee gives the total of $12.5.
game::QVDataTypeDeliveryOrderInfo MakeOrder(int number, std::vector<QVMenuType> fronts,
                                            std::vector<QVMenuType> desserts) {
    Order order;
    order.OrderNumber = number;
    order.OrderTime_Seconds = 9.0f * 3600.0f + 5.0f * 60.0f;
    order.OrderedFrontRecipes = std::move(fronts);
    order.OrderedDessertRecipes = std::move(desserts);
    order.DeliveryFee = 2.5f;
    order.AllRecipePrice = 10.0f;
    return order;
}

// Nothing in the store opens the app; this opener stands in for one.
class DeliveryOrderAppTest : public OrderAppTest {
protected:
    // The order matters: the base fixture and the game manager come first and a frame is run,
    // because the screen is then taken from the pool that the manager holds.
    void SetUp() override {
        OrderAppTest::SetUp();
        buildGameManager();
        engine().runFrames(1);
        app = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfUIDeliveryOrderApp>(
            game::QVObjectPoolItemType::QVPfUIDeliveryOrderApp, nullptr);
        // A fatal failure here keeps the test body from running, so the tests can use app without
        // checking it again.
        ASSERT_NE(app, nullptr);
        // The callbacks record just the order number, which is enough to tell which card was
        // pressed.
        app->OnButtonAcceptOrder = [this](const Order& o) { accepted.push_back(o.OrderNumber); };
        app->OnButtonDeclineOrder = [this](const Order& o) { declined.push_back(o.OrderNumber); };
    }
    // Reads the cards from the list view at the time of the call, in list order. Call it again
    // after a refresh, since cards obtained earlier may no longer stand for the same order.
    std::vector<game::QVPfUIDeliveryOrderAppOrderItem*> cards() {
        std::vector<game::QVPfUIDeliveryOrderAppOrderItem*> out;
        for (engine::ListItemView* view : app->ListView()->shownItems())
            out.push_back(view->gameObject().getComponent<game::QVPfUIDeliveryOrderAppOrderItem>());
        return out;
    }

    game::QVPfUIDeliveryOrderApp* app = nullptr;
    std::vector<int> accepted, declined;
    int exits = 0;
};

TEST_F(DeliveryOrderAppTest, CardsShowNumberTimeFeeTotalAndFrontLinesBeforeDesserts) {
    // The screen is out of the pool but has not been shown yet, so this list is dropped and not
    // kept for later.
    app->RefreshOrderList(std::vector<Order>{MakeOrder(1, {}, {})});
    EXPECT_TRUE(app->Orders().empty()) << "no refresh before the first list";
    app->ShowDialog(std::vector<Order>{MakeOrder(7, {QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni},
                                                 {QVMenuType::SideFrenchFries}),
                                       MakeOrder(12345, {QVMenuType::PizzaCheese}, {})},
                    [this](game::QVPfUIDeliveryOrderApp*) { ++exits; });
    engine().runFrames(30);
    ASSERT_EQ(cards().size(), 2u);
    game::QVPfUIDeliveryOrderAppOrderItem* first = cards()[0];
    EXPECT_EQ(first->TextOrderNumber()->text(), "Order   #0007");
    // Numbers are padded to at least four digits, so 7 becomes 0007, while a longer number is
    // shown in full.
    EXPECT_EQ(cards()[1]->TextOrderNumber()->text(), "Order   #12345");
    EXPECT_EQ(first->TextOrderTime()->text(), "09:05");
    EXPECT_EQ(first->TextDeliveryFee()->text(), "$2.5");
    EXPECT_EQ(first->TextTotalPrice()->text(), "$12.5");
    ASSERT_EQ(first->RecipeItems().size(), 3u);
    EXPECT_EQ(first->RecipeItems()[0]->RecipeOrdered(), QVMenuType::PizzaCheese);
    EXPECT_EQ(first->RecipeItems()[1]->RecipeOrdered(), QVMenuType::PizzaPepperoni);
    EXPECT_EQ(first->RecipeItems()[2]->RecipeOrdered(), QVMenuType::SideFrenchFries);
    EXPECT_EQ(first->RecipeItems()[0]->TextRecipeName()->text(),
              game::QVLocaleHandler::Instance().NameOf(QVMenuType::PizzaCheese));
    // The line's price is not taken from the order, which carries just one sum for its recipes.
    // The total above stays at the ordered price whatever the lines show.
    EXPECT_EQ(first->RecipeItems()[0]->TextRecipePrice()->text(), "$3.2") << "the current price";

    // Accepting calls back and leaves the card until the opener refreshes.
    first->ButtonAccept()->ButtonNormal()->click();
    cards()[1]->ButtonDecline()->ButtonNormal()->click();
    EXPECT_EQ(accepted, std::vector<int>{7});
    EXPECT_EQ(declined, std::vector<int>{12345});
    // Neither button removes its card, so the opener has to pass a new list once it has dealt with
    // the order.
    EXPECT_EQ(cards().size(), 2u);
    app->RefreshOrderList(std::vector<Order>{MakeOrder(12345, {QVMenuType::PizzaCheese}, {})});
    ASSERT_EQ(cards().size(), 1u);
    // The first card showed three recipe lines before. One line now means that none of the earlier
    // order's lines are left on it.
    EXPECT_EQ(cards()[0]->RecipeItems().size(), 1u);

    // Closing twice runs the exit callback once; the screen returns to the pool after its slide.
    app->ButtonExit()->ButtonNormal()->click();
    // No frame runs between the two clicks, so the second arrives while the screen is still
    // sliding out.
    app->ButtonExit()->ButtonNormal()->click();
    EXPECT_EQ(exits, 1);
    // The screen stops counting as showing at once, but it is pooled only after the frames below.
    EXPECT_FALSE(app->IsShowing());
    engine().runFrames(40);
    EXPECT_TRUE(app->IsObjectPooled());
}

// Laid out on the 1920 x 1080 canvas with two orders: each card's accept and decline take taps at their
// own centres, and nothing shown runs off the screen or over another text.
TEST_F(DeliveryOrderAppTest, EachCardsAcceptAndDeclineTakeTheirOwnTaps) {
    // Tap positions and the check for text running off the screen depend on the canvas size, so a
    // different size stops the test here.
    ASSERT_EQ(glm::vec2(ScreenOf(engine()).high), glm::vec2(1920.0f, 1080.0f));
    // Taps need an event system; one is added when there is none, so that two do not answer the
    // same touch.
    if (!engine::EventSystem::current(engine()))
        engine().createObject("Events")->addComponent<engine::EventSystem>();
    app->ShowDialog(std::vector<Order>{MakeOrder(7, {QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni},
                                                 {QVMenuType::SideFrenchFries}),
                                       MakeOrder(8, {QVMenuType::PizzaCheese}, {})},
                    nullptr);
    engine().runFrames(40);
    ASSERT_EQ(cards().size(), 2u);
    EXPECT_TRUE(testsupport::screenIsUsable(engine(), &app->gameObject()));

    // The two taps use different buttons on different cards. A button covered by its neighbour, or
    // wired to the wrong card, would put a wrong number in one of the lists or leave it empty.
    TapCentre(engine(), FaceOf(*cards()[0]->ButtonAccept()));
    TapCentre(engine(), FaceOf(*cards()[1]->ButtonDecline()));
    EXPECT_EQ(accepted, std::vector<int>{7});
    EXPECT_EQ(declined, std::vector<int>{8});
}

} // namespace
