/*
 * Drives the staff hiring, recipe price and workstation dialogs the way their openers do: take one
 * from the pool, attach callbacks, show it, click its buttons. Each test then compares three
 * things: what the callbacks reported, what the city and the item store recorded, and whether the
 * dialog went back to the pool. Because parked dialogs are handed out again, a test sets up its
 * callbacks anew when it opens one. Frames are run where a dialog or a video needs time to
 * progress.
 */
#include "tests/game/orderapp/OrderAppFixtures.h"

#include "game/datatype/QVArchiveTypeMachineData.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/ui/dialog/QVPfUIQueryHireStaff.h"
#include "game/ui/dialog/QVPfUIQueryRecipePrice.h"
#include "game/ui/dialog/QVPfUIQueryStaffWorkstation.h"
#include "game/ui/dialog/QVPfUIWorkingStationForStaff.h"

#include <optional>
#include <utility>

namespace {

using namespace orderapptest;
using Staff = game::DescriptorElement::QVStaffType;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Exit = std::pair<bool, bool>;

// The shipped dialog templates, taken from the pool through the interfaces their openers use.
class HirePriceWorkplaceTest : public StaffPackTest {
protected:
    // Asks for the common pool base and casts across to the interface, which therefore need not
    // derive from that base. The result is null if the item does not implement it.
    template <class T> T* pop(game::QVObjectPoolItemType type) {
        auto* item =
            game::Managers::Instance()->ObjectPool()->PopupObject<game::QVObjectPoolItemBase>(type, nullptr);
        return dynamic_cast<T*>(item);
    }
    // Attaches the callbacks before showing, so that no result can be missed, and returns the
    // concrete dialog because the interface is for openers while the tests need its buttons and
    // texts.
    game::QVPfUIQueryHireStaff* openHire(Staff staff) {
        auto* dialog = pop<game::IQVPfUIQueryHireStaff>(game::QVObjectPoolItemType::QVPfUIQueryHireStaff);
        EXPECT_NE(dialog, nullptr);
        dialog->SetOnStaffHiredPermanantly([this](Staff s) { permanent.push_back(s); });
        // The second value tells whether the hire counted as free. One paid with a ticket reports
        // true as well.
        dialog->SetOnStaffHiredByAD([this](Staff s, bool free) { byAD.emplace_back(s, free); });
        dialog->ShowDialogBox(staff, false, true, [this](bool hired, bool shortOfEnergy) {
            exits.emplace_back(hired, shortOfEnergy);
        });
        // Gives the dialog two frames before the tests read or click anything in it.
        engine().runFrames(2);
        return dynamic_cast<game::QVPfUIQueryHireStaff*>(dialog);
    }
    void click(game::QVPfUISimpleButton* button) { button->ButtonNormal()->click(); }

    // Results pile up over all dialogs opened within one test, so the checks look at the last
    // entry or at the size.
    std::vector<Staff> permanent;
    std::vector<std::pair<Staff, bool>> byAD;
    // One entry per closed dialog: hired, and short of energy. Leaving without a choice is (false,
    // false).
    std::vector<Exit> exits;
};

TEST_F(HirePriceWorkplaceTest, HireDialogPathsChargeRecordAndExitAsTheyShould) {
    std::vector<int> energyEffects;
    auto* dialog = openHire(Staff::Busser1);
    // Tied to the first dialog but still heard after that dialog has been parked: the charge of
    // 150 comes from a later opening.
    game::Messenger::AddListener<int>(game::GameEvent::EVENT_ENERGY_EARNING_EFFECT, dialog,
                                      [&](int change) { energyEffects.push_back(change); });
    EXPECT_EQ(dialog->TextTitle()->text(), "HIRE STAFF");
    auto* card = dialog->StaffItem();
    ASSERT_EQ(card->StaffType(), Staff::Busser1);

    // The card's training does nothing here; a free hire charges nothing and counts as free.
    card->ButtonHireForFree()->ButtonNormal()->click();
    EXPECT_EQ(byAD, (std::vector<std::pair<Staff, bool>>{{Staff::Busser1, true}}));
    EXPECT_EQ(exits, std::vector<Exit>{Exit(true, false)});
    EXPECT_EQ(city().Staff().GetTemporaryHireFreeCount(Staff::Busser1), 1);
    // The dialog parks itself once it has reported its result; the opener does not have to return
    // it.
    EXPECT_TRUE(dialog->IsObjectPooled());

    // Short of energy for the permanent hire: nothing spent, (false, true).
    items().SetEnergy(149);
    dialog = openHire(Staff::StockClerk1);
    click(dialog->StaffItem()->ButtonHirePermanantly());
    EXPECT_EQ(exits.back(), Exit(false, true));
    EXPECT_EQ(items().GetEnergy(), 149);
    EXPECT_FALSE(city().Staff().IsStaffHired(Staff::StockClerk1));

    // Exactly enough: hired, energy 0, the opener told.
    items().SetEnergy(150);
    dialog = openHire(Staff::StockClerk1);
    click(dialog->StaffItem()->ButtonUpgrade());
    // The two entries are the free hire and the refused one; the training click has added none.
    EXPECT_EQ(exits.size(), 2u) << "training does nothing inside the dialog";
    click(dialog->StaffItem()->ButtonHirePermanantly());
    EXPECT_EQ(exits.back(), Exit(true, false));
    EXPECT_EQ(items().GetEnergy(), 0);
    EXPECT_EQ(permanent, std::vector<Staff>{Staff::StockClerk1});
    // A single entry: neither the free hire nor the refused one announced an energy change.
    EXPECT_EQ(energyEffects, std::vector<int>{-150});

    // A video hire (paid by a ticket) is recorded as free and charges no energy; leaving reports (false,
    // false).
    city().Staff().HireStaffTemporarily(Staff::Chef1, true, true); // the chef's free hire is used
    // Moving on a day makes the chef hireable again, while the used free hire stays on record. The
    // count is therefore 2 after the next hire, not 1.
    city().DayAndNight().SetCurrentDay(city().DayAndNight().GetCurrentDay() + 1, true);
    auto machine = std::make_shared<game::QVArchiveTypeMachineData>();
    machine->ID = 3;
    machine->SelfType = QVType::PizzaMachine_PizzaMachine;
    city().StockMachine().AddMachine(machine, true);
    // With a ticket the hire completes within the click, so the exit can be checked without
    // running frames.
    items().SetVideoTicket(1);
    dialog = openHire(Staff::Chef1);
    click(dialog->StaffItem()->ButtonHireTemporarilyByAD());
    EXPECT_EQ(exits.back(), Exit(true, false));
    EXPECT_EQ(city().Staff().GetTemporaryHireFreeCount(Staff::Chef1), 2);
    EXPECT_EQ(byAD.back(), std::make_pair(Staff::Chef1, true));
    dialog = openHire(Staff::Cashier1);
    click(dialog->ButtonExit());
    EXPECT_EQ(exits.back(), Exit(false, false));
}

TEST_F(HirePriceWorkplaceTest, PromoterAndInvestorPayAfterTheirVideos) {
    std::vector<float> moneyEffects;
    auto* dialog = openHire(Staff::ADStaff_Investor);
    EXPECT_EQ(dialog->TextTitle()->text(), "INVESTMENT OFFER");
    EXPECT_EQ(dialog->TextDescriptionInvestor()->text(), "Watch a video and receive $100.");
    game::Messenger::AddListener<float>(game::GameEvent::EVENT_MONEY_EARNING_EFFECT, dialog,
                                        [&](float m) { moneyEffects.push_back(m); });
    // Starts from a small known amount, so the sum shows that the offer adds to the money: 5 + 100
    // is 105.
    items().SetMoney(5.0f);
    items().SetVideoTicket(1);
    click(dialog->ButtonGetInvestment());
    EXPECT_FLOAT_EQ(items().GetMoney(), 105.0f);
    EXPECT_EQ(moneyEffects, std::vector<float>{100.0f});
    EXPECT_EQ(byAD.back(), std::make_pair(Staff::ADStaff_Investor, true));
    EXPECT_EQ(exits.back(), Exit(true, false));

    // The one ticket went to the investor, so this time the video really has to play.
    dialog = openHire(Staff::ADStaff_PRStaff);
    EXPECT_EQ(dialog->TextTitle()->text(), "TIME TO PROMOTE");
    EXPECT_EQ(dialog->TextDescriptionPRStaff()->text(), "Customers come 2 times as often for 6 hours.");
    click(dialog->ButtonHirePRStaff());
    // Still the investor's entry. The promoter must not be reported, or take effect, before the
    // video has ended.
    EXPECT_EQ(exits.size(), 1u) << "the video is still running";
    // Enough frames for the video to finish; the size check after it is fatal because the
    // following lines rely on the new entry.
    engine().runFrames(600);
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits.back(), Exit(true, false));
    const game::QVGameManager* manager = game::QVGameManager::Instance();
    EXPECT_EQ(city().GlobalData().PRStaff_GetHiredStartDay(), manager->GetCurrentDay());
    // The game clock may run on after the hire is recorded, so the start is compared with a wide
    // tolerance of 600 seconds.
    EXPECT_NEAR(city().GlobalData().PRStaff_GetHiredStartSeconds(), manager->GetCurrentSeconds(), 600.0f);
    EXPECT_EQ(byAD.back(), std::make_pair(Staff::ADStaff_PRStaff, true));
}

TEST_F(HirePriceWorkplaceTest, PriceDialogStoresTheConfirmedPriceAndSwitchesOnceTheLicenceIsBought) {
    auto* dialog = pop<game::IQVPfUIQueryRecipePrice>(game::QVObjectPoolItemType::QVPfUIQueryRecipePrice);
    ASSERT_NE(dialog, nullptr);
    // The same object seen two ways: the interface opens it as the game would, the concrete type
    // lets the test look inside.
    auto* shown = dynamic_cast<game::QVPfUIQueryRecipePrice*>(dialog);
    std::vector<std::tuple<bool, QVMenuType, float>> results;
    // Used for both openings, so the results of the refused and the accepted confirmation end up
    // in one list, in that order.
    auto onExit = [&](bool updated, QVMenuType menu, float price) {
        results.emplace_back(updated, menu, price);
    };
    // Not licensed: the locked section with the licence price; the opener buys it.
    dialog->SetOnButtonAcquireMenu([this](game::IQVPfUIQueryRecipePrice* d, QVMenuType menu) {
        // The dialog leaves the purchase to its opener. The licence has to be recorded first,
        // because the refresh decides from it which section to show.
        city().MenuPrice().AcquireMenu(menu, true);
        d->RefreshUILockStatus();
    });
    dialog->ShowDialogBox(QVMenuType::PizzaPepperoni, false, true, onExit);
    engine().runFrames(2);
    EXPECT_TRUE(shown->ShowsLocked());
    EXPECT_EQ(shown->TextTitle()->text(), "UNLOCK");
    click(shown->ButtonAcquire());
    EXPECT_FALSE(shown->ShowsLocked());
    EXPECT_TRUE(shown->ShowsPriceEditor());

    auto* card = shown->MenuPriceItem();
    const float market = card->MarketPrice();
    EXPECT_FLOAT_EQ(card->CurrentPrice(), market);
    // The slider runs from 0 to 1, so the wanted price is turned into its share of the range. With
    // limits of 2 and 12 and a market price of 6, the target 7 would give (7 - 2) / 10 = 0.5.
    card->SliderPrice()->setValue((market + 1.0f - card->MinPrice()) / (card->MaxPrice() - card->MinPrice()));
    ASSERT_EQ(card->CurrentEnergyPrice(), 1);
    // The change costs 1 energy, so 0 is just too little.
    items().SetEnergy(0);
    click(card->ButtonConfirm());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(std::get<0>(results[0])) << "short of energy";
    // A refused confirmation must leave the stored price alone, even though the slider had already
    // moved.
    EXPECT_FLOAT_EQ(city().MenuPrice().GetPriceOf(QVMenuType::PizzaPepperoni), market);
    EXPECT_TRUE(shown->IsObjectPooled());
    EXPECT_TRUE(shown->ShowsPriceEditor()) << "parked with no recipe: the price editor";

    items().SetEnergy(1);
    dialog = pop<game::IQVPfUIQueryRecipePrice>(game::QVObjectPoolItemType::QVPfUIQueryRecipePrice);
    dialog->ShowDialogBox(QVMenuType::PizzaPepperoni, false, true, onExit);
    // Fetched again from the dialog just popped, since the pool decides which object it hands out.
    // The slider is set anew as well, because the refused price was not kept.
    card = dynamic_cast<game::QVPfUIQueryRecipePrice*>(dialog)->MenuPriceItem();
    card->SliderPrice()->setValue((market + 1.0f - card->MinPrice()) / (card->MaxPrice() - card->MinPrice()));
    click(card->ButtonConfirm());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(std::get<0>(results[1]));
    EXPECT_EQ(std::get<1>(results[1]), QVMenuType::PizzaPepperoni);
    // Compared with a tolerance, as the price has passed through the slider's fraction and back.
    EXPECT_NEAR(std::get<2>(results[1]), market + 1.0f, 0.001f);
    EXPECT_EQ(items().GetEnergy(), 0);
    // The energy paid is remembered per menu as the highest amount so far.
    EXPECT_EQ(city().MenuPrice().GetPreviousMaxPaidEnergy(QVMenuType::PizzaPepperoni), 1);
}

TEST_F(HirePriceWorkplaceTest, TheChooserOffersCountersOrMachinesAndReportsTheChoice) {
    auto* chooser =
        pop<game::IQVPfUIQueryStaffWorkstation>(game::QVObjectPoolItemType::QVPfUIQueryStaffWorkstation);
    ASSERT_NE(chooser, nullptr);
    std::vector<std::pair<QVType, std::uint64_t>> results;
    auto onExit = [&](QVType counter, std::uint64_t machine) { results.emplace_back(counter, machine); };
    // Opens just the first counter, which makes the other rows visible but not selectable.
    city().GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk1, true);
    city().Staff().HireStaffPermanantly(Staff::Cashier1, true);
    chooser->ShowDialogBox(Staff::Cashier1, false, true, onExit);
    engine().runFrames(2);
    auto* panel = dynamic_cast<game::QVPfUIQueryStaffWorkstation*>(chooser)->StaffItem();
    ASSERT_EQ(panel->AllWorkingCounter().size(), 4u);
    // Collects the rows afresh on each call instead of keeping pointers, so the checks follow
    // whatever the list currently shows.
    auto rows = [&] {
        std::vector<game::QVPfUIWorkingStationForStaff*> out;
        for (engine::ListItemView* view : panel->ListView()->shownItems())
            out.push_back(view->gameObject().getComponent<game::QVPfUIWorkingStationForStaff>());
        return out;
    };
    ASSERT_EQ(rows().size(), 4u);
    EXPECT_TRUE(rows()[0]->IsEnabled());
    EXPECT_FALSE(rows()[1]->IsEnabled()) << "an unopened counter cannot be chosen";
    // Remembered so that the click on a disabled row can be shown to change nothing.
    const QVType assigned = panel->CurrentCounterToWork();
    // Another row takes the check mark; the chosen row ignores clicks.
    rows()[2]->Button()->ButtonNormal()->click(); // disabled: nothing
    EXPECT_EQ(panel->CurrentCounterToWork(), assigned);
    city().GlobalData().Counter_SetOpened(QVType::Counter_FrontDesk2, true);
    // The rows take over the newly opened counter when the list is refreshed; without this call
    // the second row would not have been told that it may be chosen.
    panel->ListView()->refreshAllShownItems();
    rows()[1]->Button()->ButtonNormal()->click();
    EXPECT_EQ(panel->CurrentCounterToWork(), QVType::Counter_FrontDesk2);
    EXPECT_TRUE(rows()[1]->IsChecked());
    EXPECT_FALSE(rows()[0]->IsChecked());
    // Clicking the chosen row again does not clear it, so there is no way to end up without a
    // choice by clicking twice.
    rows()[1]->Button()->ButtonNormal()->click();
    EXPECT_TRUE(rows()[1]->IsChecked());
    click(panel->ButtonConfirm());
    ASSERT_EQ(results.size(), 1u);
    // A counter choice reports machine 0, which stands for no machine.
    EXPECT_EQ(results[0], std::make_pair(QVType::Counter_FrontDesk2, std::uint64_t{0}));

    // A chef in a city without a staff-workable machine sees the last rows and reports machine 0.
    chooser =
        pop<game::IQVPfUIQueryStaffWorkstation>(game::QVObjectPoolItemType::QVPfUIQueryStaffWorkstation);
    // The check is fatal because rows and the lines below keep using the panel from the first
    // opening; with a different dialog they would be looking at a parked one.
    ASSERT_EQ(dynamic_cast<game::QVPfUIQueryStaffWorkstation*>(chooser)->StaffItem(), panel)
        << "the parked dialog";
    chooser->ShowDialogBox(Staff::Chef1, false, true, onExit);
    engine().runFrames(2);
    EXPECT_EQ(rows().size(), 4u);
    click(panel->ButtonConfirm());
    // The four rows left from the cashier are not taken as a choice: the confirmation reports
    // neither a counter nor a machine.
    EXPECT_EQ(results.back(), std::make_pair(QVType::None, std::uint64_t{0}));
}

} // namespace
