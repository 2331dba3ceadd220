/*
 * Gives the fryer tests a pooled fryer that is ready to use, with a clock that moves only when a
 * test moves it. The helpers come in pairs: stock, tapTray and tapBasket act on the fryer, while
 * the saved ones read what the city recorded under FryerID. Stocking writes both sides itself;
 * taps leave that to the fryer, which is what the tests check.
 */
#pragma once

#include "tests/game/machine/MachineTestSupport.h"

#include "game/framework/archivebase/ArchiveClock.h"
#include "game/map/interactable/Machine/QVPfMachineFryer.h"

namespace fryertest {

using namespace machinetest;
using QVGrillWorkingStatus = game::QVInteractableType::QVGrillWorkingStatus;

constexpr std::uint64_t FryerID = 5;

// The shipped fryer from the pool, filed in the city's machine part, making both sides, occupied by the
// player, on a UTC clock the test moves.
class FryerTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        now = engine::DateTime::fromParts(2026, 1, 1, 12);
        // The source captures this fixture and reads now at each call, so changing now is enough
        // to move the game's clock.
        game::ArchiveClock::SetSource([this] { return now; });
        fryer = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfMachineFryer>(
            game::QVObjectPoolItemType::QVPfMachineFryer, nullptr);
        ASSERT_NE(fryer, nullptr);
        file(*fryer, FryerID);
        fryer->SetPossibleMenu({QVMenuType::SideFrenchFries, QVMenuType::SideCheeseSticks});
        ASSERT_TRUE(fryer->Occupy(&player));
    }
    void TearDown() override {
        // Must be reset before the fixture goes away, or the clock would read a destroyed object.
        game::ArchiveClock::SetSource({});
        MachineTest::TearDown();
    }

    game::QVPfPrepTrayBase* tray(QVCookingStatus status, QVType type) {
        return fryer->PrepTray_Find(status, type);
    }
    game::QVPfMachineFryerFryer* basket(int index) { return fryer->Fryer(index); }

    // `count` items of that type and status into its tray, in the world and in the save.
    void stock(QVCookingStatus status, QVType type, int count) {
        // Each item enters the tray and the save one by one, so both counts grow together. The
        // tray needs room for the whole count; a refused push fails the test and ends the helper.
        for (int i = 0; i < count; ++i) {
            auto* item =
                game::Managers::Instance()->ObjectPool()->PopupInteractableItem<game::QVPfCookableObjectBase>(
                    type, nullptr);
            ASSERT_NE(item, nullptr);
            item->SetCookingStatus(status);
            ASSERT_TRUE(fryer->PrepTray_PushIngredient(item, false, false, nullptr, nullptr, nullptr, nullptr,
                                                       0.0f, false));
            city->StockMachine().PushIngredient(FryerID, status, type, 1, false);
        }
    }
    void tapTray(QVCookingStatus status, QVType type) { tap(*fryer, *tray(status, type)); }
    void tapBasket(int index) { tap(*fryer, *basket(index)); }
    int savedCount(QVCookingStatus status, QVType type) {
        return city->StockMachine().GetIngredientCount(FryerID, status, type);
    }
    bool savedPoint(int grill, int point, game::QVDataTypeIngredientType& record) {
        return city->StockMachine().Grill_GetIngredients(FryerID, grill, point, record);
    }
    QVGrillWorkingStatus savedWorking(int grill) {
        return city->StockMachine().Grill_GetWorkingStatus(FryerID, grill);
    }
    int itemsIn(int grill) {
        // A basket may answer with no list at all, which counts as zero items.
        const auto items = basket(grill)->GetAllIngredientsInGrill();
        return items ? static_cast<int>(items->size()) : 0;
    }
    // The clock jumps by the full amount, while the engine runs only 0.6 seconds so that the
    // baskets can notice it. After advance(5.0) the fryer sees 5 seconds gone by.
    void advance(double seconds) {
        now = now.addSeconds(seconds);
        runSeconds(0.6);
    }
    // Fries fried to Complete in basket 0.
    void friedFries(int count) {
        // Needs an empty basket 0 and at most four fries, the number of points in a basket. The
        // first tap loads, the second starts, and 6 seconds cover the frying time.
        stock(QVCookingStatus::Raw, QVType::Ingredient_FrenchFries, count);
        tapTray(QVCookingStatus::Raw, QVType::Ingredient_FrenchFries);
        runSeconds(1.0);
        tapBasket(0);
        advance(6.0);
        ASSERT_EQ(basket(0)->GetWorkingStatus(), QVGrillWorkingStatus::Complete);
    }

    engine::DateTime now;
    game::QVPfMachineFryer* fryer = nullptr;
};

} // namespace fryertest
