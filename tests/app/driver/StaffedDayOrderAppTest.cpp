#include "app/DayDriver.h"
#include "app/StaffedDayOrderApp.h"
#include "engine/ui/RecyclingListView.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataMenuInfo.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/support/PlaySceneFixture.h"

#include <algorithm>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Boxes = pizzeria::StaffedDayStock::Boxes;
using game::QVTabMenuItemType;

// The scripted player's purchases on the shipped play scene after the real start-up, every step a touch.
class StaffedDayOrderAppTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(restartAsReturningPlayer());
        run->runFor(1.0);
        city = game::Managers::Instance()->Archive()->CurrentCityData();
        ASSERT_NE(city, nullptr);
    }

    // The orderable ingredient that sorts last in the catalogue, when its card lies below the rows the
    // catalogue first shows; None otherwise. The app is opened to look and closed again.
    QVType lastOrderableIngredientOffTheScreen() {
        task->LaunchOrderApp(QVTabMenuItemType::Store, QVTabMenuItemType::Store_Procuct, nullptr);
        run->runFor(1.0);
        auto* app = dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp());
        auto* store = app ? dynamic_cast<game::QVPfUIOrderAppPageStore*>(app->CurrentTabPage()) : nullptr;
        auto* catalogue =
            store ? dynamic_cast<game::QVPfUIOrderAppPageStoreInventoryItemBase*>(store->CurrentTabPage()) : nullptr;
        QVType found = QVType::None;
        if (catalogue && catalogue->ListView()) {
            const std::vector<QVType>& types = catalogue->ProductTypes();
            int lastShownRow = -1;
            for (const engine::ListItemView* view : catalogue->ListView()->shownItems())
                lastShownRow = std::max(lastShownRow, view->itemIndex());
            for (std::size_t at = types.size(); at-- > 0 && found == QVType::None;)
                if (orderable(types[at]) && static_cast<int>(at / 2) > lastShownRow) found = types[at];
        }
        if (app && app->ButtonExit() && app->ButtonExit()->ButtonNormal()) {
            pizzeria::DayDriver driver(*run);
            EXPECT_TRUE(driver.tapUiWhereItAnswers(app->ButtonExit()->ButtonNormal()->gameObject()));
        }
        run->runFor(1.0);
        EXPECT_EQ(run->findFirstObjectOfType<game::QVPfUIOrderApp>(), nullptr) << "the app closed";
        return found;
    }

    bool orderable(QVType type) const {
        const auto* tables = game::QVStaticData::Instance();
        const auto* row = tables->InventoryItemInfo()->InventoryInfoItemOf(type);
        return row && row->UnlockStoreLevel <= city->GlobalData().StoreLevel_GetCurrentLevel() &&
               tables->MenuInfo->HasRecipeUsingIngredient(type);
    }

    game::ArchiveCityDataWrapper* city = nullptr;
};

// The phone button, the cards' add buttons and buy: one delivery order holding every box, paid for, with the
// app closed and off the screen.
TEST_F(StaffedDayOrderAppTest, TheBoxesAreBoughtInOneOrderByTaps) {
    pizzeria::DayDriver driver(*run);
    pizzeria::StaffedDayOrderApp phone(driver);
    const float money = game::Managers::Instance()->Archive()->Items().GetMoney();
    ASSERT_TRUE(phone.buy({Boxes{QVType::Ingredient_Dough, 2}, Boxes{QVType::Ingredient_TomatoSauce, 1}}))
        << phone.failure();
    EXPECT_EQ(task->OrderApp(), nullptr);
    EXPECT_EQ(run->findFirstObjectOfType<game::QVPfUIOrderApp>(), nullptr) << "the phone slid away";
    EXPECT_LT(game::Managers::Instance()->Archive()->Items().GetMoney(), money);
    const auto* order = city->Order().GetFirstDeliveryOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->OrderItems,
              (std::vector<QVType>{QVType::Ingredient_Dough, QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce}));
}

// Every pizza recipe owned at a store level that unlocks their ingredients makes the catalogue longer than
// its frame: a card on a later row is reached by dragging the list up, and dough, back on the first row, by
// dragging it down again; neither drag puts anything in the cart.
TEST_F(StaffedDayOrderAppTest, CardsOffTheScreenAreReachedByDraggingTheCatalogue) {
    city->GlobalData().StoreLevel_SetCurrentLevel(7, false);
    for (int value = static_cast<int>(QVMenuType::Pizza_Begin) + 1; value < static_cast<int>(QVMenuType::Pizza_End);
         ++value)
        if (game::QVInteractableType::IsMenuTypePizza(static_cast<QVMenuType>(value)))
            city->MenuPrice().AcquireMenu(static_cast<QVMenuType>(value), false);
    const QVType far = lastOrderableIngredientOffTheScreen();
    ASSERT_NE(far, QVType::None) << "the catalogue shows every orderable card at once";

    pizzeria::DayDriver driver(*run);
    pizzeria::StaffedDayOrderApp phone(driver);
    ASSERT_TRUE(phone.buy({Boxes{far, 1}, Boxes{QVType::Ingredient_Dough, 1}})) << phone.failure();
    const auto* order = city->Order().GetFirstDeliveryOrder();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->OrderItems, (std::vector<QVType>{far, QVType::Ingredient_Dough}));
}

} // namespace
