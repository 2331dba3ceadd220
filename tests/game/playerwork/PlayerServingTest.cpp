#include "game/map/interactable/QVPfStorageBase.h"
#include "game/map/interactable/QVPfStorageContainer.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/interactable/StaffOccupyFacility/QVPfFoodWrapper.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"

using namespace playerwork;

namespace {

using OrderType = game::DescriptorElement::QVCustomerOrderType;

// The shipped store's front (4 trays) and drive-thru (2 trays) pick-up tables.
class PlayerServingTest : public PlayerWorkTest {
protected:
    void SetUp() override {
        PlayerWorkTest::SetUp();
        BuildShippedCity();
        front = At<game::QVPfMenuServeTable>("Store/Pivot/ServeTables/T201");
        driveThru = At<game::QVPfMenuServeTable>("Store/Pivot/ServeTables/T202");
        ASSERT_NE(front, nullptr);
        ASSERT_NE(driveThru, nullptr);
    }
    // A paid order waiting at a table, with its app row.
    game::QVPfUIMenuServeTableAppItem* Order(QVType table, std::uint64_t orderID, int pizzas = 1) {
        city().CustomerWaitingMenu().AddCustomerWaitingMenu(
            table, orderID, 900 + orderID, QVCustomerType::Customer1, 7.3f, 0.0f, 0.0f,
            std::vector<QVMenuType>(pizzas, QVMenuType::PizzaCheese), false);
        auto* row = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfUIMenuServeTableAppItem>(
            game::QVObjectPoolItemType::QVPfUIMenuServeTableAppItem, nullptr);
        EXPECT_NE(row, nullptr);
        game::QVPfUIMenuServeTableAppItem::MenuCounts counts;
        counts[QVMenuType::PizzaCheese] = pizzas;
        row->SetOrderedMenuType(orderID, counts);
        return row;
    }
    // The save says a finished unit lies in an external rack that is not in the scene.
    void PromiseFinished(int count) {
        for (int i = 0; i < count; ++i)
            city().CompletedMenu().AddCompletedMenu(7000, i, QVMenuType::PizzaCheese, false);
    }
    bool Handled(QVType table, std::uint64_t orderID) {
        return city().CustomerWaitingMenu().MenuServeTable_HasOrderInTable(table, orderID);
    }

    game::QVPfMenuServeTable* front = nullptr;
    game::QVPfMenuServeTable* driveThru = nullptr;
};

} // namespace

TEST_F(PlayerServingTest, RefusalsChangeNothing) {
    auto* unready = Order(QVType::MenuServeTable_Front, 11);
    player->_OnButtonServeMenu(front, unready);
    EXPECT_TRUE(Informed("MessageMakeMenuToServe"));
    EXPECT_FALSE(Handled(QVType::MenuServeTable_Front, 11));

    // The second car's order waits behind the first, even when the first is already on a tray.
    PromiseFinished(3);
    Order(QVType::MenuServeTable_DriveThru, 21);
    auto* second = Order(QVType::MenuServeTable_DriveThru, 22);
    driveThru->Tray_TryToPutMenuOnTray(21, OrderType::ToGo, {{QVMenuType::PizzaCheese, 1}}, false);
    player->_OnButtonServeMenu(driveThru, second);
    EXPECT_TRUE(Informed("MessageServeOrderlyDriveThru"));
    EXPECT_FALSE(Handled(QVType::MenuServeTable_DriveThru, 22));

    driveThru->Tray_TryToPutMenuOnTray(30, OrderType::ToGo, {{QVMenuType::PizzaCheese, 1}}, false);
    ASSERT_TRUE(driveThru->Tray_IsFull());
    player->_OnButtonServeMenu(driveThru, second);
    EXPECT_TRUE(Informed("MessageNoSpaceInServeTable"));
    EXPECT_FALSE(Handled(QVType::MenuServeTable_DriveThru, 22));
}

// The oven books a baked pizza a moment before its box reaches the rack: an order whose menus the save
// promises but the racks do not yet hold waits, with the reason shown, and goes out once they lie there.
TEST_F(PlayerServingTest, AnOrderIsServedOnlyWithEveryMenuInHand) {
    auto* rack = game::Managers::Instance()->ObjectPool()->PopupObject<game::QVPfStorageContainer>(
        game::QVObjectPoolItemType::QVPfStorageRackPizza, nullptr);
    ASSERT_NE(rack, nullptr);
    rack->SetID(7000);
    ASSERT_TRUE(stock().AddOrUpdateInstallableInventoryItem(rack, true, false));
    game::QVPfStorageBase* shelf = rack->GetStorageOf(0);
    ASSERT_NE(shelf, nullptr);
    auto landBox = [&] {
        auto* box = game::Managers::Instance()->ObjectPool()->PopupFoodWrapper<game::QVPfFoodWrapper>(
            QVMenuType::PizzaCheese, nullptr);
        ASSERT_TRUE(shelf->TryToPushMenuItem(-1, box, false));
    };
    // Two booked on the rack's first shelf, one of them still on its way there.
    for (int i = 0; i < 2; ++i)
        city().CompletedMenu().AddCompletedMenu(7000, 0, QVMenuType::PizzaCheese, false);
    landBox();
    auto* row = Order(QVType::MenuServeTable_Front, 41, 2);
    player->_OnButtonServeMenu(front, row);
    EXPECT_TRUE(Informed("MessageMakeMenuToServe"));
    EXPECT_FALSE(Handled(QVType::MenuServeTable_Front, 41));
    EXPECT_EQ(front->Tray_PeekTrayFor(41), nullptr);
    EXPECT_EQ(shelf->CountMenuObjects(QVMenuType::PizzaCheese), 1) << "nothing was taken";
    EXPECT_EQ(city().CompletedMenu_GetCount(QVMenuType::PizzaCheese), 2) << "nor unbooked";

    landBox();
    player->_OnButtonServeMenu(front, row);
    EXPECT_TRUE(Handled(QVType::MenuServeTable_Front, 41));
    EXPECT_NE(front->Tray_PeekTrayFor(41), nullptr);
    EXPECT_EQ(shelf->CountMenuObjects(QVMenuType::PizzaCheese), 0);
    EXPECT_EQ(city().CompletedMenu_GetCount(QVMenuType::PizzaCheese), 0) << "each box unbooked once";
    EXPECT_EQ(
        city().CustomerWaitingMenu().MenuServeTable_GetOrderTypeOfOrderID(QVType::MenuServeTable_Front, 41),
        OrderType::ToGo)
        << "no free chair";
}

TEST_F(PlayerServingTest, ForHereOnlyAtTheFrontTableWhileChairsOutnumberEatingOrders) {
    Table(6001, 2);
    Table(6002, 1);
    // Two orders already eat in: 3 free chairs leave one.
    front->Tray_TryToPutMenuOnTray(1, OrderType::ForHere, {{QVMenuType::PizzaCheese, 1}}, false);
    front->Tray_TryToPutMenuOnTray(2, OrderType::ForHere, {{QVMenuType::PizzaCheese, 1}}, false);
    ASSERT_EQ(front->GetOrderCount_ForHere(), 2);
    EXPECT_EQ(player->_GetCustomerOrderTypeDuringServing(front), OrderType::ForHere);
    EXPECT_EQ(player->_GetCustomerOrderTypeDuringServing(driveThru), OrderType::ToGo);
    EXPECT_EQ(player->_GetCustomerOrderTypeDuringServing(nullptr), OrderType::ToGo);
    Table(6004, 1)->trashChairs = 1; // a chair with a dirty tray does not count
    front->Tray_TryToPutMenuOnTray(3, OrderType::ForHere, {{QVMenuType::PizzaCheese, 1}}, false);
    EXPECT_EQ(player->_GetCustomerOrderTypeDuringServing(front), OrderType::ToGo) << "3 free, 3 eating";
}

TEST_F(PlayerServingTest, DisabledButtonExplainsOnlyAtTheDriveThru) {
    auto* row = Order(QVType::MenuServeTable_DriveThru, 51);
    player->_OnButtonServeMenuDisabled(front, row);
    EXPECT_FALSE(Informed("MessageMakeMenuToServe"));
    player->_OnButtonServeMenuDisabled(driveThru, row);
    EXPECT_TRUE(Informed("MessageMakeMenuToServe"));
}
