#include "tests/game/orderapp/TouchSupport.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/managers/Managers.h"
#include "game/ui/hud/QVPfUIMenuPlaying.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/orderapp/QVPfUIOrderAppCart.h"
#include "game/ui/orderapp/QVPfUIOrderAppFilter.h"
#include "game/ui/orderapp/QVPfUIOrderAppFilterItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppInventoryCartItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItemList.h"
#include "tests/support/PlaySceneFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace orderapptest;
using QVType = game::QVInteractableType::QVType;
using game::QVTabMenuItemType;

// The shipped play scene after the real start-up, worked by taps at the centres of what a player sees.
class StoreByTouchTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(restartAsReturningPlayer());
        city = game::Managers::Instance()->Archive()->CurrentCityData();
        ASSERT_NE(city, nullptr);
    }

    // A tap at the element's centre, which the hit test must give to the element itself.
    void tap(const engine::GameObject& element) {
        std::string why;
        ASSERT_TRUE(TakesTapAtCentre(*run, element, &why)) << element.name() << ": " << why;
        TapCentre(*run, element);
    }
    void tap(const game::QVPfUISimpleButton* button) {
        ASSERT_NE(button, nullptr);
        tap(FaceOf(*button));
    }

    game::QVPfUIOrderApp* openByPhone() {
        auto* hud = run->findFirstObjectOfType<game::QVPfUIMenuPlaying>();
        EXPECT_NE(hud, nullptr);
        if (!hud) return nullptr;
        tap(hud->ButtonPhoneForOrder());
        run->runFor(0.6); // the phone slides up
        return dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp());
    }

    // The Store page and the catalogue it opens on, reached by the HUD's phone button; null where missing.
    struct StorePages {
        game::QVPfUIOrderAppPageStore* store = nullptr;
        game::QVPfUIOrderAppPageStoreInventoryItemBase* catalogue = nullptr;
    };
    StorePages openStoreByPhone() {
        StorePages pages;
        game::QVPfUIOrderApp* app = openByPhone();
        if (!app) return pages;
        pages.store = dynamic_cast<game::QVPfUIOrderAppPageStore*>(app->CurrentTabPage());
        if (pages.store)
            pages.catalogue =
                dynamic_cast<game::QVPfUIOrderAppPageStoreInventoryItemBase*>(pages.store->CurrentTabPage());
        return pages;
    }

    std::vector<game::QVPfUIOrderAppInventoryCartItem*> cartRows(game::QVPfUIOrderAppCart& cart) {
        std::vector<game::QVPfUIOrderAppInventoryCartItem*> rows;
        for (engine::ListItemView* view : cart.ListCart()->shownItems())
            rows.push_back(view->gameObject().getComponent<game::QVPfUIOrderAppInventoryCartItem>());
        return rows;
    }

    int boxesOf(QVType type) {
        int n = 0;
        for (const auto& [id, box] : city->StockContainerBox().GetAllBoxes())
            n += box->StockType == type ? 1 : 0;
        return n;
    }

    game::ArchiveCityDataWrapper* city = nullptr;
};

// The phone button opens the Store page; each card's add button, the cart rows' buttons and buy take taps
// at their centres; the order manager books the boxes, which then arrive in the store.
TEST_F(StoreByTouchTest, APurchaseByTapsFromThePhoneButtonEndsInBoxesArriving) {
    const StorePages pages = openStoreByPhone();
    ASSERT_NE(pages.store, nullptr);
    ASSERT_NE(pages.catalogue, nullptr);
    game::QVPfUIOrderAppPageStore* store = pages.store;
    game::QVPfUIOrderAppPageStoreInventoryItemBase* catalogue = pages.catalogue;
    game::QVPfUIOrderAppCart& cart = *store->Cart();

    const ScreenBox screen = ScreenOf(*run);
    const ScreenBox cards = BoxOf(catalogue->ListView()->gameObject());
    EXPECT_TRUE(screen.contains(cards));
    const ScreenBox cartList = BoxOf(cart.ListCart()->gameObject());
    EXPECT_TRUE(screen.contains(cartList));
    EXPECT_TRUE(BoxOf(cart.gameObject()).contains(cartList)) << "the cart's list lies inside its frame";
    EXPECT_LE(cartList.high.y - cartList.low.y, screen.high.y);

    auto* row = catalogue->ListView()
                    ->shownItemByIndex(0)
                    ->gameObject()
                    .getComponent<game::QVPfUIOrderAppStoreInventoryItemList>();
    ASSERT_NE(row, nullptr);
    for (int slot = 0; slot < 2; ++slot)
        EXPECT_TRUE(cards.contains(BoxOf(row->GetItemAt(slot)->gameObject()))) << "card " << slot;
    const QVType dough = row->GetItemAt(0)->InventoryItemType();
    const QVType sauce = row->GetItemAt(1)->InventoryItemType();
    ASSERT_EQ(dough, QVType::Ingredient_Dough);
    ASSERT_EQ(sauce, QVType::Ingredient_TomatoSauce);

    ASSERT_NO_FATAL_FAILURE(tap(row->GetItemAt(0)->ButtonAddToCart()));
    EXPECT_EQ(cart.GetTotalCountInCart(dough), 1);
    EXPECT_EQ(cart.GetTotalCountInCart(sauce), 0) << "a card's button adds its own item";
    ASSERT_NO_FATAL_FAILURE(tap(row->GetItemAt(1)->ButtonAddToCart()));
    EXPECT_EQ(cart.GetTotalCountInCart(sauce), 1);

    std::vector<game::QVPfUIOrderAppInventoryCartItem*> rows = cartRows(cart);
    ASSERT_EQ(rows.size(), 2u);
    for (auto* shown : rows)
        EXPECT_TRUE(cartList.contains(BoxOf(shown->gameObject()))) << "each row lies inside the list";
    // Each of the row's buttons on a spot of its own.
    const ScreenBox minus = BoxOf(FaceOf(*rows[0]->ButtonMinus()));
    const ScreenBox plus = BoxOf(FaceOf(*rows[0]->ButtonPlus()));
    const ScreenBox remove = BoxOf(FaceOf(*rows[0]->ButtonDelete()));
    EXPECT_FALSE(minus.overlaps(plus) || plus.overlaps(remove) || minus.overlaps(remove));

    ASSERT_NO_FATAL_FAILURE(tap(rows[0]->ButtonPlus()));
    ASSERT_NO_FATAL_FAILURE(tap(cartRows(cart)[0]->ButtonPlus()));
    EXPECT_EQ(cart.GetTotalCountInCart(dough), 3);
    ASSERT_NO_FATAL_FAILURE(tap(cartRows(cart)[0]->ButtonMinus()));
    EXPECT_EQ(cart.GetTotalCountInCart(dough), 2);
    ASSERT_NO_FATAL_FAILURE(tap(cartRows(cart)[1]->ButtonDelete()));
    EXPECT_FALSE(cart.HasItemInCart(sauce));
    ASSERT_EQ(cartRows(cart).size(), 1u);

    const int boxesBefore = boxesOf(dough);
    const float moneyBefore = game::Managers::Instance()->Archive()->Items().GetMoney();
    ASSERT_NO_FATAL_FAILURE(tap(cart.GetButtonBuy()));
    EXPECT_EQ(task->OrderApp(), nullptr) << "buying closes the app";
    EXPECT_LT(game::Managers::Instance()->Archive()->Items().GetMoney(), moneyBefore);
    const auto* order = city->Order().GetFirstDeliveryOrder();
    ASSERT_NE(order, nullptr) << "the order manager booked the purchase";
    EXPECT_EQ(order->OrderItems, (std::vector<QVType>{dough, dough}));

    // The boxes come once the delivery time has passed.
    for (int second = 0; second < 120 && boxesOf(dough) < boxesBefore + 2; ++second)
        run->runFor(1.0);
    EXPECT_EQ(boxesOf(dough), boxesBefore + 2);
}

// The ingredient page's filter button opens the popup; each of its four entries takes a tap on a spot of
// its own and narrows the catalogue to its kind while the popup stays open; a tap beside it closes it.
TEST_F(StoreByTouchTest, EachFilterEntryTakesATapOnItsOwnSpot) {
    const StorePages pages = openStoreByPhone();
    ASSERT_NE(pages.store, nullptr);
    ASSERT_NE(pages.catalogue, nullptr);
    game::QVPfUIOrderAppPageStoreInventoryItemBase* catalogue = pages.catalogue;
    ASSERT_NO_FATAL_FAILURE(tap(catalogue->ButtonFilter()));
    run->runFor(0.5);
    game::QVPfUIOrderAppFilter* filter = catalogue->OpenFilter();
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->Filters().size(), 4u);

    std::vector<ScreenBox> spots;
    // From the last entry to the first, so each tap changes the kind (all kinds are chosen at first).
    for (auto entry = filter->Filters().rbegin(); entry != filter->Filters().rend(); ++entry) {
        ASSERT_NO_FATAL_FAILURE(tap((*entry)->Button()));
        EXPECT_EQ(catalogue->CurrentFilterMenuKind(), (*entry)->MenuKind());
        EXPECT_TRUE((*entry)->IsChecked());
        EXPECT_EQ(catalogue->OpenFilter(), filter) << "choosing keeps the popup open";
        const ScreenBox spot = BoxOf(FaceOf(*(*entry)->Button()));
        EXPECT_TRUE(ScreenOf(*run).contains(spot));
        for (const ScreenBox& other : spots)
            EXPECT_FALSE(spot.overlaps(other)) << "entries on spots of their own";
        spots.push_back(spot);
    }

    const glm::vec2 beside(200.0f, 540.0f);
    const auto hits = engine::EventSystem::current(*run)->raycastAll(beside);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->transform().parent()->gameObject().name(), "Area");
    engine::InputFeeder::of(*run).tap(run->time().frameCount + 1, beside);
    run->runFor(0.5);
    EXPECT_EQ(catalogue->OpenFilter(), nullptr);
    EXPECT_NE(task->OrderApp(), nullptr) << "the app stays open";
}

// The ingredient catalogue is longer than its frame and follows a finger dragged up over it, whether the
// finger goes down between two rows of cards or on a card's add button; the drag adds nothing to the cart.
TEST_F(StoreByTouchTest, TheCatalogueScrollsByADragBetweenItsCardsOrFromAnAddButton) {
    const StorePages pages = openStoreByPhone();
    ASSERT_NE(pages.catalogue, nullptr);
    engine::RecyclingListView& list = *pages.catalogue->ListView();
    game::QVPfUIOrderAppCart& cart = *pages.store->Cart();
    ASSERT_GT(list.maxScrollPosition(), 0.0f) << "the shipped catalogue is longer than its frame";
    const engine::Canvas* canvas = list.getComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const float dragged = 300.0f;
    const float expected = std::min(list.maxScrollPosition(), dragged / canvas->rootCanvas()->scaleFactor());

    auto firstRow = [&] {
        return list.shownItemByIndex(0)
            ->gameObject()
            .getComponent<game::QVPfUIOrderAppStoreInventoryItemList>();
    };
    const ScreenBox top = BoxOf(list.shownItemByIndex(0)->gameObject());
    const ScreenBox next = BoxOf(list.shownItemByIndex(1)->gameObject());
    const glm::vec2 betweenRows(BoxOf(list.gameObject()).centre().x, (top.low.y + next.high.y) * 0.5f);
    const glm::vec2 onAddButton = BoxOf(FaceOf(*firstRow()->GetItemAt(0)->ButtonAddToCart())).centre();
    const QVType dough = firstRow()->GetItemAt(0)->InventoryItemType();

    struct Case {
        const char* from;
        glm::vec2 point;
    };
    for (const Case& c : {Case{"between the rows", betweenRows}, Case{"on an add button", onAddButton}}) {
        SCOPED_TRACE(c.from);
        list.setScrollPosition(0.0f);
        std::string why;
        ASSERT_TRUE(HitLandsIn(*run, c.point, list.gameObject(), &why)) << why;
        DragFrom(*run, c.point, glm::vec2(0.0f, dragged));
        EXPECT_NEAR(list.scrollPosition(), expected, 1.0f) << "the list follows the finger";
        EXPECT_FALSE(cart.HasItemInCart(dough)) << "a drag is not a tap on the add button";
    }
    // Once the list has come to rest a tap on the button still adds its item.
    list.setScrollPosition(0.0f);
    ASSERT_NO_FATAL_FAILURE(tap(firstRow()->GetItemAt(0)->ButtonAddToCart()));
    EXPECT_EQ(cart.GetTotalCountInCart(dough), 1);
}

// The exit button sits in a corner of its own on every page the HUD's buttons open.
TEST_F(StoreByTouchTest, ExitTakesATapOnTheStoreServiceAndBankPages) {
    for (QVTabMenuItemType page :
         {QVTabMenuItemType::Store, QVTabMenuItemType::Service, QVTabMenuItemType::Bank}) {
        SCOPED_TRACE(static_cast<int>(page));
        task->LaunchOrderApp(page, QVTabMenuItemType::None, nullptr);
        run->runFor(0.6);
        auto* app = dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp());
        ASSERT_NE(app, nullptr);
        ASSERT_NO_FATAL_FAILURE(tap(app->ButtonExit()));
        EXPECT_EQ(task->OrderApp(), nullptr);
        run->runFor(0.6);
    }
}

} // namespace
