#pragma once

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/services/MainThreadDispatcher.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ADManagerBREVIK.h"
#include "game/managers/AnimationCurveManager.h"
#include "game/managers/AudioManager.h"
#include "game/managers/ColorManager.h"
#include "game/managers/HapticManager.h"
#include "game/managers/LevelDataAssetManager.h"
#include "game/managers/LevelManager.h"
#include "game/managers/Managers.h"
#include "game/managers/MaterialManager.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/PrefabManager.h"
#include "game/managers/SpriteManager.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerCustomer.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"
#include "game/map/gamemanager/QVGameManagerDelivery.h"
#include "game/map/gamemanager/QVGameManagerLightMap.h"
#include "game/map/gamemanager/QVGameManagerNPC.h"
#include "game/map/gamemanager/QVGameManagerOrder.h"
#include "game/map/gamemanager/QVGameManagerStaff.h"
#include "game/map/gamemanager/QVGameManagerStock.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "tests/support/RunSettings.h"
#include "tests/support/ServiceHolderBuilder.h"
#include "tests/support/ShippedServicesTest.h"
#include "tests/support/TestFolders.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <type_traits>

namespace storetest {

// The first of `Own` that extends the sub-manager `T`, or `T` itself.
template <class T, class... Own> struct StandIn { using type = T; };
template <class T, class First, class... Rest> struct StandIn<T, First, Rest...> {
    using type = std::conditional_t<std::is_base_of_v<T, First>, First, typename StandIn<T, Rest...>::type>;
};

// A run with the service holder, the shipped balance tables and a save folder of its own, on a data folder
// of fixtures (templates of test doubles).
class StoreRunTest : public ::testing::Test {
protected:
    explicit StoreRunTest(std::string dataPath) : m_dataPath(std::move(dataPath)) {}

    void SetUp() override {
        m_saves = testsupport::freshTestFolder("pizzeria_store_");
        startRun();
    }
    void TearDown() override {
        m_engine.reset();
        std::filesystem::remove_all(m_saves);
    }

    // A fresh engine on the same save folder.
    void startRun() {
        m_engine.reset();
        m_engine = std::make_unique<engine::Engine>(testsupport::savingSettings(5, m_dataPath, m_saves));
        testsupport::failOnLoggedErrors(*m_engine, allowErrors);
        game::bootGame(*m_engine);
    }

    engine::Engine& engine() { return *m_engine; }

    // The service holder with every module, woken, and the balance tables of the shipped data.
    void buildServices() {
        engine::GameObject* holder = engine().createForBuild("Managers");
        testsupport::addServiceModules(*holder);
        engine().finishBuild(*holder);
        testsupport::loadShippedTables(engine());
    }

    // The game manager's object with the sub-managers in their start order; `skip` leaves out the one of
    // that order (1-8), and each of `Own` (a test's subclass of a sub-manager) stands in for the one it
    // extends.
    template <class... Own>
    engine::GameObject* buildGameManager(int skip = 0, const char* name = "GameManager") {
        engine::GameObject* object = engine().createForBuild(name);
        object->addComponent<game::QVGameManager>();
        int order = 0;
        auto add = [&](auto tag) {
            using T = typename StandIn<typename decltype(tag)::type, Own...>::type;
            if (++order != skip) object->addComponent<T>();
        };
        add(std::type_identity<game::QVGameManagerLightMap>{});
        add(std::type_identity<game::QVGameManagerDayAndNight>{});
        add(std::type_identity<game::QVGameManagerOrder>{});
        add(std::type_identity<game::QVGameManagerStock>{});
        add(std::type_identity<game::QVGameManagerCustomer>{});
        add(std::type_identity<game::QVGameManagerStaff>{});
        add(std::type_identity<game::QVGameManagerDelivery>{});
        add(std::type_identity<game::QVGameManagerNPC>{});
        engine().finishBuild(*object);
        return object;
    }

    game::ArchiveCityDataWrapper& city() { return *game::Managers::Instance()->Archive()->CurrentCityData(); }
    game::QVGameManagerDayAndNight& clock() { return *game::QVGameManager::Instance()->DayAndNight(); }

    std::unique_ptr<engine::Engine> m_engine;
    std::filesystem::path m_saves;
    std::string m_dataPath;
    bool allowErrors = false;
};

} // namespace storetest
