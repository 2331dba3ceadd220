/*
 * Exercises the staff pages of the order app: when a card is locked, how free, video, energy and
 * permanent hires are offered, how training is charged, and how a cashier's counter is changed.
 * Each staff page test prepares the save, opens a page for one role and clicks the card's buttons.
 * Results are read from the card's texts, the save and the ordered list of events. Opening a page
 * clears that list, so later checks see what the test's own clicks raised.
 */
#include "tests/game/orderapp/StaffFixtures.h"

#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/ui/dialog/QVPfUIQueryStaffWorkstation.h"
#include "game/ui/dialog/QVPfUIWorkingStationForStaff.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffItem.h"

namespace {

using namespace orderapptest;
using Staff = game::DescriptorElement::QVStaffType;
using QVType = game::QVInteractableType::QVType;
using Card = game::QVPfUIOrderAppPageStaffItem;

class StaffPageTest : public StaffPackTest {
protected:
    // Clearing after the page has loaded drops events raised by the set-up and by the opening
    // itself, which lets tests compare the complete list from types() with an exact expectation.
    game::QVPfUIOrderAppPageStaffBase* open(const std::string& name, QVTabMenuItemType tab) {
        auto* page = openPage<game::QVPfUIOrderAppPageStaffBase>(StaffPage(name, tab), name);
        events.clear();
        return page;
    }
    // The field is looked up by its name, so a misspelt one is not caught by the compiler.
    std::string text(const Card& card, const std::string& field) { return card.TextOf(field)->text(); }
    std::vector<Event> types() const {
        std::vector<Event> out;
        for (const auto& e : events)
            out.push_back(e.type);
        return out;
    }
    game::QVStaticDataStaffInfo& staffTable() { return *game::QVStaticData::Instance()->StaffInfo; }
};

TEST_F(StaffPageTest, ACashierBeyondTheOpenedCountersStaysLockedAndSaysWhy) {
    city().Staff().HireStaffPermanantly(Staff::Cashier1, true);
    auto* page = open("Cashiers", QVTabMenuItemType::Staff_Cashier);
    ASSERT_EQ(page->AllStaffTypes().size(), 4u);
    city().GlobalData().SetCurrentStoreSectionLevel(1, true);
    // The page was opened before the section level changed, so it is shown again to bring its
    // cards up to date.
    page->OnShowPage();
    Card* second = page->CardOf(Staff::Cashier2);
    ASSERT_NE(second, nullptr);
    // A precondition of the test: with two counters open the second cashier would be free, as the
    // later half shows.
    ASSERT_LE(city().GlobalData().Counter_GetOpenedCount(), 1);
    EXPECT_TRUE(second->ShowsLocked());
    EXPECT_FALSE(second->ShowsNotPurchased());
    // The text lists both conditions and colours them separately. The store level part is green
    // because it is met, while the counter part is red and is the one that keeps the card locked.
    const std::string condition = text(*second, "_textUnlockCondition");
    EXPECT_NE(condition.find("<#00ff00>Store Level 2</color>"), std::string::npos) << condition;
    EXPECT_NE(condition.rfind(", <#ff0000>open another counter</color>"), std::string::npos) << condition;

    // Opening a second counter frees the cashier.
    city().GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk1, true);
    city().GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk2, true);
    page->OnShowPage();
    // The card is fetched again from the page after the refresh, so the check does not rely on the
    // earlier pointer still being the right card.
    EXPECT_FALSE(page->CardOf(Staff::Cashier2)->ShowsLocked());
    // A hired cashier shows where it works.
    EXPECT_TRUE(page->CardOf(Staff::Cashier1)->ShowsWorkPlace());
}

TEST_F(StaffPageTest, ChangingACashiersWorkPlaceOpensTheShippedChooserAndReportsTheCounter) {
    city().GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk1, true);
    city().GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk2, true);
    city().Staff().HireStaffPermanantly(Staff::Cashier1, true);
    auto* page = open("Cashiers", QVTabMenuItemType::Staff_Cashier);
    Card* cashier = page->CardOf(Staff::Cashier1);
    ASSERT_NE(cashier, nullptr);
    cashier->ButtonChangeWorkPlace()->ButtonNormal()->click();
    engine().runFrames(2);
    auto* chooser = engine().findFirstObjectOfType<game::QVPfUIQueryStaffWorkstation>();
    ASSERT_NE(chooser, nullptr);
    auto* panel = chooser->StaffItem();
    ASSERT_EQ(panel->StaffType(), Staff::Cashier1);
    // Clicks the row for the second counter, unless it is already the one selected. The check
    // after the loop covers both cases, since the panel must end on that counter either way.
    for (engine::ListItemView* view : panel->ListView()->shownItems()) {
        auto* row = view->gameObject().getComponent<game::QVPfUIWorkingStationForStaff>();
        if (row->CurrentCounter == QVType::Counter_FrontDesk2 &&
            row->CurrentCounter != panel->CurrentCounterToWork())
            row->Button()->ButtonNormal()->click();
    }
    EXPECT_EQ(panel->CurrentCounterToWork(), QVType::Counter_FrontDesk2);
    panel->ButtonConfirm()->ButtonNormal()->click();
    // The whole event list is compared, so confirming must raise the change of work place and
    // nothing else.
    ASSERT_EQ(types(), (std::vector<Event>{Event::Cashier_ChangeWorkPlace}));
    EXPECT_TRUE(chooser->IsObjectPooled());
    // The save must still hold another value after the confirmation, because the event is just a
    // request. Code that needs the new counter has to wait for whoever handles that event.
    EXPECT_TRUE(city().Staff().Cashier_GetWorkingCounter(Staff::Cashier1) != QVType::Counter_FrontDesk2)
        << "the page only reports; the game assigns";
}

TEST_F(StaffPageTest, FreeHiresComeFirstThenTheVideoAndEnergyOffersWhichAreDisabledWhileAHireRuns) {
    // A chef needs a machine to work at. Without this one the card would be expected to stay
    // locked and none of the hire buttons could be tested. It is put into stock before the page
    // opens.
    auto machine = std::make_shared<game::QVArchiveTypeMachineData>();
    machine->ID = 7;
    machine->SelfType = QVType::PizzaMachine_PizzaMachine;
    ASSERT_TRUE(city().StockMachine().AddMachine(machine, true));
    auto* page = open("Chefs", QVTabMenuItemType::Staff_Chef);
    Card* chef = page->CardOf(Staff::Chef1);
    ASSERT_NE(chef, nullptr);
    ASSERT_FALSE(chef->ShowsLocked()) << "one staff-workable machine, no chef yet";
    EXPECT_TRUE(chef->ButtonHireForFree()->IsVisible());
    EXPECT_FALSE(chef->ShowsPaidTemporaryButtons());
    EXPECT_EQ(text(*chef, "_textPartTimeWorking"), "Works for 6 hours");
    EXPECT_EQ(text(*chef, "_textFullTimeWorking"), "Works every day from 08:00 to 21:00");
    EXPECT_EQ(text(*chef, "_textPermanantHiringCost"), "150");

    // Zero energy shows that the free hire costs nothing and does not depend on the balance.
    items().SetEnergy(0);
    chef->ButtonHireForFree()->ButtonNormal()->click();
    EXPECT_EQ(types(), (std::vector<Event>{Event::Store_StaffHiredTemporarily}));
    EXPECT_EQ(city().Staff().GetTemporaryHireFreeCount(Staff::Chef1), 1);
    // In force: both paid offers show disabled, and the permanent hire is still open.
    EXPECT_TRUE(chef->ShowsPaidTemporaryButtons());
    EXPECT_FALSE(chef->ButtonHireTemporarilyByAD()->GetEnabled());
    EXPECT_FALSE(chef->ButtonHireTemporarilyByEnergy()->GetEnabled());
    EXPECT_FALSE(chef->ButtonHireForFree()->IsVisible());

    // Once the hire has ended the paid offers are enabled; the free one is used up.
    city().DayAndNight().SetCurrentDay(city().DayAndNight().GetCurrentDay() + 1, true);
    page->OnShowPage();
    EXPECT_TRUE(chef->ShowsPaidTemporaryButtons());
    EXPECT_TRUE(chef->ButtonHireTemporarilyByAD()->GetEnabled());
    EXPECT_TRUE(chef->ButtonHireTemporarilyByEnergy()->GetEnabled());
    EXPECT_FALSE(chef->ButtonHireForFree()->IsVisible());

    // The energy offer pays first; short of energy nothing is hired.
    events.clear();
    // Energy is still 0 from before, so this click must raise no event at all. With exactly 15 the
    // next click succeeds and leaves 0, with the charge reported ahead of the hire.
    chef->ButtonHireTemporarilyByEnergy()->ButtonNormal()->click();
    EXPECT_TRUE(events.empty());
    items().SetEnergy(15);
    chef->ButtonHireTemporarilyByEnergy()->ButtonNormal()->click();
    EXPECT_EQ(types(),
              (std::vector<Event>{Event::OrderApp_EnergyEarning, Event::Store_StaffHiredTemporarily}));
    EXPECT_EQ(items().GetEnergy(), 0);
    // The count stays at 1, so it records free hires alone and a paid one does not use up or add
    // to it.
    EXPECT_EQ(city().Staff().GetTemporaryHireFreeCount(Staff::Chef1), 1) << "a paid hire is not free";
}

TEST_F(StaffPageTest, APermanentHireIsSavedAndTrainedToTheTopWhereItReadsMax) {
    auto* page = open("Clerks", QVTabMenuItemType::Staff_StockClerk);
    Card* clerk = page->CardOf(Staff::StockClerk1);
    ASSERT_NE(clerk, nullptr);
    // Exactly the price of the permanent hire, so the balance ends at 0. Hiring is paid in energy,
    // while the training below is paid in money.
    items().SetEnergy(150);
    clerk->ButtonHirePermanantly()->ButtonNormal()->click();
    EXPECT_TRUE(city().Staff().IsStaffHiredPermanantly(Staff::StockClerk1));
    EXPECT_EQ(items().GetEnergy(), 0);
    ASSERT_EQ(types(), (std::vector<Event>{Event::OrderApp_EnergyEarning, Event::Store_StaffHiredPermantly}));
    EXPECT_EQ(std::any_cast<Staff>(events[1].param1), Staff::StockClerk1);
    EXPECT_TRUE(clerk->ShowsPurchased());
    EXPECT_EQ(text(*clerk, "_textStaffLevel"), "Level 1");
    EXPECT_EQ(text(*clerk, "_textCurrentSpeed"), "+100%");
    EXPECT_EQ(text(*clerk, "_textAdditionalSpeedOnUpgrade"), "+15%");
    EXPECT_EQ(text(*clerk, "_textUpgradeCost"), "$150");
    EXPECT_EQ(clerk->LevelProgress()->Dots().size(), 5u);

    events.clear();
    // One short of the $150 shown on the card, so the level must not move.
    items().SetMoney(149.0f);
    clerk->ButtonUpgrade()->ButtonNormal()->click();
    EXPECT_EQ(city().Staff().GetStaffLevel(Staff::StockClerk1), 1) << "short of money";
    // The exact sum for the four steps from level 1 to level 5. The first costs 150, which leaves
    // 1900 for the other three, and a balance of 0 at the end proves that each was charged once.
    items().SetMoney(2050.0f);
    for (int i = 0; i < 4; ++i)
        clerk->ButtonUpgrade()->ButtonNormal()->click();
    EXPECT_EQ(city().Staff().GetStaffLevel(Staff::StockClerk1), 5);
    EXPECT_FLOAT_EQ(items().GetMoney(), 0.0f);
    EXPECT_EQ(types(), std::vector<Event>(4, Event::Store_StaffUpgraded)) << "no money event for training";
    // Four steps of 15 points on top of the starting 100 make 160.
    EXPECT_EQ(text(*clerk, "_textCurrentSpeed"), "+160%");
    EXPECT_EQ(text(*clerk, "_textUpgradeCost"), "$0");
    EXPECT_EQ(text(*clerk, "_textAdditionalSpeedOnUpgrade"), "");
    EXPECT_FALSE(clerk->ButtonUpgrade()->GetEnabled());
    // The inner button is clicked although the upgrade button is disabled, so the top level has to
    // hold even if a click gets through. The event count stays at the four upgrades.
    clerk->ButtonUpgrade()->ButtonNormal()->click();
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(StaffPageTest, AFreePermanentHireRaisesNoEnergyEventAndShortEnergyOpensTheGuide) {
    // Changes the price in the static table itself and then lets the table rebuild its data. Both
    // happen before the page opens, so the card is set up with the price of 0.
    for (auto& row : staffTable()._staffInfo)
        if (row.StaffType == Staff::Busser1) row.PermanantHireEnergyPrice = 0;
    staffTable().InitializeData();
    auto* page = open("Bussers", QVTabMenuItemType::Staff_Busser);
    items().SetEnergy(0);
    page->CardOf(Staff::Busser1)->ButtonHirePermanantly()->ButtonNormal()->click();
    // The hire event stands alone: with a price of 0 no charge of zero energy is announced.
    EXPECT_EQ(types(), (std::vector<Event>{Event::Store_StaffHiredPermantly}));

    // Raises the level and the section for the second busser's card. His price was not changed and
    // energy is still 0, so the click fails on energy, raising no event and hiring nobody.
    city().GlobalData().StoreLevel_SetCurrentLevel(5, true);
    city().GlobalData().SetCurrentStoreSectionLevel(2, true);
    page->OnShowPage();
    events.clear();
    page->CardOf(Staff::Busser2)->ButtonHirePermanantly()->ButtonNormal()->click();
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(city().Staff().IsStaffHired(Staff::Busser2));
}

// Tests the dot row by itself, without a staff page, so it uses the plain order app fixture. The
// row is loaded under a Root object, and the parent path given to Dots has to name that object.
TEST_F(OrderAppTest, LevelDotsShowOneDotPerLevelWithTheReachedOnesActive) {
    ASSERT_NE(load(Obj("Root", {Rect()}, {Dots("Root", "Row")})), nullptr);
    auto* dots = find<game::QVPfUIDotImageLevelProgress>("Root/Row");
    dots->SetLevel(2, 5);
    ASSERT_EQ(dots->Dots().size(), 5u);
    // With level 2 of 5, the dots at index 0 and 1 have the active colour and those at 2, 3 and 4
    // the other one.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(dots->Dots()[i]->color, i < 2 ? dots->ColorActive() : dots->ColorNonactive()) << i;
    const engine::Image* first = dots->Dots()[0].get();
    // Shrinking from five dots to two must keep the first dot object. Comparing its address with
    // the one saved before shows that the row was not rebuilt from new objects.
    dots->SetLevel(1, 2);
    ASSERT_EQ(dots->Dots().size(), 2u);
    EXPECT_EQ(dots->Dots()[0].get(), first) << "parked dots are reused";
}

} // namespace
