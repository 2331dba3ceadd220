#include "app/DayDriver.h"
#include "app/StaffedDayOrderApp.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/support/PlaySceneFixture.h"

#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using Boxes = pizzeria::StaffedDayStock::Boxes;

// The scripted player's purchases on the shipped play scene after the real start-up, every step a touch.
class StaffedDayOrderAppTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        // A returning player: the phone button shows from the start once its tutorial was seen.
        game::Managers::Instance()->Archive()->Tutorial().AddTutorialShowCountForTutorialID(
            game::QVTutorialID::MenuButton_OrderApp, 1, true);
        quit();
        ASSERT_NO_FATAL_FAILURE(startPlayScene());
        tapThroughFirstRunScreens();
        run->runFor(1.0);
        city = game::Managers::Instance()->Archive()->CurrentCityData();
        ASSERT_NE(city, nullptr);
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

} // namespace
