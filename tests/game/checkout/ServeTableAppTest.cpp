/*
 * Drives the pick-up table panel with real city data: the orders waiting at a table and the dishes
 * already finished. A test fills both, opens the panel for one table type and presses its rows;
 * the press callback then acts as the player, changing the city data first and telling the panel
 * afterwards. The checks follow the resulting list: its order, which rows are ready or pressable,
 * how rows slide, when the tutorial pointer shows and whether a reused panel starts empty. City,
 * table and panel are shared through the fixture, and each opening replaces the panel pointer.
 */
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/ui/servetable/QVPfUIMenuServeTableApp.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "tests/game/checkout/CheckoutTestSupport.h"

#include <vector>

using game::QVPfUIMenuServeTableApp;
using game::QVPfUIMenuServeTableAppItem;
using Menu = game::QVInteractableType::QVMenuType;
using QVType = game::QVInteractableType::QVType;

namespace {

// A pick-up table as the panel sees it.
class ServeTableDouble : public engine::Component, public game::IQVPfMenuServeTable {
public:
    // Writable so that one table can play the front or the drive-thru; Open sets it before the
    // panel is shown.
    QVType type = QVType::MenuServeTable_Front;
    QVType MenuServeTableType() const override { return type; }
    void Refresh() override {}
};

class ServeTableAppTest : public checkouttest::ShippedScreenTest {
protected:
    // The base set-up comes first, since the engine and archive used here belong to it. If the
    // city is missing, the fatal assertion keeps the test body from running.
    void SetUp() override {
        ShippedScreenTest::SetUp();
        LoadTables();
        game::QVLocaleHandler::Instance();
        city = archive->CurrentCityData();
        ASSERT_NE(city, nullptr);
        table = engine().createObject("Table")->addComponent<ServeTableDouble>();
    }

    // Uses one number for both id arguments. A dish listed twice in menus means two portions, and
    // both must be finished before the order is ready.
    void Order(std::uint64_t id, std::vector<Menu> menus, QVType at = QVType::MenuServeTable_Front) {
        city->CustomerWaitingMenu().AddCustomerWaitingMenu(
            at, id, id, game::DescriptorElement::QVCustomerType::Customer1, 10.0f, 0.0f, 0.0f, menus, false);
    }
    // Adds one portion under the pair 1, 0. PlayerServe consumes from the same pair; with
    // different numbers a serve would not use up what was finished here.
    void Finish(Menu menu) { city->CompletedMenu().AddCompletedMenu(1, 0, menu, false); }

    // Pops a panel, hooks up the serve press and only then shows it. It can be called again after
    // a close, and the helpers below then read the new panel.
    QVPfUIMenuServeTableApp* Open(QVType type = QVType::MenuServeTable_Front) {
        table->type = type;
        panel = Pop<QVPfUIMenuServeTableApp>(game::QVObjectPoolItemType::QVPfUIMenuServeTableApp);
        panel->SetOnButtonServeMenu(
            [this](game::IQVPfMenuServeTable* at, game::IQVPfUIMenuServeTableAppItem* row) {
                EXPECT_EQ(at, table);
                PlayerServe(row);
            });
        panel->ShowDialog(table,
                          [this](game::IQVPfMenuServeTable*, game::IQVPfUIMenuServeTableApp*) { ++exits; });
        return panel;
    }
    // What the player does on a serve press: refuse an unready order, else put it out and tell the panel.
    void PlayerServe(game::IQVPfUIMenuServeTableAppItem* row) {
        // Counted before the readiness check, so a refused press is still seen to have reached the
        // player.
        ++presses;
        if (!row->HasAllMenu()) return;
        const std::uint64_t id = row->OrderID();
        // From here on the order counts as handled, and a list built later leaves it out. It can
        // still be looked up by id, which the loop below depends on.
        city->CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
            table->type, id, game::DescriptorElement::QVCustomerOrderType::ToGo, false);
        // Takes one dish from stock for each portion ordered. This has to happen before the panel
        // refreshes its rows, or the remaining orders would be judged against dishes that are
        // already gone.
        for (Menu menu : city->CustomerWaitingMenu().GetCustomerWaitingMenuOf(table->type, id)->OrderedMenu)
            city->CompletedMenu().ConsumeCompletedMenuAmount(1, 0, menu, false);
        panel->TryToRemoveOrderIDFromList(id, true);
        panel->RefreshMenuServeItemStatus(true);
        panel->NotifyMenuServeSucceeded();
        // The served row is out of the list but still on screen while it slides away, so it must
        // not take another press.
        row->EnableButton(false);
    }

    // Gives the ids in the panel's current order, including orders that wait beyond the slots and
    // have no row yet.
    std::vector<std::uint64_t> Listed() const {
        std::vector<std::uint64_t> ids;
        for (const auto& info : panel->MenuServeItemInfos())
            ids.push_back(info.OrderID);
        return ids;
    }
    // Null for an order without a slot. The index is not checked and must lie within the list;
    // after a serve the same index means the next order.
    QVPfUIMenuServeTableAppItem* Row(std::size_t i) const {
        return panel->MenuServeItemInfos()[i].MenuServeItem.get();
    }
    std::string Count() {
        return panel->transform().find("Show/Move/Count")->gameObject().getComponent<engine::Text>()->text();
    }
    engine::Transform* Slot(int i) {
        return panel->transform().find("Show/Move/HasOrders/Items/Slot" + std::to_string(i));
    }
    // Read from the archive and not from the panel, so the number carries over when the panel is
    // closed and opened again.
    int ServeTutorialCount() {
        return archive->Tutorial().GetTutorialShowCountForTutorialID(
            game::QVTutorialID::MenuServeTable_ServeButton);
    }

    game::ArchiveCityDataWrapper* city = nullptr;
    ServeTableDouble* table = nullptr;
    QVPfUIMenuServeTableApp* panel = nullptr;
    int exits = 0;
    int presses = 0;
};

} // namespace

TEST_F(ServeTableAppTest, WithoutOrdersTheEmptyRootShowsAndTheCountIsZero) {
    Open();
    EXPECT_TRUE(panel->MenuServeItemInfos().empty());
    // The two roots are alternatives: one is active exactly when the other is not.
    EXPECT_FALSE(panel->transform().find("Show/Move/HasOrders")->gameObject().activeSelf());
    EXPECT_TRUE(panel->transform().find("Show/Move/NoOrders")->gameObject().activeSelf());
    EXPECT_EQ(Count(), "0 orders waiting");
}

TEST_F(ServeTableAppTest, AtTheFrontReadyOrdersComeFirstAndThePlayerRefusesAnUnreadyOne) {
    Order(11, {Menu::PizzaCheese});
    Order(12, {Menu::PizzaPepperoni, Menu::PizzaPepperoni});
    Order(13, {Menu::SideFrenchFries});
    Finish(Menu::PizzaPepperoni);
    Finish(Menu::PizzaPepperoni);
    Open();
    // Only order 12 has all its dishes, two pepperoni for two finished, so it moves to the front;
    // 11 and 13 keep their waiting order.
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{12, 11, 13}));
    EXPECT_EQ(Count(), "3 orders waiting");
    EXPECT_TRUE(Row(0)->HasAllMenu());
    EXPECT_TRUE(Row(0)->ButtonServe()->GetEnabled());
    EXPECT_FALSE(Row(1)->HasAllMenu());
    EXPECT_TRUE(Row(1)->ButtonServe()->GetEnabled()) << "front rows are pressable; the player judges them";
    // Two portions of the same dish share one line with a count of 2.
    ASSERT_EQ(Row(0)->MenuLines().size(), 1u);
    EXPECT_EQ(Row(0)->MenuLines()[0]->MenuCount(), 2);
    EXPECT_EQ(Row(0)->transform().find("Pivot/OrderID")->gameObject().getComponent<engine::Text>()->text(),
              "Order #12");

    Click(Row(0)->ButtonServe());
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{11, 13}));
    EXPECT_TRUE(Row(0)->ButtonServe()->GetEnabled()) << "after a serve every front row is pressable";
    EXPECT_TRUE(Row(1)->ButtonServe()->GetEnabled());
    // This is now order 11, whose cheese pizza was never finished. The press arrives, but
    // PlayerServe returns before it changes anything.
    Click(Row(0)->ButtonServe());
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{11, 13})) << "the player refuses an unready order";
}

TEST_F(ServeTableAppTest, AtTheDriveThruOnlyTheFirstCarCanBeServed) {
    // The finished pizza suits cars 22 and 23 but not the first one, so readiness has every chance
    // to reorder the list and must not.
    Finish(Menu::PizzaCheese);
    Order(21, {Menu::PizzaPepperoni}, QVType::MenuServeTable_DriveThru);
    Order(22, {Menu::PizzaCheese}, QVType::MenuServeTable_DriveThru);
    Order(23, {Menu::PizzaCheese}, QVType::MenuServeTable_DriveThru);
    Open(QVType::MenuServeTable_DriveThru);
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{21, 22, 23})) << "cars in waiting order, ready or not";
    engine().runFrames(1);
    EXPECT_EQ(Row(0)->Pivot()->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Row(0)->Frame()->color, glm::vec4(1.0f));
    // The rows behind the first car are shrunk, dimmed and locked although their dish is ready:
    // position decides here, not stock.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(Row(i)->Pivot()->localScale(), glm::vec3(0.8f));
        EXPECT_EQ(Row(i)->Frame()->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
        EXPECT_FALSE(Row(i)->ButtonServe()->GetEnabled());
        EXPECT_FALSE(Row(i)->GetVisibleClickable());
    }
}

TEST_F(ServeTableAppTest, OrdersBeyondTheSlotsAreCountedAndSlideInAfterAServe) {
    for (std::uint64_t id = 1; id <= 6; ++id)
        Order(id, {Menu::PizzaCheese});
    Finish(Menu::PizzaCheese);
    Open();
    // The positions below are compared exactly, so the rows must have come to rest first.
    engine().runFrames(45);
    ASSERT_EQ(panel->MenuServeItemInfos().size(), 6u);
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_NE(Row(i), nullptr);
        EXPECT_EQ(Row(i)->transform().localPosition(), Slot(static_cast<int>(i))->localPosition());
    }
    // Six orders meet four slots, so the fifth and sixth are listed and counted without a row
    // object.
    EXPECT_EQ(Row(4), nullptr);
    EXPECT_EQ(Count(), "6 orders waiting");

    // Kept because Row(0) stands for order 2 as soon as the serve has gone through.
    QVPfUIMenuServeTableAppItem* served = Row(0);
    const glm::vec3 servedFrom = served->transform().localPosition();
    Click(served->ButtonServe());
    ASSERT_EQ(Listed(), (std::vector<std::uint64_t>{2, 3, 4, 5, 6}));
    // With order 1 gone, order 5 is fourth in the list and gets the freed last slot. It starts 896
    // to the right of that slot and slides in.
    QVPfUIMenuServeTableAppItem* newcomer = Row(3);
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->OrderID(), 5u);
    EXPECT_EQ(newcomer->transform().localPosition(), Slot(3)->localPosition() + glm::vec3(896, 0, 0));
    EXPECT_EQ(Row(4), nullptr);
    EXPECT_EQ(Count(), "5 orders waiting");
    // Half of the 46 frames run here, so the row should have risen by about 448. The tolerance
    // covers not stopping exactly at the middle.
    engine().runFrames(23);
    EXPECT_NEAR(served->transform().localPosition().y, servedFrom.y + 448.0f, 20.0f) << "linear";
    engine().runFrames(23);
    EXPECT_TRUE(served->IsObjectPooled());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Row(i)->transform().localPosition(), Slot(static_cast<int>(i))->localPosition());
}

TEST_F(ServeTableAppTest, OrdersAlreadyPutOutAreNotListed) {
    Order(31, {Menu::PizzaCheese});
    Order(32, {Menu::PizzaCheese});
    city->CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        QVType::MenuServeTable_Front, 31, game::DescriptorElement::QVCustomerOrderType::ToGo, false);
    Open();
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{32}));
}

TEST_F(ServeTableAppTest, MenuEventsTickRowsInPlaceAndANewOrderRebuilds) {
    Order(41, {Menu::PizzaCheese});
    Order(42, {Menu::PizzaPepperoni});
    Open();
    ASSERT_EQ(Listed(), (std::vector<std::uint64_t>{41, 42}));
    Finish(Menu::PizzaPepperoni);
    // The stock is changed before the event goes out, so a row that rechecks on the event finds
    // the new dish.
    game::Messenger::Broadcast<Menu, int>(game::GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED,
                                          Menu::PizzaPepperoni, 1);
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{41, 42})) << "not reordered";
    EXPECT_TRUE(Row(1)->HasAllMenu());
    EXPECT_TRUE(Row(1)->MenuLines()[0]->GetCheck());
    EXPECT_TRUE(Row(1)->ButtonServe()->GetEnabled());

    city->CompletedMenu().ConsumeCompletedMenuAmount(1, 0, Menu::PizzaPepperoni, false);
    game::Messenger::Broadcast<Menu, int>(game::GameEvent::EVENT_COMPLETED_MENU_CONSUMED,
                                          Menu::PizzaPepperoni, 1);
    EXPECT_FALSE(Row(1)->HasAllMenu());

    // No event is sent for this dish, so its effect on the order of rows shows only at the next
    // rebuild.
    Finish(Menu::PizzaPepperoni);
    Order(43, {Menu::PizzaCheese}, QVType::MenuServeTable_Delivery);
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{41, 42})) << "another table's order changes nothing";
    // Adding an order for this table is enough to rebuild the open list, without a broadcast from
    // the test. Order 42 is ready again and goes ahead of 41 and 44.
    Order(44, {Menu::PizzaCheese});
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{42, 41, 44})) << "rebuilt: the ready order moves up";
}

TEST_F(ServeTableAppTest, TheServePointerShowsUntilTwoServesAndGoesWhenThePanelCloses) {
    for (std::uint64_t id = 51; id <= 53; ++id)
        Order(id, {Menu::PizzaCheese});
    // One dish for each order, so there is still a ready row to point at after each of the first
    // two serves.
    for (int i = 0; i < 3; ++i)
        Finish(Menu::PizzaCheese);
    Open();
    game::QVPfUITutorialTap* tap = panel->TutorialHand();
    ASSERT_NE(tap, nullptr) << "a new player sees the pointer on the first ready row";
    EXPECT_FALSE(tap->IsTargetInWorld());
    engine::Ref<game::QVPfUITutorialTap> first(tap);

    Click(Row(0)->ButtonServe());
    EXPECT_EQ(ServeTutorialCount(), 1);
    ASSERT_NE(panel->TutorialHand(), nullptr) << "shown again after the first serve";

    panel->HideDialog();
    EXPECT_EQ(exits, 1) << "the exit runs as the slide starts";
    EXPECT_EQ(panel->TutorialHand(), nullptr) << "no pointer stays behind a closing panel";
    engine().runFrames(46);
    EXPECT_TRUE(panel->IsObjectPooled());

    Open();
    ASSERT_NE(panel->TutorialHand(), nullptr) << "the next opening shows it again while due";
    Click(Row(0)->ButtonServe());
    // The pointer has appeared three times by now, at both openings and after the first serve, yet
    // the count is 2: it follows serves, not appearances.
    EXPECT_EQ(ServeTutorialCount(), 2);
    EXPECT_EQ(panel->TutorialHand(), nullptr) << "after the second serve it is no longer shown";
    Click(Row(0)->ButtonServe());
    EXPECT_EQ(ServeTutorialCount(), 2) << "counted only while due";
}

TEST_F(ServeTableAppTest, APanelReturnedMidShowOpensAgainClean) {
    Order(61, {Menu::PizzaCheese});
    Open();
    // Returns the panel straight to the pool without HideDialog, so the exit callback does not run
    // and exits stays at 0.
    panel->DestroySelf();
    EXPECT_TRUE(panel->IsObjectPooled());
    EXPECT_TRUE(panel->MenuServeItemInfos().empty());
    Open();
    EXPECT_TRUE(panel->IsShowing());
    // A row left over from the first showing would make order 61 appear twice.
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{61}));
    EXPECT_EQ(exits, 0);
}
