#include "engine/core/Engine.h"
#include "engine/input/InputFeeder.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/Counter/QVPfCounterFront.h"
#include "game/map/interactable/Machine/QVPfMachinePizza.h"
#include "game/map/interactable/Machine/QVPfMachinePizzaOven.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "game/map/store/StoreServices.h"
#include "game/staticdata/QVStaticData.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/checkout/QVPfUICheckoutMethodBase.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/tutorial/QVPfUIInitialIntroductionTaskScreen.h"
#include "tests/game/controller/ControllerTestSupport.h"
#include "tests/game/playerwork/PlayerWorkSupport.h"

#include <any>

namespace {

using QVType = game::QVInteractableType::QVType;
using QVTask = game::QVTaskType::QVTask;
using Action = game::QVInteractableType::QVInteractionType;
using QVMenuType = game::QVInteractableType::QVMenuType;

// The aim of the player of the play scene, set as its aim ray would.
struct PlayerAccess : game::QVPfCharacterPlayer {
    static auto target() { return &PlayerAccess::_currentTargetInteractable; }
};

// One store day's main road on the shipped data and the real start-up, from a fresh save.
class MainRoadTest : public controllertest::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::Engine& e = launch();
        ASSERT_TRUE(e.scenes().openNow("scene_splash"));
        e.runFor(5.0);
        ASSERT_EQ(e.scenes().activeSceneName(), "scene_play");
        task = e.findFirstObjectOfType<game::QVTaskMyGameMain>();
        ASSERT_NE(task, nullptr);
        player = dynamic_cast<game::QVPfCharacterPlayer*>(task->MainCharacter());
        ASSERT_NE(player, nullptr);
        menu = player->gameObject().getComponentInChildren<game::QVPfUIInteractableActions>(true);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->OnInvokeInteractionType);
        tapAwayScreens();
    }
    void TearDown() override {
        quit();
        RunFixture::TearDown();
    }

    // The first-run screens hold the game until tapped through: one tap completes a text, the next closes.
    void tapAwayScreens() {
        for (int tap = 0; tap < 2; ++tap) {
            engine::InputFeeder::of(*run).tap(run->time().frameCount + 1, glm::vec2(10, 10));
            run->runFrames(3);
        }
        run->runFor(2.0);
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
    // The player's action menu, with its aim on `target`.
    void act(Action action, game::QVPfInteractableObjectBase* target, std::any param = {}) {
        (player->*PlayerAccess::target()) = engine::Ref<game::QVPfInteractableObjectBase>(target);
        menu->OnInvokeInteractionType(action, param);
    }

    game::QVTaskMyGameMain* task = nullptr;
    game::QVPfCharacterPlayer* player = nullptr;
    game::QVPfUIInteractableActions* menu = nullptr;
};

TEST_F(MainRoadTest, AFreshSaveBuildsTheStoreAndChecksOutItsFirstCustomer) {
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
    tapAwayScreens();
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

    // The free dough box carried and opened: the quest chain's next two tasks.
    game::QVPfContainerBox* dough = stock().FindContainerBoxWith(QVType::Ingredient_Dough);
    ASSERT_EQ(currentType(), QVTask::Task_PickUpContainerBox);
    act(Action::CommonPickUp, dough);
    ASSERT_EQ(player->GetHoldingContainerBox(), dough);
    EXPECT_EQ(currentType(), QVTask::Task_OpenContainerBox);
    act(Action::BoxOpen, nullptr);
    EXPECT_TRUE(city()->StockContainerBox().BoxOf(dough->ID())->IsOpened);
    EXPECT_EQ(currentType(), QVTask::Task_PlaceStockOnShelf);

    // Checkout at front desk 1: the player takes the desk, a customer orders a cheese pizza and pays cash.
    act(Action::Counter_StartCheckout, nullptr, QVType::Counter_FrontDesk1);
    ASSERT_TRUE(player->IsOccupyingCashierDesk());
    auto* desk = dynamic_cast<game::QVPfCounterBase*>(store()->CounterFront1());
    ASSERT_NE(desk, nullptr);
    const float price = city()->MenuPrice().GetPriceOf(QVMenuType::PizzaCheese);
    const float money = game::Managers::Instance()->Archive()->Items().GetMoney();
    playerwork::Log log;
    auto* customer = run->createObject("Customer")->addComponent<playerwork::PayingCustomer>();
    customer->log = &log;
    ASSERT_TRUE(desk->PendingOrder_RegisterCustomer(customer));
    run->runFrames(2);
    customer->tapped = true;
    run->runFrames(2);
    ASSERT_EQ(player->PlayerCheckoutStatus(), game::QVPlayerCheckoutStatus::Checkout_WaitPaymentComplete);
    game::QVPfUICheckoutMethodBase* cash = nullptr;
    for (auto* screen : run->findObjectsOfType<game::QVPfUICheckoutMethodBase>())
        if (screen->PaymentType() == game::DescriptorElement::QVPaymentType::Cash) cash = screen;
    ASSERT_NE(cash, nullptr);
    cash->OnCheckoutComplete(game::DescriptorElement::QVPaymentType::Cash,
                             game::AfxGlobal::RoundMoney(customer->cash - price));
    EXPECT_NEAR(game::Managers::Instance()->Archive()->Items().GetMoney(), money + price, 1e-3f);
    const std::uint64_t orderID = customer->CurrentCustomerOrderID();
    ASSERT_NE(orderID, 0u);
    ASSERT_NE(city()->CustomerWaitingMenu().GetCustomerWaitingMenuOf(QVType::MenuServeTable_Front, orderID),
              nullptr)
        << "the paid order waits at the front pick-up table";
    act(Action::Counter_StopCheckout, nullptr, QVType::Counter_FrontDesk1);
    EXPECT_FALSE(player->IsOccupyingCashierDesk());
}

} // namespace
