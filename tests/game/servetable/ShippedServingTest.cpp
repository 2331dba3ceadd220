/*
 * Instantiates the shipped city prefab and checks that the objects wired together in it really
 * meet: counters with their fixtures, pick-up tables with their trays, and the delivery table with
 * the order screen on the TV. The fixture keeps the city root and the store it hands out, and the
 * tests find objects by transform path from that root. Most checks compare a path lookup with what
 * a game accessor returns, so a broken reference in the prefab shows up as a null or as a
 * different object. A renamed node breaks the path lookup itself.
 */
#include "tests/game/counter/ServingTestSupport.h"

#include "engine/render/TextMesh.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/interactable/Counter/QVPfCounterDelivery.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/map/interactable/Counter/QVPfPosDevice.h"
#include "game/map/interactable/Counter/QVPfPosDeviceDelivery.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderScreen.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryOrderTV.h"
#include "game/map/interactable/ServeTable/QVPfDeliveryWaitLine.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableDelivery.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTableTray.h"
#include "game/map/interactable/TipBox/QVPfTipBox.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"

namespace servingtest {
namespace {

// The counters, pick-up tables and delivery desk of the shipped store, in the shipped city.
class ShippedServingTest : public ServingTest {
protected:
    void SetUp() override {
        ServingTest::SetUp();
        game::QVLocaleHandler::Instance();
        engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfCity1");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use cityRoot
        // and store without checking them again.
        ASSERT_NE(object, nullptr);
        cityRoot = object->getComponent<game::QVPfCity>();
        store = dynamic_cast<game::QVPfStore*>(cityRoot->GetStore());
        ASSERT_NE(store, nullptr);
    }
    // Finds an object by its path under the city root and returns its T component. A wrong path
    // records a failure that names it and yields null; EXPECT is used because the ASSERT macros
    // cannot stand in a function that returns a value.
    template <class T> T* at(const std::string& path) {
        engine::Transform* t = cityRoot->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject().getComponent<T>() : nullptr;
    }
    // Whether an install area lies store-wide or in a section from `firstSection` on.
    bool areaShownWith(const game::IQVPfFurnitureInstallableArea* area, int firstSection) {
        // The interface gives no access to a transform, so the area is cast across to the
        // component that implements it. The climb then starts at the area's own object and goes
        // up, and the nearest ancestor with a matching name decides.
        auto* component = dynamic_cast<const engine::Component*>(area);
        for (const engine::Transform* t = &component->transform(); t; t = t->parent()) {
            const std::string& name = t->gameObject().name();
            if (name == "InstallAreasStore") return true;
            // rfind with position 0 is a starts-with test, and the length of 8 leaves room for one
            // digit. With firstSection 1, "Section1" gives 1 >= 1 and passes, while "Section0"
            // fails. "Section10" has nine characters, so the climb goes on past it.
            if (name.rfind("Section", 0) == 0 && name.size() == 8) return name[7] - '0' >= firstSection;
        }
        return false;
    }

    game::QVPfCity* cityRoot = nullptr;
    game::QVPfStore* store = nullptr;
};

TEST_F(ShippedServingTest, EveryCounterButTheKiosksCarriesItsFixtures) {
    struct Row {
        const char* path;
        QVType type;
        // Lowest section number an install area of this counter may hang under. FD2 has 1, so an
        // area of FD2 placed under Section0 would fail; store-wide areas pass whatever the value.
        int firstSection;
    };
    for (const Row& row :
         {Row{"Store/Pivot/Counters/FD1", QVType::Counter_FrontDesk1, 0},
          Row{"Store/Pivot/Counters/FD2", QVType::Counter_FrontDesk2, 1},
          Row{"Store/Pivot/DriveThru/RootOpened/Counter31", QVType::Counter_DriveThru1, 0}}) {
        auto* counter = at<game::QVPfCounterBase>(row.path);
        ASSERT_NE(counter, nullptr) << row.path;
        EXPECT_EQ(counter->CounterType(), row.type);
        EXPECT_NE(counter->TrayPlace(), nullptr) << row.path;
        EXPECT_NE(counter->GetCashChangePointFrom(), nullptr) << row.path;
        EXPECT_NE(counter->GetCashChangePointTo(), nullptr) << row.path;
        // The cast yields null both for a missing device and for a device of another type, so one
        // check covers the two.
        EXPECT_NE(dynamic_cast<game::QVPfPosDevice*>(counter->PosDevice()), nullptr) << row.path;
        EXPECT_TRUE(counter->TipBox_HasTipBox()) << row.path;
        // A counter without areas passes this loop untouched, which is why the number of areas is
        // checked separately for the two front desks below.
        for (auto* area : counter->InstallableAreaForBeverageMachine())
            EXPECT_TRUE(areaShownWith(area, row.firstSection)) << row.path;
    }
    EXPECT_EQ(
        at<game::QVPfCounterFront>("Store/Pivot/Counters/FD1")->InstallableAreaForBeverageMachine().size(),
        1u);
    EXPECT_EQ(
        at<game::QVPfCounterFront>("Store/Pivot/Counters/FD2")->InstallableAreaForBeverageMachine().size(),
        2u);
    EXPECT_EQ(at<game::QVPfCounterFront>("Store/Pivot/Counters/FD1")->GetCustomerGoOutPointCount(), 2);

    // The store's own accessors must lead to the very objects found by path. Sections are indexed
    // from 0 here: section 1 belongs to FD2.
    EXPECT_EQ(store->CounterFront1(), at<game::QVPfCounterFront>("Store/Pivot/Counters/FD1"));
    EXPECT_EQ(store->GetCounterOfSection(1), at<game::QVPfCounterFront>("Store/Pivot/Counters/FD2"));
    EXPECT_NE(store->CounterDelivery(), nullptr);
    EXPECT_EQ(store->MenuServeTableFront()->MenuServeTableType(), QVType::MenuServeTable_Front);
    EXPECT_EQ(store->MenuServeTableDriveThru()->MenuServeTableType(), QVType::MenuServeTable_DriveThru);
    EXPECT_EQ(store->MenuServeTableDelivery()->MenuServeTableType(), QVType::MenuServeTable_Delivery);
}

TEST_F(ShippedServingTest, PickUpTablesHoldFourTwoAndFourTrays) {
    struct Row {
        const char* path;
        std::size_t trays;
    };
    for (const Row& row : {Row{"Store/Pivot/ServeTables/T201", 4}, Row{"Store/Pivot/ServeTables/T202", 2},
                           Row{"Store/Pivot/ServeTables/T203", 4}}) {
        auto* table = at<game::QVPfMenuServeTable>(row.path);
        ASSERT_NE(table, nullptr) << row.path;
        // The store's wake hides the drive-thru and delivery tables until their services open.
        table->ShowObject(true, false);
        // Nothing has been put on the table yet, so the number of free trays is the number of
        // trays wired in the prefab.
        EXPECT_EQ(table->FreeTrayCount(), row.trays) << row.path;
        EXPECT_FALSE(table->Tray_IsFull());
    }
    auto* front = at<game::QVPfMenuServeTable>("Store/Pivot/ServeTables/T201");
    // Every tray of T201 is free at this point, so landing on Tray0 shows that filling starts at
    // the first tray. The order id is made up for this call and is not put on the waiting list
    // first.
    auto* tray = front->Tray_TryToPutMenuOnTray(1001, QVCustomerOrderType::ForHere,
                                                {{QVMenuType::PizzaCheese, 1}}, false);
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->gameObject().name(), "Tray0");
    EXPECT_TRUE(tray->IsTrayMeshShown());
}

TEST_F(ShippedServingTest, TheDeliveryTableFeedsTheOrderScreenOnTheTV) {
    auto* table = at<game::QVPfMenuServeTableDelivery>("Store/Pivot/ServeTables/T203");
    auto* desk = at<game::QVPfCounterDelivery>("Store/Pivot/Delivery/RootOpened/Counter41");
    auto* tv = at<game::QVPfDeliveryOrderTV>("Store/Pivot/Delivery/RootOpened/OrderTV");
    ASSERT_NE(table, nullptr);
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(tv, nullptr);
    ASSERT_NE(table->PosDelivery(), nullptr);
    // These two comparisons prove one chain of shared objects: the table and the desk hold the
    // same device, and that device writes to the same screen the TV shows. Equal-looking copies
    // would fail, since the pointers are compared.
    EXPECT_EQ(table->PosDelivery(), desk->PosDevice());
    EXPECT_EQ(table->PosDelivery()->OrderScreen(), tv->OrderScreen());
    // Asserted rather than expected because rows 0 and 1 are indexed below.
    ASSERT_EQ(tv->OrderScreen()->Rows().size(), 5u);
    EXPECT_NE(desk->DeliveryWaitLine(), nullptr);
    EXPECT_EQ(desk->GetDeliveryManPoint()->gameObject().name(), "CourierWorking");

    // The order goes into the city's waiting list, not to the screen. The row is read after
    // Refresh() on the table, so the checks cover the whole way from list to table to device to
    // TV.
    city().CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVType::MenuServeTable_Delivery, 1234, 9, QVCustomerType::Customer3, 8.0f, 0.0f, 0.0f,
        {QVMenuType::PizzaCheese, QVMenuType::DrinkCola}, false);
    table->Refresh();
    game::QVPfDeliveryOrderScreenItemOrder* row = tv->OrderScreen()->Rows()[0].get();
    EXPECT_TRUE(row->gameObject().activeSelf());
    // The text joins the place in the list, the order id and the menu names in the sequence they
    // were ordered.
    EXPECT_EQ(row->OrderText(), "1. Order #1234. Cheese Pizza, Cola");
    // One waiting order fills one of the five rows, and the next row has to stay hidden.
    EXPECT_FALSE(tv->OrderScreen()->Rows()[1]->gameObject().activeSelf());

    game::QVDataTypeDeliveryOrderInfo item;
    item.OrderID = 55;
    desk->DeliveryWaitLine_CreateNewItem(&item);
    EXPECT_EQ(desk->DeliveryWaitLine_GetDeliveryBagCount(), 1);
}

TEST_F(ShippedServingTest, AFrontDeskTakesACustomerAndResetsItsDevice) {
    auto* desk = at<game::QVPfCounterFront>("Store/Pivot/Counters/FD1");
    auto* pos = dynamic_cast<game::QVPfPosDevice*>(desk->PosDevice());
    ASSERT_NE(pos, nullptr);
    // Loads the device with a cash payment, 3 due and 5 handed over, before the customer
    // registers. Without this the zero total checked below could be just the initial state and
    // would not prove that registering resets the device.
    pos->SetPaymentMethod(QVPaymentType::Cash, 3.0f, 5.0f, nullptr);
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(customer()));
    EXPECT_FLOAT_EQ(pos->TotalPrice(), 0.0f);
    EXPECT_EQ(pos->transform().find("Title")->gameObject().getComponent<engine::TextMesh>()->text,
              "Waiting for payment");
    EXPECT_TRUE(desk->TipBox()->CopiedMoneyMaterial() != nullptr);
}

} // namespace
} // namespace servingtest
