#pragma once

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/registry/GameBoot.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataInventoryItemInfoWrapper.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace dialogtest {

// The shipped service holder and balance tables: the pool hands out the shipped dialog templates.
class ShippedDialogTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        m_saves = std::filesystem::temp_directory_path() / ("pizzeria_dialog_" + std::to_string(::getpid()));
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

    void loadTables() {
        engine::GameObject* tables = engine().createForBuild("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        auto* data = tables->addComponent<game::QVStaticData>();
        engine().finishBuild(*tables);
        std::string error;
        ASSERT_TRUE(data->LoadFromDataFolder("data", error)) << error;
        data->_Initialize();
    }

    // An object by path whose first name may lie anywhere (a parked dialog sits under the pool), active or
    // not.
    engine::GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
        std::vector<engine::Transform*> open(engine().roots().begin(), engine().roots().end());
        while (!open.empty()) {
            engine::Transform* t = open.back();
            open.pop_back();
            if (t->gameObject().name() == first) {
                engine::Transform* found = rest.empty() ? t : t->find(rest);
                if (found) return &found->gameObject();
            }
            open.insert(open.end(), t->children().begin(), t->children().end());
        }
        return nullptr;
    }
    template <class T> T* Part(const std::string& path) {
        engine::GameObject* o = Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }

    template <class T> T* Pop(game::QVObjectPoolItemType type) { return pool->PopupObject<T>(type, nullptr); }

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

} // namespace dialogtest
