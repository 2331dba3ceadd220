/*
 * Checks how the menu price page turns a slider position into a price, an energy charge and
 * tutorial hints. The page is built from a document whose list row holds three cards, and its
 * events are recorded directly from the page. Tests acquire a recipe, open the page, look up the
 * recipe's card, drag its slider and click confirm. Recipes acquired after opening need another
 * OnShowPage before their cards are looked up.
 */
#include "tests/game/orderapp/StoreFixtures.h"

#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPrice.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPriceItemList.h"
#include "game/ui/tutorial/QVTutorialID.h"

#include <cmath>

namespace {

using namespace orderapptest;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Card = game::QVPfUIOrderAppPageManageMenuPriceItem;

// Minus and plus use the continuous button types in place of the plain ones; a single click on
// either moves the price by 0.01.
json Stepper(const std::string& parent, const std::string& name) {
    return widgettest::SimpleButton(parent, name, json::object(), "QVPfUISimpleContinuousButton",
                                    "QVContinuousButton");
}

// The fields refer to children by full path, so `parent` must be the row's path from the root, and
// the child names built below must match the references.
json PriceCard(const std::string& parent, const std::string& name) {
    const std::string p = parent + "/" + name;
    json fields = {{"_pivot", Ref(p)},
                   {"_iconMenu", Ref(p + "/Icon")},
                   {"_textMenuName", Ref(p + "/Name")},
                   {"_textCurrentPrice", Ref(p + "/Price")},
                   {"_textCost", Ref(p + "/Cost")},
                   {"_textMarketPrice", Ref(p + "/Market")},
                   {"_textProfit", Ref(p + "/Profit")},
                   {"_textMinPrice", Ref(p + "/Min")},
                   {"_textMaxPrice", Ref(p + "/Max")},
                   {"_textEnergyPrice", Ref(p + "/Energy")},
                   {"_sliderPrice", Ref(p + "/Slider")},
                   {"_btnConfirm", Ref(p + "/Confirm")},
                   {"_btnMinus", Ref(p + "/Minus")},
                   {"_btnPlus", Ref(p + "/Plus")},
                   {"_tutorialDragFrom", Ref(p + "/From")},
                   {"_tutorialDragTo", Ref(p + "/To")}};
    return Obj(name, {Rect(), Comp("QVPfUIOrderAppPageManageMenuPriceItem", fields)},
               {Obj("Icon", {Rect(), Comp("Image")}), TextObj("Name"), TextObj("Price"), TextObj("Cost"),
                TextObj("Market"), TextObj("Profit"), TextObj("Min"), TextObj("Max"), TextObj("Energy"),
                Obj("Slider", {Rect({{"sizeDelta", {400, 40}}}), Comp("Slider")}),
                widgettest::SimpleButton(p, "Confirm"), Stepper(p, "Minus"), Stepper(p, "Plus"),
                Obj("From", {Rect()}), Obj("To", {Rect()})});
}

json PricePage() {
    const std::string move = MovePath("Prices");
    // MovePath("Prices") gives "Prices/Show/Move", so the row is "Prices/Show/Move/List/Row" and
    // its first card ends in "/Row/C0".
    const std::string row = move + "/List/Row";
    const char* card = "QVPfUIOrderAppPageManageMenuPriceItem";
    json rowTemplate =
        Obj("Row",
            {Rect(),
             Comp("QVPfUIOrderAppPageManageMenuPriceItemList",
                  {{"_itemList", {Ref(row + "/C0", card), Ref(row + "/C1", card), Ref(row + "/C2", card)}}})},
            {PriceCard(row, "C0"), PriceCard(row, "C1"), PriceCard(row, "C2")});
    // The item name "Row" must equal the name of the template object, since the list finds its row
    // by that name.
    return Page("", "Prices", "QVPfUIOrderAppPageManageMenuPrice", QVTabMenuItemType::Manage_MenuPrice, {},
                {{"_listViewRecipe", Ref(move + "/List")}, {"_scrollViewPrefabItemName", "Row"}},
                List("List", rowTemplate));
}

class MenuPriceTest : public OrderAppTest {
protected:
    game::QVPfUIOrderAppPageManageMenuPrice* open() {
        auto* page = openPage<game::QVPfUIOrderAppPageManageMenuPrice>(PricePage(), "Prices");
        events.clear();
        return page;
    }
    // Searches just the rows the list view currently shows, and returns null when none of their
    // cards carries the recipe.
    Card* cardOf(game::QVPfUIOrderAppPageManageMenuPrice& page, QVMenuType menu) {
        for (engine::ListItemView* view : page.ListView()->shownItems()) {
            auto* row = view->gameObject().getComponent<game::QVPfUIOrderAppPageManageMenuPriceItemList>();
            for (int k = 0; k < row->GetItemCount(); ++k)
                if (row->GetItemAt(k)->RecipeType() == menu) return row->GetItemAt(k);
        }
        return nullptr;
    }
    // Drags the slider to the position of `price`.
    static void drag(Card& card, float price) {
        // The slider runs from 0 to 1 across the price range. For 5.20 in a range of 1.60 to 12.80
        // the position is 3.60 / 11.20, about 0.32.
        card.SliderPrice()->setValue((price - card.MinPrice()) / (card.MaxPrice() - card.MinPrice()));
    }
    // Completes tasks one after another until the wanted index is current. It moves forward only:
    // an index already reached or passed changes nothing.
    void advanceTaskTo(int index) {
        while (city().Task().GetCurrentWorkingTaskIndex() < index)
            city().Task().SetCurrentTaskComplete(true);
    }
    // Reads the show count kept in the archive, which is separate from whether a card holds a hint
    // object at the moment.
    int shown(game::QVTutorialID::TutorialID id) {
        return game::Managers::Instance()->Archive()->Tutorial().GetTutorialShowCountForTutorialID(id);
    }
};

// Cheese pizza: cost 1.60, market 3.20, range 1.60 to 12.80, one energy per money of markup.
TEST_F(MenuPriceTest, EnergyPaysForTheMarkupOnceAndPaidEnergyCoversLaterRaises) {
    city().MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, true);
    auto* page = open();
    Card* card = cardOf(*page, QVMenuType::PizzaCheese);
    ASSERT_NE(card, nullptr);
    // A newly acquired recipe starts at its market price. The chosen price then equals the stored
    // one, so there is nothing to confirm.
    EXPECT_FLOAT_EQ(card->CurrentPrice(), 3.2f);
    EXPECT_FALSE(card->ButtonConfirm()->GetEnabled());

    struct Step {
        float price;
        int energyPrice;
    };
    // A first raise, lower, back up to the paid markup, beyond it (3.50 markup rounds up to 4, less 2).
    const Step steps[] = {{5.2f, 2}, {4.0f, 0}, {5.2f, 0}, {6.7f, 2}};
    // The four steps charge 2 + 0 + 0 + 2, so 4 energy is spent to the last unit.
    items().SetEnergy(4);
    int energy = 4;
    for (const Step& step : steps) {
        drag(*card, step.price);
        // The price has gone through a slider position and back, so it is compared with a
        // tolerance.
        EXPECT_NEAR(card->CurrentPrice(), step.price, 0.001f);
        EXPECT_EQ(card->CurrentEnergyPrice(), step.energyPrice) << step.price;
        EXPECT_TRUE(card->ButtonConfirm()->GetEnabled());
        events.clear();
        card->ButtonConfirm()->ButtonNormal()->click();
        energy -= step.energyPrice;
        EXPECT_EQ(items().GetEnergy(), energy) << step.price;
        EXPECT_NEAR(city().MenuPrice().GetPriceOf(QVMenuType::PizzaCheese), step.price, 0.001f);
        // A charged confirm reports the energy and then the price; a free one reports the price
        // alone.
        ASSERT_EQ(events.size(), step.energyPrice > 0 ? 2u : 1u);
        if (step.energyPrice > 0) {
            EXPECT_EQ(events[0].type, Event::OrderApp_EnergyEarning);
            EXPECT_EQ(std::any_cast<int>(events[0].param1), -step.energyPrice);
        }
        EXPECT_EQ(events.back().type, Event::Store_RecipePriceChanged);
        EXPECT_EQ(card->CurrentEnergyPrice(), 0) << "the same price costs nothing once paid";
        EXPECT_FALSE(card->ButtonConfirm()->GetEnabled());
    }
    EXPECT_EQ(items().GetEnergy(), 0) << "exactly enough energy is enough";
    // This is the highest markup paid for, not the current price: 2 from the first raise plus 2
    // from the last.
    EXPECT_EQ(city().MenuPrice().GetPreviousMaxPaidEnergy(QVMenuType::PizzaCheese), 4);
}

TEST_F(MenuPriceTest, ShortEnergyRefusesAndTheRangeEndsAndTheStoredPriceChangeNothing) {
    city().MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, true);
    Card* card = cardOf(*open(), QVMenuType::PizzaCheese);
    ASSERT_NE(card, nullptr);
    // The raise to 5.20 needs 2 energy, so 1 is too little and the confirm must leave energy,
    // stored price and events untouched.
    items().SetEnergy(1);
    drag(*card, 5.2f);
    card->ButtonConfirm()->ButtonNormal()->click();
    EXPECT_EQ(items().GetEnergy(), 1);
    EXPECT_FLOAT_EQ(city().MenuPrice().GetPriceOf(QVMenuType::PizzaCheese), 3.2f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(card->ButtonConfirm()->GetEnabled()) << "the chosen price stays";

    // Moving away and back to the stored price disables the confirm again.
    drag(*card, 3.2f);
    EXPECT_FALSE(card->ButtonConfirm()->GetEnabled());
    card->ButtonPlus()->ButtonNormal()->click();
    EXPECT_NEAR(card->CurrentPrice(), 3.21f, 0.0001f);
    card->ButtonMinus()->ButtonNormal()->click();
    EXPECT_NEAR(card->CurrentPrice(), 3.2f, 0.0001f);
    EXPECT_FALSE(card->ButtonConfirm()->GetEnabled());

    // Plus at the maximum and minus at the minimum leave the price and the confirm button as they were.
    card->SliderPrice()->setValue(1.0f);
    card->ButtonPlus()->ButtonNormal()->click();
    EXPECT_NEAR(card->CurrentPrice(), 12.8f, 0.0001f);
    // The confirm button stays enabled because 12.80 differs from the stored 3.20, even though
    // this last click moved nothing.
    EXPECT_TRUE(card->ButtonConfirm()->GetEnabled());
    card->SliderPrice()->setValue(0.0f);
    card->ButtonMinus()->ButtonNormal()->click();
    EXPECT_NEAR(card->CurrentPrice(), 1.6f, 0.0001f);
    // The minimum lies below the market price, so there is no markup to pay for.
    EXPECT_EQ(card->CurrentEnergyPrice(), 0);
}

TEST_F(MenuPriceTest, OnlyOwnedRecipesGetCardsAndTheListGrowsOnTheNextShow) {
    city().MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, true);
    auto* page = open();
    EXPECT_EQ(page->RecipeTypes(), std::vector<QVMenuType>{QVMenuType::PizzaCheese});
    EXPECT_EQ(page->ListView()->itemCount(), 1);
    city().MenuPrice().AcquireMenu(QVMenuType::PizzaPepperoni, true);
    // The new recipe is picked up when the page is shown again; until then the test expects
    // nothing of the list.
    page->OnShowPage();
    EXPECT_EQ(page->RecipeTypes().size(), 2u);
    EXPECT_NE(cardOf(*page, QVMenuType::PizzaPepperoni), nullptr);
}

TEST_F(MenuPriceTest, TheInAppTaskGetsBothHintsAndTheInStoreTaskOnlyTheSliderHint) {
    using ID = game::QVTutorialID::TutorialID;
    city().MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, true);
    // The task has to be current before the page opens, because the slider hint is expected as
    // soon as the card is shown.
    advanceTaskTo(9); // set the cheese pizza's price in the app
    Card* card = cardOf(*open(), QVMenuType::PizzaCheese);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->TutorialDrag(), nullptr);
    EXPECT_GE(shown(ID::SetPriceDragSlider), 1) << "counted at each showing";
    drag(*card, 4.0f);
    EXPECT_EQ(card->TutorialTap(), nullptr) << "no confirm hint while the slider hint shows";
    card->TutorialDrag()->DestroySelf(0.0f, 0.0f);
    // A frame passes after the hint is destroyed, and then the card must no longer report it.
    engine().runFrames(1);
    EXPECT_EQ(card->TutorialDrag(), nullptr);
    // The confirm hint appears on a price change made while no slider hint is up, so a second drag
    // to a different price is needed.
    drag(*card, 4.5f);
    ASSERT_NE(card->TutorialTap(), nullptr);
    EXPECT_EQ(shown(ID::SetPriceConfirmButton), 1);
    card->ButtonConfirm()->ButtonNormal()->click();
    EXPECT_EQ(card->TutorialTap(), nullptr) << "confirming removes the hints";

    advanceTaskTo(26); // set the cola's price at its tag in the store
    city().MenuPrice().AcquireMenu(static_cast<QVMenuType>(2001), true);
    auto* page = find<game::QVPfUIOrderAppPageManageMenuPrice>("Prices");
    page->OnShowPage();
    Card* drink = cardOf(*page, static_cast<QVMenuType>(2001));
    ASSERT_NE(drink, nullptr);
    ASSERT_NE(drink->TutorialDrag(), nullptr);
    drink->TutorialDrag()->DestroySelf(0.0f, 0.0f);
    engine().runFrames(1);
    // One above the market price is a real change, the kind that brought up the confirm hint in
    // the earlier task.
    drag(*drink, drink->MarketPrice() + 1.0f);
    EXPECT_EQ(drink->TutorialTap(), nullptr);
    // The count is still the 1 left by the cheese pizza, so the drink's card has not shown the
    // confirm hint even briefly.
    EXPECT_EQ(shown(ID::SetPriceConfirmButton), 1);
}

} // namespace
