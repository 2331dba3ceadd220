/*
 * Checks the recipe table and the smaller tables for menu prices, delivery services, energy and
 * raycast priority. Most recipe tests start from fillRecipes, which adds five rows and builds the
 * cache that the lookups read; stock, item prices and licences are then supplied by each test.
 * Licence and name lookups reach their city and locale through the shared QVStaticDataLinks
 * object, which the linked tests fill with fakes. The remaining tests build one table each and
 * compare exact numbers, which pins multipliers, rounding and the handling of duplicate rows.
 */
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataLinks.h"
#include "tests/game/staticdata/FakeLinks.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using game::QVDataTypeIngredientType;
using game::QVInteractableType;
using game::QVStaticDataMenuInfo;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using Cooking = QVInteractableType::QVCookingStatus;

// The count is the amount a recipe needs of this ingredient. A count of zero makes the entry
// invalid, which the cola recipe relies on.
QVDataTypeIngredientType entry(QVType type, int count, Cooking state = Cooking::Raw) {
    QVDataTypeIngredientType e;
    e.IngredientType = type;
    e.CookingStatus = state;
    e.IngredientCount = count;
    return e;
}

QVStaticDataMenuInfo::QVStaticMenuInfoData recipe(QVMenuType menu,
                                                  std::vector<QVDataTypeIngredientType> parts) {
    QVStaticDataMenuInfo::QVStaticMenuInfoData row;
    row.MenuType = menu;
    row.Ingredients = std::move(parts);
    return row;
}

// Cheese pizza from dough, sauce and two cheese; fries alone; cola whose only entry is invalid.
void fillRecipes(QVStaticDataMenuInfo& menus) {
    menus._menus.push_back(recipe(QVMenuType::PizzaCheese, {entry(QVType::Ingredient_Dough, 1),
                                                            entry(QVType::Ingredient_TomatoSauce, 1),
                                                            entry(QVType::Ingredient_Cheese, 2)}));
    menus._menus.push_back(
        recipe(QVMenuType::SideFrenchFries, {entry(QVType::Ingredient_FrenchFries, 1, Cooking::Cooked)}));
    menus._menus.push_back(recipe(QVMenuType::DrinkCola, {entry(QVType::Ingredient_Cola, 0)}));
    // An empty ingredient list differs from a list holding only an invalid entry: this row is left
    // out of the cache and MenuInfoOf returns null for it, while cola keeps its row.
    menus._menus.push_back(recipe(QVMenuType::PizzaVeggie, {}));
    // Shares dough and cheese with the cheese pizza but needs a single cheese and no sauce, so a
    // small stock can satisfy this recipe and not the other.
    menus._menus.push_back(recipe(QVMenuType::PizzaPepperoni,
                                  {entry(QVType::Ingredient_Dough, 1), entry(QVType::Ingredient_Cheese, 1)}));
    // Has to follow the pushes, because the lookups answer from the cache built here.
    menus.InitializeData();
}

TEST(RecipeTable, IngredientsExpandToUnits) {
    QVStaticDataMenuInfo menus;
    fillRecipes(menus);
    // The counts 1, 1 and 2 unfold into four separate units in recipe order, with cheese appearing
    // twice and each unit counting 1. Menu and cooking start are blank, so a unit carries no state
    // from an order.
    const auto units = menus.GetIngredientsFor(QVMenuType::PizzaCheese);
    ASSERT_TRUE(units.has_value());
    std::vector<QVType> types;
    for (const QVDataTypeIngredientType& unit : *units) {
        types.push_back(unit.IngredientType);
        EXPECT_EQ(unit.IngredientCount, 1);
        EXPECT_EQ(unit.MenuType, QVMenuType::None);
        EXPECT_EQ(unit.CookingStartTime, engine::DateTime());
    }
    EXPECT_EQ(types, (std::vector<QVType>{QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce,
                                          QVType::Ingredient_Cheese, QVType::Ingredient_Cheese}));
    // A menu without a row gives an empty optional, which callers can tell apart from the present
    // but empty list that cola returns.
    EXPECT_FALSE(menus.GetIngredientsFor(QVMenuType::PizzaSteak).has_value());
    EXPECT_EQ(menus.MenuInfoOf(QVMenuType::PizzaVeggie), nullptr);
}

TEST(RecipeTable, InvalidOnlyEntryGivesARowButNoSingleIngredientMenu) {
    QVStaticDataMenuInfo menus;
    fillRecipes(menus);
    EXPECT_NE(menus.MenuInfoOf(QVMenuType::DrinkCola), nullptr);
    const auto units = menus.GetIngredientsFor(QVMenuType::DrinkCola);
    ASSERT_TRUE(units.has_value());
    EXPECT_TRUE(units->empty());
    // The reverse lookup answers only for a recipe made of one valid ingredient. Cola's entry is
    // invalid and dough belongs to recipes with several parts, so both give None; fries qualify.
    EXPECT_EQ(menus.MenuFromIngredient(QVType::Ingredient_Cola), QVMenuType::None);
    EXPECT_EQ(menus.MenuFromIngredient(QVType::Ingredient_FrenchFries), QVMenuType::SideFrenchFries);
    EXPECT_EQ(menus.MenuFromIngredient(QVType::Ingredient_Dough), QVMenuType::None);
}

TEST(RecipeTable, StockChecks) {
    QVStaticDataMenuInfo menus;
    fillRecipes(menus);
    QVStaticDataMenuInfo::StockTable stock;
    stock[QVType::Ingredient_Dough] = 1;
    stock[QVType::Ingredient_TomatoSauce] = 1;
    // One cheese is short of the two the cheese pizza needs, but enough for pepperoni with its one
    // dough and one cheese. Fries have no stock, so pepperoni is the only available menu.
    stock[QVType::Ingredient_Cheese] = 1;
    EXPECT_FALSE(menus.HasAllStockForMenu(QVMenuType::PizzaCheese, &stock));
    const auto some = menus.GetAvailableMenus(&stock);
    ASSERT_TRUE(some.has_value());
    EXPECT_EQ(*some, std::vector<QVMenuType>{QVMenuType::PizzaPepperoni});

    stock[QVType::Ingredient_Cheese] = 2;
    EXPECT_TRUE(menus.HasAllStockForMenu(QVMenuType::PizzaCheese, &stock));
    EXPECT_FALSE(menus.HasAllStockForMenu(QVMenuType::None, &stock));
    EXPECT_FALSE(menus.HasAllStockForMenu(QVMenuType::DrinkCola, &stock)); // no valid unit
    EXPECT_FALSE(menus.HasAllStockForMenu(QVMenuType::PizzaCheese, nullptr));
    // When nothing can be made the result is an empty optional, not an empty list.
    QVStaticDataMenuInfo::StockTable empty;
    EXPECT_FALSE(menus.GetAvailableMenus(&empty).has_value());
}

TEST(RecipeTable, IngredientTotalsAcrossMenus) {
    QVStaticDataMenuInfo menus;
    fillRecipes(menus);
    const std::vector<QVMenuType> list = {QVMenuType::PizzaCheese, QVMenuType::PizzaCheese,
                                          QVMenuType::SideFrenchFries};
    const auto totals = menus.AllIngridientTypesFor(&list);
    ASSERT_TRUE(totals.has_value());
    // Repeated menus are counted each time: two cheese pizzas at two cheese each make 4.
    // Dereferencing the result of find gives the count itself, unlike a std::map iterator, which
    // gives a pair.
    EXPECT_EQ(*totals->find(QVType::Ingredient_Cheese), 4);
    EXPECT_EQ(*totals->find(QVType::Ingredient_FrenchFries), 1);
    const std::vector<QVMenuType> none;
    EXPECT_FALSE(menus.AllIngridientTypesFor(&none).has_value());
    // A list whose menus contribute no valid ingredient is treated like an empty list.
    const std::vector<QVMenuType> invalidOnly = {QVMenuType::DrinkCola};
    EXPECT_FALSE(menus.AllIngridientTypesFor(&invalidOnly).has_value());
}

TEST(RecipeTable, PriceIsZeroWhenAnyIngredientLacksARow) {
    QVStaticDataMenuInfo menus;
    fillRecipes(menus);
    // Set after fillRecipes has built the cache. The total further down includes it, so the price
    // is taken from the current row and not from a value captured when the cache was built.
    menus._menus.front().MenuAdditionalIngredientPrice = 0.5f;
    game::QVStaticDataInventoryItemInfo food;
    for (auto [type, price] :
         {std::pair{QVType::Ingredient_Dough, 0.5f}, {QVType::Ingredient_TomatoSauce, 0.25f}}) {
        game::QVStaticDataInventoryItemInfo::QVStaticInventoryItemData row;
        row.Inventory = type;
        row.UnitPrice = price;
        food._inventoryItems.push_back(row);
    }
    game::QVStaticDataInventoryItemInfoWrapper items;
    std::vector<const game::QVStaticDataInventoryItemInfo*> assets = {&food};
    items.InitializeData(&assets);
    // Cheese has no item row yet. The result is zero rather than the partial sum 0.5 + 0.25 + 0.5,
    // so zero means that no price is known.
    EXPECT_FLOAT_EQ(menus.AllIngredientPriceFor(QVMenuType::PizzaCheese, &items), 0.0f);

    game::QVStaticDataInventoryItemInfo::QVStaticInventoryItemData cheese;
    cheese.Inventory = QVType::Ingredient_Cheese;
    cheese.UnitPrice = 1.0f;
    food._inventoryItems.push_back(cheese);
    // Needed after the push: the item lookup was built without cheese, and growing the vector may
    // have moved its rows, leaving any pointer into them stale until this rebuild.
    items.InitializeData(&assets);
    // Dough 0.5, sauce 0.25, two cheese at 1.0 and the additional 0.5 add up to 3.25.
    EXPECT_FLOAT_EQ(menus.AllIngredientPriceFor(QVMenuType::PizzaCheese, &items), 0.5f + 0.25f + 2.0f + 0.5f);
    EXPECT_FLOAT_EQ(menus.AllIngredientPriceFor(QVMenuType::DrinkCola, &items), 0.0f);
    // Without a holder there is no item table to price from.
    EXPECT_FLOAT_EQ(menus.AllIngredientPriceFor(QVMenuType::PizzaCheese), 0.0f);
}

using testsupport::FakeCity;
using testsupport::FakeLocale;

class LinkedRecipeTest : public testsupport::EngineTest {};

TEST_F(LinkedRecipeTest, LicensedRecipesGoThroughTheCity) {
    QVStaticDataMenuInfo menus;
    fillRecipes(menus);
    EXPECT_FALSE(menus.HasRecipeUsingIngredient(QVType::Ingredient_Dough));
    EXPECT_FALSE(menus.GetAvailableRecipeWithIngredient(QVType::Ingredient_Dough).has_value());

    auto city = std::make_shared<FakeCity>();
    // The closure holds a share of the city, so the raw pointer it returns stays valid for as long
    // as the link keeps this closure. Later changes to owned are seen without linking again.
    game::QVStaticDataLinks::Current().CurrentCityMenuLicences = [city]() { return city.get(); };
    // A linked city that owns no licence gives the same answer as no city at all.
    EXPECT_FALSE(menus.HasRecipeUsingIngredient(QVType::Ingredient_Dough));
    city->owned = {QVMenuType::PizzaPepperoni, QVMenuType::PizzaCheese};
    EXPECT_TRUE(menus.HasRecipeUsingIngredient(QVType::Ingredient_Dough));
    const auto available = menus.GetAvailableRecipeWithIngredient(QVType::Ingredient_Dough);
    ASSERT_TRUE(available.has_value());
    // In the order the recipes entered the cache, not the licence order.
    EXPECT_EQ(*available, (std::vector<QVMenuType>{QVMenuType::PizzaCheese, QVMenuType::PizzaPepperoni}));
    EXPECT_FALSE(menus.HasRecipeUsingIngredient(QVType::Ingredient_Steak));

    // The link is set but returns null, a separate case from an unset link; the lookup must check
    // the returned pointer as well. The assignment also drops the previous closure and its share
    // of the city.
    game::QVStaticDataLinks::Current().CurrentCityMenuLicences = [] { return nullptr; };
    EXPECT_FALSE(menus.HasRecipeUsingIngredient(QVType::Ingredient_Dough));
}

TEST_F(LinkedRecipeTest, RecipeListText) {
    EXPECT_EQ(QVStaticDataMenuInfo::UtilRecipeListToString(nullptr), "");
    game::QVStaticDataLinks::Current().Locale = std::make_shared<FakeLocale>();
    QVStaticDataMenuInfo::RecipeTable one;
    one.set(QVMenuType::DrinkCola, true);
    EXPECT_EQ(QVStaticDataMenuInfo::UtilRecipeListToString(&one), "Menu2001");
    one.set(QVMenuType::PizzaCheese, true);
    // Names are joined in the order they were set, not by enum number, so 2001 stays ahead of
    // 1001. The separator appears only between names, as the single entry above shows.
    EXPECT_EQ(QVStaticDataMenuInfo::UtilRecipeListToString(&one), "Menu2001, Menu1001");
}

TEST(MenuPriceOption, RowReplacesAllGlobalMultipliers) {
    game::QVStaticDataMenuPriceOption prices;
    // With no rows the default multipliers apply to a cost of 3: 1 for the minimum, 8 for the
    // maximum and 2 for the market price. The 1.111 case shows rounding to two decimals, from
    // 2.222 to 2.22.
    EXPECT_FLOAT_EQ(prices.MinPriceOf(QVMenuType::PizzaCheese, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(prices.MaxPriceOf(QVMenuType::PizzaCheese, 3.0f), 24.0f);
    EXPECT_FLOAT_EQ(prices.MarketPriceOf(QVMenuType::PizzaCheese, 3.0f), 6.0f);
    EXPECT_FLOAT_EQ(prices.MarketPriceOf(QVMenuType::PizzaCheese, 1.111f), 2.22f);

    game::QVStaticDataMenuPriceOption withRow;
    // The numbers are the minimum, maximum and market multipliers, giving 0, 15 and 9 for a cost
    // of 3. The zero is used as it stands and does not fall back to the default of 1.
    withRow._menuPriceData.push_back({QVMenuType::PizzaCheese, 0.0f, 5.0f, 3.0f});
    withRow._menuPriceData.push_back({QVMenuType::None, 9.0f, 9.0f, 9.0f});
    EXPECT_FLOAT_EQ(withRow.MinPriceOf(QVMenuType::PizzaCheese, 3.0f), 0.0f);
    EXPECT_FLOAT_EQ(withRow.MaxPriceOf(QVMenuType::PizzaCheese, 3.0f), 15.0f);
    EXPECT_FLOAT_EQ(withRow.MarketPriceOf(QVMenuType::PizzaCheese, 3.0f), 9.0f);
    // Cola has no row, so it takes the default multiplier; the None row with its nines does not
    // act as a catch-all.
    EXPECT_FLOAT_EQ(withRow.MinPriceOf(QVMenuType::DrinkCola, 3.0f), 3.0f);
}

TEST(OrderAppService, FirstRowWinsAndMissingRowIsZero) {
    using Service = game::DescriptorElement::QVOrderAppServiceType;
    game::QVStaticDataOrderAppService services;
    services._serviceInfo.push_back({Service::StaffPack, "a", 50, 500.0f, 4});
    // The second row for the same service must change nothing. This is the opposite of the item
    // and customer talk tables, where the later row wins.
    services._serviceInfo.push_back({Service::StaffPack, "b", 70, 700.0f, 9});
    services.InitializeData();
    EXPECT_EQ(services.UsageEnergyOf(Service::StaffPack), 50);
    EXPECT_FLOAT_EQ(services.UsageMoneyOf(Service::StaffPack), 500.0f);
    EXPECT_EQ(services.UnlockStoreLevelOf(Service::StaffPack), 4);
    EXPECT_EQ(services.IconOfService(Service::StaffPack), "a");
    EXPECT_EQ(services.UsageEnergyOf(Service::CleanupEmptyBox), 0);
    EXPECT_EQ(services.UnlockStoreLevelOf(Service::CleanupEmptyBox), 0);
}

TEST(EnergyPrices, RoundUpAndPerMenuProfit) {
    game::QVStaticDataPriceInfo energy;
    // Each started block of 10 costs one energy: 25 / 10 = 2.5 rounds up to 3, while 20 gives
    // exactly 2 and zero costs nothing.
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(25.0), 3);
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(20.0), 2);
    EXPECT_EQ(energy.EnergyPriceForSpeedUp(0.0), 0);
    // Without a row for the menu one energy is worth 1 money, and a fraction rounds up, so 2.5
    // needs 3.
    EXPECT_EQ(energy.EnergyForMoney(QVMenuType::PizzaCheese, 2.5f), 3);
    EXPECT_EQ(energy.EnergyForMoney(QVMenuType::PizzaCheese, 2.0f), 2);
    EXPECT_EQ(energy.EnergyForMoney(QVMenuType::PizzaCheese, 0.0f), 0);

    game::QVStaticDataPriceInfo perMenu;
    perMenu._energyPriceForMenu.push_back({QVMenuType::PizzaCheese, 0.0f}); // ignored
    perMenu._energyPriceForMenu.push_back({QVMenuType::PizzaCheese, 2.0f});
    // Comes after a usable row and is therefore ignored: 3 energy yields 3 x 2 = 6, where this
    // rate would give 12. In the other direction, 5 money / 2 = 2.5 rounds up to 3 energy.
    perMenu._energyPriceForMenu.push_back({QVMenuType::PizzaCheese, 4.0f});
    EXPECT_FLOAT_EQ(perMenu.MoneyForEnergy(QVMenuType::PizzaCheese, 3), 6.0f);
    EXPECT_FLOAT_EQ(perMenu.MoneyForEnergy(QVMenuType::DrinkCola, 3), 3.0f);
    EXPECT_FLOAT_EQ(perMenu.MoneyForEnergy(QVMenuType::PizzaCheese, 0), 0.0f);
    // The overload without a menu uses the default rate, whatever the rows say.
    EXPECT_FLOAT_EQ(perMenu.MoneyForEnergy(5), 5.0f);
    EXPECT_EQ(perMenu.EnergyForMoney(QVMenuType::PizzaCheese, 5.0f), 3);
}

TEST(RaycastPriority, BoxesFirstThenListOrder) {
    game::QVStaticDataRaycastPriority priority;
    // Listed types are numbered from 2, because 1 belongs to the container boxes. None is skipped
    // without using up a number, so the rack gets 3 and not 4.
    priority._priorityOrders = {QVType::Ingredient_Dough, QVType::None, QVType::StorageRackPizza_Pizza};
    priority.InitializeData();
    EXPECT_EQ(priority.GetPriorityOf(QVType::Ingredient_Dough), 2);
    EXPECT_EQ(priority.GetPriorityOf(QVType::StorageRackPizza_Pizza), 3);
    for (QVType box : QVInteractableType::GetAllContainerBoxTypes())
        EXPECT_EQ(priority.GetPriorityOf(box), 1);
    // A type that is neither a box nor listed gets this large number, which places it behind the
    // listed ones.
    EXPECT_EQ(priority.GetPriorityOf(QVType::Counter_FrontDesk1), 9999999);

    // A box named in the list loses its shared 1 and takes its listed number, 2. Dough is numbered
    // 3 and then 4, so the last duplicate wins and the repeat does use up a number.
    priority._priorityOrders = {QVType::ContainerBox_Cheese, QVType::Ingredient_Dough,
                                QVType::Ingredient_Dough};
    priority.InitializeData();
    EXPECT_EQ(priority.GetPriorityOf(QVType::ContainerBox_Cheese), 2);
    EXPECT_EQ(priority.GetPriorityOf(QVType::Ingredient_Dough), 4);
    // The rack had priority 3 before; getting the fallback now shows that InitializeData rebuilds
    // the table instead of adding to it.
    EXPECT_EQ(priority.GetPriorityOf(QVType::StorageRackPizza_Pizza), 9999999);
}

} // namespace
