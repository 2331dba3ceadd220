/*
 * Checks the game's content under data/ as a whole, so that a table can be edited and the effect
 * on the others shows up here. The fixture puts the tables on one object and the tests read them
 * through holder; each test compares rows of different tables by the types they name. The quest
 * test goes furthest: it walks the task rows in order and carries level, section, services and
 * licences forward, so moving one row can change the verdict on a later one. The text tests load
 * the localization tables separately and match them against the key list, the task rows and the
 * customer talk rows. The key list is opened by a relative path, so the tests need a working
 * directory that contains data/.
 */
#include "engine/locale/LocalizationTables.h"
#include "game/config/Define.h"
#include "game/staticdata/QVStaticData.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace {

using game::DescriptorElement;
using game::QVInteractableType;
using game::QVStaticData;
using game::QVTaskType;
using QVType = QVInteractableType::QVType;
using QVMenuType = QVInteractableType::QVMenuType;
using QVTask = QVTaskType::QVTask;
using Staff = DescriptorElement::QVStaffType;

// The served orders whose market-price revenue buys the first section; data/README.md states the same number.
constexpr int kOrdersForFirstSection = 40;

// The game's own content, loaded the way the holder loads it when it wakes.
class ShippedContentTest : public testsupport::EngineTest {
protected:
    // The base SetUp has to run first because engine() is used right after it. The item wrapper
    // goes on the same object, ahead of QVStaticData; items() dereferences
    // holder->InventoryItemInfo() without a null check, so without item info nearly every test
    // here would break.
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine().createObject("StaticData");
        object->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        holder = object->addComponent<QVStaticData>();
    }
    const game::QVStaticDataInventoryItemInfoWrapper& items() const { return *holder->InventoryItemInfo(); }
    // A missing row reads as store level 1000. The quest test compares this with the level reached
    // so far, so an item without a row fails that comparison instead of causing a null read.
    int unlockOfItem(QVType type) const {
        const auto* row = items().InventoryInfoItemOf(type);
        return row ? row->UnlockStoreLevel : 1000;
    }
    // Never deleted by the fixture. gtest builds a new fixture object for each test, so the
    // pointer is set again every time and no test sees tables changed by another.
    QVStaticData* holder = nullptr;
};

// Loads explicitly instead of relying on the load at wake-up, because only this call hands back
// the error text and the list of missing entries.
TEST_F(ShippedContentTest, EveryTableLoads) {
    std::string error;
    std::vector<std::string> missing;
    ASSERT_TRUE(holder->LoadFromDataFolder("data", error, &missing)) << error;
    // gtest evaluates the streamed message only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.front();
}

// Ingredients get stricter checks than furniture: besides a price they need a delivery box of the
// box kind and a machine that accepts them.
TEST_F(ShippedContentTest, EveryStockedItemHasARowWithItsBoxAndMachine) {
    for (QVType ingredient : QVInteractableType::GetAllInventoryTypeIngredient()) {
        const auto* row = items().InventoryInfoItemOf(ingredient);
        // ASSERT rather than EXPECT, because the lines below dereference row. The type is printed
        // as its number, which is what identifies the failing entry in the tables.
        ASSERT_NE(row, nullptr) << static_cast<int>(ingredient);
        EXPECT_TRUE(QVInteractableType::IsInteractableKindContainerBox(row->DeliveryBox));
        EXPECT_GT(row->BoxPrice(), 0.0f);
        EXPECT_TRUE(QVInteractableType::IsInteractableKindMachine(row->AcceptableMachine));
        // Ties the storage rule to the row's own column: the machine that a row names must also be
        // one the storage check allows for that ingredient.
        EXPECT_TRUE(items().CanPlaceInStorage(ingredient, row->AcceptableMachine));
    }
    // The loop goes over pointers to the lists, so the lists are not copied. Taking their
    // addresses works only while these getters return references; a getter returning by value
    // would not compile here.
    for (const auto* list :
         {&QVInteractableType::GetAllInventoryTypeDecoration(), &QVInteractableType::GetAllInventoryTables(),
          &QVInteractableType::GetAllInventoryTypeStorageContainer(),
          &QVInteractableType::GetAllInteractableMachineTypes()})
        for (QVType type : *list) {
            const auto* row = items().InventoryInfoItemOf(type);
            ASSERT_NE(row, nullptr) << static_cast<int>(type);
            EXPECT_GT(row->BoxPrice(), 0.0f);
            // A maximum of zero would mean that the item could never be owned, so each placeable
            // item needs at least one.
            EXPECT_GT(row->MaximumCount, 0);
        }
    // The rows are dereferenced without a check because the loop above has already asserted a row
    // for every decoration, and a failed ASSERT leaves the test.
    for (QVType decoration : QVInteractableType::GetAllInventoryTypeDecoration())
        EXPECT_GT(items().InventoryInfoItemOf(decoration)->CustomerAdditionalTip, 0.0f);
    // Fries and cheese sticks fry before they become a side; nothing else is cooked as an ingredient.
    EXPECT_TRUE(items().ShouldBeCooked(QVType::Ingredient_FrenchFries));
    EXPECT_FALSE(items().ShouldBeCooked(QVType::Ingredient_Cheese));
}

// Joins three sources for every menu: its own row, the item rows of its ingredients and the
// machine rules. Pizzas and single-ingredient menus then take separate branches, since their
// stations work differently.
TEST_F(ShippedContentTest, RecipesFitTheirMachines) {
    game::QVStaticDataMenuInfo& menus = *holder->MenuInfo;
    for (QVMenuType menu : QVInteractableType::GetAllMenuTypes()) {
        const auto* row = menus.MenuInfoOf(menu);
        ASSERT_NE(row, nullptr) << static_cast<int>(menu);
        const auto units = menus.GetIngredientsFor(menu);
        // An absent list and an empty one both stop the test here; the pizza branch indexes into
        // this list later.
        ASSERT_TRUE(units && !units->empty());
        for (const auto& unit : *units) {
            const auto* item = items().InventoryInfoItemOf(unit.IngredientType);
            ASSERT_NE(item, nullptr);
            EXPECT_GT(items().GetPriceOfInventory(unit.IngredientType), 0.0f);
            // No recipe may open before its ingredients can be bought. A menu unlocked at level 3
            // may use items from levels 1 to 3, but an item from level 4 fails.
            EXPECT_LE(item->UnlockStoreLevel, row->UnlockStoreLevel) << static_cast<int>(menu);
            const bool cooked = unit.CookingStatus == QVInteractableType::QVCookingStatus::Cooked;
            // Equality checks both directions: an ingredient that must be cooked may not be listed
            // raw, and one that is never cooked may not be listed as cooked.
            EXPECT_EQ(cooked, items().ShouldBeCooked(unit.IngredientType));
        }
        if (QVInteractableType::IsMenuTypePizza(menu)) {
            // The pizza station checks dough first, then a sauce, then toppings.
            ASSERT_GE(units->size(), 3u);
            // Position matters as well as presence: index 0 must be the dough and index 1 a sauce.
            // The size check above keeps both indexes in range.
            EXPECT_EQ((*units)[0].IngredientType, QVType::Ingredient_Dough);
            EXPECT_TRUE(QVInteractableType::IsInteractableKindIngredientSauce((*units)[1].IngredientType));
            // Covers dough and sauce as well as the toppings, so one ingredient assigned to
            // another machine is enough to fail the pizza.
            for (const auto& unit : *units) {
                EXPECT_EQ(items().InventoryInfoItemOf(unit.IngredientType)->AcceptableMachine,
                          QVType::PizzaMachine_PizzaMachine);
            }
            EXPECT_GT(row->CookingDuration(), 0.0f);
        } else {
            // Sides and drinks are one ingredient: the fryer finds the side by it.
            ASSERT_EQ(row->Ingredients.size(), 1u);
            // Round trip from the menu to its ingredient and back. If two menus shared their
            // single ingredient, the lookup could return only one of them and the other would fail
            // here.
            EXPECT_EQ(menus.MenuFromIngredient(row->Ingredients[0].IngredientType), menu);
            const QVType machine =
                items().InventoryInfoItemOf(row->Ingredients[0].IngredientType)->AcceptableMachine;
            // The machine comes from the ingredient's row and the rule from the menu type, so this
            // catches the two disagreeing.
            EXPECT_TRUE(QVInteractableType::IsMenuTypeCanBeCookedInMachine(machine, menu));
        }
    }
}

// Guards the opening economy: the starting money must cover the first menu, every menu must earn
// more than it costs, and the first section must take a fixed number of orders.
TEST_F(ShippedContentTest, PricesBalance) {
    game::QVStaticDataMenuInfo& menus = *holder->MenuInfo;
    // The first default menu stands for the start of the game in all the sums below, so reordering
    // that list changes what this test measures.
    const QVMenuType first = QVInteractableType::GetAllDefaultAcquiredMenus().front();
    const float firstCost = menus.AllIngredientPriceFor(first);
    EXPECT_GT(firstCost, 0.0f);
    EXPECT_LT(firstCost, game::Define::DefaultMoneyAtGameInstall);
    // Adds up the inventory price of each ingredient in the first menu. The total has to stay
    // strictly below the starting money, or a new player could not stock that menu.
    float firstStock = 0.0f;
    for (const auto& entry : menus.MenuInfoOf(first)->Ingredients)
        firstStock += items().GetPriceOfInventory(entry.IngredientType);
    EXPECT_LT(firstStock, game::Define::DefaultMoneyAtGameInstall) << "one box of each ingredient";

    for (QVMenuType menu : QVInteractableType::GetAllMenuTypes()) {
        const float cost = menus.AllIngredientPriceFor(menu);
        EXPECT_GT(cost, 0.0f);
        // The market price must be strictly above the ingredient cost; selling at cost already
        // fails. The two checks after it keep the same price inside the allowed range, with both
        // limits included.
        EXPECT_GT(holder->MenuPriceOption->MarketPriceOf(menu, cost), cost) << static_cast<int>(menu);
        EXPECT_GE(holder->MenuPriceOption->MarketPriceOf(menu, cost),
                  holder->MenuPriceOption->MinPriceOf(menu, cost));
        EXPECT_LE(holder->MenuPriceOption->MarketPriceOf(menu, cost),
                  holder->MenuPriceOption->MaxPriceOf(menu, cost));
    }

    // Revenue per order here is the full market price, with ingredient cost not subtracted.
    const float perOrder = holder->MenuPriceOption->MarketPriceOf(first, firstCost);
    const float sectionPrice =
        holder->StoreSection->GetUnlockPrice(holder->StoreSection->GetAllStoreSections().front());
    // Rounds up because a part of an order cannot be served. With a section price of 1000, 25 per
    // order gives exactly 40, while a price of 1001 gives 40.04 and so 41. Changing either price
    // may therefore require a new constant, and the same number in data/README.md.
    EXPECT_EQ(static_cast<int>(std::ceil(sectionPrice / perOrder)), kOrdersForFirstSection);
}

// Looks for entries the player could never get to: gaps in the sections, services placed in a
// section that does not exist, or staff tied to one.
TEST_F(ShippedContentTest, SectionsServicesStaffAndServicesAreReachable) {
    game::QVStaticDataStoreSection& sections = *holder->StoreSection;
    const auto& levels = sections.GetAllStoreSections();
    ASSERT_FALSE(levels.empty());
    // Starts at 1, so the first section may not unlock below store level 1. After that the levels
    // may repeat but never fall: 2, 2, 5 passes and 2, 5, 4 fails.
    int previousUnlock = 1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The level is compared with its index plus one, so the list must read 1, 2, 3 and so on.
        // A gap, a repeated level or wrong order all fail.
        EXPECT_EQ(levels[i], static_cast<int>(i) + 1) << "sections count from 1 without gaps";
        EXPECT_EQ(sections.GetNewIndoorTrashCount(levels[i]), 1);
        EXPECT_GE(sections.GetUnlockStoreLevelFor(levels[i]), previousUnlock);
        previousUnlock = sections.GetUnlockStoreLevelFor(levels[i]);
    }
    // The quest test depends on this: it accepts a task aimed at Counter_FrontDesk2 once section 1
    // is owned.
    EXPECT_EQ(sections.GetUnlockCashierDeskOf(1), QVType::Counter_FrontDesk2);

    using Service = DescriptorElement::QVStoreServiceType;
    for (Service service : DescriptorElement::GetAllStoreServiceTypes()) {
        const int section = holder->StoreService->GetUnlockStoreSectionOf(service);
        EXPECT_GT(holder->StoreService->GetOpeningCost(service), 0.0f);
        EXPECT_TRUE(sections.IsSectionExist(section));
        // A service may not unlock at a lower store level than its section does, or it would be
        // offered before the player could own the place it needs.
        EXPECT_GE(holder->StoreService->GetUnlockLevelOf(service), sections.GetUnlockStoreLevelFor(section));
    }
    for (Staff staff : DescriptorElement::GetAllStaffTypes()) {
        EXPECT_GE(holder->StaffInfo->UnlockStoreLevelOf(staff), 1);
        const int section = holder->StaffInfo->UnlockSectionOf(staff);
        // Section 0 is accepted as needing no section; any other number must exist.
        EXPECT_TRUE(section == 0 || sections.IsSectionExist(section)) << static_cast<int>(staff);
        EXPECT_GE(holder->StaffInfo->GetMaxUpgradeLevelOf(staff), 1);
    }
    for (Staff staff : {Staff::ADStaff_PRStaff, Staff::ADStaff_Investor})
        EXPECT_NE(holder->StaffInfo->GetMaxUpgradeLevelOf(staff), 0);
    for (auto service : DescriptorElement::GetAllOrderAppServiceTypes())
        EXPECT_GE(holder->OrderAppService->UnlockStoreLevelOf(service), 1);
    // The factors are cast from their numbers, so the list has to be extended by hand when a
    // factor is added. The comparison is strict because equal limits would leave no range; a
    // factor without a row fails too, as both its limits read 0.
    for (auto factor : {101, 102, 103, 104, 105}) {
        const auto type = static_cast<DescriptorElement::QVStoreRatingFactorType>(factor);
        EXPECT_LT(holder->StoreRating->GetMinValueOf(type), holder->StoreRating->GetMaxValueOf(type));
    }
    // The number of the talk type must match the suffix of its key, so type 3 has to give
    // Talk_NoAvailableCounter3.
    for (int talk = 1; talk <= 10; ++talk) {
        const auto type = static_cast<DescriptorElement::QVCustomerTalkType>(talk);
        EXPECT_EQ(holder->CustomerTalk->GetLocalizedTalkKey(type),
                  "Talk_NoAvailableCounter" + std::to_string(talk));
    }
}

// Walks the quest chain in order and tracks what the store has reached: the store level, the sections and the
// services opened, so each row can be checked against what is open at that point.
TEST_F(ShippedContentTest, QuestChainCoversTheReachableTasksInAPlayableOrder) {
    const game::QVStaticDataTaskInfo& tasks = *holder->TaskInfo;
    ASSERT_GT(tasks.GetTotalTaskCount(), 0);
    // Nobody reports the tutorial goal and no skip rule clears it: a row of it would stall the chain.
    std::set<QVTask> reachable;
    // Starts from every named task type and removes the exceptions. Together with the comparison
    // at the end, this means that a newly named type fails the test until the chain has a row for
    // it.
    for (const auto& entry : QVTaskType::NamesOf(QVTask::None).Entries())
        reachable.insert(static_cast<QVTask>(entry.value));
    reachable.erase(QVTask::None);
    reachable.erase(QVTask::Task_TutorialTaskGoal);

    // Recipes the chain licenses are used only once licensed; staff are hired and trained only once the
    // staff pack is bought.
    std::set<QVMenuType> licensedLater, licensed;
    // A first pass over the whole chain is needed because the walk must know about licences that
    // come later. A recipe licensed in row 30 but used in row 12 is an error, while one that the
    // chain never licenses only has to meet its store level.
    for (int i = 0; i < tasks.GetTotalTaskCount(); ++i)
        if (tasks.TaskOf(i)->TaskType == QVTask::Task_AcquireLicence)
            licensedLater.insert(tasks.TaskOf(i)->TargetRecipeType);
    bool staffPack = false;

    std::set<QVTask> seen;
    // The state of a new store: level 1, no section owned, no service open. It changes only
    // through the rows walked below.
    int level = 1, section = 0;
    bool driveThru = false, delivery = false, tutorialsDone = false;
    for (int i = 0; i < tasks.GetTotalTaskCount(); ++i) {
        const game::QVStaticTaskInfoData& row = *tasks.TaskOf(i);
        const std::string at = "task row " + std::to_string(i);
        // Stops at the first row with an excluded or unnamed type, since the state for the rows
        // after it would mean little.
        ASSERT_TRUE(reachable.contains(row.TaskType)) << at;
        const bool tutorial =
            row.TaskType == QVTask::Task_TutorialMove || row.TaskType == QVTask::Task_TutorialRotate;
        EXPECT_TRUE(!tutorial || !tutorialsDone) << at << ": tutorial rows come first";
        // Turns true at the first row that is not a tutorial row and stays true, so any later move
        // or rotate row fails the check above.
        tutorialsDone = tutorialsDone || !tutorial;
        seen.insert(row.TaskType);
        EXPECT_GE(row.TotalCount, 1) << at;

        const QVType target = row.TargetInteractableType;
        if (QVInteractableType::IsInteractableKindInventory(target) ||
            QVInteractableType::IsInteractableKindIngredient(target)) {
            // Only tasks that make the player buy or handle stock need the item to be unlocked.
            // Other tasks may name an item as a target and need no more than its row.
            const bool orderedOrStocked = row.TaskType == QVTask::Task_OrderInventory ||
                                          row.TaskType == QVTask::Task_PlaceFurniture ||
                                          row.TaskType == QVTask::Task_PlaceStockOnShelf ||
                                          row.TaskType == QVTask::Task_PickUpContainerBox;
            ASSERT_NE(items().InventoryInfoItemOf(target), nullptr) << at;
            if (orderedOrStocked) {
                EXPECT_LE(unlockOfItem(target), level) << at;
            }
        }
        // This desk comes with section 1, as the section test confirms, so an expansion row has to
        // come earlier.
        if (target == QVType::Counter_FrontDesk2) {
            EXPECT_GE(section, 1) << at;
        }
        if (target == QVType::Counter_DriveThru1 || target == QVType::MenuServeTable_DriveThru) {
            EXPECT_TRUE(driveThru) << at;
        }
        if (target == QVType::Counter_Delivery1 || target == QVType::MenuServeTable_Delivery) {
            EXPECT_TRUE(delivery) << at;
        }
        if (row.TargetRecipeType != QVMenuType::None) {
            ASSERT_NE(holder->MenuInfo->MenuInfoOf(row.TargetRecipeType), nullptr) << at;
            EXPECT_LE(holder->MenuInfo->MenuInfoOf(row.TargetRecipeType)->UnlockStoreLevel, level) << at;
            // A licence row adds its recipe and is itself exempt from the licence check; every
            // later use of that recipe then passes. The level check above applies to both.
            if (row.TaskType == QVTask::Task_AcquireLicence) {
                licensed.insert(row.TargetRecipeType);
            } else if (licensedLater.contains(row.TargetRecipeType)) {
                EXPECT_TRUE(licensed.contains(row.TargetRecipeType))
                    << at << ": the recipe is not licensed yet";
            }
        }
        if (row.TaskType == QVTask::Task_HireStaffPermanantly ||
            row.TaskType == QVTask::Task_HireStaffTemporarily || row.TaskType == QVTask::Task_UpgradeStaff) {
            EXPECT_TRUE(staffPack) << at << ": staff are hired through the staff pack";
        }
        // The flag is set after the staff check, so the pack must be bought in an earlier row than
        // the first hiring or training.
        if (row.TaskType == QVTask::Task_UnlockServicePack &&
            row.TargetOrderAppServiceType == DescriptorElement::QVOrderAppServiceType::StaffPack)
            staffPack = true;
        if (row.TargetStaffType != Staff::None) {
            EXPECT_LE(holder->StaffInfo->UnlockStoreLevelOf(row.TargetStaffType), level) << at;
            // Staff who need no section have 0 here, which passes even before the first expansion.
            EXPECT_LE(holder->StaffInfo->UnlockSectionOf(row.TargetStaffType), section) << at;
        }
        if (row.TargetOrderAppServiceType != DescriptorElement::QVOrderAppServiceType::None) {
            EXPECT_LE(holder->OrderAppService->UnlockStoreLevelOf(row.TargetOrderAppServiceType), level)
                << at;
        }

        using Service = DescriptorElement::QVStoreServiceType;
        // The state advances only after the checks above, so a row is judged by what earlier rows
        // achieved and never by its own result.
        switch (row.TaskType) {
        case QVTask::Task_UpgradeStoreLevel:
            // Each level row must raise the level: at level 3, a row asking for 3 fails. Jumps of
            // more than one level are allowed.
            EXPECT_GT(row.TargetInt, level) << at;
            level = row.TargetInt;
            break;
        case QVTask::Task_ExpandStore:
            // A row asking for a section already owned completes at once; none may skip a section.
            EXPECT_LE(row.TargetInt, section + 1) << at;
            EXPECT_LE(holder->StoreSection->GetUnlockStoreLevelFor(row.TargetInt), level) << at;
            // With section 1 owned, a row may ask for 1 or 2 but not 3. Taking the maximum keeps a
            // repeated request for an old section from lowering the progress.
            section = std::max(section, row.TargetInt);
            break;
        case QVTask::Task_OpenDriveThru:
        // Both services follow the same rules, so they share a case. The conditional expression at
        // the end selects the flag variable itself, and the assignment opens only the service this
        // row names.
        case QVTask::Task_OpenDelivery: {
            const Service service =
                row.TaskType == QVTask::Task_OpenDriveThru ? Service::DriveThru : Service::Delivery;
            EXPECT_LE(holder->StoreService->GetUnlockLevelOf(service), level) << at;
            EXPECT_LE(holder->StoreService->GetUnlockStoreSectionOf(service), section) << at;
            (service == Service::DriveThru ? driveThru : delivery) = true;
            break;
        }
        case QVTask::Task_CleanTable:
            // The table stands among chairs, inside an obstacle: no guide path reaches it.
            EXPECT_FALSE(row.ShowPathToDestination) << at;
            break;
        default:
            break;
        }
    }
    // The walk has already rejected types outside reachable, so a difference here means that some
    // reachable type has no row in the chain.
    EXPECT_EQ(seen, reachable);
    // Compares row addresses: the first store construction row must directly follow the first
    // rotate row. Inserting a row between them breaks this.
    EXPECT_EQ(tasks.TaskOf(tasks.FindFirstTask(QVTask::Task_ConstructStore)),
              tasks.TaskOf(tasks.FindFirstTask(QVTask::Task_TutorialRotate) + 1));
    EXPECT_TRUE(driveThru && delivery);
    EXPECT_GE(section, 2);
}

// Placeholders each format text needs, or the message it feeds stays silent.
const std::map<std::string, std::vector<std::string>>& formatKeys() {
    // Built once, on the first call, and returned by reference. The closing brace matters: "{0"
    // also accepts a placeholder with a format, such as {0:N0}, while "{0}" demands the bare form.
    // Use the longer one where the text is filled by plain replacement.
    static const std::map<std::string, std::vector<std::string>> keys = {
        {"MessageInvalidTargetPrepTrayFormat2", {"{0", "{1"}},
        {"MessageNoStorageSpaceFormat", {"{0"}},
        {"MessageNoSpaceFormat", {"{0"}},
        {"MessageCantClosePendingMenuFormat", {"{0"}},
        {"MessageCantClosePendingCustomerFormat", {"{0"}},
        {"MessageAddIngredientFormat", {"{0"}},
        {"MessageObtainedCashFormat", {"{0"}},
        {"MessageObtainedEnergyFormat", {"{0"}},
        {"MessageObtainedMoneyAndEnergyFormat", {"{0", "{1"}},
        {"MessageRVPRStaffDescFormat", {"{0}", "{1}"}},
        {"MessageRVInvestorDescFormat", {"{0}"}},
        {"TextUnlockAt", {"{0}"}},
        {"TextRequireStoreLevelFormat", {"{0}"}},
        {"TextNewItemsUnlockedFormat", {"{0"}},
        {"TextHirePermanantlyFormat", {"{0"}},
        {"TextPartTimeWorkingFormat", {"{0"}},
        {"TextFullTimeWorkingFormat", {"{0", "{1"}},
        {"TextTutorialMenuButtonOrderApp", {"{0"}},
        {"TextPaymentExtraChangeFormat", {"{0}"}},
        {"TextNotHandledOrderFormat", {"{0"}},
        {"TextChangeOverpaidFormat", {"{0}"}},
        {"HowToRaiseStoreLevelFormat", {"{0"}},
        {"HowToOpenSectionFormat", {"{0"}},
        {"Task_OrderInventory_OW_OutOfStock", {"{0}"}},
        {"Task_PlaceStockOnShelf", {"{0}"}},
        {"Task_PlaceFurniture", {"{0}"}},
        {"Task_OrderInventory", {"{0}"}},
        {"Task_GrillIngredient", {"{0}"}},
        {"Task_SetPriceOfMenu", {"{0}"}},
        {"Task_AcquireLicence", {"{0}"}},
        {"Task_PreparePizza", {"{0}"}},
        {"Task_CookMenu", {"{0}"}},
        {"Task_EnterMachineToCook", {"{0}", "{1}"}},
        {"Task_UpgradeStoreLevel", {"{0}"}},
        {"Task_HireStaffPermanantly", {"{0}"}},
        {"Task_HireStaffTemporarily", {"{0}"}},
        {"Task_UpgradeStaff", {"{0}"}},
        {"Task_UnlockServicePack", {"{0}"}},
    };
    return keys;
}

// Uses no fixture, as only the localization files are read. It first checks every listed key, then
// the placeholders of those that feed a formatted message.
TEST(ShippedStrings, EveryKeyHasAnEnglishTextWithItsPlaceholders) {
    engine::LocalizationTables tables;
    std::string error;
    ASSERT_TRUE(tables.loadFromDataDir("data", error)) << error;
    std::ifstream list("data/locale/keys.txt");
    // Without this check a missing list would give no lines, and the loop below would pass without
    // testing a key.
    ASSERT_TRUE(list.good());
    std::set<std::string> keys;
    for (std::string key; std::getline(list, key);) {
        if (key.empty()) continue;
        // insert reports false in second when the key is already there, which is how a repeated
        // line is found.
        EXPECT_TRUE(keys.insert(key).second) << key << " is listed twice";
        const auto text = tables.lookup(key);
        ASSERT_TRUE(text && !text->empty()) << key;
    }
    for (const auto& [key, placeholders] : formatKeys()) {
        // Every key in the set passed the lookup above, so finding it here is what allows the
        // result of lookup to be dereferenced in the next loop.
        ASSERT_TRUE(keys.contains(key)) << key;
        for (const std::string& placeholder : placeholders)
            EXPECT_NE(tables.lookup(key)->find(placeholder), std::string::npos)
                << key << " lacks " << placeholder;
    }
    // A checkout row without a recipe is shown unfilled, so its text must not ask for one.
    EXPECT_EQ(tables.lookup("Task_CheckoutCustomer")->find("{0"), std::string::npos);
}

// Covers keys written inside the tables, which a misspelling would break even when the key list
// itself is complete.
TEST_F(ShippedContentTest, KeysTheTablesNameHaveTexts) {
    engine::LocalizationTables tables;
    std::string error;
    ASSERT_TRUE(tables.loadFromDataDir("data", error)) << error;
    for (int i = 0; i < holder->TaskInfo->GetTotalTaskCount(); ++i) {
        const std::string& key = holder->TaskInfo->TaskOf(i)->OverrideDescription;
        // An empty override is normal: the description then comes from the text for the task type.
        if (!key.empty()) {
            EXPECT_TRUE(tables.lookup(key).has_value()) << key;
        }
    }
    // Reads the raw rows instead of going through the talk types, so every row is covered,
    // whatever its type.
    for (const auto& talk : holder->CustomerTalk->_customerTalkInfo)
        EXPECT_TRUE(tables.lookup(talk.TalkLocalizedKey).has_value()) << talk.TalkLocalizedKey;
}

} // namespace

// Produces two kinds of unreadable table and expects the error to name the table and the cause in
// both cases.
TEST_F(ShippedContentTest, AnUnreadableTableNamesItselfAndTheReason) {
    const auto data = std::filesystem::temp_directory_path() / "pizzeria_unreadable_tables";
    // The folder name is fixed, so anything left by an interrupted run is removed before the new
    // files are made.
    std::filesystem::remove_all(data);
    // Creates a folder with the name of a table file. The path exists, so this is a different case
    // from a missing table.
    std::filesystem::create_directories(data / "tables" / "TaskInfo.json");
    // The array and object are left unclosed to make the JSON malformed. The temporary stream
    // closes at the end of this statement, so the text is on disk before the load reads it.
    std::ofstream(data / "tables" / "MenuInfo.json") << R"({"_menus": [{"MenuType": 1001},)";
    std::string error;
    EXPECT_FALSE(holder->LoadFromDataFolder(data, error));
    EXPECT_NE(error.find("MenuInfo: malformed JSON: parse error at line 1"), std::string::npos) << error;
    // With the malformed file gone, the folder is what the second load has to report. The error
    // string is reused, and the checks search for parts of it rather than the full text.
    std::filesystem::remove(data / "tables" / "MenuInfo.json");
    EXPECT_FALSE(holder->LoadFromDataFolder(data, error));
    EXPECT_NE(error.find("TaskInfo: "), std::string::npos) << error;
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    std::filesystem::remove_all(data);
}

// Loads again with an error string, so that a failed load is reported as such and not as a missing
// material. The null checks are ASSERTs because name() is called on the result.
TEST_F(ShippedContentTest, TheColourOptionsAttachTheirOutlineMaterials) {
    std::string error;
    ASSERT_TRUE(holder->LoadFromDataFolder("data", error)) << error;
    ASSERT_NE(holder->ColorOption->OutlineFillMaterial, nullptr);
    ASSERT_NE(holder->ColorOption->OutlineMaskMaterial, nullptr);
    EXPECT_EQ(holder->ColorOption->OutlineFillMaterial->name(), "OutlineFill");
}
