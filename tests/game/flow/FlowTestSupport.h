#pragma once

#include "engine/data/Resources.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/interactable/QVPfSignBoardOpen.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "tests/game/flow/FlowDoubles.h"
#include "tests/game/gamemanager/StoreTestSupport.h"

#include <string>
#include <type_traits>
#include <vector>

namespace flowtest {

using QVType = game::QVInteractableType::QVType;
using QVCustomerType = game::DescriptorElement::QVCustomerType;

// The spawner's and the delivery service's timers, opened for the tests.
struct CustomerPeek : game::QVGameManagerCustomer {
    using QVGameManagerCustomer::_carNextSpawningInterval;
    using QVGameManagerCustomer::_elapsedForCheckCar;
    using QVGameManagerCustomer::_elapsedForSpawnCitizen;
    using QVGameManagerCustomer::_elapsedForSpawnCustomer;
};
struct DeliveryPeek : game::QVGameManagerDelivery {
    using QVGameManagerDelivery::_autoOrderElapsed;
    using QVGameManagerDelivery::_autoOrderInitialDelay;
    using QVGameManagerDelivery::_autoOrderNextPeriod;
    using QVGameManagerDelivery::_elapsedForCheckDeliveryMan;
};

// The service holder, the shipped tables, the game manager (not started) and a small city of fixtures:
// one spawn and exit pair, the courier points and a store with a drive-thru path, closed, and its sign.
class FlowTest : public storetest::StoreRunTest {
protected:
    FlowTest() : StoreRunTest("tests/game/flow/fixtures") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        registerFlowDoubles(engine::ComponentRegistry::of(engine()));
        buildServices();
        engine::GameObject* object = buildGameManager<CustomerPeek, DeliveryPeek>();
        m_customers = object->getComponent<CustomerPeek>();
        m_delivery = object->getComponent<DeliveryPeek>();
        engine::GameObject* cityObject = engine::Resources::of(engine()).instantiate("Test/FlowCity");
        ASSERT_NE(cityObject, nullptr);
        m_city = cityObject->getComponent<game::QVPfCity>();
        manager().City_Register(m_city);
    }

    game::QVGameManager& manager() { return *game::QVGameManager::Instance(); }
    CustomerPeek& customers() { return *m_customers; }
    DeliveryPeek& delivery() { return *m_delivery; }
    game::QVPfCity& map() { return *m_city; }
    game::QVPfStore& store() { return *m_city->GetStore(); }
    game::QVStaticDataStoreOption& option() { return *game::QVStaticData::Instance()->StoreOption; }
    engine::Transform& cityPoint(const char* path) { return *m_city->transform().find(path); }

    void openDriveThru(bool open, bool signOn) {
        cityPoint("Store/DriveThruOpened").gameObject().setActive(open);
        auto* sign = cityPoint("Store/Sign").gameObject().getComponent<game::QVPfSignBoardOpen>();
        sign->SetOpened(signOn, false);
    }

    // The live characters of a double's type under the whole scene, in creation order.
    template <class T> std::vector<T*> live() {
        std::vector<T*> found;
        for (T* npc : engine().findObjectsOfType<T>())
            if (!npc->IsObjectPooled()) found.push_back(npc);
        return found;
    }

    void runSeconds(double seconds) { engine().runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    CustomerPeek* m_customers = nullptr;
    DeliveryPeek* m_delivery = nullptr;
    game::QVPfCity* m_city = nullptr;
};

} // namespace flowtest
