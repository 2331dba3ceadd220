/*
 * Takes the order app from the object pool and follows one purchase from opening the store page to
 * the delivery order in the save. Along the way it opens the filter popup, narrows and restores
 * the product list, and closes the popup again. Frames are run between steps so that opening and
 * closing can finish. The save and the game manager have to be ready before the app is requested.
 */
#include "tests/game/orderapp/OrderAppFixtures.h"

#include "game/ui/orderapp/QVPfUIOrderAppFilter.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItemList.h"

namespace {

using namespace orderapptest;
using QVType = game::QVInteractableType::QVType;

// The shipped template from the pool: the tree is wired, the launch pages show, a card's button fills the
// cart and buying it books the boxes in the save.
TEST_F(OrderAppTest, TheShippedAppOpensOnTheStoreAndABoughtCartIsBookedAsBoxes) {
    buildGameManager();
    engine().runFrames(1);
    city().GlobalData().StoreLevel_SetCurrentLevel(1, true);
    city().MenuPrice().AcquireMenu(game::QVInteractableType::QVMenuType::PizzaCheese, true);
    auto* app = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfUIOrderApp>(
        game::QVObjectPoolItemType::QVPfUIOrderApp, nullptr);
    ASSERT_NE(app, nullptr);
    record(*app);
    int exits = 0;
    // The tab is chosen before the dialog is shown, so the app opens directly on the ingredient
    // page. The callback counts how often the app reports that it has closed.
    app->SetActiveTabMenu(QVTabMenuItemType::Store, QVTabMenuItemType::Store_Procuct);
    app->ShowDialog([&](game::IQVPfUIOrderApp*) { ++exits; });
    engine().runFrames(30);

    auto* store = dynamic_cast<game::QVPfUIOrderAppPageStore*>(app->CurrentTabPage());
    ASSERT_NE(store, nullptr);
    auto* catalogue = dynamic_cast<game::QVPfUIOrderAppPageStoreInventoryItemBase*>(store->CurrentTabPage());
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->TabPageType(), QVTabMenuItemType::Store_Procuct);
    ASSERT_FALSE(catalogue->ListView()->shownItems().empty());
    auto* row = catalogue->ListView()
                    ->shownItems()
                    .front()
                    ->gameObject()
                    .getComponent<game::QVPfUIOrderAppStoreInventoryItemList>();
    // The filter popup opens from the ingredient page's button, narrows the list and stays open.
    ASSERT_NE(catalogue->ButtonFilter(), nullptr);
    catalogue->ButtonFilter()->ButtonNormal()->click();
    engine().runFrames(2);
    // Kept for the rest of the test. The popup goes back to the pool when closed instead of being
    // destroyed, so the pointer can still be asked whether it is pooled.
    game::QVPfUIOrderAppFilter* filter = catalogue->OpenFilter();
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->Filters().size(), 4u);
    filter->Filters()[2]->Button()->ButtonNormal()->click(); // drinks
    EXPECT_EQ(catalogue->CurrentFilterMenuKind(), game::QVInteractableType::QVMenuKind::Drink);
    EXPECT_EQ(catalogue->ProductTypes().size(), 2u);
    EXPECT_TRUE(filter->Filters()[2]->IsChecked());
    EXPECT_EQ(catalogue->OpenFilter(), filter) << "choosing keeps the popup open";
    filter->Filters()[0]->Button()->ButtonNormal()->click(); // all
    EXPECT_EQ(catalogue->ProductTypes().size(),
              game::QVInteractableType::GetAllInventoryTypeIngredient().size());
    // The same button that opened the popup closes it. Closing takes some frames, so OpenFilter is
    // checked for null only after they have run.
    catalogue->ButtonFilter()->ButtonNormal()->click();
    engine().runFrames(20);
    EXPECT_EQ(catalogue->OpenFilter(), nullptr);
    EXPECT_TRUE(filter->IsObjectPooled());

    // Filtering to drinks and back changed what the list shows, so the first row is looked up
    // again by index before its card is used.
    row = catalogue->ListView()
              ->shownItemByIndex(0)
              ->gameObject()
              .getComponent<game::QVPfUIOrderAppStoreInventoryItemList>();
    game::QVPfUIOrderAppStoreInventoryItem* dough = row->GetItemAt(0);
    EXPECT_EQ(dough->InventoryItemType(), static_cast<QVType>(10101));
    EXPECT_TRUE(dough->IsOrderable());
    dough->ButtonAddToCart()->ButtonNormal()->click();
    ASSERT_EQ(store->Cart()->GetTotalCountInCart(static_cast<QVType>(10101)), 1);

    // Set just before buying, and enough for the single item in the cart, so the order cannot fail
    // for lack of money.
    items().SetMoney(100.0f);
    store->Cart()->GetButtonBuy()->ButtonNormal()->click();
    EXPECT_EQ(countOf(Event::Store_InventoryOrdered), 1);
    ASSERT_NE(city().Order().GetFirstDeliveryOrder(), nullptr);
    EXPECT_EQ(city().Order().GetFirstDeliveryOrder()->OrderItems,
              std::vector<QVType>{static_cast<QVType>(10101)});
    EXPECT_EQ(exits, 1) << "buying closes the app";
    // The exit callback has already fired at this point, but the app needs further frames before
    // it is back in the pool.
    engine().runFrames(30);
    EXPECT_TRUE(app->IsObjectPooled());
}

} // namespace
