#pragma once

#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/map/interactable/QVPfBoxStorageContainer.h"
#include "tests/game/gamemanager/StoreTestSupport.h"
#include "tests/support/NeighbourDoubles.h"
#include "tests/support/StockKindDoubles.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace stockregistrytest {

using namespace testdoubles;
using game::QVGameManagerStock;
using game::QVPfBoxStorageContainer;
using game::QVPfContainerBox;

// The staff registry's clerk coordination, watched: it records who fetches what and answers the priority
// question as the test says (null by default, as the shell does).
class RecordingStaff : public game::QVGameManagerStaff {
public:
    using Priority = std::function<QVPfContainerBox*(const std::vector<QVPfContainerBox*>&)>;
    void StockClerkBoxToFill_Register(game::IQVPfNPCStaffBase* clerk, QVType type) override {
        registered.emplace_back(clerk, type);
    }
    QVPfContainerBox*
    StockClerkBoxToFill_GetHighPriority(const std::vector<QVPfContainerBox*>& candidate) override {
        asked.push_back(candidate);
        return priority ? priority(candidate) : nullptr;
    }
    std::vector<std::pair<game::IQVPfNPCStaffBase*, QVType>> registered;
    std::vector<std::vector<QVPfContainerBox*>> asked;
    Priority priority;
};

// A stock clerk standing somewhere.
class FakeClerk : public engine::Component, public NullStaff {};

// A customer that is only a name for the searches.
using FakeCustomer = testdoubles::NullCustomer;

// The shipped data and tables, the service holder and a game manager whose staff registry is watched.
class StockRegistryTest : public storetest::StoreRunTest {
protected:
    StockRegistryTest() : StoreRunTest("data") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        m_staff = buildGameManager<RecordingStaff>()->getComponent<RecordingStaff>();
    }

    QVGameManagerStock& stock() { return *game::QVGameManager::Instance()->Stock(); }
    RecordingStaff& staff() { return *m_staff; }
    game::QVStaticDataStaffInfo& staffInfo() { return *game::QVStaticData::Instance()->StaffInfo; }
    game::ObjectPoolManager& pool() { return *game::Managers::Instance()->ObjectPool(); }

    // A code-built placed object of the type and id, not registered.
    template <class T> T* make(QVType type, std::uint64_t id, glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject* object = engine().createForBuild("Placed" + std::to_string(id));
        T* placed = object->addComponent<T>();
        placed->setType(type);
        placed->SetID(id);
        object->transform().setPosition(position);
        engine().finishBuild(*object);
        return placed;
    }
    template <class T> T* placed(QVType type, std::uint64_t id, glm::vec3 position = glm::vec3(0.0f)) {
        T* object = make<T>(type, id, position);
        stock().AddOrUpdateInstallableInventoryItem(object, true, false);
        return object;
    }

    // A pizza station with one raw tray of each listed type.
    FakeMachine* station(std::uint64_t id, std::vector<QVType> stock_, int capacity = 8) {
        FakeMachine* machine = make<FakeMachine>(QVType::PizzaMachine_PizzaMachine, id);
        for (QVType type : stock_) {
            auto* tray = machine->gameObject().addComponent<FakePrepTray>();
            tray->type = type;
            tray->capacity = capacity;
            machine->trays.push_back(FakeMachine::Tray{QVCookingStatus::Raw, tray});
        }
        stock().AddOrUpdateInstallableInventoryItem(machine, true, false);
        return machine;
    }

    // A registered stock box of the shipped templates, holding `count` items.
    QVPfContainerBox* box(QVType boxType, QVType item, int count, std::uint64_t id, bool opened = false) {
        game::QVArchiveTypeContainerBox record;
        record.ID = id;
        record.SelfType = boxType;
        record.StockType = item;
        record.IsOpened = opened;
        for (int i = 0; i < count; ++i)
            record.PushStock(id * 100 + static_cast<std::uint64_t>(i) + 1);
        return stock().CreateNewContainerBoxAt(&record, glm::vec3(0.0f), glm::quat(1, 0, 0, 0), id);
    }
    QVPfContainerBox* doughBox(std::uint64_t id, int count = 2) {
        return box(QVType::ContainerBox_PizzaDough, QVType::Ingredient_Dough, count, id);
    }
    QVPfContainerBox* cheeseBox(std::uint64_t id, int count = 2) {
        return box(QVType::ContainerBox_Cheese, QVType::Ingredient_Cheese, count, id);
    }

    // A registered box shelf of the shipped template.
    QVPfBoxStorageContainer* shelf(std::uint64_t id) {
        auto* shelf =
            pool().PopupInteractableItem<QVPfBoxStorageContainer>(QVType::StorageContainerBox_Box, nullptr);
        shelf->SetID(id);
        stock().AddOrUpdateInstallableInventoryItem(shelf, true, true);
        return shelf;
    }

    FakeClerk* clerk(glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject* object = engine().createObject("Clerk");
        object->transform().setPosition(position);
        return object->addComponent<FakeClerk>();
    }

    RecordingStaff* m_staff = nullptr;
};

} // namespace stockregistrytest
