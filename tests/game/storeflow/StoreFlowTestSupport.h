#pragma once

#include "game/framework/archivebase/ArchiveClock.h"
#include "tests/game/gamemanager/StoreTestSupport.h"
#include "tests/game/storeflow/FlowDoubles.h"

#include <string>

namespace storeflowtest {

using QVType = game::QVInteractableType::QVType;

// The service holder, the shipped tables and a started game manager, with the save clock following the
// run's game time from a fixed instant.
class StoreFlowTest : public storetest::StoreRunTest {
protected:
    static constexpr engine::DateTime kStart =
        engine::DateTime(638'000'000'000'000'000LL, engine::DateTimeKind::Utc);

    explicit StoreFlowTest(std::string dataPath = "tests/game/storeflow/fixtures")
        : StoreRunTest(std::move(dataPath)) {}

    void SetUp() override {
        StoreRunTest::SetUp();
        registerFlowDoubles(engine::ComponentRegistry::of(engine()));
        game::ArchiveClock::SetSource([this] { return now(); });
    }
    void TearDown() override {
        game::ArchiveClock::SetSource({});
        StoreRunTest::TearDown();
    }

    engine::DateTime now() { return kStart.addSeconds(engine().time().time + skew); }

    void startStore(bool started = true) {
        buildServices();
        buildGameManager();
        if (started) game::QVGameManager::Instance()->StartGame();
    }

    // A point of the scene at a position.
    engine::Transform* point(const char* name, glm::vec3 position = glm::vec3(0.0f)) {
        engine::GameObject* object = engine().createObject(name);
        object->transform().setPosition(position);
        return &object->transform();
    }

    // Runs whole frames for about `seconds` of game time.
    void runSeconds(double seconds) { engine().runFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    // Sets the delivery time of every table row of the type.
    void setDeliveryDuration(QVType type, float seconds) {
        for (auto& row : game::QVStaticData::Instance()->_inventoryFood->_inventoryItems)
            if (row.Inventory == type) row.DeliveryDuration = seconds;
    }

    game::QVGameManager& manager() { return *game::QVGameManager::Instance(); }

    // Seconds added to the save clock, for time that passes with the game closed.
    double skew = 0.0;
};

} // namespace storeflowtest
