/*
 * Exercises the Messenger event table: registering, broadcasting and removing listeners under an
 * event name. Listener components write a line for a call into a shared journal, so a test can
 * compare which handlers ran, in what order and with which payload. The fixture connects the
 * journal after the engine starts and disconnects it after the engine stops. Refused calls are
 * recognised by a zero id, an error in the log or an unchanged listener count.
 */
#include "game/framework/eventsystem/Messenger.h"
#include "game/datatype/QVInteractableType.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "tests/support/EngineTest.h"

#include <cstdint>
#include <string>
#include <vector>

using game::GameEvent;
using game::Messenger;
using game::MessengerInternal;
using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;

namespace {

// Points to the running fixture's journal, because components are created by the engine and get no
// constructor argument. It is null outside a MessengerTest, so no Listener handler may run there.
std::vector<std::string>* g_journal = nullptr;

class Listener : public engine::Component {
public:
    std::string label;
    void OnMoney(float money) {
        // The cast drops the fraction, which keeps the expected lines short: 7.0 is written as 7.
        g_journal->push_back(label + " money " + std::to_string(static_cast<int>(money)));
    }
    void OnEnergy(int energy) { g_journal->push_back(label + " energy " + std::to_string(energy)); }
    void OnTicket() { g_journal->push_back(label + " ticket"); }
    void OnOrder(QVType table, std::uint64_t id) {
        g_journal->push_back(label + " order " + std::to_string(static_cast<int>(table)) + " " +
                             std::to_string(id));
    }
    void OnMenu(QVMenuType menu, int count) {
        g_journal->push_back(label + " menu " + std::to_string(static_cast<int>(menu)) + " x" +
                             std::to_string(count));
    }
};

class MessengerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_journal = &journal;
    }
    void TearDown() override {
        // The engine goes first, so the journal is still connected while components are being torn
        // down.
        EngineTest::TearDown();
        g_journal = nullptr;
    }
    Listener* MakeListener(const std::string& label) {
        auto* listener = engine().createObject(label)->addComponent<Listener>();
        listener->label = label;
        return listener;
    }
    std::vector<std::string> journal;
};

constexpr const char* kMoney = GameEvent::EVENT_MONEY_CHANGED;

} // namespace

TEST_F(MessengerTest, ListenersRunInRegistrationOrderOncePerRegistration) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    Messenger::AddListener<float>(kMoney, a, &Listener::OnMoney);
    Messenger::AddListener<float>(kMoney, b, &Listener::OnMoney);
    // The same pair of component and method may be registered twice, and it then runs twice.
    Messenger::AddListener<float>(kMoney, a, &Listener::OnMoney);
    Messenger::Broadcast<float>(kMoney, 7.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a money 7", "b money 7", "a money 7"}));

    journal.clear();
    // The chain a, b, a loses its last entry and becomes a, b. Had the first entry been taken, b
    // would run before a.
    Messenger::RemoveListener<float>(kMoney, a, &Listener::OnMoney);
    Messenger::Broadcast<float>(kMoney, 8.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a money 8", "b money 8"}))
        << "a removal takes the last registration";
}

TEST_F(MessengerTest, TheNameGoesWithItsLastListenerAndUnheardBroadcastsDoNothing) {
    Listener* a = MakeListener("a");
    Messenger::AddListener<float>(kMoney, a, &Listener::OnMoney);
    EXPECT_TRUE(MessengerInternal::HasEvent(kMoney));
    Messenger::RemoveListener<float>(kMoney, a, &Listener::OnMoney);
    EXPECT_FALSE(MessengerInternal::HasEvent(kMoney));
    // From here on nobody is listening: broadcasts in both forms and a repeated removal must pass
    // silently, without a log entry.
    Messenger::Broadcast<float>(kMoney, 1.0f);
    Messenger::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
    Messenger::Broadcast(game::MessengerMode::DONT_REQUIRE_LISTENER, GameEvent::EVENT_VIDEOTICKET_CHANGED);
    Messenger::RemoveListener<float>(kMoney, a, &Listener::OnMoney);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine().log().count(engine::LogLevel::Error), 0);
}

TEST_F(MessengerTest, RemovingAListenerThatIsNotRegisteredLeavesTheChain) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    Messenger::AddListener<float>(kMoney, a, &Listener::OnMoney);
    // Same method but another component: a registration matches only if both agree, so a's stays.
    Messenger::RemoveListener<float>(kMoney, b, &Listener::OnMoney);
    EXPECT_EQ(MessengerInternal::ListenerCount(kMoney), 1);
}

TEST_F(MessengerTest, ARegistrationOfAnotherSignatureIsRefusedAndReported) {
    allowLoggedErrors();
    Listener* a = MakeListener("a");
    // This first registration fixes the event's signature to one int, and later ones have to match
    // it.
    Messenger::AddListener<int>(GameEvent::EVENT_ENERGY_CHANGED, a, &Listener::OnEnergy);
    // The refusal returns zero and leaves the existing chain usable, as the broadcast of 5 below
    // shows.
    EXPECT_FALSE(Messenger::AddListener<float>(GameEvent::EVENT_ENERGY_CHANGED, a, &Listener::OnMoney));
    EXPECT_TRUE(engine().log().contains(engine::LogLevel::Error, "EVENT_ENERGY_CHANGED"));
    EXPECT_EQ(MessengerInternal::ListenerCount(GameEvent::EVENT_ENERGY_CHANGED), 1);
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_CHANGED, 5);
    EXPECT_EQ(journal, std::vector<std::string>{"a energy 5"});
}

TEST_F(MessengerTest, ABroadcastOfAnotherPayloadTypeCallsNobodyAndIsReported) {
    allowLoggedErrors();
    Listener* a = MakeListener("a");
    Messenger::AddListener<float>(kMoney, a, &Listener::OnMoney);
    Messenger::Broadcast<int>(kMoney, 5);
    // The payload type must match exactly. Even a double, which C++ would convert to float without
    // a cast, is rejected, and so is a broadcast without payload, making three errors.
    Messenger::Broadcast<double>(kMoney, 5.0);
    Messenger::Broadcast(kMoney);
    EXPECT_TRUE(journal.empty()) << "nothing is converted";
    EXPECT_EQ(engine().log().count(engine::LogLevel::Error), 3);
}

TEST_F(MessengerTest, ChangesMadeDuringABroadcastApplyFromTheNextOne) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    Listener* late = MakeListener("late");
    // A broadcast works through the chain as it stood at the start. In the first round that is a,
    // b, so b still runs although a has just removed it, and late has to wait. The chain is then
    // a, late; the second round adds late once more, but calls it once.
    Messenger::AddListener<float>(kMoney, a, [&](float) {
        journal.push_back("a adds late, removes b");
        Messenger::AddListener<float>(kMoney, late, &Listener::OnMoney);
        Messenger::RemoveListener<float>(kMoney, b, &Listener::OnMoney);
    });
    Messenger::AddListener<float>(kMoney, b, &Listener::OnMoney);
    Messenger::Broadcast<float>(kMoney, 1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a adds late, removes b", "b money 1"}));
    journal.clear();
    Messenger::Broadcast<float>(kMoney, 2.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a adds late, removes b", "late money 2"}))
        << "the second registration of late, made during this broadcast, first runs in the next";
}

TEST_F(MessengerTest, AListenerWhoseComponentIsGoneIsSkipped) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    Listener* c = MakeListener("c");
    // b is destroyed at once, while it is still due in this broadcast, so its liveness has to be
    // checked right before the call. The lambda dereferences b, so this test may broadcast only
    // once.
    Messenger::AddListener<float>(kMoney, a, [&](float) { engine().destroyImmediate(&b->gameObject()); });
    Messenger::AddListener<float>(kMoney, b, &Listener::OnMoney);
    Messenger::AddListener<float>(kMoney, c, &Listener::OnMoney);
    Messenger::Broadcast<float>(kMoney, 3.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"c money 3"})
        << "destroyed within the broadcast, before its turn";
    // The registration of the destroyed b is no longer counted, without anyone having removed it.
    EXPECT_EQ(MessengerInternal::ListenerCount(kMoney), 2);
}

TEST_F(MessengerTest, CallableListenersAreRemovedByTheirId) {
    Listener* a = MakeListener("a");
    int calls = 0;
    // Callables cannot be compared with each other, so the returned id is the only handle for
    // removing one. The component a is still passed as the owner.
    const Messenger::ListenerId first = Messenger::AddListener<float>(kMoney, a, [&](float) { ++calls; });
    const Messenger::ListenerId second =
        Messenger::AddListener<float>(kMoney, a, [&](float) { calls += 10; });
    ASSERT_NE(first, 0u);
    Messenger::RemoveListener<float>(kMoney, first);
    Messenger::Broadcast<float>(kMoney, 1.0f);
    // The second callable alone gives 10; if the first were still registered the sum would be 11.
    EXPECT_EQ(calls, 10);
    Messenger::RemoveListener<float>(kMoney, second);
    EXPECT_FALSE(MessengerInternal::HasEvent(kMoney));
}

TEST_F(MessengerTest, OrderAndMenuEventsCarryTheirTwoPayloads) {
    Listener* a = MakeListener("a");
    Messenger::AddListener<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED, a,
                                                  &Listener::OnOrder);
    Messenger::AddListener<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, a, &Listener::OnMenu);
    Messenger::AddListener(GameEvent::EVENT_VIDEOTICKET_CHANGED, a, &Listener::OnTicket);
    // The types are spelled out because 1001u would otherwise be deduced as unsigned int, which
    // may differ from the registered std::uint64_t.
    Messenger::Broadcast<QVType, std::uint64_t>(GameEvent::EVENT_NEW_MENUORDER_ADDED,
                                                QVType::Counter_FrontDesk1, 1001u);
    Messenger::Broadcast<QVMenuType, int>(GameEvent::EVENT_NEW_COMPLETED_MENU_ADDED, QVMenuType::PizzaCheese,
                                          1);
    Messenger::Broadcast(GameEvent::EVENT_VIDEOTICKET_CHANGED);
    // The two 1001s are unrelated: the first is the order id passed above, the second the numeric
    // value of PizzaCheese. The 11 is that of Counter_FrontDesk1.
    EXPECT_EQ(journal, (std::vector<std::string>{"a order 11 1001", "a menu 1001 x1", "a ticket"}));
}

TEST_F(MessengerTest, AListenerNeedsAComponentAndAHandler) {
    allowLoggedErrors();
    Listener* a = MakeListener("a");
    // The cast gives the null pointer a type, from which the component class can be deduced.
    EXPECT_FALSE(Messenger::AddListener<float>(kMoney, static_cast<Listener*>(nullptr), &Listener::OnMoney));
    EXPECT_EQ(Messenger::AddListener<float>(kMoney, a, std::function<void(float)>()), 0u);
    EXPECT_EQ(engine().log().count(engine::LogLevel::Error), 2);
    // A refused registration must not leave an empty entry behind under the name.
    EXPECT_FALSE(MessengerInternal::HasEvent(kMoney));
}

TEST_F(MessengerTest, RemoveAllEmptiesTheTable) {
    Listener* a = MakeListener("a");
    Messenger::AddListener<float>(kMoney, a, &Listener::OnMoney);
    // Two events with different signatures, to show that the clearing does not depend on the
    // payload type.
    Messenger::AddListener<int>(GameEvent::EVENT_ENERGY_CHANGED, a, &Listener::OnEnergy);
    Messenger::RemoveAllListener();
    EXPECT_FALSE(MessengerInternal::HasEvent(kMoney));
    EXPECT_FALSE(MessengerInternal::HasEvent(GameEvent::EVENT_ENERGY_CHANGED));
}

TEST(MessengerPerRun, EachEngineStartsWithAnEmptyTable) {
    {
        // The inner scope destroys the first engine before the second one is created. The listener
        // is deliberately never removed, so its entry would show up below if the table outlived
        // its engine.
        engine::Engine first(testsupport::EngineTest::defaultSettings());
        auto* a = first.createObject("a")->addComponent<Listener>();
        Messenger::AddListener<float>(kMoney, a, &Listener::OnMoney);
        EXPECT_TRUE(MessengerInternal::HasEvent(kMoney));
    }
    engine::Engine second(testsupport::EngineTest::defaultSettings());
    EXPECT_FALSE(MessengerInternal::HasEvent(kMoney));
}

TEST(MessengerErrors, CarryTheirMessage) {
    // Compares the characters and not the pointers; the temporary exception lives until the end of
    // the statement, so what() stays valid.
    EXPECT_STREQ(MessengerInternal::BroadcastException("no such chain").what(), "no such chain");
    EXPECT_STREQ(MessengerInternal::ListenerException("wrong signature").what(), "wrong signature");
}
