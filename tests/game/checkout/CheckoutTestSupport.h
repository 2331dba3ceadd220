#pragma once

#include "engine/audio/AudioLog.h"
#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/tutorial/QVPfUIHandClick.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace checkouttest {

// The shipped service holder: the pool hands out the shipped screen templates.
class ShippedScreenTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        m_saves =
            std::filesystem::temp_directory_path() / ("pizzeria_checkout_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_saves);
        engine::EngineSettings s = defaultSettings();
        s.persistentDataPath = m_saves.string();
        m_engine = std::make_unique<engine::Engine>(s);
        m_engine->log().setErrorHook(
            [](const std::string& text) { ADD_FAILURE() << "logged error: " << text; });
        ASSERT_TRUE(game::bootGame(*m_engine));
        ASSERT_NE(engine::Resources::of(engine()).instantiate("Services/Managers"), nullptr);
        pool = game::Managers::Instance()->ObjectPool();
        archive = game::Managers::Instance()->Archive();
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(m_saves);
    }

    void LoadTables() {
        engine::GameObject* tables = engine().createForBuild("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        auto* data = tables->addComponent<game::QVStaticData>();
        engine().finishBuild(*tables);
        std::string error;
        ASSERT_TRUE(data->LoadFromDataFolder("data", error)) << error;
        data->_Initialize();
    }

    template <class T> T* Pop(game::QVObjectPoolItemType type, engine::Transform* parent = nullptr) {
        T* screen = pool->PopupObject<T>(type, parent);
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    static void Click(game::QVPfUISimpleButton* button) {
        ASSERT_NE(button, nullptr);
        engine::Button* target = button->GetEnabled() ? button->ButtonNormal() : button->ButtonDisabled();
        ASSERT_NE(target, nullptr);
        target->click();
    }

    // How many times a clip was started since the log was last cleared.
    int Plays(const std::string& clip) {
        int count = 0;
        for (const auto& play : engine::AudioLog::of(engine()).plays())
            if (play.clip == clip) ++count;
        return count;
    }
    void ClearSounds() { engine::AudioLog::of(engine()).clear(); }

    // Whether a hand points at the target once it has followed it for a frame (its pulse moves the image
    // by a few pixels).
    ::testing::AssertionResult HandIsAt(game::QVPfUIHandClick* hand, engine::Transform* target) {
        engine().runFrames(1);
        engine::Transform* image = hand->transform().find("Pivot/Hand");
        if (!image || !target) return ::testing::AssertionFailure() << "no hand image or target";
        const float distance = glm::distance(image->position(), target->position());
        if (distance < 10.0f) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the hand is " << distance << " away";
    }

    std::filesystem::path m_saves;
    game::ObjectPoolManager* pool = nullptr;
    game::ArchiveManager* archive = nullptr;
};

} // namespace checkouttest
