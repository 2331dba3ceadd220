#include "tests/game/uilayout/ScreenLayoutTest.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/archive/ArchiveManager.h"
#include "game/datatype/QVDataTypeDeliveryOrderInfo.h"
#include "game/controller/QVSceneManager.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "engine/input/InputFeeder.h"
#include "game/ui/checkout/QVPfUICheckoutCard.h"
#include "game/ui/checkout/QVPfUICheckoutCash.h"
#include "game/effect/ui/QVPfUIEffectInformMessage.h"
#include "game/ui/dialog/QVPfUIAskYesNo.h"
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"
#include "game/ui/dialog/QVPfUIDailyReport.h"
#include "game/ui/dialog/QVPfUIGuideNotEnoughEnergy.h"
#include "game/ui/dialog/QVPfUIQueryCollectTipBox.h"
#include "game/ui/dialog/QVPfUIQueryExitFacility.h"
#include "game/ui/dialog/QVPfUISetting.h"
#include "game/ui/dialog/QVPfUIQueryUnlockNewCounter.h"
#include "game/ui/dialog/QVPfUIQueryCloseCafe.h"
#include "game/ui/dialog/QVPfUIQueryHireStaff.h"
#include "game/ui/dialog/QVPfUIQueryRecipePrice.h"
#include "game/ui/dialog/QVPfUIQueryStaffWorkstation.h"
#include "game/ui/orderapp/QVPfUIDeliveryOrderApp.h"
#include "game/ui/popup/QVPfUIChooseMenuToCook.h"
#include "game/ui/popup/QVPfUICookingMenuRecipe.h"
#include "game/ui/servetable/QVPfUIMenuServeTableApp.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/datatype/QVGameTipType.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/hud/QVPfUIMenuPlaying.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrder.h"
#include "game/ui/hud/QVPfUIPaymentErrorMessage.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"
#include "game/ui/machinepanel/QVPfUIFillTrayByRV.h"
#include "game/ui/machinepanel/QVPfUIMenuInMachine.h"
#include "game/ui/popup/QVPfUIContainerBoxContents.h"
#include "game/ui/popup/QVPfUIContainerBoxItemCount.h"
#include "game/ui/popup/QVPfUITipBoxContents.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionScreen.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "game/ui/tutorial/QVPfUITutorialCheckoutChatDialog.h"
#include "game/ui/tutorial/QVPfUITutorialDialogBase.h"
#include "game/ui/tutorial/QVPfUITutorialMenuButton.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using uilayouttest::ScreenLayoutTest;
using Menu = game::QVInteractableType::QVMenuType;
using QVType = game::QVInteractableType::QVType;
using Pool = game::QVObjectPoolItemType;
using Staff = game::DescriptorElement::QVStaffType;

// Screens whose templates are not laid out for the canvas yet. Their cases still run the check and fail
// once the screen passes, so the list only ever shrinks.
const std::vector<std::string> kNotYetLaidOut = {};

// The chooser's fullest list here; the case that uses it names seven recipes, so a changed count
// needs that label changed too.
const std::vector<Menu> kAllPizzas = {Menu::PizzaCheese,      Menu::PizzaPepperoni,     Menu::PizzaSupreme,
                                      Menu::PizzaSteak,       Menu::PizzaVeggie,        Menu::PizzaBBQChicken,
                                      Menu::PizzaBuffaloChicken};

// A store dialog closes on a tap beside its panel: the full-screen catcher under the panel is covered there.
const testsupport::ScreenLayoutCheck kDialog = testsupport::ScreenLayoutCheck().allowCovered("Pivot/ButtonBorder");

// The panel opens from a serve table of the store; what it lists comes from the save.
class ServeTableStandIn : public engine::Component, public game::IQVPfMenuServeTable {
public:
    // The serve table test files its waiting orders under this type, which ties them to the app it
    // then opens.
    QVType MenuServeTableType() const override { return QVType::MenuServeTable_Front; }
    void Refresh() override {}
};

// The tip box the collect dialog was opened from; the dialog only hands it back.
class TipBoxStandIn : public engine::Component {};

// What a machine panel reports to; the panels only hand it back.
class MachineStandIn : public engine::Component {};

// Every root canvas on the screen, each checked as one screen.
void expectCanvasesUsable(engine::Engine& run, const std::string& layout,
                          const testsupport::ScreenLayoutCheck& check = testsupport::ScreenLayoutCheck()) {
    // Counts the canvases really checked, so that a scene with none fails at the end and does not
    // pass by doing nothing.
    int canvases = 0;
    for (engine::Canvas* canvas : run.findObjectsOfType<engine::Canvas>()) {
        // A nested canvas belongs to the screen of its root and is covered there, and a
        // world-space canvas has no fixed place on the screen.
        if (!canvas->isRootCanvas() || !canvas->isScreenSpace()) continue;
        ++canvases;
        SCOPED_TRACE(layout + ": " + canvas->gameObject().name());
        EXPECT_TRUE(testsupport::screenIsUsable(run, &canvas->gameObject(), check));
    }
    EXPECT_GT(canvases, 0) << layout;
}

// Base for the cases below: pop gives a typed screen, city gives the save it reads, and
// expectUsable judges it. Start-up and the first-run taps are done by the fixture before a case
// begins.
class ScreensInPlayTest : public ScreenLayoutTest {
protected:
    // Checks one open screen; a screen still on the list above must fail, so it is taken off once laid out.
    void expectUsable(const std::string& screen, engine::GameObject* root,
                      const testsupport::ScreenLayoutCheck& check = testsupport::ScreenLayoutCheck(),
                      bool showsButtons = true) {
        SCOPED_TRACE(screen);
        // The check has to run before tapTargetsTried is read below, and on the same object: it is
        // passed as const yet carries the count out.
        const ::testing::AssertionResult result = usable(root, check);
        // The name is compared as a whole, so an entry in the list must match the string a case
        // passes in exactly.
        const bool pending = std::find(kNotYetLaidOut.begin(), kNotYetLaidOut.end(), screen) != kNotYetLaidOut.end();
        if (pending) {
            // The expectation is turned round for a listed screen: passing is the failure, which
            // keeps a stale entry from hiding later damage.
            EXPECT_FALSE(result) << screen << " passes now: take it off the list of screens not yet laid out";
        } else {
            EXPECT_TRUE(result);
        }
        // A screen could pass with no button found at all, so at least one must have been tried.
        // Labels and pointers pass showsButtons as false, and a null root is left to the check
        // above.
        if (root && !pending && showsButtons) {
            EXPECT_GT(check.tapTargetsTried(), 0) << screen << " shows nothing to tap";
        }
    }

    // Null covers two cases, an empty pool and an object without a T; each caller asserts on it
    // before use.
    template <class T> T* pop(Pool type) {
        engine::GameObject* object = popScreen(type);
        return object ? object->getComponent<T>() : nullptr;
    }

    // Looked up on each call, not kept, so a case reads and writes whatever city the archive holds
    // as current at that moment.
    game::ArchiveCityDataWrapper* city() const {
        return game::Managers::Instance()->Archive()->CurrentCityData();
    }
};

// Calls usable directly, not expectUsable, so a HUD canvas with nothing to tap is accepted.
TEST_F(ScreensInPlayTest, TheHudAfterStartUp) {
    int canvases = 0;
    for (engine::Canvas* canvas : run->findObjectsOfType<engine::Canvas>()) {
        if (!canvas->isRootCanvas() || !canvas->isScreenSpace()) continue;
        ++canvases;
        SCOPED_TRACE(canvas->gameObject().name());
        EXPECT_TRUE(usable(&canvas->gameObject()));
    }
    EXPECT_GT(canvases, 0);
    // The HUD writes its store level as it wakes, before anything else asks for a translated text.
    engine::GameObject* level =
        run->find("UI/MenuPlaying/LayoutTop/DayAndTimeHolder/DayAndTime/Pivot/StoreLevel");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->getComponent<engine::Text>(), nullptr);
    // text() gives the raw string with its colour markup. Level 1 is what a new store starts on,
    // so a missing translation or an unfilled number shows up here as a different string.
    EXPECT_EQ(level->getComponent<engine::Text>()->text(), "Store Level <#ffff00>1</color>");
}

// A busy morning: the phone button out, stock on its way, a tip, the longest hint line and a payment error,
// orders waiting at the front and the drive-thru; then the waiting list widened by its toggle, and the action
// buttons of a held box and of furniture being placed.
TEST_F(ScreensInPlayTest, TheHudInItsOtherLayouts) {
    auto* hud = run->findFirstObjectOfType<game::QVPfUIMenuPlaying>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->PhoneForOrderButton(), nullptr);
    hud->PhoneForOrderButton()->Show(true);
    auto delivery = std::make_shared<game::QVDataTypeOrderInfo>();
    delivery->OrderID = 77;
    delivery->OrderItems = {QVType::Ingredient_Cheese, QVType::Ingredient_Dough};
    delivery->DeliveryBaseTime = run->clock().utcNow();
    delivery->DeliveryDuration = 185.0f;
    ASSERT_TRUE(city()->Order().AddNewOrder(delivery, false));
    hud->GameTip_SetCurrentTip(game::QVGameTipType::QVTipType::NoStock);
    ASSERT_TRUE(game::QVPfUIWhatToDo::HasInstance());
    const game::QVLocaleHandler& locale = game::QVLocaleHandler::Instance();
    game::QVPfUIWhatToDo::Instance()->ShowWhatToDo(
        locale.GetLocalizedString(game::QVLocaleHandler::MessageCanTapObjectInCenter));
    ASSERT_TRUE(game::QVPfUIPaymentErrorMessage::HasInstance());
    game::QVPfUIPaymentErrorMessage::Instance()->ShowErrorMessage(
        locale.GetLocalizedString(game::QVLocaleHandler::TextPaymentNotEnough));
    // Four orders of one to three items, three at the front and one at the drive-thru, so the list
    // holds entries of unequal size for both places.
    const std::vector<std::pair<QVType, std::vector<Menu>>> orders = {
        {QVType::MenuServeTable_Front, {Menu::PizzaCheese, Menu::DrinkCola}},
        {QVType::MenuServeTable_Front, {Menu::PizzaPepperoni}},
        {QVType::MenuServeTable_DriveThru, {Menu::PizzaCheese, Menu::SideFrenchFries}},
        {QVType::MenuServeTable_Front, {Menu::PizzaSupreme, Menu::PizzaCheese, Menu::DrinkLemonLime}},
    };
    std::uint64_t id = 500;
    for (const auto& [table, menus] : orders) {
        // Raised before use, which gives 501 to 504; the one number fills both id arguments and
        // stays unique to its order.
        ++id;
        city()->CustomerWaitingMenu().AddCustomerWaitingMenu(
            table, id, id, game::DescriptorElement::QVCustomerType::Customer1, 10.0f, 0.0f, 0.0f, menus, false);
    }
    // Two seconds let the new entries and messages reach their resting places; a check made
    // earlier would judge a moving layout.
    run->runFor(2.0);
    expectCanvasesUsable(*run, "BusyMorning");

    game::QVPfUIPendingCustomerOrder* waiting = hud->UIPendingCustomerOrder();
    ASSERT_NE(waiting, nullptr);
    waiting->ExpandUI();
    run->runFor(1.5);
    expectCanvasesUsable(*run, "WaitingListWidened");
    // Shrunk again and given the same time, so that the action button checks below see the normal
    // list.
    waiting->ShrinkUI();
    run->runFor(1.5);

    auto* actions = run->findFirstObjectOfType<game::QVPfUIInteractableActions>();
    ASSERT_NE(actions, nullptr);
    using Action = game::QVInteractableType::QVInteractionType;
    actions->SetInteractableButtons(
        std::vector<game::QVInteractableAction>{{Action::BoxPlaceItem, {}}, {Action::BoxClose, {}},
                                                {Action::CommonDrop, {}}},
        false);
    // Needed once: the second set of buttons below replaces the first while they are already
    // shown.
    actions->ShowInteractableButtons(true);
    run->runFor(0.5);
    expectCanvasesUsable(*run, "HeldBoxActions");
    actions->SetInteractableButtons(
        std::vector<game::QVInteractableAction>{{Action::PlaceFurniture_Place, {}},
                                                {Action::PlaceFurniture_RotateNormal, {}},
                                                {Action::PlaceFurniture_Repack, {}}},
        true);
    run->runFor(0.5);
    expectCanvasesUsable(*run, "FurnitureActions");
}

// The labels that float while the player aims at a box or a tip box, or carries an opened box: a solid
// item, a drink syrup by its volume, an emptied box and a tip.
TEST_F(ScreensInPlayTest, TheBoxAndTipBoxLabels) {
    // Each item goes through both labels. The counted item gets 12 and the syrup 40, so two forms
    // of the amount text are laid out.
    for (const auto& [item, count] : {std::pair{QVType::Ingredient_TomatoSauce, 12},
                                      std::pair{QVType::Ingredient_LemonLime, 40}}) {
        SCOPED_TRACE(static_cast<int>(item));
        auto* contents = pop<game::QVPfUIContainerBoxContents>(Pool::QVPfUIContainerBoxContents);
        ASSERT_NE(contents, nullptr);
        contents->SetItemContents(item, count);
        run->runFor(0.5);
        // The last argument is false since these labels have nothing to tap; without it the count
        // of tried targets would fail the case.
        expectUsable("BoxContents", &contents->gameObject(), testsupport::ScreenLayoutCheck(), false);
        contents->DestroySelf(0.0f, 0.0f);

        auto* carried = pop<game::QVPfUIContainerBoxItemCount>(Pool::QVPfUIContainerBoxItemCount);
        ASSERT_NE(carried, nullptr);
        // The same label is updated in place, from 12 to 0 and in the next round from 40 to 0, as
        // it would be while a box is emptied.
        for (int left : {count, 0}) {
            carried->SetContentCount(item, left);
            run->runFor(0.5);
            expectUsable("CarriedBoxCount", &carried->gameObject(), testsupport::ScreenLayoutCheck(), false);
        }
        carried->DestroySelf(0.0f, 0.0f);
    }
    auto* tips = pop<game::QVPfUITipBoxContents>(Pool::QVPfUITipBoxContents);
    ASSERT_NE(tips, nullptr);
    tips->ShowDialog(1234.5f);
    run->runFor(0.5);
    expectUsable("TipBoxContents", &tips->gameObject(), testsupport::ScreenLayoutCheck(), false);
}

// The side panels of a machine the player works, once slid in.
TEST_F(ScreensInPlayTest, TheMachinePanels) {
    auto* machine = run->createObject("Machine")->addComponent<MachineStandIn>();
    auto* fill = pop<game::QVPfUIFillTrayByRV>(Pool::QVPfUIFillTrayByRV);
    ASSERT_NE(fill, nullptr);
    fill->SetIngredientTypeToFill(QVType::Ingredient_Pepperoni);
    fill->ShowDialog(machine, nullptr);
    run->runFor(1.0);
    expectUsable("FillTrayPanel", &fill->gameObject());

    auto* menu = pop<game::QVPfUIMenuInMachine>(Pool::QVPfUIMenuInMachine);
    ASSERT_NE(menu, nullptr);
    menu->ShowDialog(machine, nullptr);
    run->runFor(1.0);
    expectUsable("PizzaMachinePanel", &menu->gameObject());
}

// The first cash checkouts: the bubble with what to do and the change owed, its line to the point of sale
// (here a point straight ahead of the player's view).
TEST_F(ScreensInPlayTest, TheCheckoutBubble) {
    const game::QVLocaleHandler& locale = game::QVLocaleHandler::Instance();
    auto* bubble = pop<game::QVPfUITutorialCheckoutChatDialog>(Pool::QVPfUITutorialCheckoutChatDialog);
    ASSERT_NE(bubble, nullptr);
    const engine::Camera* camera = engine::Camera::main(*run);
    ASSERT_NE(camera, nullptr);
    engine::GameObject* device = run->createObject("PointOfSale");
    // Two units along the camera's forward axis puts the device in the middle of the view, so the
    // bubble's line has an end on the screen. At a fixed world point it could lie behind the
    // camera.
    device->transform().setPosition(camera->transform().position() + camera->transform().forward() * 2.0f);
    bubble->SetDescription(locale.GetLocalizedString(game::QVLocaleHandler::TextTutorialPaymentCash));
    bubble->SetPriceText(locale.GetLocalizedString(game::QVLocaleHandler::TextChangeColon) + " $16.50");
    bubble->ShowDialog(&device->transform());
    run->runFor(0.5);
    expectUsable("CheckoutBubble", &bubble->gameObject(), testsupport::ScreenLayoutCheck(), false);
}

// The first time the player must order stock, the pointer that flies into the order-app button.
TEST_F(ScreensInPlayTest, TheOrderAppButtonPointer) {
    // Goes through the game's own task and does not pop the pointer, so the pointer has to be
    // searched for afterwards.
    task->TryToShowTutorialForOrderAppButton(QVType::Ingredient_Cheese, false);
    auto* pointer = run->findFirstObjectOfType<game::QVPfUITutorialMenuButton>();
    ASSERT_NE(pointer, nullptr);
    run->runFor(1.0);
    // The pointer is one element inside a canvas; the check wants a whole screen, so it is given
    // the root canvas above it.
    engine::Canvas* canvas = pointer->getComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    expectUsable("OrderAppButtonPointer", &canvas->rootCanvas()->gameObject(), testsupport::ScreenLayoutCheck(),
                 false);
}

// The fryer's discard question with its shipped texts, and the longest toast the store shows.
TEST_F(ScreensInPlayTest, TheDiscardQuestionAndAToast) {
    const game::QVLocaleHandler& locale = game::QVLocaleHandler::Instance();
    auto* ask = pop<game::QVPfUIAskYesNo>(Pool::QVPfUIAskYesNo);
    ASSERT_NE(ask, nullptr);
    ask->SetButtonTextYes(locale.GetLocalizedString("TextDiscardIngredient"));
    ask->SetButtonTextNo(locale.GetLocalizedString("TextCANCEL"));
    ask->SetTitle(locale.GetLocalizedString("EmptyDlgTitleDiscardIngredient"));
    ask->SetMessage(locale.GetLocalizedString("MessageEmptyFryer"));
    ask->ShowDialogBox(false, [](bool) {});
    run->runFor(1.0);
    expectUsable("DiscardQuestion", &ask->gameObject(), kDialog);

    // Closing refused with every counter naming a waiting customer.
    std::string refused = locale.GetLocalizedString("MessageCantClosePendingCustomerFormat");
    const std::string counters = locale.NameOfCounter(QVType::Counter_FrontDesk1) + ", " +
                                 locale.NameOfCounter(QVType::Counter_FrontDesk2) + ", " +
                                 locale.NameOfCounter(QVType::Counter_DriveThru1);
    // Must hold before the replace: with no placeholder find gives npos, and std::string::replace
    // would throw out_of_range.
    ASSERT_NE(refused.find("{0}"), std::string::npos);
    // The 3 is the length of {0}, so the placeholder goes completely and the joined names take its
    // place.
    refused.replace(refused.find("{0}"), 3, counters);
    game::Managers::Instance()->UtilShowInformMessage(refused);
    // Kept short, as a toast is a passing message and must still be there for the search that
    // follows.
    run->runFor(0.3);
    auto* toast = run->findFirstObjectOfType<game::QVPfUIEffectInformMessage>();
    ASSERT_NE(toast, nullptr);
    engine::Canvas* canvas = toast->getComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    expectUsable("Toast", &canvas->rootCanvas()->gameObject(), testsupport::ScreenLayoutCheck(), false);
}

// Each dialog is popped, shown, given a second, checked and removed in turn. The removal matters:
// kDialog forgives one covered catcher and nothing more, so a dialog left open over the next could
// cover its buttons and fail it.
TEST_F(ScreensInPlayTest, TheStoreDialogs) {
    auto* hire = pop<game::QVPfUIQueryHireStaff>(Pool::QVPfUIQueryHireStaff);
    ASSERT_NE(hire, nullptr);
    hire->ShowDialogBox(Staff::Cashier1, false, false, [](bool, bool) {});
    run->runFor(1.0);
    expectUsable("HireStaffDialog", &hire->gameObject(), kDialog);
    hire->DestroySelf(0.0f, 0.0f);

    auto* price = pop<game::QVPfUIQueryRecipePrice>(Pool::QVPfUIQueryRecipePrice);
    ASSERT_NE(price, nullptr);
    price->ShowDialogBox(Menu::PizzaCheese, false, false, [](bool, Menu, float) {});
    run->runFor(1.0);
    expectUsable("RecipePriceDialog", &price->gameObject(), kDialog);
    price->DestroySelf(0.0f, 0.0f);

    auto* place = pop<game::QVPfUIQueryStaffWorkstation>(Pool::QVPfUIQueryStaffWorkstation);
    ASSERT_NE(place, nullptr);
    place->ShowDialogBox(Staff::Cashier1, false, false, [](QVType, std::uint64_t) {});
    run->runFor(1.0);
    expectUsable("WorkPlaceDialog", &place->gameObject(), kDialog);
    place->DestroySelf(0.0f, 0.0f);
}

TEST_F(ScreensInPlayTest, TheCounterTipBoxAndEnergyDialogs) {
    auto* counter = pop<game::QVPfUIQueryUnlockNewCounter>(Pool::QVPfUIQueryUnlockNewCounter);
    ASSERT_NE(counter, nullptr);
    counter->ShowDialogBox(QVType::Counter_FrontDesk2, false, false, [] {});
    run->runFor(1.0);
    expectUsable("NewCounterDialog", &counter->gameObject(), kDialog);
    counter->DestroySelf(0.0f, 0.0f);

    auto* tipBox = run->createObject("TipBox")->addComponent<TipBoxStandIn>();
    auto* tips = pop<game::QVPfUIQueryCollectTipBox>(Pool::QVPfUIQueryCollectTipBox);
    ASSERT_NE(tips, nullptr);
    tips->ShowDialogBox(12.5f, 40.0f, tipBox, false, false, [](bool, engine::Component*) {});
    run->runFor(1.0);
    expectUsable("TipBoxDialog", &tips->gameObject(), kDialog);
    tips->DestroySelf(0.0f, 0.0f);

    auto* guide = pop<game::QVPfUIGuideNotEnoughEnergy>(Pool::QVPfUIGuideNotEnoughEnergy);
    ASSERT_NE(guide, nullptr);
    guide->ShowDialogBox(true, false, [](bool) {});
    run->runFor(1.0);
    expectUsable("NotEnoughEnergyGuide", &guide->gameObject(), kDialog);
}

// Neither screen gets kDialog, so here a covered tap target counts as a failure with no exception.
TEST_F(ScreensInPlayTest, TheLeaveButtonAndTheSettings) {
    auto* leave = pop<game::QVPfUIQueryExitFacility>(Pool::QVPfUIQueryExitFacility);
    ASSERT_NE(leave, nullptr);
    leave->ShowDialogBox(game::QVInteractableType::QVInteractionType::Counter_StopCheckout, std::any(),
                         [](game::IQVPfUIQueryExitFacility*) {});
    run->runFor(1.0);
    expectUsable("LeaveButton", &leave->gameObject());
    leave->DestroySelf(0.0f, 0.0f);

    auto* settings = pop<game::QVPfUISetting>(Pool::QVPfUISetting);
    ASSERT_NE(settings, nullptr);
    settings->ShowUI(true, false, [] {});
    run->runFor(1.0);
    expectUsable("Settings", &settings->gameObject());
}

TEST_F(ScreensInPlayTest, TheDayEndDialogsAndTheLevelUp) {
    auto* close = pop<game::QVPfUIQueryCloseCafe>(Pool::QVPfUIQueryCloseCafe);
    ASSERT_NE(close, nullptr);
    close->ShowDialogBox(false, [](game::IQVPfUIQueryCloseCafe*) {});
    run->runFor(1.0);
    expectUsable("CloseStoreDialog", &close->gameObject());

    game::ArchiveCityDataDailyReport& day = city()->DailyReport();
    // The day's figures go into the save before the report is popped, so that it has customers, an
    // income and an expense to show and not a row of zeros.
    for (int i = 0; i < 12; ++i)
        day.AddCustomerCount(false);
    day.AddIncomeForSales(Menu::PizzaCheese, 84.0f, false);
    day.AddExpenseForOrderedInventory(QVType::Ingredient_Cheese, 12.5f, false);
    auto* report = pop<game::QVPfUIDailyReport>(Pool::QVPfUIDailyReport);
    ASSERT_NE(report, nullptr);
    report->ShowDialogBox(false, false, nullptr, [](game::IQVPfUIDailyReport*) {});
    // The longest wait in these cases, so that the report is judged once its display has come to
    // rest.
    run->runFor(8.0);
    expectUsable("DailyReport", &report->gameObject());

    // Level 4 unlocks the most of any level.
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        auto* levelUp = pop<game::QVPfUICafeLevelUpgraded>(Pool::QVPfUICafeLevelUpgraded);
        ASSERT_NE(levelUp, nullptr);
        levelUp->ShowDialogBox(level, 5, 200.0f, false, false, [](game::IQVPfUICafeLevelUpgraded*) {});
        run->runFor(1.0);
        expectUsable("LevelUp", &levelUp->gameObject());
        // The next round pops the same type, so this one is put away first; the two extra frames
        // let the removal finish before that.
        levelUp->DestroySelf(0.0f, 0.0f);
        run->runFrames(2);
    }
}

TEST_F(ScreensInPlayTest, ThePizzaStationPopups) {
    auto* chooser = pop<game::QVPfUIChooseMenuToCook>(Pool::QVPfUIChooseMenuToCook);
    ASSERT_NE(chooser, nullptr);
    chooser->SetOnButtonClickMenuToCook([](Menu) {});
    // One entry is the smallest list the chooser is shown with; the same open chooser then gets
    // all seven, so the change of size is tested without opening it again.
    chooser->SetAllPossibleMenuTypes({Menu::PizzaCheese});
    chooser->ShowDialogBox(false);
    run->runFor(1.0);
    expectUsable("ChooserOneRecipe", &chooser->gameObject());
    chooser->SetAllPossibleMenuTypes(kAllPizzas);
    run->runFor(1.0);
    expectUsable("ChooserSevenRecipes", &chooser->gameObject());

    auto* recipe = pop<game::QVPfUICookingMenuRecipe>(Pool::QVPfUICookingMenuRecipe);
    ASSERT_NE(recipe, nullptr);
    std::vector<game::QVDataTypeIngredientType> supreme;
    for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese,
                        QVType::Ingredient_Pepperoni, QVType::Ingredient_Mushroom})
        supreme.emplace_back(type);
    recipe->SetAllIngredients(Menu::PizzaSupreme, supreme);
    recipe->ShowDialogBox(false);
    run->runFor(1.0);
    expectUsable("RecipeChecklist", &recipe->gameObject(), testsupport::ScreenLayoutCheck(), false);
}

TEST_F(ScreensInPlayTest, TheDeliveryOrderApp) {
    // Builds an order with a fixed time and prices, so the orders differ in number and recipes
    // alone. The lists come in by value and are moved on, which saves a second copy.
    auto order = [](int number, std::vector<Menu> fronts, std::vector<Menu> desserts) {
        game::QVDataTypeDeliveryOrderInfo info;
        info.OrderNumber = number;
        // 9 x 3600 + 5 x 60 = 32700 seconds, which is 9:05 as a time of day.
        info.OrderTime_Seconds = 9.0f * 3600.0f + 5.0f * 60.0f;
        info.OrderedFrontRecipes = std::move(fronts);
        info.OrderedDessertRecipes = std::move(desserts);
        info.DeliveryFee = 2.5f;
        info.AllRecipePrice = 10.0f;
        return info;
    };
    auto* app = pop<game::QVPfUIDeliveryOrderApp>(Pool::QVPfUIDeliveryOrderApp);
    ASSERT_NE(app, nullptr);
    // Two orders of unlike shape: number 7 has two fronts and a dessert, number 12 a single front
    // and an empty dessert list, so an empty section is laid out too.
    app->ShowDialog(std::vector<game::QVDataTypeDeliveryOrderInfo>{
                        order(7, {Menu::PizzaCheese, Menu::PizzaPepperoni}, {Menu::SideFrenchFries}),
                        order(12, {Menu::PizzaCheese}, {})},
                    [](game::QVPfUIDeliveryOrderApp*) {});
    run->runFor(1.0);
    expectUsable("DeliveryOrderApp", &app->gameObject());
}

TEST_F(ScreensInPlayTest, TheServeTableAppWithSeveralOrders) {
    auto* table = run->createObject("ServeTable")->addComponent<ServeTableStandIn>();
    // A reference into the live save: orders added through it are what the app lists once it
    // opens, so they go in first.
    auto& waiting = city()->CustomerWaitingMenu();
    const std::vector<std::vector<Menu>> orders = {
        {Menu::PizzaCheese}, {Menu::PizzaCheese, Menu::PizzaPepperoni}, {Menu::PizzaPepperoni}};
    std::uint64_t id = 900;
    for (const auto& menus : orders) {
        ++id;
        waiting.AddCustomerWaitingMenu(table->MenuServeTableType(), id, id, game::DescriptorElement::QVCustomerType::Customer1,
                                       10.0f, 0.0f, 0.0f, menus, false);
    }
    auto* app = pop<game::QVPfUIMenuServeTableApp>(Pool::QVPfUIMenuServeTableApp);
    ASSERT_NE(app, nullptr);
    app->SetOnButtonServeMenu([](game::IQVPfMenuServeTable*, game::IQVPfUIMenuServeTableAppItem*) {});
    app->ShowDialog(table, [](game::IQVPfMenuServeTable*, game::IQVPfUIMenuServeTableApp*) {});
    run->runFor(1.0);
    expectUsable("ServeTableApp", &app->gameObject());
}

TEST_F(ScreensInPlayTest, TheCheckoutScreens) {
    auto* card = pop<game::QVPfUICheckoutCard>(Pool::QVPfUICheckoutCard);
    ASSERT_NE(card, nullptr);
    card->SetTotalPrice(23.5f);
    // The card keypad is started without places in the world, so both transforms are null; the
    // cash drawer below gets two real ones.
    card->StartCheckout(nullptr, nullptr, glm::vec3(0.0f));
    run->runFor(1.0);
    expectUsable("CardKeypad", &card->gameObject());
    // The keypad is closed and given a second to leave, so it does not lie over the cash drawer
    // opened next.
    card->StopCheckout();
    run->runFor(1.0);

    engine::GameObject* from = run->createObject("ChangeFrom");
    engine::GameObject* to = run->createObject("ChangeTo");
    auto* cash = pop<game::QVPfUICheckoutCash>(Pool::QVPfUICheckoutCash);
    ASSERT_NE(cash, nullptr);
    cash->SetTotalPrice(23.5f);
    cash->StartCheckout(&from->transform(), &to->transform(), glm::vec3(0.2f, 0.1f, 0.0f));
    run->runFor(1.0);
    expectUsable("CashDrawer", &cash->gameObject());
}

TEST_F(ScreensInPlayTest, TheMainSceneReachedTheRealWay) {
    // The load is given three seconds of running time, and the scene name is checked before any
    // canvas is looked up; otherwise the loop could judge the store.
    game::QVSceneManager::LoadMain();
    run->runFor(3.0);
    ASSERT_EQ(run->scenes().activeSceneName(), "scene_main");
    // The Shop and Battle titles share their place by design.
    const testsupport::ScreenLayoutCheck check =
        testsupport::ScreenLayoutCheck().allowOverlap("Shop/Pivot/Title", "Battle/Pivot/Title");
    int canvases = 0;
    int tried = 0;
    for (engine::Canvas* canvas : run->findObjectsOfType<engine::Canvas>()) {
        if (!canvas->isRootCanvas() || !canvas->isScreenSpace()) continue;
        ++canvases;
        // A single canvas of this scene may have no buttons, so that check is off here and the
        // targets are summed up instead: more than five must be tried over all canvases. The one
        // check object is reused, so its count is read straight after each canvas.
        expectUsable("MainScene", &canvas->gameObject(), check, false);
        tried += check.tapTargetsTried();
    }
    EXPECT_GT(tried, 5) << "the tab bar, the shop tiles and the settings button";
    EXPECT_GT(canvases, 0);
}

// A new store opens on the first task's introduction, typed out and waiting for a tap; once tapped away, the
// move hint of the first task; the store's own introduction comes once it is built.
class FirstRunScreensTest : public testsupport::PlaySceneFixture {};

// Built on the bare scene fixture: the setup of ScreenLayoutTest taps through the very screens
// this case wants to see.
TEST_F(FirstRunScreensTest, TheIntroductionsAndTheFirstHint) {
    auto* intro = run->findFirstObjectOfType<game::QVPfUIInitialIntroductionTaskScreen>();
    ASSERT_NE(intro, nullptr) << "the first task's introduction opens on a new store";
    // The player's first tap completes the typing; the text and the tap prompt then stand.
    engine::InputFeeder::of(*run).tap(run->time().frameCount + 1, glm::vec2(960.0f, 540.0f));
    // The tap is booked for the next frame, so it happens inside this run, and the rest of the
    // second lets the prompt appear.
    run->runFor(1.0);
    // Searched for again, because a tap that closed the screen would leave intro pointing at
    // nothing usable on the next line.
    ASSERT_NE(run->findFirstObjectOfType<game::QVPfUIInitialIntroductionTaskScreen>(), nullptr);
    EXPECT_TRUE(testsupport::screenIsUsable(*run, &intro->gameObject()));
    tapThroughFirstRunScreens();
    ASSERT_NE(run->findFirstObjectOfType<game::QVPfUITutorialInputControlMove>(), nullptr) << "the move hint";
    expectCanvasesUsable(*run, "FirstTaskHint");

    // The store is not built in this case, so its introduction is created by hand through the pool
    // and then shown.
    auto* store = game::Managers::Instance()->ObjectPool()->CreateObject<game::QVPfUIInitialIntroductionScreen>(
        Pool::QVPfUIInitialIntroductionScreen, nullptr);
    ASSERT_NE(store, nullptr);
    store->ShowScreen(0.0f, [] {});
    run->runFor(1.0);
    EXPECT_TRUE(testsupport::screenIsUsable(*run, &store->gameObject()));
}

} // namespace
