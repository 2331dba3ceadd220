/*
 * Drives a pooled fryer by taps and checks that the objects in the world and the city's saved
 * stock tell the same story after each step. Raw items move from a tray into a basket, a basket
 * tap starts them frying, the test's clock finishes them, another tap empties them into the cooked
 * tray, and a cooked tray tap boxes a side on a rack. The tests share the fixture's clock, the
 * records kept under FryerID and the fryer's occupant. The player acts through tapTray and
 * tapBasket, the chef through Simulate_TapObject after the player has stepped off.
 */
#include "tests/game/fryer/FryerTestSupport.h"

#include "game/effect/ui/QVPfUIEffectInformMessage.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/dialog/QVPfUIAskYesNo.h"

namespace fryertest {
namespace {

using Fries = std::integral_constant<QVType, QVType::Ingredient_FrenchFries>;

// A basket has four points. With 2 items already in it, a tap on a tray of 3 moves 2 and leaves 1
// behind; with an empty basket all 3 move.
TEST_F(FryerTest, ARawTrayTapMovesAsManyItemsAsTheFirstFreeBasketHasPoints) {
    struct Case {
        int alreadyInBasket;
        int inTray;
        int moved;
        int leftInTray;
    };
    for (const Case& c : {Case{0, 3, 3, 0}, Case{2, 3, 2, 1}}) {
        SCOPED_TRACE(c.alreadyInBasket);
        // Both cases use basket 0, so it is reset twice: Cleanup empties the basket in the world,
        // and Grill_RemoveAllIngredient clears its saved points.
        fryer->Cleanup();
        EXPECT_EQ(itemsIn(0), 0) << "the pool's clean-up empties the baskets";
        city->StockMachine().Grill_RemoveAllIngredient(FryerID, 0, false);
        ASSERT_TRUE(fryer->Occupy(&player));
        // The items already in the basket get there by an ordinary tap, which also leaves the raw
        // tray empty before the measured batch is stocked.
        if (c.alreadyInBasket > 0) {
            stock(QVCookingStatus::Raw, Fries::value, c.alreadyInBasket);
            tapTray(QVCookingStatus::Raw, Fries::value);
        }
        stock(QVCookingStatus::Raw, Fries::value, c.inTray);
        // Read after stocking, so the difference checked below is the tap's work alone.
        const int savedBefore = savedCount(QVCookingStatus::Raw, Fries::value);
        // Reading the order uses up an id as well. If this returns n and two items move, they take
        // n+1 and n+2, and the read after the tap returns n+3, hence the extra 1.
        const std::uint64_t idBefore = city->ID().GetNextCookingOrder();
        tapTray(QVCookingStatus::Raw, Fries::value);
        EXPECT_EQ(itemsIn(0), c.alreadyInBasket + c.moved);
        EXPECT_EQ(tray(QVCookingStatus::Raw, Fries::value)->GetContainingIngredientCount(), c.leftInTray);
        EXPECT_EQ(savedCount(QVCookingStatus::Raw, Fries::value), savedBefore - c.moved);
        // One unused cooking-order id per moved item.
        EXPECT_EQ(city->ID().GetNextCookingOrder(), idBefore + static_cast<std::uint64_t>(c.moved) + 1);
        // Looks only at the points this tap filled, points 2 and 3 in the second case. Raw items
        // are saved with the time they entered the basket, although frying has not begun.
        for (int point = c.alreadyInBasket; point < c.alreadyInBasket + c.moved; ++point) {
            game::QVDataTypeIngredientType record;
            ASSERT_TRUE(savedPoint(0, point, record)) << point;
            EXPECT_EQ(record.IngredientType, Fries::value);
            EXPECT_EQ(record.CookingStatus, QVCookingStatus::Raw);
            EXPECT_EQ(record.CookingStartTime, now);
        }
        // What did not fit stays in the tray; a single tap does not spill over into the next
        // basket.
        EXPECT_EQ(itemsIn(1), 0);
    }
}

// Basket 0 still has two free points when the fries are tapped, yet they go to basket 1, because a
// basket holding one ingredient does not take another.
TEST_F(FryerTest, ABasketOfCheeseSticksIsPassedOverForFries) {
    stock(QVCookingStatus::Raw, QVType::Ingredient_CheeseStick, 2);
    tapTray(QVCookingStatus::Raw, QVType::Ingredient_CheeseStick);
    stock(QVCookingStatus::Raw, Fries::value, 2);
    tapTray(QVCookingStatus::Raw, Fries::value);
    EXPECT_EQ(basket(0)->GetFryingIngredient(), QVType::Ingredient_CheeseStick);
    EXPECT_EQ(itemsIn(0), 2);
    EXPECT_EQ(basket(1)->GetFryingIngredient(), Fries::value);
    EXPECT_EQ(itemsIn(1), 2);
}

// Follows one batch through the whole cycle. The frying time lies above 5 and at or below 6
// seconds of the test's clock, and each change of state is checked in the basket and in the save.
TEST_F(FryerTest, ABasketFriesOnTheClockAndEmptiesIntoTheCookedTray) {
    stock(QVCookingStatus::Raw, Fries::value, 3);
    tapTray(QVCookingStatus::Raw, Fries::value);
    runSeconds(1.0);
    // Moves the clock between loading and starting. Without this the start time of frying would
    // equal the time saved when the raw items went in, and the checks below could not tell them
    // apart.
    now = now.addSeconds(2.0);
    tapBasket(0);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Working);
    EXPECT_EQ(savedWorking(0), QVGrillWorkingStatus::Working);
    EXPECT_EQ(city->StockMachine().Grill_GetWorkingStartTime(FryerID, 0), now);
    // Starting the basket rewrites the status and start time of each saved point, and the items in
    // the world get the same time.
    for (int point = 0; point < 3; ++point) {
        game::QVDataTypeIngredientType record;
        ASSERT_TRUE(savedPoint(0, point, record));
        EXPECT_EQ(record.CookingStatus, QVCookingStatus::Cooking);
        EXPECT_EQ(record.CookingStartTime, now) << "one timestamp for the batch";
        EXPECT_EQ(basket(0)->PeekCookingIngredient(point)->CookingStartTime(), now);
    }
    // Five seconds after the start the batch is still frying; the sixth completes it.
    advance(5.0);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Working);
    advance(1.0);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Complete);
    EXPECT_EQ(savedWorking(0), QVGrillWorkingStatus::Complete);
    game::QVDataTypeIngredientType record;
    // The last point stands for the batch: the items' saved status must move on together with the
    // basket's working state.
    ASSERT_TRUE(savedPoint(0, 2, record));
    EXPECT_EQ(record.CookingStatus, QVCookingStatus::Cooked);

    // The same tap that started the raw batch empties a complete one, so the basket's state
    // decides what a tap means.
    tapBasket(0);
    runSeconds(1.0);
    EXPECT_EQ(itemsIn(0), 0);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::None);
    EXPECT_EQ(savedWorking(0), QVGrillWorkingStatus::None);
    // Only the return value counts here; false means that the save has no item at that point any
    // more.
    EXPECT_FALSE(savedPoint(0, 0, record));
    EXPECT_EQ(tray(QVCookingStatus::Cooked, Fries::value)->GetContainingIngredientCount(), 3);
    EXPECT_EQ(savedCount(QVCookingStatus::Cooked, Fries::value), 3);
}

TEST_F(FryerTest, AFullCookedTrayKeepsTheRestAndOnlyANothingFitsTapOffersTheDiscard) {
    game::QVPfPrepTrayBase* cooked = tray(QVCookingStatus::Cooked, Fries::value);
    // Leaves exactly one free space, so of the three fries one fits and two stay in the basket.
    stock(QVCookingStatus::Cooked, Fries::value, cooked->GetTotalContainerSpaceCount() - 1);
    friedFries(3);
    tapBasket(0);
    EXPECT_EQ(itemsIn(0), 2);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Complete);
    EXPECT_EQ(fryer->DiscardDialog(), nullptr) << "the first item fitted";

    // Taps the full basket again and answers the dialog that opens. Each call makes its own
    // dialog, since the previous one is gone after the second of engine time that follows the
    // answer.
    auto answer = [&](bool yes) {
        tapBasket(0);
        auto* dialog = dynamic_cast<game::QVPfUIAskYesNo*>(fryer->DiscardDialog());
        ASSERT_NE(dialog, nullptr);
        yes ? dialog->_OnButtonYes() : dialog->_OnButtonNo();
        runSeconds(1.0);
        EXPECT_EQ(fryer->DiscardDialog(), nullptr);
    };
    // Refusing changes nothing, so the next tap can offer the discard again with the same two
    // items.
    answer(false);
    EXPECT_EQ(itemsIn(0), 2);
    // Accepting empties basket 0 in the world and in the saved points, and the basket no longer
    // counts as a fries basket.
    answer(true);
    EXPECT_EQ(itemsIn(0), 0);
    EXPECT_EQ(basket(0)->GetFryingIngredient(), QVType::None);
    game::QVDataTypeIngredientType record;
    EXPECT_FALSE(savedPoint(0, 1, record));
    EXPECT_EQ(savedWorking(0), QVGrillWorkingStatus::Complete) << "the saved working state is left alone";

    // The chef sees no dialog, and the next raw tap takes the emptied basket again.
    stock(QVCookingStatus::Raw, Fries::value, 2);
    // The fries land in basket 0 although its saved working state still reads Complete, so the
    // choice of basket does not rest on that saved value.
    tapTray(QVCookingStatus::Raw, Fries::value);
    EXPECT_EQ(itemsIn(0), 2);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::None);
}

TEST_F(FryerTest, ARestoredFryingBasketFriesItsFullTimeFromTheRestore) {
    // As the restore leaves it: items pushed back with their old start time, then the grill started.
    for (int point = 0; point < 2; ++point) {
        auto* item =
            game::Managers::Instance()->ObjectPool()->PopupInteractableItem<game::QVPfCookableObjectBase>(
                Fries::value, nullptr);
        item->SetCookingStatus(QVCookingStatus::Cooking);
        // A start time 100 seconds back is far beyond the frying time. If the basket counted from
        // it, the batch would be complete at the first check instead of still working after 5
        // seconds.
        item->SetCookingStartTime(now.addSeconds(-100.0));
        ASSERT_TRUE(fryer->Grill_TryToPushIngredientAt(0, point, item, false, 0.0f));
    }
    basket(0)->TryToStartCooking();
    advance(5.0);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Working);
    advance(1.0);
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Complete);
}

// ---- Finished sides

class FryerRackTest : public FryerTest {
protected:
    // Fills both own racks until they report full. The push onto the rack and the push into the
    // saved stock are separate calls, so each side is entered in both; otherwise ownCount would
    // not match what the racks hold.
    void fillOwnRacks() {
        for (int index = 0; index < 2; ++index) {
            game::QVPfStorageBase* rack = fryer->CompletedMenuStorage_GetStorageOf(index);
            ASSERT_NE(rack, nullptr);
            while (!rack->IsStorageFull()) {
                ASSERT_TRUE(rack->TryToPushMenuItem(
                    -1,
                    game::Managers::Instance()->ObjectPool()->PopupMenu<game::QVPfMenuObjectBase>(
                        QVMenuType::SideFrenchFries, false, nullptr),
                    false));
                city->StockMachine().CompletedMenu_Push(FryerID, index, QVMenuType::SideFrenchFries, false);
            }
        }
    }
    // Reads the saved count, not the racks. The two can differ on purpose, as when a test removes
    // saved sides and leaves the racks full.
    int ownCount() {
        return city->StockMachine().CompletedMenu_GetMenuCount(FryerID, QVMenuType::SideFrenchFries);
    }
};

TEST_F(FryerRackTest, ACookedTrayTapBoxesOneSideOnTheOwnRackAndAnnouncesIt) {
    stock(QVCookingStatus::Cooked, Fries::value, 2);
    std::vector<std::pair<QVMenuType, int>> heard;
    // The listener has to be in place before the tap, because the announcement is checked before
    // any further engine time is run.
    game::Messenger::AddListener<QVMenuType, int>(
        game::GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, fryer,
        [&](QVMenuType menu, int count) { heard.emplace_back(menu, count); });
    tapTray(QVCookingStatus::Cooked, Fries::value);
    EXPECT_EQ(ownCount(), 1);
    EXPECT_EQ(savedCount(QVCookingStatus::Cooked, Fries::value), 1);
    EXPECT_EQ(tray(QVCookingStatus::Cooked, Fries::value)->GetContainingIngredientCount(), 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(QVMenuType::SideFrenchFries, 1));
    // The saved count is right as soon as the tap is done; the rack itself is looked at only after
    // a second of engine time.
    runSeconds(1.0);
    const auto* onRack = fryer->CompletedMenuStorage_GetStorageOf(0)->GetAllRetainedMenus();
    ASSERT_NE(onRack, nullptr);
    EXPECT_EQ(onRack->size(), 1u);
}

// Walks through the choice of a place once both own racks are full: refused with nowhere to go,
// then an outside rack, then the last own rack when fewer sides are finished than customers wait
// for.
TEST_F(FryerRackTest, FullOwnRacksUseAnOutsideRackElseTheLastOwnRackForAWaitedSide) {
    fillOwnRacks();
    stock(QVCookingStatus::Cooked, Fries::value, 3);
    const int before = ownCount();
    // Nobody waits and no outside rack: refused.
    tapTray(QVCookingStatus::Cooked, Fries::value);
    EXPECT_EQ(ownCount(), before);
    EXPECT_EQ(savedCount(QVCookingStatus::Cooked, Fries::value), 3);

    auto* outside = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfStorageContainer>(
        game::QVObjectPoolItemType::QVPfStorageRackSide, nullptr);
    ASSERT_NE(outside, nullptr);
    outside->SetID(1234);
    // Offers the outside rack for whichever menu is asked for. The link keeps a plain pointer to
    // the rack until it is cleared further down.
    game::MachineStockLinks::Current().findExternalStorageToFillWith = [outside](QVMenuType) {
        return outside->FindStorageToFill();
    };
    // The side is filed under the outside rack's id 1234, and one cooked item is spent: 3 become
    // 2, while the own count stays as it was.
    tapTray(QVCookingStatus::Cooked, Fries::value);
    const auto* slots = city->CompletedMenu().GetAllCompletedMenuFor(1234);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(ownCount(), before);
    EXPECT_EQ(savedCount(QVCookingStatus::Cooked, Fries::value), 2);

    // Takes the outside rack away again, so the next tap can only succeed through the waiting
    // customer.
    game::MachineStockLinks::Current().findExternalStorageToFillWith = nullptr;
    city->CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVType::MenuServeTable_Front, 7, 7, game::DescriptorElement::QVCustomerType::Customer1, 10.0f, 0.0f,
        0.0f, {QVMenuType::SideFrenchFries}, false);
    city->MenuPrice().AcquireMenu(QVMenuType::SideFrenchFries, false);
    // Six on the own racks and one waited for: still refused until fewer are finished than waited for.
    for (int i = 0; i < 6; ++i)
        city->StockMachine().CompletedMenu_RemoveMenu(FryerID, i < 3 ? 0 : 1, QVMenuType::SideFrenchFries,
                                                      false);
    // Also drops the side saved on the outside rack. Now 0 are finished and 1 is waited for, so
    // the tap is accepted.
    city->CompletedMenu().ConsumeCompletedMenuAmount(1234, 0, QVMenuType::SideFrenchFries, false);
    tapTray(QVCookingStatus::Cooked, Fries::value);
    EXPECT_EQ(city->StockMachine().CompletedMenu_GetMenuCount(FryerID, QVMenuType::SideFrenchFries), 1);
    runSeconds(1.0);
    EXPECT_EQ(fryer->CompletedMenuStorage_GetStorageOf(1)->GetAllRetainedMenus()->size(), 4u)
        << "past the last slot of the last own rack";
}

TEST_F(FryerRackTest, NoRoomForTheSideRefusesTheTapAndTellsOnlyThePlayer) {
    game::QVLocaleHandler::Instance();
    fillOwnRacks();
    stock(QVCookingStatus::Cooked, Fries::value, 1);
    // Collects the texts on show at the moment of the call, so the same check serves the chef's
    // tap and then the player's.
    auto messages = [&] {
        std::vector<std::string> shown;
        for (auto* inform : engine().findObjectsOfType<game::QVPfUIEffectInformMessage>())
            shown.push_back(inform->Message());
        return shown;
    };
    fryer->Unoccupy();
    ASSERT_TRUE(fryer->Occupy(&chef));
    EXPECT_FALSE(fryer->Simulate_TapObject(QVType::PreparationTray, static_cast<int>(QVCookingStatus::Cooked),
                                           static_cast<int>(Fries::value)));
    EXPECT_TRUE(messages().empty());
    fryer->Unoccupy();
    ASSERT_TRUE(fryer->Occupy(&player));
    tapTray(QVCookingStatus::Cooked, Fries::value);
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    // A result of 0 means the text begins with these words; the next check makes sure the menu's
    // name has replaced the placeholder.
    EXPECT_EQ(shown[0].find("No space left for "), 0u) << shown[0];
    EXPECT_EQ(shown[0].find("{0"), std::string::npos);
    // A refused tap must not use up the cooked item.
    EXPECT_EQ(savedCount(QVCookingStatus::Cooked, Fries::value), 1);
}

// ---- The chef's taps

TEST_F(FryerTest, TheChefTapsTraysByStatusAndTypeAndBasketsByIndex) {
    using Param = std::optional<int>;
    constexpr auto trayType = QVType::PreparationTray;
    constexpr auto basketType = QVType::FryerFryer;
    fryer->Unoccupy();
    ASSERT_TRUE(fryer->Occupy(&chef));
    // Stocked before the refused taps, so these fail for their missing parameters and not for an
    // empty tray.
    stock(QVCookingStatus::Raw, Fries::value, 2);
    EXPECT_FALSE(fryer->Simulate_TapObject(trayType, Param{}, static_cast<int>(Fries::value)));
    EXPECT_FALSE(fryer->Simulate_TapObject(trayType, static_cast<int>(QVCookingStatus::Raw), Param{}));
    EXPECT_FALSE(fryer->Simulate_TapObject(basketType, Param{}, Param{}));
    EXPECT_FALSE(fryer->Simulate_TapObject(basketType, 7, Param{})) << "no such basket";
    // For a tray the first parameter is the cooking status and the second the ingredient type, and
    // both are required. For a basket the first is its index and the second may stay empty.
    EXPECT_TRUE(fryer->Simulate_TapObject(trayType, static_cast<int>(QVCookingStatus::Raw),
                                          static_cast<int>(Fries::value)));
    EXPECT_EQ(itemsIn(0), 2);
    // No engine time is run after the tray tap: the basket can be started as soon as its items are
    // in.
    EXPECT_TRUE(fryer->Simulate_TapObject(basketType, 0, Param{}));
    EXPECT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Working);
    fryer->Unoccupy();
    EXPECT_FALSE(fryer->Simulate_TapObject(basketType, 0, Param{})) << "nobody at the fryer";
}

} // namespace
} // namespace fryertest
