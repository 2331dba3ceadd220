#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every pooled screen template, as the pool loads it ("Prefabs/UI/<name>").
std::vector<std::string> screenTemplates() {
    std::vector<std::string> paths;
    for (const char* folder : {"UI", "Tutorial"}) {
        for (const auto& entry : fs::directory_iterator(fs::path("data/resources/Prefabs") / folder))
            if (entry.path().extension() == ".json")
                paths.push_back(std::string("Prefabs/") + folder + "/" + entry.path().stem().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->gameObject().name() + "/" + path;
    return path;
}

std::string join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "  " + line + "\n";
    return text;
}

bool onScreen(const glm::vec2& point, const glm::vec2& screen) {
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= screen.x && point.y <= screen.y;
}

// The screens a finger must reach, laid out on a 1920 x 1080 phone held sideways: every button of every
// pooled screen at its resting place (where its slide-in ends: the template's own layout), and every
// shown button of the play scene's HUD after the real start-up.
class ScreensOnCanvasTest : public testsupport::RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        launch();
        startUpToPlayScene(*run);
        const engine::Screen& shown = engine::Screen::of(*run);
        screen = glm::vec2(shown.width(), shown.height());
        ASSERT_EQ(screen, glm::vec2(1920.0f, 1080.0f));
    }

    // The buttons whose centres lie off the screen, by path and point.
    std::vector<std::string> offScreenButtons(engine::GameObject& root, bool includeHidden = true) const {
        for (engine::Canvas* canvas : root.getComponentsInChildren<engine::Canvas>(true))
            canvas->refreshScreenGeometry();
        std::vector<std::string> off;
        for (engine::Button* button : root.getComponentsInChildren<engine::Button>(includeHidden)) {
            const auto* rect = button->gameObject().getComponent<engine::RectTransform>();
            if (!rect) continue;
            const glm::vec2 centre = engine::screenCenterOf(*rect);
            if (!onScreen(centre, screen))
                off.push_back(pathOf(button->gameObject()) + " at (" + std::to_string(int(centre.x)) + ", " +
                              std::to_string(int(centre.y)) + ")");
        }
        return off;
    }

    glm::vec2 screen{0.0f};
};

TEST_F(ScreensOnCanvasTest, EveryPooledScreenButtonRestsOnTheScreen) {
    const std::vector<std::string> templates = screenTemplates();
    ASSERT_GT(templates.size(), 30u);
    engine::Resources& resources = engine::Resources::of(*run);
    // Held under a switched-off object the screens stay as their templates lay them out: no screen
    // wakes to park its panels or buttons at their hidden offsets, so every part is at its resting place.
    engine::GameObject* holder = run->createObject("Held");
    holder->setActive(false);
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        engine::GameObject* shown = resources.instantiate(path, &holder->transform());
        ASSERT_NE(shown, nullptr);
        // Rows and pieces without a canvas of their own are laid out by the screen that holds them.
        if (shown->getComponent<engine::Canvas>()) {
            const std::vector<std::string> off = offScreenButtons(*shown);
            EXPECT_TRUE(off.empty()) << path << " has buttons off the screen:\n" << join(off);
        }
        run->destroyImmediate(shown);
    }
}

TEST_F(ScreensOnCanvasTest, EveryShownSceneButtonIsOnTheScreen) {
    // The play scene as the start-up leaves it, then the main scene.
    for (const char* scene : {"scene_play", "scene_main"}) {
        SCOPED_TRACE(scene);
        if (run->scenes().activeSceneName() != scene) {
            ASSERT_TRUE(run->scenes().openNow(scene));
            run->runFor(1.0);
        }
        int canvases = 0;
        for (engine::Canvas* canvas : run->findObjectsOfType<engine::Canvas>()) {
            if (!canvas->isRootCanvas() || !canvas->isScreenSpace()) continue;
            ++canvases;
            const std::vector<std::string> off = offScreenButtons(canvas->gameObject(), false);
            EXPECT_TRUE(off.empty()) << scene << ": " << canvas->gameObject().name()
                                     << " shows buttons off the screen:\n"
                                     << join(off);
        }
        EXPECT_GT(canvases, 0);
    }
}

} // namespace
