#pragma once

#include "tests/game/gamemanager/StoreTestSupport.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include "engine/data/Documents.h"
#include "engine/ui/Button.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/ui/hud/QVPfUIMenuPlaying.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace hudtest {

using widgettest::json;

// The shipped tables, save files and pool; the HUD and the toasts are the shipped play scene's own
// objects, loaded without the rest of the scene.
class HudTest : public storetest::StoreRunTest {
protected:
    HudTest() : StoreRunTest("data") {}

    void SetUp() override {
        StoreRunTest::SetUp();
        buildServices();
        game::QVLocaleHandler::Instance();
    }

    // The play scene's root objects of those names, loaded as one document.
    std::vector<engine::GameObject*> loadSceneRoots(const std::vector<std::string>& names) {
        std::ifstream in("data/scenes/scene_play.json");
        const json scene = json::parse(in);
        json roots = json::array();
        for (const std::string& name : names)
            for (const json& root : scene["objects"])
                if (root["name"] == name) roots.push_back(root);
        engine::DocumentResult result =
            engine::loadDocument(engine(), json{{"objects", roots}}, "scene_play part");
        EXPECT_TRUE(result.ok()) << (result.error ? result.error->message : std::string());
        std::vector<engine::GameObject*> loaded;
        for (auto& root : result.roots)
            loaded.push_back(root.get());
        return loaded;
    }

    // The shipped HUD, enabled as the UI controller's Playing mode does.
    game::QVPfUIMenuPlaying* loadHud() {
        loadSceneRoots({"UI"});
        engine::GameObject* panel = find("UI/MenuPlaying");
        if (!panel) return nullptr;
        panel->setActive(true);
        return panel->getComponent<game::QVPfUIMenuPlaying>();
    }

    // An object by its path from a root, active or not.
    engine::GameObject* find(const std::string& path) {
        const auto slash = path.find('/');
        const std::string first = path.substr(0, slash);
        engine::GameObject* object = nullptr;
        for (engine::Transform* root : engine().roots()) {
            if (root->gameObject().name() != first) continue;
            engine::Transform* found = slash == std::string::npos ? root : root->find(path.substr(slash + 1));
            if (found) object = &found->gameObject();
            if (object) break;
        }
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    template <class T> T* part(const std::string& path) {
        engine::GameObject* object = find(path);
        return object ? object->getComponent<T>() : nullptr;
    }

    template <class Button> static void click(Button* button) {
        ASSERT_NE(button, nullptr);
        engine::Button* target = button->GetEnabled() ? static_cast<engine::Button*>(button->ButtonNormal())
                                                      : button->ButtonDisabled();
        ASSERT_NE(target, nullptr);
        target->click();
    }

    // The earning texts the pool handed out and that are still running.
    std::vector<engine::GameObject*> earningTexts() {
        std::vector<engine::GameObject*> shown;
        for (engine::Transform* root : engine().roots())
            if (root->gameObject().name().rfind("QVPfUIEffectMoneyEarningText", 0) == 0 &&
                root->gameObject().activeSelf())
                shown.push_back(&root->gameObject());
        return shown;
    }
};

} // namespace hudtest
