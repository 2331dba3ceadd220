/*
 * Runs the player against the shipped data and services. One player is made by the object pool
 * from its template and brings its own input, menu, reticle, controller and agent; a bare second
 * one is driven directly through its handlers. Tests on the first check that the parts are found
 * and bound to each other, tests on the second check what an action does to money, licences, quest
 * hints and facilities. Both share one set of services, which the fixture has to build before it
 * creates either player. Facilities are reached by id or counter type, the payload that comes with
 * an action.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/archive/ArchiveCityDataTrashInTable.h"
#include "game/archive/ArchiveItems.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/map/store/StoreFixtureServices.h"
#include "game/ui/hud/QVPfUIInteractableActions.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/QVPfUISimpleContinuousButton.h"
#include "tests/game/character/PlayerTestSupport.h"
#include "tests/game/gamemanager/StoreTestSupport.h"

using namespace playertest;

namespace {

// A dirty tray on a table's chair.
class TrayDouble : public inputtest::TypedInteractable, public game::IQVPfCustomerTrayTrash {
public:
    // Table and chair together lead to the tip: the player looks the record up by the table's id
    // and this chair index.
    QVPfInteractableObjectBase* ParentTable() const override { return table; }
    int ParentChairIndex() const override { return chair; }
    void TryToClearTutorialHandForClick() override {}
    void RemoveFromParentTable() override { ++removed; }
    QVPfInteractableObjectBase* table = nullptr;
    int chair = 1;
    int removed = 0;
};

// The shipped data and service holder, with the player made from its shipped template by the pool.
class PlayerWiringTest : public storetest::StoreRunTest {
protected:
    PlayerWiringTest() : StoreRunTest("data") {}
    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        player = game::Managers::Instance()->ObjectPool()->CreatePlayerCharacter<game::QVPfCharacterPlayer>(
            game::DescriptorElement::QVCharacterType::PlayerCharacter1, nullptr);
        // A bare player for the handlers that need the services but no screen.
        engine::GameObject* bare = engine().createObject("BarePlayer");
        bare->transform().setPosition({0.0f, 0.0f, -30.0f});
        // Wire is not called for this player, so the fixture gives it no menu, reticle or
        // simulator; a test that needs a menu passes one to SetMenu.
        tester = bare->addComponent<TestPlayer>();
    }
    game::ArchiveItems& items() { return game::Managers::Instance()->Archive()->Items(); }

    // Finds a part by type on the player's object or its children. The result is null when there
    // is none, so tests assert on it before they use it.
    template <class T> T* Part() const { return player->gameObject().getComponentInChildren<T>(true); }

    game::QVPfCharacterPlayer* player = nullptr;
    TestPlayer* tester = nullptr;
};

} // namespace

TEST_F(PlayerWiringTest, ShippedTemplateWakesThroughAllThreeStages) {
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().tag(), "Player");
    // Stage 1: the simulator's events are bound.
    ASSERT_NE(Part<game::QVPfUIInputHandlerSimulator>(), nullptr);
    EXPECT_TRUE(Part<game::QVPfUIInputHandlerSimulator>()->OnTapObject);
    EXPECT_TRUE(Part<game::QVPfUIInputHandlerSimulator>()->OnRotatingDelta);
    // Stage 2: the menu hands its presses to the player.
    auto* menu = Part<game::QVPfUIInteractableActions>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->gameObject().name(), "ActionMenu");
    EXPECT_TRUE(menu->OnInvokeInteractionType);
    ASSERT_NE(Part<game::QVPfUIAim>(), nullptr);
    // Stage 3: body, controller and agent found, the look range from CameraLookAt's depth 2, input off.
    EXPECT_NE(Part<engine::CharacterController>(), nullptr);
    EXPECT_NE(Part<engine::NavMeshAgent>(), nullptr);
    EXPECT_NEAR(player->CameraLookAtMinPos(), -2.0f, 1e-5f);
    EXPECT_NE(player->GetCharacterCamera(), nullptr);
    EXPECT_EQ(player->GetBodyEyePoint()->position().y, 1.6f);
    // Walking goes by navigation mesh from the first frame.
    engine().runFrame();
    // Agent and controller exclude each other: with the agent moving the body the controller has
    // to be off, or both would act on the same position.
    EXPECT_FALSE(Part<game::QVPfUIInputHandlerSimulator>()->GetEnabled()) << "input starts off";
    EXPECT_TRUE(Part<engine::NavMeshAgent>()->enabled());
    EXPECT_FALSE(Part<engine::CharacterController>()->enabled());
}

// The tip is paid once. The first tap on the aimed tray brings 10 to 12.5 and clears the record,
// so the next tap finds no tip to add.
TEST_F(PlayerWiringTest, DirtyTrayTipGoesToTheMoney) {
    engine::GameObject* tableObject = engine().createObject("Table");
    auto* table = tableObject->addComponent<inputtest::TypedInteractable>();
    // The id has to equal the one the record is stored under, and TrayDouble's default chair 1 the
    // record's chair; otherwise the lookup finds nothing and no tip is paid.
    table->SetID(7001);
    auto* tray = engine().createObject("Tray")->addComponent<TrayDouble>();
    tray->SetType(QVType::CustomerTrayTrash);
    tray->table = table;
    auto record = std::make_shared<game::ArchiveCityDataTrashInTable::ArchiveCityDataTrashData>();
    record->TableID = 7001;
    record->ChairIndex = 1;
    record->CashTip = 2.5f;
    city().TrashInTable().SetTrashInfo(7001, 1, record, false);
    items().SetMoney(10.0f);

    tester->_OnTapObject(tray);
    EXPECT_EQ(tray->removed, 0) << "not the aimed object";
    tester->Aim(tray);
    tester->_OnTapObject(tray);
    EXPECT_EQ(tray->removed, 1);
    EXPECT_FLOAT_EQ(items().GetMoney(), 12.5f);
    EXPECT_EQ(city().TrashInTable().TrashDataOfChair(7001, 1), nullptr);
    // Without a record the tray still goes and the money stays.
    tester->_OnTapObject(tray);
    EXPECT_EQ(tray->removed, 2);
    EXPECT_FLOAT_EQ(items().GetMoney(), 12.5f);
}

// Tries the purchase one cent short and then with the exact price. A refusal must take nothing: at
// a price of 5, having 4.99 buys nothing and keeps 4.99, while 5 buys the recipe and leaves 0.
TEST_F(PlayerWiringTest, RecipeLicenceNeedsTheWholePrice) {
    game::QVStaticData* data = game::QVStaticData::Instance();
    ASSERT_TRUE(data && data->MenuInfo);
    game::QVInteractableType::QVMenuType menu = game::QVInteractableType::QVMenuType::None;
    float price = 0.0f;
    // Takes the first recipe not yet acquired, so the test is not tied to one menu type. A price
    // above 1 keeps price - 0.01 positive, which makes the first try a plain shortfall.
    for (auto type : game::QVInteractableType::GetAllMenuTypes()) {
        const auto* row = data->MenuInfo->MenuInfoOf(type);
        if (row && row->MenuAcquiringPrice > 1.0f && !city().MenuPrice().IsMenuAcquired(type)) {
            menu = type;
            price = row->MenuAcquiringPrice;
            break;
        }
    }
    ASSERT_NE(menu, game::QVInteractableType::QVMenuType::None);
    items().SetMoney(price - 0.01f);
    tester->_OnButtonAcqureMenu(nullptr, menu);
    EXPECT_FALSE(city().MenuPrice().IsMenuAcquired(menu));
    EXPECT_FLOAT_EQ(items().GetMoney(), price - 0.01f);
    items().SetMoney(price);
    tester->_OnButtonAcqureMenu(nullptr, menu);
    EXPECT_TRUE(city().MenuPrice().IsMenuAcquired(menu));
    EXPECT_FLOAT_EQ(items().GetMoney(), 0.0f);
}

TEST_F(PlayerWiringTest, ShippedReticleAimsThroughTheScreenCentre) {
    engine::Screen::of(engine()).setSize(1080, 1920);
    engine::GameObject* cam = engine().createObject("Main Camera");
    cam->setTag(engine::Camera::kMainCameraTag);
    cam->transform().setPosition({0.0f, 1.6f, -10.0f});
    cam->addComponent<engine::Camera>();
    player->SetPosition({0.0f, 0.0f, -10.0f});
    engine::GameObject* shelf = engine().createObject("Shelf");
    shelf->setLayer(engine().layers().indexOf("LayerInteractable"));
    shelf->transform().setPosition({0.0f, 1.6f, -7.0f});
    shelf->addComponent<engine::BoxCollider>()->setSize({1.0f, 1.0f, 0.2f});
    auto* target = shelf->addComponent<inputtest::TypedInteractable>();
    target->SetType(QVType::DecorationShelf_Book);
    engine().runFrame();
    player->EnableInput(true);
    engine().runFrames(2);
    EXPECT_EQ(player->CurrentTargetInteractable(), target);
}

// The hand depends on the quest task, not on the invoked action or the aimed object's offer: task
// 4 asks for BoxOpen although the shelf offers CommonPickUp alone.
TEST_F(PlayerWiringTest, TutorialHandFollowsTheCurrentQuestTask) {
    // The shipped quest rows with a hand: 3 picks up a box (101), 4 opens it (111).
    auto* menu = engine().createObject("Menu")->addComponent<CountingMenu>();
    tester->SetMenu(menu);
    auto* aimed = engine().createObject("Shelf")->addComponent<OfferingInteractable>();
    aimed->whenAimed = {Action::CommonPickUp};
    tester->Aim(aimed);
    struct Row {
        int taskIndex;
        std::vector<Action> hands;
    };
    // The rows must ascend, because the loop below can complete tasks but not go back to one. An
    // empty list means that no hand is requested.
    const std::vector<Row> rows = {{0, {}}, {3, {Action::CommonPickUp}}, {4, {Action::BoxOpen}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.taskIndex);
        while (city().Task().GetCurrentWorkingTaskIndex() < row.taskIndex)
            city().Task().SetCurrentTaskComplete(false);
        // Drops hands recorded for earlier rows or while tasks were completed, so the comparison
        // covers just the invocation below.
        menu->tutorialHands.clear();
        tester->_OnInvokeInteractionType(Action::Trash_CleanUpTable, {});
        EXPECT_EQ(menu->tutorialHands, row.hands);
    }
}

// Occupying brings up the exit button beneath the player, and a click on it has to release both
// sides: the player's machine and the machine's own occupied state.
TEST_F(PlayerWiringTest, ShippedExitButtonLeavesTheMachine) {
    engine::GameObject* o = engine().createObject("Oven");
    o->setActive(false);
    auto* machine = o->addComponent<FacilityDouble>();
    machine->Setup(QVType::PizzaOvenMachine_PizzaOven, 42, nullptr);
    o->setActive(true);
    // The player gets the id and not the machine, and has to find the object from it. The id is
    // passed as std::uint64_t, the type Setup stores it in.
    tester->_OnInvokeInteractionType(Action::Machine_Occupy, std::uint64_t{42});
    ASSERT_EQ(tester->OccupyingMachine(), machine);
    engine().runFrames(31); // the button slides in
    engine::Transform* found =
        tester->transform().find("QVPfUIQueryExitFacility(Clone)/Pivot/RootScale/ButtonExitFacility");
    ASSERT_NE(found, nullptr);
    auto* button = found->gameObject().getComponent<game::QVPfUISimpleButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->ButtonNormal(), nullptr);
    button->ButtonNormal()->click();
    EXPECT_FALSE(tester->IsOccupyingMachine());
    EXPECT_FALSE(machine->IsOccupied());
}

// Goes the whole way from an offered list through a real button to the template player, with no
// direct call to a handler. It relies on the binding made while the player woke.
TEST_F(PlayerWiringTest, ShippedActionMenuButtonReachesThePlayer) {
    engine::GameObject* o = engine().createObject("Oven");
    o->setActive(false);
    auto* machine = o->addComponent<FacilityDouble>();
    machine->Setup(QVType::PizzaOvenMachine_PizzaOven, 42, nullptr);
    o->setActive(true);
    auto* menu = Part<game::QVPfUIInteractableActions>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->ButtonPick(), nullptr);
    EXPECT_FALSE(menu->ButtonPick()->GetEnabled()) << "nothing offered yet";
    menu->SetInteractableButtons(
        std::vector<game::QVInteractableAction>{{Action::Machine_Occupy, std::uint64_t{42}}}, false);
    ASSERT_TRUE(menu->ButtonPick()->GetEnabled());
    ASSERT_NE(menu->ButtonPick()->ButtonNormal(), nullptr);
    menu->ButtonPick()->ButtonNormal()->click();
    EXPECT_EQ(player->OccupyingMachine(), machine) << "the machine id came through unchanged";
}

namespace {

// A facility that is also a counter, open at all times and without a customer. CounterType returns
// the type given to Setup, so the two cannot disagree.
class CounterDouble : public FacilityDouble, public game::IQVPfCounterBase {
public:
    QVType CounterType() const override { return InteractableType(); }
    bool IsOpened() const override { return true; }
    void SetOpened(bool) override {}
    void TipBox_Show(bool) override {}
    std::vector<game::IQVPfFurnitureInstallableArea*> InstallableAreaForBeverageMachine() const override {
        return {};
    }
    game::IQVPfNPCCustomer* PendingCustomer() const override { return nullptr; }
    void SetParentTask(game::QVTaskMyGameMain*) override {}
};

} // namespace

// Counters are looked up by type in the stock register. FrontDesk1 is the one registered here, so
// a request for FrontDesk2 leaves the player free.
TEST_F(PlayerWiringTest, CheckoutStartsAndStopsAtTheRegisteredCounter) {
    buildGameManager();
    engine::GameObject* o = engine().createObject("FrontDesk");
    o->setActive(false);
    engine::GameObject* point = engine().createObject("Working");
    point->transform().setPosition({2.0f, 0.0f, 3.0f});
    auto* counter = o->addComponent<CounterDouble>();
    counter->Setup(QVType::Counter_FrontDesk1, 5, &point->transform());
    o->setActive(true);
    game::QVGameManager::Instance()->Stock()->Counter_Register(counter);

    tester->_OnInvokeInteractionType(Action::Counter_StartCheckout, QVType::Counter_FrontDesk2);
    EXPECT_FALSE(tester->IsOccupyingCashierDesk()) << "no counter of that type";
    tester->_OnInvokeInteractionType(Action::Counter_StartCheckout, QVType::Counter_FrontDesk1);
    ASSERT_TRUE(tester->IsOccupyingCashierDesk());
    // PendingCustomer is null, so the checkout begins by waiting.
    EXPECT_EQ(tester->PlayerCheckoutStatus(), game::QVPlayerCheckoutStatus::Checkout_WaitCustomer);
    tester->_OnInvokeInteractionType(Action::Counter_StopCheckout, QVType::Counter_FrontDesk1);
    EXPECT_FALSE(tester->IsOccupyingCashierDesk());
    // Stopping moves the player off the working point: that lies at z 3 and faces +z, and the
    // player ends half a unit behind it.
    EXPECT_NEAR(tester->GetPosition().z, 2.5f, 1e-4f);
}
