#pragma once

#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioLog.h"
#include "engine/navigation/Navigation.h"
#include "game/map/npc/NPCServices.h"
#include "game/map/store/QVPfCity.h"
#include "game/map/store/QVPfStore.h"
#include "tests/game/gamemanager/StoreTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace carstest {

using QVType = game::QVInteractableType::QVType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using QVCustomerOrderType = game::DescriptorElement::QVCustomerOrderType;
using QVCustomerType = game::DescriptorElement::QVCustomerType;

// The delivery sub-manager as the courier reports to it: it records the reports and, like the real one,
// sends a courier that is home back to the pool.
class DeliveryRegistryDouble : public game::QVGameManagerDelivery {
public:
    void NotifyDeliveryManPickedUpDeliveryMenu(game::IQVPfNPCDeliveryMan* man) override {
        pickedUp.push_back(man);
    }
    void RemoveDeliveryMan(game::IQVPfNPCDeliveryMan* man) override {
        removed.push_back(man);
        if (auto* component = dynamic_cast<engine::Component*>(man))
            removedAt.push_back(component->transform().position());
        man->DestroySelf(0.0f, 0.0f);
    }
    std::vector<game::IQVPfNPCDeliveryMan*> pickedUp;
    std::vector<game::IQVPfNPCDeliveryMan*> removed;
    std::vector<glm::vec3> removedAt;
};

// The customer sub-manager as the cars report to it.
class CarRegistryDouble : public game::QVGameManagerCustomer {
public:
    void NotifyCustomerCarEnterDriveThru(game::IQVPfNPCCustomerCar* car) override { entered.push_back(car); }
    void NotifyCustomerCarLeaveDriveThru(game::IQVPfNPCCustomerCar* car) override { left.push_back(car); }
    void RemoveCustomerCar(game::IQVPfNPCCustomerCar* car) override {
        removed.push_back(car);
        if (auto* customer = dynamic_cast<game::IQVPfNPCCustomer*>(car)) customer->DestroySelf(0.0f, 0.0f);
    }
    std::vector<game::IQVPfNPCCustomerCar*> entered;
    std::vector<game::IQVPfNPCCustomerCar*> left;
    std::vector<game::IQVPfNPCCustomerCar*> removed;
};

// The stock sub-manager with the next customer order the test chooses (empty: nothing to order).
class MenuSourceStockDouble : public game::QVGameManagerStock {
public:
    std::optional<std::vector<QVMenuType>> GetNextCustomerMenuToOrder() const override {
        if (nextOrder.empty()) return std::nullopt;
        return nextOrder;
    }
    std::vector<QVMenuType> nextOrder{QVMenuType::PizzaCheese, QVMenuType::DrinkCola};
};

// The shipped city and store on the shipped data, with the service holder, the balance tables, the city's
// navigation mesh and a game manager whose customer and delivery sub-managers are the recording doubles.
class ShippedStoreTest : public storetest::StoreRunTest {
protected:
    ShippedStoreTest() : StoreRunTest("data") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        buildServicesWithHorn();
        engine::GameObject* object =
            buildGameManager<MenuSourceStockDouble, CarRegistryDouble, DeliveryRegistryDouble>();
        menus = object->getComponent<MenuSourceStockDouble>();
        cars = object->getComponent<CarRegistryDouble>();
        deliveries = object->getComponent<DeliveryRegistryDouble>();

        engine::GameObject* cityObject =
            engine::Resources::of(engine()).instantiate("Prefabs/Element/QVPfCity1");
        ASSERT_NE(cityObject, nullptr);
        cityRoot = cityObject->getComponent<game::QVPfCity>();
        store = dynamic_cast<game::QVPfStore*>(cityRoot->GetStore());
        ASSERT_NE(store, nullptr);
        ASSERT_NE(cityRoot->NavMeshData(), nullptr);
        engine::Navigation::of(engine()).addNavMeshData(*cityRoot->NavMeshData());
    }

    // The holder with the short car horn named "horn", then the balance tables.
    void buildServicesWithHorn() {
        engine::GameObject* holder = engine().createForBuild("Managers");
        testsupport::addServiceModules(*holder);
        engine::GameObject* sources = engine().createObject("SoundSources", &holder->transform());
        auto* audio = holder->getComponent<game::AudioManager>();
        audio->_sfxCarHornShort = engine::AudioClipRegistry::of(engine()).add("horn", 0.1f);
        audio->_soundSouceObject = engine::Ref<engine::GameObject>(sources);
        engine().finishBuild(*holder);
        testsupport::loadShippedTables(engine());
    }
    int plays(const std::string& clip) { return testsupport::countPlays(engine(), clip); }

    template <class T> T* at(const std::string& path) {
        engine::Transform* t = cityRoot->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject().getComponent<T>() : nullptr;
    }
    engine::Transform* point(const char* name, glm::vec3 position, float yaw = 0.0f) {
        engine::GameObject* object = engine().createObject(name);
        object->transform().setPosition(position);
        object->transform().setEulerAngles({0.0f, yaw, 0.0f});
        return &object->transform();
    }
    void frames(int n) { engine().runFrames(n); }
    // Frames run until the condition holds (checked after each frame); -1 when it never does.
    int runUntil(const std::function<bool()>& condition, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            engine().runFrame();
            if (condition()) return i;
        }
        return -1;
    }
    game::QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }

    game::QVPfCity* cityRoot = nullptr;
    game::QVPfStore* store = nullptr;
    MenuSourceStockDouble* menus = nullptr;
    CarRegistryDouble* cars = nullptr;
    DeliveryRegistryDouble* deliveries = nullptr;
};

} // namespace carstest
