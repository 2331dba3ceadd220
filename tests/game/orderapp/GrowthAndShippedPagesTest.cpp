/*
 * Clicks cards on the growth, staff and menu price pages of the pooled order app, then checks the
 * money, the city's ownership data and the events that reach the opener. Conditions such as store
 * level, section level and expansion packs are set first, and openOn then brings up the page with
 * an empty event list. After a later change to those conditions the tests call OnShowPage before
 * reading the cards again. The last test opens no page and compares the static tables with the
 * store inside the city prefab.
 */
#include "tests/game/orderapp/OrderAppFixtures.h"

#include "engine/data/Resources.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/staticdata/QVStaticDataStoreSection.h"
#include "game/staticdata/QVStaticDataStoreService.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageCafeService.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageCafeServiceItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowth.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageGrowthItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageManageMenuPrice.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffItem.h"

namespace {

using namespace orderapptest;
using Service = game::DescriptorElement::QVStoreServiceType;
using Pack = game::DescriptorElement::QVOrderAppServiceType;
using Staff = game::DescriptorElement::QVStaffType;

// The shipped order app from the pool, opened on one of its sub-pages.
class ShippedPagesTest : public OrderAppTest {
protected:
    // The base set-up builds the services first, then the game manager follows, and one frame
    // passes before a test touches the city.
    void SetUp() override {
        OrderAppTest::SetUp();
        buildGameManager();
        engine().runFrames(1);
    }
    // The first call takes the app from the pool, attaches the recorder and shows the dialog; a
    // later call in the same test reuses that app and just switches tabs.
    template <class T> T* openOn(QVTabMenuItemType main, QVTabMenuItemType sub) {
        if (!app) {
            app = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfUIOrderApp>(
                game::QVObjectPoolItemType::QVPfUIOrderApp, nullptr);
            record(*app);
            app->ShowDialog([](game::IQVPfUIOrderApp*) {});
        }
        app->SetActiveTabMenu(main, sub);
        engine().runFrames(30);
        // Opening pages raises events of its own, such as OrderApp_OnShowPage. Dropping them here
        // lets the tests compare exact event counts.
        events.clear();
        // The tree is two levels deep: the app's current page is the main tab, and that page's
        // current page is the sub-tab wanted here. A missing main page or a sub-page of another
        // type gives null.
        auto* page =
            dynamic_cast<T*>(app->CurrentTabPage() ? app->CurrentTabPage()->CurrentTabPage() : nullptr);
        EXPECT_NE(page, nullptr);
        return page;
    }
    game::QVPfUIOrderApp* app = nullptr;
};

TEST_F(ShippedPagesTest, AServiceNeedsItsLevelTheGrowthPackAndItsSection) {
    // Level 5 and section 2 meet two of the three conditions, so the growth pack is what keeps the
    // card locked.
    city().GlobalData().StoreLevel_SetCurrentLevel(5, true);
    city().GlobalData().SetCurrentStoreSectionLevel(2, true);
    auto* page = openOn<game::QVPfUIOrderAppPageManageCafeService>(QVTabMenuItemType::Manage,
                                                                   QVTabMenuItemType::Manage_ServiceGrowth);
    auto* driveThru = page->CardOf(Service::DriveThru);
    ASSERT_NE(driveThru, nullptr);
    EXPECT_TRUE(driveThru->ShowsLocked()) << "no growth pack";
    // Met parts are green and unmet parts red, with the section number in yellow. All parts stay
    // listed, including those already met.
    EXPECT_EQ(driveThru->TextOpenCondition()->text(),
              "<#00ff00>Unlock at level 5</color><#ff0000>, Store Growth Pack</color>, "
              "<#00ff00>Section</color> <#ffff00>2</color>");

    city().ExpansionPack().PurchaseExpansionPack(Pack::StoreGrowthPack, true);
    page->OnShowPage();
    ASSERT_TRUE(driveThru->ShowsNotOpened());
    // Opening costs 500: with 499 the click changes nothing, and with exactly 500 it succeeds and
    // leaves 0.
    items().SetMoney(499.0f);
    driveThru->ButtonOpen()->ButtonNormal()->click();
    EXPECT_FALSE(city().GlobalData().StoreService_IsOpened(Service::DriveThru)) << "short of money";
    items().SetMoney(500.0f);
    events.clear();
    driveThru->ButtonOpen()->ButtonNormal()->click();
    EXPECT_TRUE(city().GlobalData().StoreService_IsOpened(Service::DriveThru));
    EXPECT_FLOAT_EQ(items().GetMoney(), 0.0f);
    ASSERT_EQ(events.size(), 2u);
    // The payment is reported before the opening. The amount travels as a negative float, and
    // any_cast needs that exact type.
    EXPECT_EQ(events[0].type, Event::OrderApp_MoneyEarning);
    EXPECT_FLOAT_EQ(std::any_cast<float>(events[0].param1), -500.0f);
    EXPECT_EQ(events[1].type, Event::StoreService_Opened);
    EXPECT_TRUE(driveThru->ShowsOpened());
    driveThru->ButtonOpen()->ButtonNormal()->click();
    EXPECT_EQ(events.size(), 2u) << "an open service is not opened twice";
}

TEST_F(ShippedPagesTest, SectionsAreBoughtInOrderAndOwnedOnesShowGreen) {
    // Level 4 is above the level 2 that section 1 asks for, so its card is limited by ownership
    // and money alone.
    city().GlobalData().StoreLevel_SetCurrentLevel(4, true);
    auto* page = openOn<game::QVPfUIOrderAppPageManageGrowth>(QVTabMenuItemType::Manage,
                                                              QVTabMenuItemType::Manage_AreaGrowth);
    EXPECT_EQ(page->GrowthLevels(), (std::vector<int>{1, 2}));
    auto* first = page->CardOf(1);
    auto* second = page->CardOf(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->ShowsNotOwned());
    EXPECT_EQ(first->TextUnlockCondition()->text(), "UNLOCK: <#00ff00>Store Level 2</color>")
        << "section 1 has no section part";
    EXPECT_TRUE(first->ShowsSpecialSection()) << "section 1 adds the second front desk";
    EXPECT_TRUE(first->ShowsSpecialEffect());
    EXPECT_TRUE(second->ShowsLocked()) << "section 1 is not owned yet";
    // Just the section part is searched for, so this check does not depend on the rest of the
    // second card's text.
    EXPECT_NE(second->TextUnlockCondition()->text().find("<#ff0000>Section 1</color>"), std::string::npos);

    items().SetMoney(128.0f);
    first->ButtonBuy()->ButtonNormal()->click();
    EXPECT_TRUE(city().GlobalData().IsSectionOwned(1));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Event::OrderApp_MoneyEarning);
    EXPECT_EQ(events[1].type, Event::Store_SectionOpened);
    EXPECT_EQ(std::any_cast<int>(events[1].param1), 1);
    // Both cards are looked up again after the purchase, so the checks do not rely on the page
    // keeping its earlier card objects.
    first = page->CardOf(1);
    second = page->CardOf(2);
    EXPECT_TRUE(first->ShowsOwned());
    EXPECT_FALSE(first->ShowsSpecialEffect()) << "the new-counter note goes once owned";
    EXPECT_TRUE(second->ShowsNotOwned()) << "the next section becomes buyable";

    // Owned sections show green whatever the store level.
    city().GlobalData().StoreLevel_SetCurrentLevel(1, true);
    page->OnShowPage();
    // Level 1 is below the required level 2, so the green colour here can come only from owning
    // the section.
    EXPECT_EQ(page->CardOf(1)->TextUnlockCondition()->text(), "UNLOCK: <#00ff00>Store Level 2</color>");
}

// What the app reports is what the gameplay task reacts to: a hire on the shipped staff page reaches the
// opener as event 301 with the staff type.
TEST_F(ShippedPagesTest, AHireOnTheShippedStaffPageReachesTheOpener) {
    // The level and the staff pack are in place before the page opens, so the page has staff it
    // can offer.
    city().GlobalData().StoreLevel_SetCurrentLevel(3, true);
    city().ExpansionPack().PurchaseExpansionPack(Pack::StaffPack, true);
    auto* page =
        openOn<game::QVPfUIOrderAppPageStaffBase>(QVTabMenuItemType::Staff, QVTabMenuItemType::Staff_Busser);
    ASSERT_EQ(page->AllStaffTypes().size(), 3u);
    auto* card = page->CardOf(Staff::Busser1);
    ASSERT_NE(card, nullptr);
    items().SetEnergy(150);
    card->ButtonHirePermanantly()->ButtonNormal()->click();
    ASSERT_EQ(countOf(Event::Store_StaffHiredPermantly), 1);
    // The hire must be the last event recorded, and its first parameter must hold the staff enum
    // itself, not an int.
    EXPECT_EQ(std::any_cast<Staff>(events.back().param1), Staff::Busser1);
    EXPECT_EQ(events.back().page, QVTabMenuItemType::Staff_Busser);

    // Owning a recipe before the price page opens gives its list something to show. The openOn
    // call below moves the same app from the Staff tab to Manage.
    city().MenuPrice().AcquireMenu(game::QVInteractableType::QVMenuType::PizzaCheese, true);
    auto* prices = openOn<game::QVPfUIOrderAppPageManageMenuPrice>(QVTabMenuItemType::Manage,
                                                                   QVTabMenuItemType::Manage_MenuPrice);
    EXPECT_FALSE(prices->RecipeTypes().empty());
}

// The section table sells exactly the sections the shipped store has, and every service and staff member
// asks for one of them.
TEST_F(ShippedPagesTest, TheSectionTableMatchesTheShippedStore) {
    engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfCity1");
    ASSERT_NE(object, nullptr);
    game::QVPfStore* store = object->getComponent<game::QVPfCity>()->GetStore();
    ASSERT_NE(store, nullptr);
    // The count includes section 0, so the table is expected to hold one entry fewer: three
    // section objects would give 1 and 2.
    const int sectionObjects = static_cast<int>(store->Sections().size());
    game::QVStaticData& tables = *game::QVStaticData::Instance();
    std::vector<int> expected;
    for (int level = 1; level < sectionObjects; ++level)
        expected.push_back(level);
    EXPECT_EQ(tables.StoreSection->GetAllStoreSections(), expected) << "section 0 is the store's start";
    for (Service service : game::DescriptorElement::GetAllStoreServiceTypes()) {
        // A result of 0 passes without a table entry, because section 0 is where the store starts
        // and is not sold.
        const int section = tables.StoreService->GetUnlockStoreSectionOf(service);
        EXPECT_TRUE(section == 0 || tables.StoreSection->IsSectionExist(section))
            << static_cast<int>(service);
    }
    for (Staff staff : game::DescriptorElement::GetAllStaffTypes()) {
        const int section = tables.StaffInfo->UnlockSectionOf(staff);
        EXPECT_TRUE(section == 0 || tables.StoreSection->IsSectionExist(section)) << static_cast<int>(staff);
    }
}

} // namespace
