#pragma once

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/EngineComponents.h"
#include "engine/data/FieldList.h"
#include "engine/services/MainThreadDispatcher.h"
#include "game/archive/ArchiveAppInfo.h"
#include "game/archive/ArchiveItems.h"
#include "game/archive/ArchiveManager.h"
#include "game/archive/ArchiveOption.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/framework/util/AfxGlobal.h"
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
#include "game/managers/RegisterManagers.h"
#include "game/managers/SpriteManager.h"
#include "game/managers/services/UIEffectServices.h"
#include "tests/support/RunSettings.h"
#include "tests/support/ServiceHolderBuilder.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace managerstest {

// Asks for the holder while the scene wakes, before the holder's own wake.
class HolderAsker : public engine::Component {
public:
    void awake() override { seen = game::Managers::Instance(); }
    game::Managers* seen = nullptr;
};

// What the pooled test objects saw, per run.
struct PoolJournal {
    std::vector<std::string> events;
    std::vector<std::string> messages;
    std::vector<float> durations;
};

// A pooled object of the fixture templates, recording its pool hooks.
class TestPooledItem : public game::QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<TestPooledItem>& fields) {
        fields.inherit<game::QVObjectPoolItemBase>().field("label", &TestPooledItem::label);
    }
    void InitializeObjectPool() override { log("init:" + label); }
    void CleanupObjectPool() override { log("cleanup:" + label); }

    std::string label = "item";

private:
    void log(std::string text) { engine().store<PoolJournal>().events.push_back(std::move(text)); }
};

// The inform message of the fixture: records what it is asked to show.
class TestInformMessage : public TestPooledItem, public game::IQVPfUIEffectInformMessage {
public:
    static void describe(engine::FieldList<TestInformMessage>& fields) { fields.inherit<TestPooledItem>(); }
    void SetMessage(const std::string& message) override {
        engine().store<PoolJournal>().messages.push_back(message);
    }
    void SetShowingDuration(float seconds) override {
        engine().store<PoolJournal>().durations.push_back(seconds);
    }
    void StartEffect(float) override {}
};

// A run on the fixture data folder with a fresh save folder, and the service holder built in code.
class ManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saves = testsupport::freshTestFolder("pizzeria_managers_");
        startRun();
    }
    void TearDown() override {
        m_engine.reset();
        std::filesystem::remove_all(m_saves);
    }

    void startRun() {
        m_engine.reset();
        m_engine = std::make_unique<engine::Engine>(testsupport::savingSettings(7, m_dataPath, m_saves));
        auto& registry = engine::ComponentRegistry::of(*m_engine);
        engine::registerEngineComponents(registry);
        game::registerManagersComponents(registry);
        registry.add<TestPooledItem>("TestPooledItem");
        registry.add<TestInformMessage>("TestInformMessage");
    }

    engine::Engine& engine() { return *m_engine; }

    // The holder's object with every module; `withDispatcher` adds the main-thread dispatcher the advert
    // module needs. Woken when `wake` is set.
    engine::GameObject* buildHolder(bool withDispatcher = true, bool wake = true,
                                    const char* name = "Managers") {
        engine::GameObject* object = engine().createForBuild(name);
        testsupport::addServiceModules(*object, withDispatcher);
        if (wake) engine().finishBuild(*object);
        return object;
    }

    game::ArchiveManager& archive() { return *game::Managers::Instance()->Archive(); }
    PoolJournal& journal() { return engine().store<PoolJournal>(); }

    std::unique_ptr<engine::Engine> m_engine;
    std::filesystem::path m_saves;
    // A test that ships its own content sets this and starts the run again.
    std::string m_dataPath = "tests/game/managers/fixtures";
};

} // namespace managerstest
