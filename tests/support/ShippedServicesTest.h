#pragma once

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFolders.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

// The balance tables of the shipped data, on a holder object of their own, loaded and initialised.
inline void loadShippedTables(engine::Engine& e) {
    engine::GameObject* tables = e.createForBuild("StaticData");
    tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
    auto* data = tables->addComponent<game::QVStaticData>();
    e.finishBuild(*tables);
    std::string error;
    ASSERT_TRUE(data->LoadFromDataFolder("data", error)) << error;
    data->_Initialize();
}

// How many times a clip was started since the audio log was last cleared.
inline int countPlays(engine::Engine& e, const std::string& clip) {
    int count = 0;
    for (const auto& play : engine::AudioLog::of(e).plays())
        if (play.clip == clip) ++count;
    return count;
}

// A booted engine on a save folder of its own with the shipped service holder: the pool hands out the
// shipped templates. `Base` is the engine fixture it extends (one with helpers of a test folder's own).
template <class Base = EngineTest> class ShippedServicesTest : public Base {
protected:
    void SetUp() override {
        m_saves = freshTestFolder("pizzeria_shipped_");
        engine::EngineSettings settings = EngineTest::defaultSettings();
        settings.persistentDataPath = m_saves.string();
        this->startEngine(settings);
        ASSERT_NE(engine::Resources::of(this->engine()).instantiate("Services/Managers"), nullptr);
        pool = game::Managers::Instance()->ObjectPool();
        ASSERT_NE(pool, nullptr);
        archive = game::Managers::Instance()->Archive();
    }
    void TearDown() override {
        Base::TearDown();
        std::filesystem::remove_all(m_saves);
    }

    // Clicks whichever of the button's faces its enabled state shows.
    static void Click(game::QVPfUISimpleButton* button) {
        ASSERT_NE(button, nullptr);
        engine::Button* target = button->GetEnabled() ? button->ButtonNormal() : button->ButtonDisabled();
        ASSERT_NE(target, nullptr);
        target->click();
    }

    std::filesystem::path m_saves;
    game::ObjectPoolManager* pool = nullptr;
    game::ArchiveManager* archive = nullptr;
};

} // namespace testsupport
