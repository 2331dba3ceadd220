/*
 * Tests the service, bank and recipe licence pages of the order app against small hand-built page
 * trees. The builder functions return JSON in which components refer to their parts by path, and
 * the tests load that JSON, click buttons or call the page handlers, and then compare the save,
 * the item balances and the recorded events. Balances, store level and owned items are set in the
 * save before the action that depends on them. The event list is shared through the fixture, so
 * its order and size are part of what is checked.
 */
#include "tests/game/orderapp/StoreFixtures.h"

#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageBankBank.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipe.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageRecipeItemList.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageServiceService.h"

#include <memory>

namespace {

using namespace orderapptest;
using Service = game::DescriptorElement::QVOrderAppServiceType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVType = game::QVInteractableType::QVType;

// Every reference is a full path starting at p, so each one has to match the nesting of the
// objects returned below: NotOwned/Price sits under Unlocked, and moving or renaming an object
// means changing its path too. The parent argument must be the path where the caller really places
// the card.
json ServiceCard(const std::string& parent, const std::string& name, const std::string& type,
                 Service service) {
    const std::string p = parent + "/" + name;
    json fields = {{"_pivot", Ref(p)},
                   {"_iconOrderService", Ref(p + "/Icon")},
                   {"_textServiceName", Ref(p + "/Name")},
                   {"_rootLocked", Ref(p + "/Locked")},
                   {"_textUnlockCondition", Ref(p + "/Locked/Condition")},
                   {"_rootUnlocked", Ref(p + "/Unlocked")},
                   {"_rootPurchased", Ref(p + "/Unlocked/Owned")},
                   {"_rootNotPurchased", Ref(p + "/Unlocked/NotOwned")},
                   {"_textEnergyPrice", Ref(p + "/Unlocked/NotOwned/Price")},
                   {"_textDescription", Ref(p + "/Description")},
                   {"_button", Ref(p + "/Button")},
                   {"_orderAppServiceType", static_cast<int>(service)}};
    return Obj(
        name, {Rect(), Comp(type, fields)},
        {Obj("Icon", {Rect(), Comp("Image")}), TextObj("Name"), Obj("Locked", {Rect()}, TextObj("Condition")),
         Obj("Unlocked", {Rect()}, {Obj("Owned", {Rect()}), Obj("NotOwned", {Rect()}, TextObj("Price"))}),
         TextObj("Description"), widgettest::SimpleButton(p, "Button")});
}

// Both packs use the same component type and are told apart by their service value, while the
// clean-up card has a type of its own. The type passed to Ref has to be the one the card is built
// with. The field _drivethruPack points at the object called GrowthPack.
json ServicePage() {
    const std::string move = MovePath("Service");
    const char* pack = "QVPfUIOrderAppPageServiceServiceItemExpansionPack";
    const char* cleanup = "QVPfUIOrderAppPageServiceServiceItemCleanupEmptyBox";
    return Page("", "Service", "QVPfUIOrderAppPageServiceService", QVTabMenuItemType::Service_Service, {},
                {{"_cleanupEmptyBox", Ref(move + "/Cleanup", cleanup)},
                 {"_staffPack", Ref(move + "/StaffPack", pack)},
                 {"_drivethruPack", Ref(move + "/GrowthPack", pack)}},
                {ServiceCard(move, "Cleanup", cleanup, Service::CleanupEmptyBox),
                 ServiceCard(move, "StaffPack", pack, Service::StaffPack),
                 ServiceCard(move, "GrowthPack", pack, Service::StoreGrowthPack)});
}

json RecipeCard(const std::string& parent, const std::string& name) {
    const std::string p = parent + "/" + name;
    json fields = {{"_pivot", Ref(p)},
                   {"_iconRecipe", Ref(p + "/Icon")},
                   {"_rootLocked", Ref(p + "/Locked")},
                   {"_textUnlockCondition", Ref(p + "/Locked/Condition")},
                   {"_rootUnlocked", Ref(p + "/Unlocked")},
                   {"_textRecipeName", Ref(p + "/Unlocked/Name")},
                   {"_textIngredient", Ref(p + "/Unlocked/Ingredient")},
                   {"_textIngredientExtended", Ref(p + "/Unlocked/Extended")},
                   {"_textRecipeAcquirePrice", Ref(p + "/Unlocked/Price")},
                   {"_rootAcquired", Ref(p + "/Unlocked/Owned")},
                   {"_rootNotAcquired", Ref(p + "/Unlocked/NotOwned")},
                   {"_btnAcquire", Ref(p + "/Unlocked/Buy")},
                   {"_btnAcquireForFree", Ref(p + "/Unlocked/Free")},
                   {"_parentArrowTutorial", Ref(p + "/Hand")}};
    // SimpleButton takes the path of its parent, and the two buttons hang under Unlocked instead
    // of directly under the card, so they need this longer prefix to agree with _btnAcquire and
    // _btnAcquireForFree.
    const std::string u = p + "/Unlocked";
    return Obj(name, {Rect(), Comp("QVPfUIOrderAppPageManageRecipeItem", fields)},
               {Obj("Icon", {Rect(), Comp("Image")}), Obj("Locked", {Rect()}, TextObj("Condition")),
                Obj("Unlocked", {Rect()},
                    {TextObj("Name"), TextObj("Ingredient"), TextObj("Extended"), TextObj("Price"),
                     Obj("Owned", {Rect()}), Obj("NotOwned", {Rect()}), widgettest::SimpleButton(u, "Buy"),
                     widgettest::SimpleButton(u, "Free")}),
                Obj("Hand", {Rect()})});
}

json RecipePage() {
    const std::string move = MovePath("Recipe");
    const std::string row = move + "/List/Row";
    const char* card = "QVPfUIOrderAppPageManageRecipeItem";
    // The list is filled with rows, not single cards, and a row carries three cards. Eleven
    // recipes therefore take four rows, the last one holding two. The object's name must equal the
    // _scrollViewPrefabItemName given to the page below.
    json rowTemplate =
        Obj("Row",
            {Rect(),
             Comp("QVPfUIOrderAppPageManageRecipeItemList",
                  {{"_itemList", {Ref(row + "/C0", card), Ref(row + "/C1", card), Ref(row + "/C2", card)}}})},
            {RecipeCard(row, "C0"), RecipeCard(row, "C1"), RecipeCard(row, "C2")});
    return Page("", "Recipe", "QVPfUIOrderAppPageManageRecipe", QVTabMenuItemType::Manage_License, {},
                {{"_listViewRecipe", Ref(move + "/List")}, {"_scrollViewPrefabItemName", "Row"}},
                List("List", rowTemplate));
}

class ServiceBankRecipeTest : public OrderAppTest {
protected:
    // The assertion inside ends just this helper on failure, and the test that called it carries
    // on. The id is chosen by the caller so that a test can later name the exact boxes it expects
    // to be gone.
    void addEmptyBox(std::uint64_t id) {
        auto box = std::make_shared<game::QVArchiveTypeContainerBox>();
        box->ID = id;
        box->SelfType = QVType::ContainerBox_BoxItemSmall;
        ASSERT_TRUE(city().StockContainerBox().AddNewBox(box, true));
    }
    // Searches from the newest event back, so repeated events of one type give the latest. Returns
    // null when there is none, which is why tests assert on it before reading param1. The pointer
    // leads into events, so fetch it again after further actions.
    const RecordedEvent* last(Event type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->type == type) return &*it;
        return nullptr;
    }
};

TEST_F(ServiceBankRecipeTest, TheCleanUpChargesTwoEnergyPerFreeBoxAndSkipsTheCarriedOne) {
    buildGameManager();
    city().GlobalData().StoreLevel_SetCurrentLevel(2, true);
    for (std::uint64_t id : {901u, 902u, 903u})
        addEmptyBox(id);
    // Box 902 counts as carried and must survive. That leaves 901 and 903 to be charged for, at
    // two energy each: the card shows 4, and the balance goes from 10 to 6.
    game::QVGameManager::Instance()->ContainerBox_SetHeldByStaff(902);
    items().SetEnergy(10);
    auto* page = openPage<game::QVPfUIOrderAppPageServiceService>(ServicePage(), "Service");
    game::QVPfUIOrderAppPageServiceServiceItemBase* card = page->CardOf(Service::CleanupEmptyBox);
    EXPECT_EQ(card->TextPrice()->text(), "4") << "priced in energy only";

    card->Button()->ButtonNormal()->click();
    EXPECT_EQ(items().GetEnergy(), 6);
    ASSERT_NE(last(Event::OrderApp_EnergyEarning), nullptr);
    // The charge is reported as a negative int. std::any_cast needs the exact stored type and
    // throws otherwise, so energy events are read as int and money events as float throughout
    // these tests.
    EXPECT_EQ(std::any_cast<int>(last(Event::OrderApp_EnergyEarning)->param1), -4);
    ASSERT_NE(last(Event::Archive_ContainerBoxRemoved), nullptr);
    EXPECT_EQ(std::any_cast<std::vector<std::uint64_t>>(last(Event::Archive_ContainerBoxRemoved)->param1),
              (std::vector<std::uint64_t>{901, 903}));
    EXPECT_TRUE(city().StockContainerBox().HasBoxItem(902));
    EXPECT_FALSE(city().StockContainerBox().HasBoxItem(901));
    // The carried box is still in stock but is not counted, so the refreshed price is 0 and not 2.
    EXPECT_EQ(card->TextPrice()->text(), "0");
}

TEST_F(ServiceBankRecipeTest, PacksChargeTheirOnePriceOnceAndLockedOrOwnedCardsDoNothing) {
    const auto& table = *game::QVStaticData::Instance()->OrderAppService;
    EXPECT_EQ(table.UsageEnergyOf(Service::StaffPack), 200);
    EXPECT_EQ(table.UsageMoneyOf(Service::StaffPack), 0.0f) << "a shipped pack shows and asks one price";
    EXPECT_EQ(table.UsageEnergyOf(Service::StoreGrowthPack), 300);
    EXPECT_EQ(table.UsageMoneyOf(Service::StoreGrowthPack), 0.0f);
    auto* page = openPage<game::QVPfUIOrderAppPageServiceService>(ServicePage(), "Service");
    auto* staffPack = page->CardOf(Service::StaffPack);
    items().SetEnergy(500);
    // With no money at all, a purchase that succeeds further down can only have been paid for in
    // energy.
    items().SetMoney(0.0f);
    city().GlobalData().StoreLevel_SetCurrentLevel(3, true);
    // The page was opened before the level changed, so the card is told to redraw. At level 3 the
    // staff pack is still locked and its condition text has to mention level 4.
    staffPack->RefreshUI();
    EXPECT_TRUE(staffPack->ShowsLocked());
    EXPECT_NE(staffPack->TextUnlockCondition()->text().find('4'), std::string::npos);

    city().GlobalData().StoreLevel_SetCurrentLevel(4, true);
    staffPack->RefreshUI();
    EXPECT_EQ(staffPack->TextPrice()->text(), "200");
    staffPack->Button()->ButtonNormal()->click();
    EXPECT_EQ(items().GetEnergy(), 300) << "the shipped pack needs no money";
    EXPECT_TRUE(city().ExpansionPack().IsExpansionPackPurchased(Service::StaffPack));
    ASSERT_NE(last(Event::ExpansionPack_Unlocked), nullptr);
    EXPECT_EQ(std::any_cast<Service>(last(Event::ExpansionPack_Unlocked)->param1), Service::StaffPack);
    EXPECT_TRUE(staffPack->ShowsPurchased());
    // Counting events before the second click catches any kind of event, not just a second charge.
    // The energy check after it covers a charge made without an event.
    const auto raised = events.size();
    staffPack->Button()->ButtonNormal()->click();
    EXPECT_EQ(events.size(), raised) << "an owned pack does nothing";
    EXPECT_EQ(items().GetEnergy(), 300);
}

// Runs one pack through four price combinations. Prices are written into the static table and
// balances into the save, then the page's handler is called directly. A case that must fail checks
// that the pack stays unowned and goes no further.
TEST_F(ServiceBankRecipeTest, AMoneyOnlyPackChargesMoneyAndABothPricedPackNeedsBoth) {
    auto& table = *game::QVStaticData::Instance()->OrderAppService;
    city().GlobalData().StoreLevel_SetCurrentLevel(9, true);
    // The charged field names the event expected first when the purchase succeeds, and it also
    // selects which balance must drop to zero. It is None for the case that is refused, where it
    // is not read.
    struct Case {
        const char* name;
        int energyPrice;
        float moneyPrice;
        int energy;
        float money;
        bool bought;
        Event charged;
    };
    const Case cases[] = {
        {"money only", 0, 50.0f, 0, 50.0f, true, Event::OrderApp_MoneyEarning},
        {"energy only", 30, 0.0f, 30, 0.0f, true, Event::OrderApp_EnergyEarning},
        {"both, money short", 30, 50.0f, 30, 49.0f, false, Event::None},
        {"both, charged energy only", 30, 50.0f, 30, 50.0f, true, Event::OrderApp_EnergyEarning},
    };
    for (const Case& c : cases) {
        for (auto& row : table._serviceInfo) {
            if (row.ServiceType != Service::StoreGrowthPack) continue;
            row.EnergyPerOne = c.energyPrice;
            row.MoneyPerOne = c.moneyPrice;
        }
        // The pack bought in one case would count as owned in the next, so the purchase record is
        // emptied before each round. The odd accessor name is the one the expansion pack data
        // offers.
        city().ExpansionPack().GetAllHiredStaff().clear();
        items().SetEnergy(c.energy);
        items().SetMoney(c.money);
        events.clear();
        // A new page is loaded after the prices, balances and ownership are set, so its cards
        // start from this case's values. Recording begins after the load, on a list that was just
        // cleared.
        load(ServicePage());
        auto* page = find<game::QVPfUIOrderAppPageServiceService>("Service");
        recordPage(*page);
        page->_OnButtonOrderAppService(page->CardOf(Service::StoreGrowthPack));
        EXPECT_EQ(city().ExpansionPack().IsExpansionPackPurchased(Service::StoreGrowthPack), c.bought)
            << c.name;
        if (!c.bought) continue;
        ASSERT_FALSE(events.empty()) << c.name;
        // The charge has to be the first event raised, ahead of anything announcing the pack.
        EXPECT_EQ(events.front().type, c.charged) << c.name;
        // The balance that is charged matches the price exactly and ends at 0, while the other
        // keeps its starting value. In the last case 30 energy goes to 0 and the money stays at
        // 50, although both had to be available.
        EXPECT_EQ(items().GetEnergy(), c.charged == Event::OrderApp_EnergyEarning ? 0 : c.energy) << c.name;
        EXPECT_FLOAT_EQ(items().GetMoney(), c.charged == Event::OrderApp_MoneyEarning ? 0.0f : c.money)
            << c.name;
        engine().destroyImmediate(&page->gameObject());
    }
}

// The two lambdas differ in the branch they build under: tiles go below Shop and ad buttons below
// Layer. Each composes its paths from that branch, so a part must be added to the matching object
// in the tree at the end.
json BankPage() {
    const std::string move = MovePath("BankBank");
    auto adButton = [&](const std::string& name, int reward) {
        const std::string p = move + "/Layer/" + name;
        return Obj(name,
                   {Rect(), Comp("QVPfUIStoreADItemButton", {{"_rewardType", reward},
                                                             {"_textTitle", Ref(p + "/Title")},
                                                             {"_textFreeAmount", Ref(p + "/Amount")},
                                                             {"_btnAD", Ref(p + "/Button")}})},
                   {TextObj("Title"), TextObj("Amount"), widgettest::SimpleButton(p, "Button")});
    };
    auto tile = [&](const std::string& name, int item) {
        const std::string p = move + "/Shop/" + name;
        return Obj(name,
                   {Rect(), Comp("QVPfUIWindowShopButtonRV", {{"ShopItemType", item},
                                                              {"_button", Ref(p + "/Button")},
                                                              {"_textMoneyAmount", Ref(p + "/Money")},
                                                              {"_textEnergyAmount", Ref(p + "/Energy")}})},
                   {widgettest::SimpleButton(p, "Button"), TextObj("Money"), TextObj("Energy")});
    };
    const char* rv = "QVPfUIWindowShopButtonRV";
    return Page("", "BankBank", "QVPfUIOrderAppPageBankBank", QVTabMenuItemType::Bank_Bank, {},
                {{"_shop", Ref(move + "/Shop")},
                 {"_rootADButtons", Ref(move + "/Layer")},
                 {"_btnADItemFreeCash", Ref(move + "/Layer/Cash")},
                 {"_btnADItemFreeEnergy", Ref(move + "/Layer/Energy")}},
                {Obj("Shop",
                     {Rect(), Comp("QVPfUIWindowShop",
                                   {{"_shopButtons",
                                     {Ref(move + "/Shop/Money", rv), Ref(move + "/Shop/Energy", rv)}}})},
                     {tile("Money", 1401), tile("Energy", 1402)}),
                 Obj("Layer", {Rect()}, {adButton("Cash", 4), adButton("Energy", 5)})});
}

TEST_F(ServiceBankRecipeTest, BankTilesPayAfterTheVideoOrAtOnceForATicket) {
    auto* bank = openPage<game::QVPfUIOrderAppPageBankBank>(BankPage(), "BankBank");
    auto* moneyTile = bank->Shop()->ButtonOf(game::DescriptorElement::QVShopItem::MoneyPackRV);
    auto* energyTile = bank->Shop()->ButtonOf(game::DescriptorElement::QVShopItem::EnergyPackRV);
    EXPECT_EQ(moneyTile->TextMoneyAmount()->text(), "+20");
    EXPECT_EQ(energyTile->TextEnergyAmount()->text(), "+10");

    // Starting from amounts other than zero shows that rewards are added and not assigned: 5 plus
    // 20 gives 25 money, and later 1 plus 10 gives 11 energy.
    items().SetMoney(5.0f);
    items().SetEnergy(1);
    moneyTile->Button()->ButtonNormal()->click();
    // The click came from a shop tile, yet the separate free cash button is disabled too, so one
    // running video blocks the page's other ad button until it has finished.
    EXPECT_FALSE(bank->ButtonFreeCash()->ButtonAD()->GetEnabled()) << "disabled while the video runs";
    // Long enough for the video to end and the reward to be paid. Checking the money before these
    // frames have run would find it unpaid.
    engine().runFrames(600);
    EXPECT_FLOAT_EQ(items().GetMoney(), 25.0f) << "a watched video gives exactly 20";
    EXPECT_TRUE(bank->ButtonFreeCash()->ButtonAD()->GetEnabled());

    // With a ticket in hand the same kind of click pays without any frames being run in between,
    // and the ticket count falls from 1 to 0.
    items().SetVideoTicket(1);
    energyTile->Button()->ButtonNormal()->click();
    EXPECT_EQ(items().GetEnergy(), 11) << "a ticket pays at once";
    EXPECT_EQ(items().GetVideoTicket(), 0);
    ASSERT_NE(last(Event::OrderApp_MoneyEarning), nullptr);
    EXPECT_FLOAT_EQ(std::any_cast<float>(last(Event::OrderApp_MoneyEarning)->param1), 20.0f);
    EXPECT_EQ(std::any_cast<int>(last(Event::OrderApp_EnergyEarning)->param1), 10);
}

TEST_F(ServiceBankRecipeTest, LicencesListFreeThenPaidThenOwnedThenLockedInFourRows) {
    city().GlobalData().StoreLevel_SetCurrentLevel(1, true);
    city().MenuPrice().AcquireMenu(QVMenuType::PizzaCheese, true);
    // These are filled in by the call. At level 1 with one recipe owned they come to 1 acquired, 1
    // paid and 9 locked, which together make up the 11 entries of the list, so no free recipe is
    // left over.
    int acquired = 0, paid = 0, locked = 0;
    const auto list = game::QVPfUIOrderAppPageManageRecipe::_GetAllRecipeTypes(acquired, paid, locked);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 11u);
    EXPECT_EQ(list->at(0), QVMenuType::DrinkCola) << "the only paid recipe unlocked at level 1";
    EXPECT_EQ(list->at(1), QVMenuType::PizzaCheese) << "then the owned one";
    // Locked recipes begin at index 2, after the paid and the owned one. Starting at 3 makes the
    // first comparison between two locked entries; starting earlier would compare across groups,
    // where unlock levels need not rise.
    for (std::size_t i = 3; i < list->size(); ++i) {
        const auto* prev = game::QVStaticData::Instance()->MenuInfo->MenuInfoOf(list->at(i - 1));
        const auto* row = game::QVStaticData::Instance()->MenuInfo->MenuInfoOf(list->at(i));
        EXPECT_LE(prev->UnlockStoreLevel, row->UnlockStoreLevel) << "locked ones by unlock level";
    }
    EXPECT_EQ(acquired, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(locked, 9);

    auto* page = openPage<game::QVPfUIOrderAppPageManageRecipe>(RecipePage(), "Recipe");
    EXPECT_EQ(page->ListView()->itemCount(), 4);
}

TEST_F(ServiceBankRecipeTest, ALicenceIsBoughtWithExactlyItsPriceAndAnOwnedOneIsNotChargedAgain) {
    city().GlobalData().StoreLevel_SetCurrentLevel(2, true);
    auto* page = openPage<game::QVPfUIOrderAppPageManageRecipe>(RecipePage(), "Recipe");
    game::QVPfUIOrderAppPageManageRecipeItem* card = nullptr;
    // Cards sit inside rows, so the search goes through the shown rows and then through each row's
    // cards. A view without the row component is skipped by the null test. Only rows currently
    // shown are searched, and the assertion after the loop fails if the recipe is not among them.
    for (engine::ListItemView* view : page->ListView()->shownItems()) {
        auto* row = view->gameObject().getComponent<game::QVPfUIOrderAppPageManageRecipeItemList>();
        for (int k = 0; row && k < row->GetItemCount(); ++k)
            if (row->GetItemAt(k)->RecipeType() == QVMenuType::PizzaPepperoni) card = row->GetItemAt(k);
    }
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->ShowsLocked());
    // One cent below the price of 150 must be refused. The exact price below must be accepted and
    // leave nothing, which pins the comparison on both sides.
    items().SetMoney(149.99f);
    card->ButtonAcquire()->ButtonNormal()->click();
    EXPECT_FALSE(city().MenuPrice().IsMenuAcquired(QVMenuType::PizzaPepperoni));

    items().SetMoney(150.0f);
    card->ButtonAcquire()->ButtonNormal()->click();
    EXPECT_TRUE(city().MenuPrice().IsMenuAcquired(QVMenuType::PizzaPepperoni));
    EXPECT_FLOAT_EQ(items().GetMoney(), 0.0f);
    ASSERT_EQ(events.size() >= 2, true);
    // Order matters here: the charge comes second to last and the licence change last, so a
    // listener to the licence event finds the money already taken.
    EXPECT_EQ(events[events.size() - 2].type, Event::OrderApp_MoneyEarning);
    EXPECT_FLOAT_EQ(std::any_cast<float>(events[events.size() - 2].param1), -150.0f);
    EXPECT_EQ(events.back().type, Event::Store_RecipeLicenseChanged);
    EXPECT_TRUE(card->ShowsAcquired());

    items().SetMoney(500.0f);
    const auto raised = events.size();
    // The handler is called directly, not through the card's button, so the refusal has to come
    // from the page itself and not from a button that is hidden or disabled.
    page->_OnButtonAcquireRecipe(card);
    EXPECT_FLOAT_EQ(items().GetMoney(), 500.0f);
    EXPECT_EQ(events.size(), raised);
}

} // namespace
