#pragma once

#include "tests/game/gamemanager/StoreTestSupport.h"

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/data/Documents.h"
#include "engine/data/Resources.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/npc/NPCServices.h"
#include "tests/support/NeighbourDoubles.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace servingtest {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVPaymentType = game::DescriptorElement::QVPaymentType;
using QVCustomerOrderType = game::DescriptorElement::QVCustomerOrderType;
using QVCustomerType = game::DescriptorElement::QVCustomerType;

// A customer as counters and kiosks see it: it records what they ask and, told to pay at a kiosk, submits a
// card payment there as the real customer does.
class FakeCustomer : public engine::Component, public testdoubles::CounterCustomer {
public:
    FakeCustomer() : CounterCustomer(77) {
        type = QVCustomerType::Customer1;
        tipOnCounter = 1.5f;
        tipOnTable = 2.0f;
    }

    void Kiosk_NotifyReady(float total, engine::Component* kiosk) override {
        ++kioskReadyCalls;
        kioskTotal = total;
        tipOnCounter = 0.0f;
        if (auto* counter = dynamic_cast<game::QVPfCounterBase*>(kiosk))
            counter->PendingOrder_SubmitRequestPayment(QVPaymentType::CreditCard, total, 0.0f);
    }
    void TryToLeaveCounterTip(engine::Component*, bool) override { ++counterTipCalls; }

    int kioskReadyCalls = 0;
    float kioskTotal = 0.0f;
    int counterTipCalls = 0;
};

// A run on the shipped data with the service holder, the balance tables and the game manager.
class ServingTest : public storetest::StoreRunTest {
protected:
    ServingTest() : StoreRunTest("data") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        buildServicesWithSounds();
        buildGameManager();
    }

    // The holder with the clips these objects play named after their sounds, then the balance tables.
    void buildServicesWithSounds() {
        engine::GameObject* holder = engine().createForBuild("Managers");
        testsupport::addServiceModules(*holder);
        engine::GameObject* sources = engine().createObject("SoundSources", &holder->transform());
        auto* audio = holder->getComponent<game::AudioManager>();
        auto& clips = engine::AudioClipRegistry::of(engine());
        audio->_sfxTapCardToBeginCheckout = clips.add("tapCard", 0.1f);
        audio->_sfxTapCashToBeginCheckout = clips.add("tapCash", 0.1f);
        audio->_sfxPaymentCorrect = clips.add("paymentCorrect", 0.1f);
        audio->_sfxCashCentButtonClick = clips.add("cashCent", 0.1f);
        audio->_sfxTapCustomerCup = clips.add("tapCup", 0.1f);
        audio->_soundSouceObject = engine::Ref<engine::GameObject>(sources);
        engine().finishBuild(*holder);
        testsupport::loadShippedTables(engine());
    }

    // How often a clip of the holder played.
    int plays(const std::string& clip) { return testsupport::countPlays(engine(), clip); }

    // One object built from a root-object document (references by path from that root).
    template <class T> T* make(const std::string& rootObject) {
        auto doc = std::make_shared<engine::Template>("Tests/Serving", nlohmann::json::parse(rootObject));
        m_templates.push_back(doc);
        engine::GameObject* object = engine::Resources::of(engine()).instantiate(*doc);
        return object ? object->getComponentInChildren<T>(true) : nullptr;
    }

    FakeCustomer* customer(std::vector<QVMenuType> menus = {QVMenuType::PizzaCheese}) {
        auto* c = engine().createObject("Customer")->addComponent<FakeCustomer>();
        c->menus = std::move(menus);
        return c;
    }

    void runSeconds(double seconds) { engine().runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    std::vector<std::shared_ptr<const engine::Template>> m_templates;
};

} // namespace servingtest
