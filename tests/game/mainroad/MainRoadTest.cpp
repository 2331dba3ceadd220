#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveTutorial.h"
#include "game/archive/IStoreSimulation.h"
#include "game/behaviourtree/BehaviourTreeServices.h"
#include "game/controller/QVSceneManager.h"
#include "game/framework/base/ManagersLink.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/input/QVInputHandler3DClick.h"
#include "game/managers/Managers.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBoxSpace.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfPaymentMethod.h"
#include "game/map/interactable/InteractableServices.h"
#include "game/map/interactable/Machine/MachineStockLinks.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/interactable/QVPfTrashCanBase.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/StoreServices.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/orderapp/OrderAppServices.h"
#include "game/ui/sceneeffect/QVPfUISceneFadeInOut.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"
#include "game/ui/tutorial/QVPfUITutorialTap.h"
#include "tests/support/PlaySceneFixture.h"

#include <algorithm>
#include <any>
#include <glm/geometric.hpp>
#include <vector>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVTask = game::QVTaskType::QVTask;
using Action = game::QVInteractableType::QVInteractionType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCookingStatus = game::QVInteractableType::QVCookingStatus;
using PaymentType = game::DescriptorElement::QVPaymentType;

// The default ids of the shipped store's pizza station and oven.
constexpr std::uint64_t StationID = 2;
constexpr std::uint64_t OvenID = 3;

// The aim of the player of the play scene, set as its aim ray would.
struct PlayerAccess : game::QVPfCharacterPlayer {
    static auto target() { return &PlayerAccess::_currentTargetInteractable; }
};

// One store day's main road on the shipped data and the real start-up, from a fresh save: the real player
// driven through its action menu and machine taps (its aim set where its aim ray would land), the real
// spawner's customer.
class MainRoadTest : public testsupport::PlaySceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlaySceneFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(findPlayer());
        tapThroughFirstRunScreens();
    }

    // The real start-up on the save folder, up to the play scene's task, player and action menu.
    void start() {
        ASSERT_NO_FATAL_FAILURE(startPlayScene());
        ASSERT_NO_FATAL_FAILURE(findPlayer());
    }
    void findPlayer() {
        player = dynamic_cast<game::QVPfCharacterPlayer*>(task->MainCharacter());
        ASSERT_NE(player, nullptr);
        menu = player->gameObject().getComponentInChildren<game::QVPfUIInteractableActions>(true);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->OnInvokeInteractionType);
    }

    game::ArchiveCityDataWrapper* city() { return game::Managers::Instance()->Archive()->CurrentCityData(); }
    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }
    game::QVPfStore* store() { return dynamic_cast<game::QVPfCity*>(task->City())->GetStore(); }
    int current() { return city()->Task().GetCurrentWorkingTaskIndex(); }
    QVTask currentType() {
        const auto& rows = game::QVStaticData::Instance()->TaskInfo->_tasks;
        const int index = current();
        return index >= 0 && index < static_cast<int>(rows.size())
                   ? rows[static_cast<std::size_t>(index)].TaskType
                   : QVTask::None;
    }
    int rawUnits(std::uint64_t machine, QVType type) {
        return city()->StockMachine().GetIngredientCount(machine, QVCookingStatus::Raw, type);
    }
    // A tap through the machine's tap input, on the object's collider.
    void tap(game::QVPfMachineBase& machine, game::QVPfInteractableObjectBase& object) {
        auto* collider = object.gameObject().getComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        ASSERT_TRUE(machine.InputHandlerTap() && machine.InputHandlerTap()->OnClickObject);
        machine.InputHandlerTap()->OnClickObject(collider);
    }
    // The player's action menu, with its aim on `target`.
    void act(Action action, game::QVPfInteractableObjectBase* target, std::any param = {}) {
        (player->*PlayerAccess::target()) = engine::Ref<game::QVPfInteractableObjectBase>(target);
        menu->OnInvokeInteractionType(action, param);
    }

    void openStore() {
        auto* sign = dynamic_cast<game::QVPfInteractableObjectBase*>(store()->OpenSign());
        ASSERT_NE(sign, nullptr);
        act(Action::OpenClose_Signboard, sign);
        EXPECT_TRUE(city()->GlobalData().IsStoreOpened());
    }
    // The player takes front desk 1 and checks out the first customer asked to pay there: it taps the
    // payment the customer holds out and settles it on its screen.
    void checkOutNextCustomer() {
        act(Action::Counter_StartCheckout, nullptr, QVType::Counter_FrontDesk1);
        ASSERT_TRUE(player->IsOccupyingCashierDesk());
        auto* desk = dynamic_cast<game::QVPfCounterBase*>(store()->CounterFront1());
        ASSERT_NE(desk, nullptr);
        customer = nullptr;
        for (int frame = 0; frame < 60 * 120 && !customer; ++frame) {
            run->runFrames(1);
            if (player->PlayerCheckoutStatus() == game::QVPlayerCheckoutStatus::Checkout_WaitPayFromCustomer)
                customer = dynamic_cast<game::QVPfNPCCustomer*>(desk->PendingCustomer());
        }
        ASSERT_NE(customer, nullptr) << "no customer was asked to pay at the desk";
        EXPECT_EQ(customer->GetMenuToOrder(), std::vector<QVMenuType>{QVMenuType::PizzaCheese})
            << "a new city sells the cheese pizza alone";

        const float money = game::Managers::Instance()->Archive()->Items().GetMoney();
        game::QVPfPaymentMethod* payment = customer->PaymentMethod();
        ASSERT_NE(payment, nullptr);
        payment->OnClickCollider(payment->gameObject().getComponentInChildren<engine::Collider>());
        ASSERT_TRUE(customer->PaymentMethod_IsTapped());
        run->runFrames(2);
        ASSERT_EQ(player->PlayerCheckoutStatus(), game::QVPlayerCheckoutStatus::Checkout_WaitPaymentComplete);
        const PaymentType paidWith = desk->PendingPaymentType();
        const float total = desk->PendingPaymentTotalPrice();
        EXPECT_FLOAT_EQ(total, city()->MenuPrice().GetPriceOf(QVMenuType::PizzaCheese));
        game::QVPfUICheckoutMethodBase* screen = nullptr;
        for (auto* shown : run->findObjectsOfType<game::QVPfUICheckoutMethodBase>())
            if (shown->PaymentType() == paidWith) screen = shown;
        ASSERT_NE(screen, nullptr);
        screen->OnCheckoutComplete(paidWith,
                                   paidWith == PaymentType::Cash
                                       ? game::AfxGlobal::RoundMoney(desk->PendingPaymentCash() - total)
                                       : total);
        EXPECT_NEAR(game::Managers::Instance()->Archive()->Items().GetMoney(), money + total, 1e-3f);
        orderID = customer->CurrentCustomerOrderID();
        ASSERT_NE(orderID, 0u);
        ASSERT_NE(
            city()->CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, orderID),
            nullptr)
            << "the paid order waits at the front pick-up table";
        act(Action::Counter_StopCheckout, nullptr, QVType::Counter_FrontDesk1);
        EXPECT_FALSE(player->IsOccupyingCashierDesk());
    }
    // A cheese pizza chosen and assembled at the default station, baked in its oven, cut three times at the
    // slice desk, boxed on the oven's rack.
    void makeCheesePizza() {
        auto* station = dynamic_cast<game::QVPfMachinePizza*>(stock().Machine_Get(StationID));
        auto* oven = dynamic_cast<game::QVPfMachinePizzaOven*>(stock().Machine_Get(OvenID));
        ASSERT_NE(station, nullptr);
        ASSERT_NE(oven, nullptr);
        act(Action::Machine_Occupy, nullptr, StationID);
        ASSERT_TRUE(player->IsOccupyingMachine());
        station->_OnButtonChooseMenuToCook(QVMenuType::PizzaCheese);
        for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce,
                            QVType::Ingredient_Cheese, QVType::Ingredient_Cheese})
            tap(*station, *station->PrepTray_Find(QVCookingStatus::Raw, type));
        run->runFor(2.0);
        ASSERT_EQ(city()->StockMachine().ReadyToCookMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 1);
        act(Action::Machine_Unoccupy, nullptr, StationID);
        act(Action::Machine_Occupy, nullptr, OvenID);
        auto* board = dynamic_cast<game::QVPfInteractableObjectBase*>(
            oven->ReadyToCookMenuStorage_GetStorageOf(0)->PeekMenuObjectAt(0));
        ASSERT_NE(board, nullptr);
        tap(*oven, *board);
        run->runFor(10.0);
        tap(*oven, *oven->OvenOven());
        run->runFor(1.0);
        for (int cut = 0; cut < 3; ++cut)
            tap(*oven, *oven->PizzaSliceDesk());
        run->runFor(1.0);
        EXPECT_EQ(city()->StockMachine().CompletedMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 1);
        act(Action::Machine_Unoccupy, nullptr, OvenID);
        EXPECT_FALSE(player->IsOccupyingMachine());
    }
    // The order served at the front pick-up table through its row: it waits there on a tray.
    void serve() {
        act(Action::MenuServeTable_Occupy, nullptr, QVType::MenuServeTable_Front);
        ASSERT_TRUE(player->IsOccupyingMenuServeTable());
        run->runFrames(2);
        game::QVPfUIMenuServeTableAppItem* row = nullptr;
        for (auto* item : run->findObjectsOfType<game::QVPfUIMenuServeTableAppItem>())
            if (item->OrderID() == orderID) row = item;
        ASSERT_NE(row, nullptr) << "the paid order has its row";
        ASSERT_TRUE(row->OnButtonServeMenu);
        row->OnButtonServeMenu(row);
        EXPECT_TRUE(city()->CustomerWaitingMenu().MenuServeTable_HasOrderInTable(QVType::MenuServeTable_Front,
                                                                                 orderID));
        table = dynamic_cast<game::QVPfMenuServeTable*>(store()->MenuServeTableFront());
        ASSERT_NE(table, nullptr);
        EXPECT_NE(table->Tray_PeekTrayFor(orderID), nullptr) << "the pizza waits on a tray";
        EXPECT_EQ(city()->StockMachine().CompletedMenu_GetMenuCount(OvenID, QVMenuType::PizzaCheese), 0);
        act(Action::MenuServeTable_Unoccupy, nullptr, QVType::MenuServeTable_Front);
    }
    game::QVPfNPCCustomer* customerOf(std::uint64_t order) {
        for (auto* npc : run->findObjectsOfType<game::QVPfNPCCustomer>())
            if (npc->CurrentCustomerOrderID() == order) return npc;
        return nullptr;
    }
    // Runs until the customer has taken its tray off the table.
    void waitForPickUp() {
        for (int frame = 0; frame < 60 * 60 && table->Tray_PeekTrayFor(orderID); ++frame)
            run->runFrames(1);
        EXPECT_EQ(table->Tray_PeekTrayFor(orderID), nullptr)
            << "status " << static_cast<int>(customer->CurrentStatus());
    }

    game::QVPfCharacterPlayer* player = nullptr;
    game::QVPfUIInteractableActions* menu = nullptr;
    game::QVPfNPCCustomer* customer = nullptr;
    std::uint64_t orderID = 0;
    game::QVPfMenuServeTable* table = nullptr;
};

TEST_F(MainRoadTest, AFreshSaveBuildsTheStoreMakesAPizzaAndServesItsFirstCustomer) {
    // A fresh save: the quest chain at its first task, the building hidden behind its construction site,
    // the first front desk open and the free dough box waiting.
    ASSERT_EQ(current(), 0);
    engine::Transform* pivot = store()->transform().find("Pivot");
    ASSERT_NE(pivot, nullptr);
    EXPECT_FALSE(pivot->gameObject().activeSelf());
    auto* sign = dynamic_cast<game::QVPfInteractableObjectBase*>(task->GetConstructSiteBuildSign());
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(city()->GlobalData().Counter_IsOpened(QVType::Counter_FrontDesk1));
    ASSERT_NE(stock().FindContainerBoxWith(QVType::Ingredient_Dough), nullptr);

    // The store built: the two input tutorials done, then the tap on the build sign.
    task->UserTask_ProcessComplete(QVTask::Task_TutorialMove);
    task->UserTask_ProcessComplete(QVTask::Task_TutorialRotate);
    ASSERT_EQ(currentType(), QVTask::Task_ConstructStore);
    const int constructIndex = current();
    act(Action::Construct_Store, sign);
    tapThroughFirstRunScreens();
    EXPECT_TRUE(pivot->gameObject().activeSelf());
    EXPECT_EQ(task->GetConstructSiteBuildSign(), nullptr);
    EXPECT_GT(current(), constructIndex);

    // A stock box arrives: one box of cheese booked with no delivery time is set down at the delivery point.
    const std::size_t boxes = stock().ContainerBoxCount();
    ASSERT_TRUE(
        game::QVGameManager::Instance()->Order()->AddNewOrder(QVType::Ingredient_Cheese, 1, true, 0.0f));
    run->runFor(2.0);
    ASSERT_EQ(stock().ContainerBoxCount(), boxes + 1);
    game::QVPfContainerBox* cheese = stock().FindContainerBoxWith(QVType::Ingredient_Cheese);
    ASSERT_NE(cheese, nullptr);
    EXPECT_NE(city()->StockContainerBox().BoxOf(cheese->ID()), nullptr) << "the arrival is saved";
    const glm::vec3 delivery = dynamic_cast<game::QVPfCity*>(task->City())->GetDeliveryPoint();
    const glm::vec3 landed = cheese->transform().position();
    EXPECT_LT(glm::distance(glm::vec2(landed.x, landed.z), glm::vec2(delivery.x, delivery.z)), 1.5f)
        << "it lands by the free box at the delivery point";

    // The free dough box carried and opened: the quest chain's next two tasks.
    game::QVPfContainerBox* dough = stock().FindContainerBoxWith(QVType::Ingredient_Dough);
    ASSERT_EQ(currentType(), QVTask::Task_PickUpContainerBox);
    act(Action::CommonPickUp, dough);
    ASSERT_EQ(player->GetHoldingContainerBox(), dough);
    run->runFor(1.0);
    EXPECT_LT(glm::distance(dough->transform().position(), player->transform().position()), 1.5f)
        << "carried in front of the player";
    EXPECT_EQ(currentType(), QVTask::Task_OpenContainerBox);
    act(Action::BoxOpen, nullptr);
    EXPECT_TRUE(city()->StockContainerBox().BoxOf(dough->ID())->IsOpened);
    EXPECT_EQ(currentType(), QVTask::Task_PlaceStockOnShelf);

    // The dough goes into the default pizza station's tray, one unit per tap of the action.
    auto* station = dynamic_cast<game::QVPfMachinePizza*>(stock().Machine_Get(StationID));
    ASSERT_NE(station, nullptr) << "the store registers its default pizza group";
    const int doughUnits = city()->StockContainerBox().GetStockCount(dough->ID());
    act(Action::BoxPlaceItem, station);
    EXPECT_EQ(city()->StockContainerBox().GetStockCount(dough->ID()), doughUnits - 1);
    EXPECT_EQ(rawUnits(StationID, QVType::Ingredient_Dough), 1);
    EXPECT_EQ(currentType(), QVTask::Task_TrashEmptyContainerBox);
    act(Action::CommonDrop, nullptr);

    // The store opened at its sign; the spawner's first customer walks in, queues at front desk 1, orders
    // and pays there; its pizza is made.
    ASSERT_NO_FATAL_FAILURE(openStore());
    ASSERT_NO_FATAL_FAILURE(checkOutNextCustomer());
    ASSERT_NO_FATAL_FAILURE(makeCheesePizza());

    // Served at the front pick-up table through its order row; the store counts 100 experience for it.
    const float exp = city()->GlobalData().StoreLevel_GetCurrentExp();
    ASSERT_NO_FATAL_FAILURE(serve());
    EXPECT_FLOAT_EQ(city()->GlobalData().StoreLevel_GetCurrentExp(), exp + 100.0f);

    // The customer comes for its tray and takes it off the table.
    waitForPickUp();

    // The next load rebuilds the store as the day left it: built and open, the arrived box where it lay,
    // the opened dough box with what is left in it, the station's trays as saved, the experience kept.
    const std::uint64_t cheeseID = cheese->ID();
    const glm::vec3 cheeseAt = city()->StockContainerBox().BoxOf(cheeseID)->GetPosition();
    const std::uint64_t doughID = dough->ID();
    const int doughLeft = city()->StockContainerBox().GetStockCount(doughID);
    const int taskIndex = current();
    std::vector<int> trays;
    for (QVType type : {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese})
        trays.push_back(rawUnits(StationID, type));
    quit();
    start();
    EXPECT_EQ(current(), taskIndex);
    EXPECT_TRUE(store()->IsStoreVisible()) << "a built store is shown at once";
    EXPECT_EQ(task->GetConstructSiteBuildSign(), nullptr);
    auto* restoredSign = dynamic_cast<game::QVPfSignBoardOpen*>(store()->OpenSign());
    ASSERT_NE(restoredSign, nullptr);
    EXPECT_TRUE(restoredSign->GetOpened()) << "the open sign follows the save";
    game::QVPfContainerBox* arrived = stock().FindContainerBoxFor(cheeseID);
    ASSERT_NE(arrived, nullptr);
    EXPECT_LT(glm::distance(arrived->transform().position(), cheeseAt), 0.01f);
    game::QVPfContainerBox* opened = stock().FindContainerBoxFor(doughID);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(city()->StockContainerBox().BoxOf(doughID)->IsOpened);
    ASSERT_NE(opened->ContainerBoxSpace(), nullptr);
    EXPECT_EQ(opened->ContainerBoxSpace()->GetCurrentOccupyCount(), doughLeft);
    auto* restored = dynamic_cast<game::QVPfMachinePizza*>(stock().Machine_Get(StationID));
    ASSERT_NE(restored, nullptr);
    int index = 0;
    for (QVType type :
         {QVType::Ingredient_Dough, QVType::Ingredient_TomatoSauce, QVType::Ingredient_Cheese}) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(rawUnits(StationID, type), trays[static_cast<std::size_t>(index++)]);
        game::QVPfPrepTrayBase* tray = restored->PrepTray_Find(QVCookingStatus::Raw, type);
        ASSERT_NE(tray, nullptr);
        EXPECT_EQ(tray->GetContainingIngredientCount(), rawUnits(StationID, type));
    }
    EXPECT_FLOAT_EQ(city()->GlobalData().StoreLevel_GetCurrentExp(), exp + 100.0f);
}

// A paid order outlives the game closing twice: first while its customer waits for the food, which the next
// load brings back to a menu-wait point; then after it is served, which the next load puts back on its tray.
TEST_F(MainRoadTest, APaidOrderOutlivesTheGameClosingUntilItsCustomerTakesIt) {
    act(Action::Construct_Store,
        dynamic_cast<game::QVPfInteractableObjectBase*>(task->GetConstructSiteBuildSign()));
    tapThroughFirstRunScreens();
    game::QVPfContainerBox* dough = stock().FindContainerBoxWith(QVType::Ingredient_Dough);
    auto* station = dynamic_cast<game::QVPfInteractableObjectBase*>(stock().Machine_Get(StationID));
    ASSERT_NE(dough, nullptr);
    ASSERT_NE(station, nullptr);
    act(Action::CommonPickUp, dough);
    run->runFor(1.0);
    act(Action::BoxOpen, nullptr);
    act(Action::BoxPlaceItem, station);
    ASSERT_EQ(rawUnits(StationID, QVType::Ingredient_Dough), 1);
    act(Action::CommonDrop, nullptr);
    ASSERT_NO_FATAL_FAILURE(openStore());
    ASSERT_NO_FATAL_FAILURE(checkOutNextCustomer());
    run->runFor(5.0);

    quit();
    start();
    customer = customerOf(orderID);
    ASSERT_NE(customer, nullptr) << "the customer of the paid order is back";
    EXPECT_EQ(customer->CurrentStatus(), game::QVCustomerStatus::WaitingMenu);
    float nearest = 1e6f;
    for (engine::Transform* point : store()->transform().find("Points/MenuWaitPoints")->children())
        nearest = std::min(nearest, glm::distance(point->position(), customer->GetPosition()));
    EXPECT_LT(nearest, 0.5f) << "it stands at a menu-wait point";

    // Served, and the game closed again before the customer came for it: the tray is back on the table and
    // the customer back waiting; it takes its tray and the order is done with.
    ASSERT_NO_FATAL_FAILURE(makeCheesePizza());
    ASSERT_NO_FATAL_FAILURE(serve());
    quit();
    start();
    table = dynamic_cast<game::QVPfMenuServeTable*>(store()->MenuServeTableFront());
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->Tray_PeekTrayFor(orderID), nullptr) << "the served tray is restored";
    customer = customerOf(orderID);
    ASSERT_NE(customer, nullptr);
    waitForPickUp();
    game::ArchiveCityDataCustomerWaitingMenu& orders = city()->CustomerWaitingMenu();
    EXPECT_FALSE(orders.MenuServeTable_HasOrderInTable(QVType::MenuServeTable_Front, orderID));
    EXPECT_EQ(orders.GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, orderID), nullptr);
}

// Each load of the play scene covers the rebuilt store with the pool's fade, which clears and goes back to
// the pool: a second load reuses the same fade.
TEST_F(MainRoadTest, EachLoadOfThePlaySceneFadesInWithThePoolsOneFade) {
    auto fades = [&] { return run->findObjectsOfType<game::QVPfUISceneFadeInOut>(true); };
    ASSERT_EQ(fades().size(), 1u) << "the first load's fade";
    const engine::Ref<game::QVPfUISceneFadeInOut> first(fades().front());
    EXPECT_FALSE(first->gameObject().activeInHierarchy()) << "back in the pool once clear";

    game::QVSceneManager::LoadPlay();
    float highest = 0.0f;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        run->runFrames(1);
        for (game::QVPfUISceneFadeInOut* fade : fades())
            if (auto* image = fade->gameObject().getComponentInChildren<engine::Image>(true))
                highest = std::max(highest, image->alpha());
    }
    ASSERT_EQ(run->scenes().activeSceneName(), "scene_play");
    EXPECT_GT(highest, 0.9f) << "the rebuilt store is covered before it shows";
    ASSERT_EQ(fades().size(), 1u);
    EXPECT_EQ(fades().front(), first.get()) << "the second load took the parked fade";
    EXPECT_FALSE(first->gameObject().activeInHierarchy());
    EXPECT_FALSE(first->IsShowing());
}

// The open sign's one-time pointer is the pool's tap pointer, counted in the tutorial file.
TEST_F(MainRoadTest, TheOpenSignShowsThePoolsTapPointerOnce) {
    act(Action::Construct_Store,
        dynamic_cast<game::QVPfInteractableObjectBase*>(task->GetConstructSiteBuildSign()));
    tapThroughFirstRunScreens();
    auto* sign = dynamic_cast<game::QVPfSignBoardOpen*>(store()->OpenSign());
    ASSERT_NE(sign, nullptr);
    game::ArchiveTutorial& tutorials = game::Managers::Instance()->Archive()->Tutorial();
    if (!sign->TutorialTapPointer()) {
        ASSERT_EQ(tutorials.GetTutorialShowCountForTutorialID(401), 0);
        sign->TryToShowTutorialHandForClick();
    }
    engine::GameObject* pointer = sign->TutorialTapPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_NE(pointer->getComponent<game::QVPfUITutorialTap>(), nullptr);
    EXPECT_EQ(tutorials.GetTutorialShowCountForTutorialID(401), 1);
    sign->ShowOutline(true, true);
    run->runFrames(2);
    EXPECT_TRUE(pointer->activeSelf()) << "shown while the sign is aimed at";

    ASSERT_NO_FATAL_FAILURE(openStore());
    run->runFrames(2);
    EXPECT_EQ(sign->TutorialTapPointer(), nullptr) << "gone with the first flip";
    sign->TryToShowTutorialHandForClick();
    EXPECT_EQ(sign->TutorialTapPointer(), nullptr) << "shown once already";
}

// The staff and customer trees read the shipped counters, trash cans and boxes through the trees' own
// object interfaces.
TEST_F(MainRoadTest, TheTreesReadTheShippedObjectsThroughTheirInterfaces) {
    act(Action::Construct_Store,
        dynamic_cast<game::QVPfInteractableObjectBase*>(task->GetConstructSiteBuildSign()));
    tapThroughFirstRunScreens();
    auto* desk = dynamic_cast<game::IQVCounterGoOutPoints*>(store()->CounterFront1());
    ASSERT_NE(desk, nullptr);
    EXPECT_NE(desk->GetCustomerGoOutPoint(0), nullptr);
    EXPECT_EQ(desk->GetCustomerGoOutPoint(-1), nullptr);

    const auto cans = run->findObjectsOfType<game::QVPfTrashCanBase>();
    ASSERT_FALSE(cans.empty());
    for (game::QVPfTrashCanBase* can : cans) {
        auto* working = dynamic_cast<game::IQVTrashCanWorkingPoint*>(can);
        ASSERT_NE(working, nullptr);
        EXPECT_NE(working->GetStaffWorkingPoint(), nullptr);
    }

    auto* box =
        dynamic_cast<game::IQVContainerBoxContents*>(stock().FindContainerBoxWith(QVType::Ingredient_Dough));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->IsItemSpaceEmpty());
    EXPECT_EQ(box->ItemSpaceItemType(), QVType::Ingredient_Dough);
}

// A customer still queueing behind the counter's head leaves soon after the store closes, giving up its
// place in the line, while the head, whose payment is under way, stays to finish it.
TEST_F(MainRoadTest, ACustomerQueueingBehindTheHeadLeavesSoonAfterClosing) {
    act(Action::Construct_Store,
        dynamic_cast<game::QVPfInteractableObjectBase*>(task->GetConstructSiteBuildSign()));
    tapThroughFirstRunScreens();
    ASSERT_NO_FATAL_FAILURE(openStore());
    act(Action::Counter_StartCheckout, nullptr, QVType::Counter_FrontDesk1);
    ASSERT_TRUE(player->IsOccupyingCashierDesk());
    auto* desk = dynamic_cast<game::QVPfCounterBase*>(store()->CounterFront1());
    ASSERT_NE(desk, nullptr);
    auto* line = dynamic_cast<game::QVCustomerWaitLine*>(desk->WaitLine());
    ASSERT_NE(line, nullptr);
    game::QVPfNPCCustomer* second = nullptr;
    for (int frame = 0; frame < 60 * 600 && !second; ++frame) {
        run->runFrames(1);
        if (player->PlayerCheckoutStatus() != game::QVPlayerCheckoutStatus::Checkout_WaitPayFromCustomer)
            continue;
        for (game::QVPfNPCCustomer* c : run->findObjectsOfType<game::QVPfNPCCustomer>())
            if (line->GetOccupyedPointIndex(&c->gameObject()) >= 1) second = c;
    }
    ASSERT_NE(second, nullptr) << "no customer queued behind the head asked to pay";
    auto* head = dynamic_cast<game::QVPfNPCCustomer*>(desk->PendingCustomer());
    ASSERT_NE(head, nullptr);
    game::QVPfPaymentMethod* payment = head->PaymentMethod();
    ASSERT_NE(payment, nullptr);
    payment->OnClickCollider(payment->gameObject().getComponentInChildren<engine::Collider>());
    run->runFrames(2);
    ASSERT_EQ(player->PlayerCheckoutStatus(), game::QVPlayerCheckoutStatus::Checkout_WaitPaymentComplete);
    const engine::Ref<game::QVPfNPCCustomer> queued(second);

    game::QVGameManagerDayAndNight& clock = *game::QVGameManager::Instance()->DayAndNight();
    clock.ResetElapsedSecondsWith(clock.GetCurrentSeconds() + clock.RemainedSecondsToClosingTime() + 1.0f);
    run->runFor(5.0);
    EXPECT_EQ(line->GetOccupyedPointIndex(&head->gameObject()), 0) << "the paying head keeps its place";
    const bool left = !queued || !queued->gameObject().activeInHierarchy() ||
                      (line->GetOccupyedPointIndex(&queued->gameObject()) < 0 &&
                       queued->CurrentStatus() == game::QVCustomerStatus::GoExit);
    EXPECT_TRUE(left) << "still queueing 5 s after closing";
}

// After the real start-up and a played stretch of an open store, every per-run service and hook the game
// reads is filled and the references the shipped content sets are there. Slots that may stay empty, each
// with why:
// - CustomerVisitServices' `visits` and `orderSource`: stand-ins a run may install; without one the game
//   manager's customer sub-manager and the stock registry answer themselves.
TEST_F(MainRoadTest, AfterAPlayedStretchEveryServiceHookAndShippedReferenceIsSet) {
    act(Action::Construct_Store,
        dynamic_cast<game::QVPfInteractableObjectBase*>(task->GetConstructSiteBuildSign()));
    tapThroughFirstRunScreens();
    ASSERT_NO_FATAL_FAILURE(openStore());
    run->runFor(60.0);

    const auto& tutorials = game::InteractableTutorialServices::Current();
    EXPECT_TRUE(tutorials.shownCount);
    EXPECT_TRUE(tutorials.addShownCount);
    EXPECT_TRUE(tutorials.showTapPointer);
    EXPECT_TRUE(tutorials.showStayingTapPointer);
    EXPECT_NE(game::BehaviourTreeServices::Current().store, nullptr);
    const auto& machines = game::MachineStockLinks::Current();
    EXPECT_TRUE(machines.notifyPurchasableItemChanged);
    EXPECT_TRUE(machines.findExternalStorageToFillWith);
    EXPECT_TRUE(machines.groupObjectGetConnectedPizzaOvenFor);
    EXPECT_TRUE(machines.createNewIngredientInMachine);
    EXPECT_TRUE(machines.tryToShowTutorialForOrderAppButton);
    EXPECT_TRUE(game::ManagersLink::HasInstance());
    EXPECT_NE(game::IStoreSimulation::Instance(), nullptr);
    EXPECT_NE(game::IQVGameManagerOrderBooking::Instance(), nullptr);
    EXPECT_NE(game::IQVGameManagerOrderSpeedUp::Instance(), nullptr);

    for (game::QVPfTrashCanBase* can : run->findObjectsOfType<game::QVPfTrashCanBase>())
        EXPECT_TRUE(can->OnHandleThrowAway) << can->gameObject().name() << ": nobody handles what falls in";
    for (game::QVPfMachineBase* machine : run->findObjectsOfType<game::QVPfMachineBase>()) {
        if (machine->InputHandlerTap()) {
            EXPECT_TRUE(machine->InputHandlerTap()->OnClickObject) << machine->gameObject().name();
        }
    }

    for (game::QVPfInteractableObjectBase* object :
         run->findObjectsOfType<game::QVPfInteractableObjectBase>()) {
        // A rack inside a machine moves with its machine, which carries the edges.
        engine::Transform* parent = object->transform().parent();
        const bool partOfAnother =
            parent && parent->gameObject().getComponentInParent<game::QVPfInteractableObjectBase>();
        if (game::QVInteractableType::CanInstallInteractableTypeAtPlace(object->InteractableType()) &&
            !object->ParentGroupObjectRef() && !partOfAnother) {
            EXPECT_FALSE(object->GetRaycastEdgeForInstall().empty()) << object->gameObject().name();
        }
    }
    for (game::QVPfStaffOccupyFacilityBase* station :
         run->findObjectsOfType<game::QVPfStaffOccupyFacilityBase>()) {
        const QVType type = station->InteractableType();
        if (game::QVInteractableType::IsTypeCounter(type) ||
            game::QVInteractableType::IsInteractableTypeMenuServeTable(type) ||
            dynamic_cast<game::QVPfMachineBase*>(station)) {
            EXPECT_NE(station->GetVirtualCameraForPlayer(), nullptr) << station->gameObject().name();
        }
    }
}

} // namespace
