/*
 * Drives the order app inside the running play scene and checks what a player can reach on screen.
 * SetUp gets past the first-run screens and prepares the save, then open() launches the app or
 * switches the one already showing and lets the scene run on before the page is inspected. One
 * test walks a table of tab pairs through the screen layout check, and the other taps real
 * positions on the price cards. Both depend on the recipes and store level set beforehand.
 */
#include "tests/game/orderapp/TouchSupport.h"

#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/orderapp/QVPfUIOrderAppCart.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPrice.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPriceItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"
#include "tests/support/PlaySceneFixture.h"
#include "tests/support/ScreenLayoutCheck.h"

#include <string>
#include <vector>

namespace {

using namespace orderapptest;
using game::QVTabMenuItemType;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;

// Every page of the shipped app, opened in the play scene after the real start-up on a store with some
// recipes and a full cart, laid out on the 1920 x 1080 canvas.
class PagesOnScreenTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        // A fatal failure in the base SetUp only returns from that function, so this wrapper is
        // what stops the set-up here before it touches a scene that did not start.
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        tapThroughFirstRunScreens();
        city = game::Managers::Instance()->Archive()->CurrentCityData();
        ASSERT_NE(city, nullptr);
        city->GlobalData().StoreLevel_SetCurrentLevel(3, true);
        // These two recipes decide how many price cards appear, so the count of 2 at the end of
        // the price card test changes with this list.
        for (QVMenuType menu : {QVMenuType::PizzaCheese, QVMenuType::DrinkCola})
            city->MenuPrice().AcquireMenu(menu, true);
    }

    // Returns null when no app is showing after the wait, so callers assert on the result before
    // using it. A second call reuses the shown app, which is how a cart filled earlier is still
    // there while the pages are walked.
    game::QVPfUIOrderApp* open(QVTabMenuItemType main, QVTabMenuItemType sub) {
        if (auto* shown = dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp())) {
            shown->SetActiveTabMenu(main, sub);
        } else {
            task->LaunchOrderApp(main, sub, nullptr);
        }
        run->runFor(0.6);
        return dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp());
    }

    game::ArchiveCityDataWrapper* city = nullptr;
};

TEST_F(PagesOnScreenTest, EveryPageTakesTapsOnItsButtonsAndShowsItsTextsApart) {
    game::QVPfUIOrderApp* app = open(QVTabMenuItemType::Store, QVTabMenuItemType::Store_Procuct);
    ASSERT_NE(app, nullptr);
    auto* store = dynamic_cast<game::QVPfUIOrderAppPageStore*>(app->CurrentTabPage());
    ASSERT_NE(store, nullptr);
    // A cart fuller than its list shows.
    for (QVType item : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese,
                        QVType::Ingredient_Cola, QVType::Ingredient_LemonLime, QVType::Ingredient_FrenchFries,
                        QVType::Ingredient_Pepperoni})
        store->Cart()->AddCartItem(item);
    // Seven different items went in and at least six rows must be visible, otherwise the layout
    // check below would run on a nearly empty cart.
    ASSERT_GE(store->Cart()->ListCart()->shownItems().size(), 6u);

    const std::vector<std::pair<QVTabMenuItemType, QVTabMenuItemType>> pages{
        {QVTabMenuItemType::Store, QVTabMenuItemType::Store_Procuct},
        {QVTabMenuItemType::Store, QVTabMenuItemType::Store_Furniture},
        {QVTabMenuItemType::Store, QVTabMenuItemType::Store_Decorator},
        {QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_License},
        {QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_MenuPrice},
        {QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_ServiceGrowth},
        {QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_AreaGrowth},
        {QVTabMenuItemType::Staff, QVTabMenuItemType::Staff_Cashier},
        {QVTabMenuItemType::Staff, QVTabMenuItemType::Staff_Chef},
        {QVTabMenuItemType::Staff, QVTabMenuItemType::Staff_StockClerk},
        {QVTabMenuItemType::Staff, QVTabMenuItemType::Staff_Busser},
        {QVTabMenuItemType::Service, QVTabMenuItemType::Service_Service},
        {QVTabMenuItemType::Bank, QVTabMenuItemType::Bank_Bank},
    };
    for (const auto& [main, sub] : pages) {
        SCOPED_TRACE(static_cast<int>(sub));
        app = open(main, sub);
        ASSERT_NE(app, nullptr);
        // The app's current page is the main tab and that page holds the sub page. Checking the
        // sub page's type proves the switch happened, so the layout check cannot pass on the page
        // left over from the previous round.
        ASSERT_NE(app->CurrentTabPage()->CurrentTabPage(), nullptr);
        ASSERT_EQ(app->CurrentTabPage()->CurrentTabPage()->TabPageType(), sub);
        EXPECT_TRUE(testsupport::screenIsUsable(*run, &app->gameObject()));
    }
}

// The price cards' minus and plus step the price by a cent: each takes a tap at its centre.
TEST_F(PagesOnScreenTest, EachPriceCardsMinusAndPlusTakeATap) {
    game::QVPfUIOrderApp* app = open(QVTabMenuItemType::Manage, QVTabMenuItemType::Manage_MenuPrice);
    ASSERT_NE(app, nullptr);
    int checked = 0;
    for (auto* card : app->getComponentsInChildren<game::QVPfUIOrderAppPageManageMenuPriceItem>(false)) {
        SCOPED_TRACE(static_cast<int>(card->RecipeType()));
        const float before = card->CurrentPrice();
        // Plus goes first and minus second, so the two steps cancel: a price of 5.00 goes to 5.01
        // and back to 5.00, which the check against the starting price after the loop confirms.
        for (const auto& [button, step] :
             {std::pair{card->ButtonPlus(), 0.01f}, std::pair{card->ButtonMinus(), -0.01f}}) {
            ASSERT_NE(button, nullptr);
            const engine::GameObject& face = button->ButtonNormal()->gameObject();
            std::string why;
            ASSERT_TRUE(TakesTapAtCentre(*run, face, &why)) << PathOf(face) << ": " << why;
            // Read again for each button, because the plus tap has already moved the price when
            // minus is tried.
            const float was = card->CurrentPrice();
            TapCentre(*run, face);
            EXPECT_NEAR(card->CurrentPrice(), was + step, 1e-4f);
        }
        EXPECT_NEAR(card->CurrentPrice(), before, 1e-4f);
        ++checked;
    }
    // Without this count the test would pass with no cards found, since the loop body would not
    // run.
    EXPECT_EQ(checked, 2) << "one card per owned recipe";
}

} // namespace
