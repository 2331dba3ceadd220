/*
 * Common ground for the player's work tests: a player subclass that opens up protected steps,
 * doubles for the payment device, counter and customer, and a fixture that wires them to the
 * shipped data. The fixture builds services, game manager and player in that order, and its
 * helpers then create objects on demand. The doubles and the optional event listeners append to
 * the fixture's single log, so a test can compare the order of calls across objects. A double has
 * to receive its log pointer before the player uses it, which the Counter and Customer helpers
 * take care of.
 */
#pragma once

#include "engine/ui/Text.h"
#include "game/archive/ArchiveItems.h"
#include "game/effect/ui/QVPfUIEffectInformMessage.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfPosDeviceBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/store/QVPfCity.h"
#include "tests/game/character/PlayerTestSupport.h"
#include "tests/game/gamemanager/StoreTestSupport.h"
#include "tests/support/NeighbourDoubles.h"
#include "tests/support/StockKindDoubles.h"

#include <string>
#include <vector>

namespace playerwork {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVPaymentType = game::DescriptorElement::QVPaymentType;
using QVCustomerType = game::DescriptorElement::QVCustomerType;
using Status = game::QVPlayerCheckoutStatus;
using Action = game::QVInteractableType::QVInteractionType;

// One log every double of a test writes to, in call order.
using Log = std::vector<std::string>;

// The player with the work steps in reach.
class WorkPlayer : public playertest::TestPlayer {
public:
    // Only the inherited fields are described, since the class adds access and no data of its own.
    static void describe(engine::FieldList<WorkPlayer>& fields) { fields.inherit<playertest::TestPlayer>(); }
    using QVPfCharacterPlayer::_CoroutineTurnToNearestTrashCanForTask;
    using QVPfCharacterPlayer::_CoroutineTutorialRotateByAxes;
    using QVPfCharacterPlayer::_FlipStoreOpened;
    using QVPfCharacterPlayer::_GetCustomerOrderTypeDuringServing;
    using QVPfCharacterPlayer::_OnButtonCloseStore;
    using QVPfCharacterPlayer::_OnButtonServeMenu;
    using QVPfCharacterPlayer::_OnButtonServeMenuDisabled;
    using QVPfCharacterPlayer::_OnCloseUIDailyReport;
    using QVPfCharacterPlayer::_OnEnterInteractable;
    using QVPfCharacterPlayer::_OnPaymentComplete;
    using QVPfCharacterPlayer::_OnStoreClosing;
    using QVPfCharacterPlayer::_Util_CountersToString;
    // This and the other accessors below hand out the raw pointer behind a member reference. Null
    // means that the player holds no such object at the moment, which is how tests see that a
    // screen or line has gone.
    engine::Component* TutorialDirectionLine() const { return _tutorialDirectionToTarget.get(); }
    // The dispatcher's answer for an action without a parameter.
    bool _OnInvokeInteractionTypeResult(Action action) {
        // The dispatcher also reports through this flag whether a refresh is wanted. The tests
        // that call this wrapper get only the handled result, and the flag is dropped.
        bool refresh = false;
        return _Dispatch(action, std::any(), refresh);
    }
    bool Drop() { return _HandleInteractableActionCommonDrop(); }
    bool PlaceItem() { return _HandleInteractableActionBoxPlaceItem(); }
    glm::vec3 DropForce() const { return _GetDropForce(); }
    bool IsInstallable(game::QVPfInteractableObjectBase* f, game::IQVPfFurnitureInstallableArea* a) const {
        return _IsFurnitureInstallable(f, a);
    }
    bool Place() { return _HandleInteractableActionPlaceFurniturePlace(); }
    // Success false stands for a hold released too early, true for one that ran to its end.
    void HoldEnd(game::QVPfInteractableObjectBase* obj, bool success) { _OnTouchHoldEnd(obj, success); }
    game::QVPfInteractableObjectBase* FurnitureBeingPlaced() const {
        return _currentInstallableFurniture.get();
    }
    engine::Component* PaymentScreen() const { return _uiPaymentMethod.get(); }
    engine::Component* CloseStoreButton() const { return _uiCloseStore.get(); }
    engine::Component* DailyReport() const { return _uiDailyReport.get(); }
    bool WaitsToShowCloseStore() const { return _waitForShowingCloseStore; }
};

// A point-of-sale device that logs what the checkout tells it.
class LoggingPos : public game::QVPfPosDeviceBase {
public:
    static void describe(engine::FieldList<LoggingPos>&) {}
    void SetPaymentMethod(QVPaymentType type, float total, float cash, engine::Transform*) override {
        // std::to_string writes a float with six decimals, so 7.30 appears as 7.300000. Expected
        // log strings have to be spelled the same way.
        log->push_back("pos method " + std::to_string(static_cast<int>(type)) + " " + std::to_string(total) +
                       " " + std::to_string(cash));
    }
    // The amount being counted out is stored and not logged, so it adds no entries to logs that
    // are compared as a whole.
    void SetPaymentCashGiving(float amount) override { lastGiving = amount; }
    void NotifyPaymentCorrect(bool byPlayer) override {
        // The two spellings let a test tell a payment taken by the player from one taken by staff.
        log->push_back(byPlayer ? "pos correct" : "pos correct npc");
    }
    void NotifyCustomerLeave() override { log->push_back("pos leave"); }
    // Used without a null check, so it must be set before the device gets its first call.
    Log* log = nullptr;
    float lastGiving = -1.0f;
};

// A counter of a chosen type with its device and cash points.
class WorkCounter : public game::QVPfCounterBase {
public:
    static void describe(engine::FieldList<WorkCounter>& fields) { fields.inherit<game::QVPfCounterBase>(); }
    // Fills the protected members a scene would normally supply. It should run while the object is
    // inactive, so that activation sees the final type and references. One transform serves for
    // the cash points, the staff position and the wait line, as the tests do not depend on where
    // these lie.
    void Setup(QVType type, game::QVPfPosDeviceBase* pos, engine::Transform* point) {
        _interactableType = type;
        _posDevice = engine::Ref<game::QVPfPosDeviceBase>(pos);
        _pointCashChangeFrom = engine::Ref<engine::Transform>(point);
        _pointCashChangeTo = engine::Ref<engine::Transform>(point);
        _posStaffWorking = engine::Ref<engine::Transform>(point);
        // Open, with a wait line that has room, as the customer searches expect of a front desk.
        auto* line = gameObject().addComponent<game::QVCustomerWaitLine>();
        // Two wait points give the line room for customers, although both share the same place.
        line->SetWaitPoints({engine::Ref<engine::Transform>(point), engine::Ref<engine::Transform>(point)},
                            false);
        _waitLine = engine::Ref<engine::Component>(line);
        _isOpened = true;
    }
};

// A customer at a counter: asked to pay, it submits its payment to the counter as the real one does, and
// logs what the checkout asks of it.
class PayingCustomer : public engine::Component, public testdoubles::CheckoutCustomer {
public:
    // One cheese pizza is ordered, so the total equals whatever price the test sets for it. The
    // counter tip and the table tip differ, which shows in a booked order if the two are mixed up.
    PayingCustomer() : CheckoutCustomer(501) {
        type = QVCustomerType::Customer1;
        menus = {QVMenuType::PizzaCheese};
        tipOnCounter = 0.5f;
        tipOnTable = 0.25f;
    }

    void SetDidPaymentComplete(bool complete) override {
        paid = complete;
        // The entry is written whatever value is passed; the value itself is kept in paid.
        log->push_back("customer paid");
    }
    // Logs the call and leaves no money object behind, so the amount has to be checked through the
    // booked order.
    void TryToLeaveCounterTip(engine::Component*, bool) override { log->push_back("customer tip"); }
    void RequestPayment(float total, engine::Component* counter, bool byPlayer) override {
        // Logged before the base class acts, so the request comes ahead of everything that the
        // call itself sets off.
        log->push_back("request " + std::to_string(total) + (byPlayer ? " player" : " npc"));
        CheckoutCustomer::RequestPayment(total, counter, byPlayer);
    }
    // The plain success sound and the joyful one have separate entries, so an expected log also
    // fixes which of them was chosen.
    void PlaySfxPaymentResult(bool success) override { log->push_back(success ? "sfx ok" : "sfx fail"); }
    void PlaySfxPaymentResultWityJoy() override { log->push_back("sfx joy"); }
    void InvokeAnim(game::QVNPCAnimType anim) override {
        // Animations and emotions are logged as their enum numbers; renumbering either enum
        // changes the expected strings in the tests.
        log->push_back("anim " + std::to_string(static_cast<int>(anim)));
    }
    void ShowChatDialogEmojiWith(game::DescriptorElement::QVNPCEmotionType e) override {
        log->push_back("emoji " + std::to_string(static_cast<int>(e)));
    }

    Log* log = nullptr;
};

// The shipped data with the services and the game manager, a bare player and the event log.
class PlayerWorkTest : public storetest::StoreRunTest {
protected:
    PlayerWorkTest() : StoreRunTest("data") {}
    void SetUp() override {
        // Each step builds on the one before: the manager needs the services, and the player is
        // added only when both exist.
        StoreRunTest::SetUp();
        buildServices();
        buildGameManager();
        game::QVLocaleHandler::Instance();
        engine::GameObject* body = engine().createObject("Player");
        player = body->addComponent<WorkPlayer>();
        // Any component would do here. It serves as the owner under which tests register their
        // messenger listeners.
        listenerOwner = engine().createObject("Listener")->addComponent<playertest::CountingMenu>();
    }

    game::ArchiveItems& items() { return game::Managers::Instance()->Archive()->Items(); }
    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }

    WorkCounter* Counter(QVType type) {
        engine::GameObject* o = engine().createObject("Counter");
        // The counter stays inactive while its device, type and points are filled in, and is
        // activated only then. Registering comes last, so the store never learns of a half-built
        // counter; without it, closing the store would not find customers waiting there.
        o->setActive(false);
        auto* pos = engine().createObject("Pos")->addComponent<LoggingPos>();
        pos->log = &log;
        auto* counter = o->addComponent<WorkCounter>();
        counter->Setup(type, pos, &o->transform());
        o->setActive(true);
        stock().Counter_Register(counter);
        return counter;
    }
    PayingCustomer* Customer() {
        // The customer is created with its log but stands at no counter. The test registers it,
        // after changing its type or payment where needed.
        auto* c = engine().createObject("Customer")->addComponent<PayingCustomer>();
        c->log = &log;
        return c;
    }
    // Logs the money events and the new waiting order as they are broadcast.
    void ListenToBooking() {
        // Called only by tests that want these entries, because they would otherwise appear in
        // every exact log comparison. The changed-money event carries the new total and the
        // earning event the gain: with 100.00 in hand, earning 6.00 logs "money 106.000000" and
        // "earning 6.000000".
        game::Messenger::AddListener<float>(
            game::GameEvent::EVENT_MONEY_CHANGED, listenerOwner,
            [this](float money) { log.push_back("money " + std::to_string(money)); });
        game::Messenger::AddListener<float>(
            game::GameEvent::EVENT_MONEY_EARNING_EFFECT, listenerOwner,
            [this](float gain) { log.push_back("earning " + std::to_string(gain)); });
        game::Messenger::AddListener<QVType, std::uint64_t>(
            game::GameEvent::EVENT_NEW_MENUORDER_ADDED, listenerOwner, [this](QVType table, std::uint64_t) {
                // Only the table is logged; the order id is left out, so the expected text does
                // not depend on it.
                log.push_back("waiting " + std::to_string(static_cast<int>(table)));
            });
    }

    // Whether an inform message now carries the localised text of the key.
    bool Informed(const std::string& key) {
        // Labels are compared with the whole text, so a key whose text has a placeholder will not
        // match once the game has filled it in. Use InformedText with the finished text for those.
        // A message left from an earlier step also counts, so successive checks should use
        // different keys.
        const std::string text = game::QVLocaleHandler::Instance().GetLocalizedString(key);
        for (auto* message : engine().findObjectsOfType<game::QVPfUIEffectInformMessage>(true))
            for (auto* label : message->gameObject().getComponentsInChildren<engine::Text>(true))
                if (label->text() == text) return true;
        return false;
    }
    // Whether an inform message carries exactly this text.
    bool InformedText(const std::string& text) {
        for (auto* message : engine().findObjectsOfType<game::QVPfUIEffectInformMessage>(true))
            for (auto* label : message->gameObject().getComponentsInChildren<engine::Text>(true))
                if (label->text() == text) return true;
        return false;
    }
    // The shipped city with its store; its fixtures are found by path.
    void BuildShippedCity() {
        game::QVLocaleHandler::Instance();
        engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfCity1");
        // A fatal assertion leaves only this helper, not the calling test. cityRoot then stays
        // null and At returns null, so callers still have to assert the fixtures they look up.
        ASSERT_NE(object, nullptr);
        cityRoot = object->getComponent<game::QVPfCity>();
    }
    template <class T> T* At(const std::string& path) {
        // Null can mean no city, no object at the path or no component of type T on it.
        engine::Transform* t = cityRoot ? cityRoot->transform().find(path) : nullptr;
        return t ? t->gameObject().getComponent<T>() : nullptr;
    }
    // A registered dining table with free chairs.
    testdoubles::FakeTable* Table(std::uint64_t id, int chairs) {
        engine::GameObject* object = engine().createForBuild("Table" + std::to_string(id));
        auto* table = object->addComponent<testdoubles::FakeTable>();
        table->setType(QVType::Table_TableAnd2Chair_1);
        table->SetID(id);
        // The number of chairs is set directly and is independent of the type, so a table of this
        // two-chair type may offer just one.
        table->chairs = chairs;
        engine().finishBuild(*object);
        // Registration follows the finished build. Searches for free chairs go through the stock,
        // so an unregistered table would not be counted.
        stock().AddOrUpdateInstallableInventoryItem(table, true, false);
        return table;
    }

    // This and the pointers below refer to objects created through the engine, so the fixture
    // never deletes them.
    WorkPlayer* player = nullptr;
    game::QVPfCity* cityRoot = nullptr;
    engine::Component* listenerOwner = nullptr;
    // The doubles hold this member's address and the listeners reach it through the fixture.
    // GoogleTest builds a new fixture for each test, so every test starts with an empty log.
    Log log;
};

} // namespace playerwork
