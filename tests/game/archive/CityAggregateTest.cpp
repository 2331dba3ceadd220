/*
 * Checks the city aggregate, which spreads one city's state over a set of part files sharing a
 * base path, and the questions it answers by combining several parts. The file tests fill a city,
 * let it go, restart the engine and load the same path into a new object, comparing raw bytes as
 * well as values. The counting tests work in memory: they load an empty city, add machines,
 * storage and waiting customers without saving, and ask what can be served. Part order matters
 * throughout, since file contents and live parts are matched by their index in PartSuffixes().
 */
#include "game/archive/ArchiveCityDataWrapper.h"
#include "tests/game/archive/CityTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace game;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using Raw =
    std::integral_constant<QVInteractableType::QVCookingStatus, QVInteractableType::QVCookingStatus::Raw>;

namespace {

class CityAggregateTest : public citytest::CityTest {
protected:
    std::string base() const { return pathOf("vexdata_city2_1"); }
    std::string partPath(const char* suffix) const { return base() + suffix; }

    // Every part's file, in loading order.
    std::vector<citytest::Bytes> allFiles() const {
        // The result follows PartSuffixes(), so two snapshots can be compared index by index and a
        // difference traced to its suffix.
        std::vector<citytest::Bytes> files;
        for (const char* suffix : ArchiveCityDataWrapper::PartSuffixes())
            files.push_back(readFile(partPath(suffix)));
        return files;
    }

    // A city with something in every part.
    void fill(ArchiveCityDataWrapper& city) {
        // fill() makes no Save() call. The setters get true as their last argument, and the tests
        // compare the files as they stand afterwards. Taking an ID is enough to change the ID
        // part, which has no such argument here.
        city.ID().GetNextInteractableID();
        city.GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk1, true);
        auto order = std::make_shared<QVDataTypeOrderInfo>();
        order->OrderID = city.ID().GetNextOrderID();
        order->OrderItems = {QVType::Ingredient_Dough};
        city.Order().AddNewOrder(order, true);
        auto group = std::make_shared<QVArchiveTypeGroupObjects>();
        // Object 3001 goes into slot 0 of group 3000, so that the round trip can ask for the
        // parent of 3001 after loading.
        group->ID = 3000;
        group->SetObjectIDAtIndex(0, 3001);
        city.StockGroupObjects().AddOrUpdateGroupObjects(group, true);
        auto box = std::make_shared<QVArchiveTypeContainerBox>();
        box->ID = 1001;
        box->PushStock(1002);
        city.StockContainerBox().AddNewBox(box, true);
        city.StockMachine().AddOrUpdateMachine(drinkMachine(20, 7, 10), true);
        auto rack = std::make_shared<QVDataTypeInteractableInfo>();
        rack->ItemID = 40;
        city.StockEtc().AddNewStock(rack, true);
        // Refers to items added above: rack 40 holds box 1001 at index 0. The IDs have to agree
        // for the filled city to make sense as a whole.
        city.BoxShelf().AddBoxInShelf(40, 0, 1001, true);
        city.CompletedMenu().AddCompletedMenu(41, 0, QVMenuType::PizzaCheese, true);
        city.CookingIngredient().AddCookingIngredient(20, QVType::Ingredient_FrenchFries, 1, true);
        city.MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, true);
        city.TrashInTable().SetTrashInfo(
            50, 0, std::make_shared<ArchiveCityDataTrashInTable::ArchiveCityDataTrashData>(), true);
        city.CustomerWaitingMenu().AddCustomerWaitingMenu(QVType::MenuServeTable_Front, 1001, 1001,
                                                          DescriptorElement::QVCustomerType::Customer1, 5.0f,
                                                          0.0f, 0.0f, {QVMenuType::PizzaCheese}, true);
        city.Task().SetCurrentTaskComplete(true);
        city.DayAndNight().SetCurrentDay(4, true);
        city.DailyReport().AddCustomerCount(true);
        city.Staff().HireStaffPermanantly(DescriptorElement::QVStaffType::Busser1, true);
        city.ExpansionPack().PurchaseExpansionPack(DescriptorElement::QVOrderAppServiceType::StaffPack, true);
        city.TipBox().AddTip(QVType::Counter_FrontDesk1, 2.0f, true);
        auto delivery = std::make_shared<QVDataTypeDeliveryOrderInfo>();
        delivery->OrderID = 77;
        city.DeliveryItems().AddItem(delivery, true);
    }

    static std::shared_ptr<QVArchiveTypeMachineData> drinkMachine(std::uint64_t id, int cola, int lemon) {
        auto machine = std::make_shared<QVArchiveTypeMachineData>();
        machine->ID = id;
        machine->SelfType = QVType::DrinkMachine_Drink;
        // An amount of 0 pushes nothing, so the machine lacks that ingredient entirely instead of
        // holding an entry with a count of 0.
        if (cola) machine->PushIngredient(Raw::value, QVType::Ingredient_Cola, cola);
        if (lemon) machine->PushIngredient(Raw::value, QVType::Ingredient_LemonLime, lemon);
        return machine;
    }

    // A cola that takes 2 units of cola syrup and 1 of lemon-lime.
    void colaRecipe(int colaUnits) {
        auto menus = std::make_shared<QVStaticDataMenuInfo>();
        QVStaticDataMenuInfo::QVStaticMenuInfoData cola;
        cola.MenuType = QVMenuType::DrinkCola;
        QVDataTypeIngredientType syrup(QVType::Ingredient_Cola);
        // The cola amount comes from the argument, while lemon-lime is fixed at 1 below. Passing 0
        // gives a recipe line without a usable amount.
        syrup.IngredientCount = colaUnits;
        QVDataTypeIngredientType lemon(QVType::Ingredient_LemonLime);
        lemon.IngredientCount = 1;
        cola.Ingredients = {syrup, lemon};
        menus->_menus.push_back(cola);
        staticData().MenuInfo = menus;
        // Run after the new menu table is in place, so that the static data is set up from this
        // recipe.
        staticData()._Initialize();
    }
};

TEST_F(CityAggregateTest, AFirstLoadCreatesEveryPartAndAWholeCityRoundTrips) {
    {
        ArchiveCityDataWrapper city;
        // Load() answers false because no file existed, yet it leaves a complete set of part files
        // behind.
        EXPECT_FALSE(city.Load(base()));
        for (const char* suffix : ArchiveCityDataWrapper::PartSuffixes())
            EXPECT_TRUE(std::filesystem::exists(partPath(suffix))) << suffix;
        fill(city);
    }
    // Taken once the first city has gone out of scope, so these bytes are what a new session would
    // find.
    const auto written = allFiles();

    startEngine();
    ArchiveCityDataWrapper city;
    EXPECT_TRUE(city.Load(base()));
    EXPECT_EQ(allFiles(), written) << "loading wrote a part";
    // The parts are listed in the order of PartSuffixes(), because the loop below uses one index
    // for the live part, its saved bytes and its suffix. A new part has to be inserted here at the
    // same position as in that list.
    const std::vector<FileArchiveBase*> parts = {&city.ID(),
                                                 &city.GlobalData(),
                                                 &city.Order(),
                                                 &city.StockGroupObjects(),
                                                 &city.StockContainerBox(),
                                                 &city.StockMachine(),
                                                 &city.StockEtc(),
                                                 &city.BoxShelf(),
                                                 &city.CompletedMenu(),
                                                 &city.CookingIngredient(),
                                                 &city.MenuPrice(),
                                                 &city.TrashInTable(),
                                                 &city.CustomerWaitingMenu(),
                                                 &city.Task(),
                                                 &city.DayAndNight(),
                                                 &city.DailyReport(),
                                                 &city.Staff(),
                                                 &city.ExpansionPack(),
                                                 &city.TipBox(),
                                                 &city.DeliveryItems()};
    for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(citytest::bytesOf(*parts[i]), written[i]) << ArchiveCityDataWrapper::PartSuffixes()[i];
    EXPECT_EQ(city.DayAndNight().GetCurrentDay(), 4);
    EXPECT_EQ(city.StockGroupObjects().GetParentGroupObjectIDOf(3001), 3000u);
    // Saving the loaded city has to reproduce the same files, so the order of entries must not
    // change between a load and a save.
    EXPECT_TRUE(city.Save());
    EXPECT_EQ(allFiles(), written);
}

TEST_F(CityAggregateTest, ADamagedPartResetsOnlyItself) {
    {
        ArchiveCityDataWrapper city;
        city.Load(base());
        fill(city);
    }
    const auto before = allFiles();
    // Only nine bytes, too few for even an empty tip box, so the load of this part cannot finish.
    const citytest::Bytes damaged = {0xA1, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05};
    writeFile(partPath(ArchiveCityDataWrapper::_suffix_tipBox), damaged);

    startEngine();
    ArchiveCityDataWrapper city;
    // One damaged part makes the whole Load() answer false, although the other parts are read
    // normally.
    EXPECT_FALSE(city.Load(base()));
    EXPECT_FLOAT_EQ(city.TipBox().GetTip(QVType::Counter_FrontDesk1), 0.0f);
    // The tip box is saved again as an empty part, with a count of 0 and zeros after it, and the
    // bytes that could not be read are kept in the copy checked next.
    EXPECT_EQ(readFile(partPath(ArchiveCityDataWrapper::_suffix_tipBox)),
              citytest::ByteBuilder().header(0x000200A1).i32(0).zeros(5).get());
    EXPECT_EQ(readFile(partPath(ArchiveCityDataWrapper::_suffix_tipBox) + FileArchiveBase::DamagedSuffix),
              damaged);
    const auto after = allFiles();
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::string suffix = ArchiveCityDataWrapper::PartSuffixes()[i];
        // The repaired part is left out of the comparison; the others must have exactly the bytes
        // they had before the damage.
        if (suffix == ArchiveCityDataWrapper::_suffix_tipBox) continue;
        EXPECT_EQ(after[i], before[i]) << suffix;
    }
    EXPECT_EQ(city.DayAndNight().GetCurrentDay(), 4);
}

TEST_F(CityAggregateTest, DrinksAreCountedFromTheDrinkMachinesIngredients) {
    ArchiveCityDataWrapper city;
    city.Load(base());
    EXPECT_EQ(city.CompleteMenu_GetDrinkCount(QVMenuType::DrinkCola), 0) << "no tables";
    colaRecipe(2);
    city.StockMachine().AddOrUpdateMachine(drinkMachine(20, 7, 10), false);
    // The scarcer ingredient decides: 7 cola at 2 per drink gives 3, 10 lemon-lime at 1 gives 10,
    // so the machine makes 3. The odd unit of cola is not counted.
    EXPECT_EQ(city.CompleteMenu_GetDrinkCount(QVMenuType::DrinkCola), 3);
    city.StockMachine().AddOrUpdateMachine(drinkMachine(21, 7, 10), false);
    // Machines are counted one by one and then added: 3 + 3 + 0 = 6, as machine 22 has no
    // lemon-lime. Pooling their ingredients would give 21 / 2 = 10 instead.
    city.StockMachine().AddOrUpdateMachine(drinkMachine(22, 7, 0), false);
    EXPECT_EQ(city.CompleteMenu_GetDrinkCount(QVMenuType::DrinkCola), 6);
    // Six is the exact limit: asking for as many as there are succeeds, one more fails.
    EXPECT_TRUE(city.CompleteMenu_HasDrink(QVMenuType::DrinkCola, 6));
    EXPECT_FALSE(city.CompleteMenu_HasDrink(QVMenuType::DrinkCola, 7));
    EXPECT_EQ(city.CompleteMenu_GetDrinkCount(QVMenuType::PizzaCheese), 0);

    // An order of drinks alone is covered by the machines, with empty storage.
    ArchiveCityDataWrapper::MenuCountTable drinks;
    drinks.set(QVMenuType::DrinkCola, 5);
    EXPECT_TRUE(city.CompletedMenu_HasAll(&drinks));
}

TEST_F(CityAggregateTest, AZeroIngredientCountMakesEveryUnitADrink) {
    ArchiveCityDataWrapper city;
    city.Load(base());
    colaRecipe(0);
    city.StockMachine().AddOrUpdateMachine(drinkMachine(20, 7, 10), false);
    // An amount of 0 is counted as 1, which also avoids a division by zero: 7 cola gives 7 and 10
    // lemon-lime gives 10, so the smaller 7 is the answer.
    EXPECT_EQ(city.CompleteMenu_GetDrinkCount(QVMenuType::DrinkCola), 7);
}

TEST_F(CityAggregateTest, AnOrderIsCoveredByMachinesAndStorageTogether) {
    ArchiveCityDataWrapper city;
    city.Load(base());
    auto pizzaMachine = std::make_shared<QVArchiveTypeMachineData>();
    pizzaMachine->ID = 30;
    pizzaMachine->SelfType = QVType::PizzaMachine_PizzaMachine;
    // One finished pizza waits in the machine itself, which covers half of the order of two below.
    pizzaMachine->PushCompletedMenu(0, QVMenuType::PizzaCheese);
    city.StockMachine().AddOrUpdateMachine(pizzaMachine, false);
    ArchiveCityDataWrapper::MenuCountTable order;
    order.set(QVMenuType::PizzaCheese, 2);
    EXPECT_FALSE(city.CompletedMenu_HasAll(&order));
    // The second pizza lies in storage, and 1 + 1 now meets the order that the machine alone could
    // not.
    city.CompletedMenu().AddCompletedMenu(31, 0, QVMenuType::PizzaCheese, false);
    EXPECT_TRUE(city.CompletedMenu_HasAll(&order));
    EXPECT_EQ(city.CompletedMenu_GetCount(QVMenuType::PizzaCheese), 2);
    // A null order asks for nothing and counts as covered.
    EXPECT_TRUE(city.CompletedMenu_HasAll(nullptr));

    // The customer wants three cheese pizzas and one portion of fries. With two pizzas ready, one
    // pizza and the fries are still short.
    city.CustomerWaitingMenu().AddCustomerWaitingMenu(QVType::MenuServeTable_Front, 1001, 1001,
                                                      DescriptorElement::QVCustomerType::Customer1, 5.0f,
                                                      0.0f, 0.0f,
                                                      {QVMenuType::PizzaCheese, QVMenuType::PizzaCheese,
                                                       QVMenuType::PizzaCheese, QVMenuType::SideFrenchFries},
                                                      false);
    const auto forFryer = city.Util_GetNotEnoughMenus(QVType::FryerMachine_Fryer);
    ASSERT_TRUE(forFryer);
    // Both menus are short, but the answer is limited to what the given machine makes: the fryer
    // is told of the fries alone, the pizza machine of the pizza.
    EXPECT_EQ(forFryer->size(), 1u);
    EXPECT_TRUE(forFryer->contains(QVMenuType::SideFrenchFries));
    EXPECT_TRUE(
        city.Util_GetNotEnoughMenus(QVType::PizzaMachine_PizzaMachine)->contains(QVMenuType::PizzaCheese));

    // With no licence acquired these calls give a null result, not an empty list or table, so a
    // caller has to test it before use.
    EXPECT_FALSE(city.Util_GetAllAcquiredMenus(QVInteractableType::QVMenuKind::None));
    EXPECT_FALSE(city.Util_GetAllAcquiredMenus(QVInteractableType::QVMenuKind::Drink));
    EXPECT_FALSE(city.CompletedMenu_GetCountAll());
    // The two pizzas were there all along; the count of all menus lists them only once their
    // licence is acquired.
    city.MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, false);
    EXPECT_EQ(*city.CompletedMenu_GetCountAll()->find(QVMenuType::PizzaCheese), 2);
}

} // namespace
