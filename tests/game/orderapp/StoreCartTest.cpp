/*
 * Works the store page, its catalogues and its cart through button clicks and direct handler
 * calls, then checks filtering, sorting, order limits, row filling and buying. Tests that need the
 * page call setCity first and openStore next, so the page is shown with the store level and
 * recipes already in place; the filter and sort tests call static functions and open no page.
 * Cards are reached through the shown rows and the cart through the returned page. What a purchase
 * did is read back from the money, the cart, the recorded events, the close count and the booked
 * orders.
 */
#include "tests/game/orderapp/StoreFixtures.h"

#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/ui/orderapp/OrderAppServices.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItemList.h"

namespace {

using namespace orderapptest;
using Catalogue = game::QVPfUIOrderAppPageStoreInventoryItemBase;
using QVType = game::QVInteractableType::QVType;
using QVMenuKind = game::QVInteractableType::QVMenuKind;
using QVMenuType = game::QVInteractableType::QVMenuType;

// Plain numbers let the expected lists be written as literals and compared in one EXPECT_EQ, which
// checks the order as well as the content.
std::vector<int> Numbers(const std::vector<QVType>& types) {
    std::vector<int> numbers;
    for (QVType t : types)
        numbers.push_back(static_cast<int>(t));
    return numbers;
}

class StoreCartTest : public OrderAppTest {
protected:
    // A city at the store level owning only `menus`.
    void setCity(int storeLevel, std::vector<QVMenuType> menus) {
        city().GlobalData().StoreLevel_SetCurrentLevel(storeLevel, true);
        // Nothing here can take a recipe away, so a recipe the city already owns without being
        // asked for is reported instead. ADD_FAILURE marks the test as failed but lets it run on.
        // The loop has to come before the acquiring one, as it checks the state the city started
        // with.
        for (QVMenuType menu : game::QVInteractableType::GetAllMenuTypes())
            if (city().MenuPrice().IsMenuAcquired(menu) && std::ranges::find(menus, menu) == menus.end())
                ADD_FAILURE() << "a fresh city owns recipe " << static_cast<int>(menu);
        for (QVMenuType menu : menus)
            city().MenuPrice().AcquireMenu(menu, true);
    }

    // The close handler and the event recording are attached before ShowPage, so whatever the page
    // raises while it is being shown is caught too. Two frames then pass before a test reads the
    // shown rows.
    game::QVPfUIOrderAppPageStore* openStore(QVTabMenuItemType catalogue) {
        load(StorePage());
        auto* store = find<game::QVPfUIOrderAppPageStore>("Store");
        recordPage(*store);
        store->__OnEventForceAppClose = [this](game::QVPfUIOrderAppPageBase*) { ++closeRequests; };
        store->ShowPage(0.0f);
        store->SetActiveTabMenu(catalogue);
        engine().runFrames(2);
        return store;
    }

    // Searches the shown rows only, so null means either that the catalogue lacks the item or that
    // its row is out of view. A view without the row component is skipped by the `row &&` test.
    game::QVPfUIOrderAppStoreInventoryItem* cardOf(Catalogue& page, QVType type) {
        for (engine::ListItemView* view : page.ListView()->shownItems()) {
            auto* row = view->gameObject().getComponent<game::QVPfUIOrderAppStoreInventoryItemList>();
            for (int k = 0; row && k < row->GetItemCount(); ++k)
                if (row->GetItemAt(k)->InventoryItemType() == type) return row->GetItemAt(k);
        }
        return nullptr;
    }

    // Reads the price from the static data, so expected totals follow a change of prices. The type
    // must have an entry there, since the result is used without a null check.
    float boxPrice(QVType type) {
        return game::QVStaticData::Instance()->InventoryItemInfo()->InventoryInfoItemOf(type)->BoxPrice();
    }

    // Raised by the handler that openStore installs. googletest builds a new fixture object for
    // each test, so the count starts at 0.
    int closeRequests = 0;
};

TEST_F(StoreCartTest, TheIngredientFilterKeepsTheIngredientsOfTheKindsRecipes) {
    const auto& all = game::QVInteractableType::GetAllInventoryTypeIngredient();
    struct Case {
        QVMenuKind kind;
        std::vector<int> kept;
    };
    // The three lists share no number and add up to 2 + 2 + 12 = 16, the same sixteen ingredients
    // the sorting test below expects.
    const Case cases[] = {
        {QVMenuKind::Drink, {10501, 10502}},
        {QVMenuKind::Side, {10601, 10602}},
        {QVMenuKind::Pizza,
         {10101, 10201, 10202, 10203, 10301, 10302, 10303, 10304, 10305, 10401, 10402, 10403}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbers(Catalogue::_GetFilteredInventoryItems(all, c.kind)), c.kept);
    // None stands for no filtering, so the full list must come back; only its size is compared.
    EXPECT_EQ(Catalogue::_GetFilteredInventoryItems(all, QVMenuKind::None).size(), all.size());
}

TEST_F(StoreCartTest, UnlockedItemsComeFirstAndAmongThemIngredientsAnOwnedRecipeUses) {
    setCity(2, {QVMenuType::DrinkCola});
    // The sort reorders its argument in place, so it gets a vector of the test's own.
    std::vector<QVType> items = game::QVInteractableType::GetAllInventoryTypeIngredient();
    Catalogue::_SortInventoryItems(items);
    // Level 2 unlocks six of the sixteen. Numbers rise within both groups except for 10501, which
    // moves ahead of 10101 because the owned cola recipe uses it. 10502 is a drink ingredient as
    // well but is still locked, so it stays near the end.
    const std::vector<int> expected = {
        10501, 10101, 10201, 10301, 10302, 10601, // unlocked, the cola's syrup first
        10202, 10203, 10303, 10304, 10305, 10401, 10402, 10403, 10502, 10602};
    EXPECT_EQ(Numbers(items), expected);
}

TEST_F(StoreCartTest, ALimitedItemCountsEverOrderedBoxesAndRefusesPastItsMaximum) {
    setCity(3, {});
    // Logged before the page opens, so the card already counts two boxes when it is first read.
    city().Order().LogOrderCount_Add(static_cast<QVType>(30101), 2, true);
    game::QVPfUIOrderAppPageStore* store = openStore(QVTabMenuItemType::Store_Furniture);
    auto* furniture = dynamic_cast<Catalogue*>(store->CurrentTabPage());
    ASSERT_NE(furniture, nullptr);
    game::QVPfUIOrderAppStoreInventoryItem* rack = cardOf(*furniture, static_cast<QVType>(30101));
    ASSERT_NE(rack, nullptr);
    EXPECT_EQ(rack->TextTotalCount()->text(), "2/3");
    EXPECT_TRUE(rack->ButtonAddToCart()->GetEnabled());

    // The first click brings the count to 2 ordered + 1 in the cart = 3, which is allowed; the
    // second would make 4 and is refused.
    rack->ButtonAddToCart()->ButtonNormal()->click();
    rack->ButtonAddToCart()->ButtonNormal()->click();
    EXPECT_EQ(store->Cart()->GetTotalCountInCart(static_cast<QVType>(30101)), 1)
        << "the second box would pass 3";
    // Goes straight to the cart's handler and past the card's check: 2 ordered + 2 in the cart =
    // 4, one over the card's maximum.
    store->Cart()->_OnButtonItemPlus(static_cast<QVType>(30101));
    EXPECT_EQ(store->Cart()->GetTotalCountInCart(static_cast<QVType>(30101)), 2)
        << "plus in the cart has no limit";
}

TEST_F(StoreCartTest, EachRowFillsItsTwoCardSlotsInCatalogueOrder) {
    setCity(3, {});
    game::QVPfUIOrderAppPageStore* store = openStore(QVTabMenuItemType::Store_Furniture);
    auto* furniture = dynamic_cast<Catalogue*>(store->CurrentTabPage());
    const int n = static_cast<int>(furniture->ProductTypes().size());
    ASSERT_GT(n, 0);
    // Rounds up, so an odd last item gets a row of its own: 5 products need 3 rows, 4 need 2.
    EXPECT_EQ(furniture->ListView()->itemCount(), (n + 1) / 2);
    furniture->_OnButtonFilterItemClicked(QVMenuKind::None);
    engine::ListItemView* first = furniture->ListView()->shownItemByIndex(0);
    ASSERT_NE(first, nullptr);
    auto* row = first->gameObject().getComponent<game::QVPfUIOrderAppStoreInventoryItemList>();
    EXPECT_EQ(row->GetItemAt(0)->InventoryItemType(), furniture->ProductTypes()[0]);
    EXPECT_EQ(row->GetItemAt(1)->InventoryItemType(), furniture->ProductTypes()[1]);
}

TEST_F(StoreCartTest, BuyingBooksEveryBoxAnnouncesEachAndTakesExactlyTheTotal) {
    buildGameManager();
    engine().runFrames(1);
    setCity(2, {QVMenuType::PizzaCheese});
    game::QVPfUIOrderAppPageStore* store = openStore(QVTabMenuItemType::Store_Procuct);
    game::QVPfUIOrderAppCart* cart = store->Cart();
    const QVType dough = static_cast<QVType>(10101), sauce = static_cast<QVType>(10201);
    cart->AddCartItem(dough);
    cart->AddCartItem(sauce);
    cart->AddCartItem(dough);
    // The sauce has one box at this point, so the minus changes nothing and the total below still
    // includes it.
    cart->_OnButtonItemMinus(sauce);
    EXPECT_EQ(cart->GetTotalCountInCart(sauce), 1) << "minus stops at one box";
    ASSERT_EQ(cart->GetAllCartItems().size(), 2u) << "one entry per item, in the order first added";
    const float total = 2 * boxPrice(dough) + boxPrice(sauce);

    // One hundredth short of the price, so the click must be refused and must leave both entries
    // in place.
    items().SetMoney(total - 0.01f);
    cart->GetButtonBuy()->ButtonNormal()->click();
    EXPECT_EQ(cart->GetAllCartItems().size(), 2u) << "not enough money leaves the cart";
    EXPECT_TRUE(events.empty() || countOf(Event::Store_InventoryOrdered) == 0);

    std::vector<float> effects;
    game::Messenger::AddListener<float>(game::GameEvent::EVENT_MONEY_EARNING_EFFECT, store,
                                        [&effects](float amount) { effects.push_back(amount); });
    items().SetMoney(total);
    // Cleared after the money is set, so only what the purchase itself raises is counted.
    events.clear();
    cart->GetButtonBuy()->ButtonNormal()->click();

    std::vector<int> ordered;
    for (const auto& e : events)
        if (e.type == Event::Store_InventoryOrdered)
            ordered.push_back(static_cast<int>(std::any_cast<QVType>(e.param1)));
    // Boxes are announced entry by entry and not in the order they were added: dough, sauce, dough
    // comes out as dough, dough, sauce.
    EXPECT_EQ(ordered, (std::vector<int>{10101, 10101, 10201}));
    // One effect for the whole purchase, negative because the money is spent.
    EXPECT_EQ(effects, std::vector<float>{-total});
    EXPECT_TRUE(cart->GetAllCartItems().empty());
    EXPECT_FLOAT_EQ(items().GetMoney(), 0.0f);
    EXPECT_EQ(closeRequests, 1);
    ASSERT_NE(city().Order().GetFirstDeliveryOrder(), nullptr);
    EXPECT_EQ(city().Order().GetFirstDeliveryOrder()->OrderItems.size(), 3u) << "one order of every box";
    EXPECT_EQ(city().Order().LogOrderCount_Get(dough), 2);
}

// The order sub-manager, when present, books the order.
class FakeBooking : public game::IQVGameManagerOrderBooking {
public:
    // Keeps the boxes and always answers false, which lets the test show that the purchase
    // completes whatever the booking returns.
    bool AddNewOrder(const std::vector<QVType>& orderItems, bool, float) override {
        booked.push_back(orderItems);
        return false;
    }
    // One element per call, each holding a whole order, so a size of 1 means the cart was booked
    // in a single call.
    std::vector<std::vector<QVType>> booked;
};

TEST_F(StoreCartTest, ARegisteredOrderManagerBooksTheCartAndItsAnswerIsNotChecked) {
    setCity(2, {QVMenuType::PizzaCheese});
    FakeBooking booking;
    game::IQVGameManagerOrderBooking::Register(&booking);
    game::QVPfUIOrderAppPageStore* store = openStore(QVTabMenuItemType::Store_Procuct);
    store->Cart()->AddCartItem(static_cast<QVType>(10301));
    items().SetMoney(1000.0f);
    store->Cart()->GetButtonBuy()->ButtonNormal()->click();
    ASSERT_EQ(booking.booked.size(), 1u);
    EXPECT_EQ(booking.booked[0], std::vector<QVType>{static_cast<QVType>(10301)});
    EXPECT_TRUE(store->Cart()->GetAllCartItems().empty()) << "the purchase goes on";
    // The registered manager took the order, so none was written to the city's own order data.
    EXPECT_EQ(city().Order().GetFirstDeliveryOrder(), nullptr);
    game::IQVGameManagerOrderBooking::Unregister(&booking);
}

} // namespace
