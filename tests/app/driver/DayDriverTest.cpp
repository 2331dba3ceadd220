#include "app/DayDriver.h"
#include "app/HostReplay.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "tests/game/input/InputTestSupport.h"
#include "tests/game/menu/MenuTestSupport.h"

#include <glm/gtx/norm.hpp>

namespace {

using QVType = game::QVInteractableType::QVType;

// The shipped play scene from a fresh save, with a shelf-like object to aim at.
class DayDriverTest : public menutest::ShippedRunTest {
protected:
    void SetUp() override {
        ShippedRunTest::SetUp();
        StartToPlay();
        driver = std::make_unique<pizzeria::DayDriver>(*run);
        ASSERT_NE(driver->player(), nullptr);
        ASSERT_TRUE(driver->firstRunScreenShown()) << "a new store opens on the first task's introduction";
        ASSERT_TRUE(driver->tapThroughFirstRunScreens());
    }

    game::QVPfInteractableObjectBase* Place(const glm::vec3& position) {
        engine::GameObject* object = run->createObject("Target");
        object->setLayer(run->layers().indexOf("LayerInteractable"));
        object->transform().setPosition(position);
        object->addComponent<engine::BoxCollider>()->setSize({0.8f, 0.8f, 0.8f});
        auto* target = object->addComponent<inputtest::TypedInteractable>();
        target->SetType(QVType::DecorationShelf_Book);
        return target;
    }

    glm::vec3 PlayerAt() const { return driver->player()->GetPosition(); }

    std::unique_ptr<pizzeria::DayDriver> driver;
};

TEST_F(DayDriverTest, AimsAtObjectsAsideAndBehindThroughDrags) {
    const glm::vec3 start = PlayerAt();
    auto* aside = Place(start + glm::vec3(2.0f, 1.2f, 2.5f));
    auto* behind = Place(start + glm::vec3(-1.0f, 1.4f, -2.5f));
    EXPECT_TRUE(driver->aimAt(*aside));
    EXPECT_TRUE(driver->aimAt(*behind));
    EXPECT_EQ(driver->player()->CurrentTargetInteractable(), behind);
    EXPECT_LT(glm::distance(PlayerAt(), start), 0.05f) << "looking does not walk";
}

TEST_F(DayDriverTest, WalksWithTheJoystickToAPoint) {
    const glm::vec3 start = PlayerAt();
    const glm::vec3 goal = start + glm::vec3(1.5f, 0.0f, 3.0f);
    ASSERT_TRUE(driver->walkTo(goal, 0.4f, 20.0));
    const glm::vec3 end = PlayerAt();
    EXPECT_LT(glm::distance(glm::vec2(end.x, end.z), glm::vec2(goal.x, goal.z)), 0.6f);
}

// A screen that opens over the stick (the store level-up) takes the touches: the walk stops at once, with
// nothing fed, so that its caller can close the screen and walk on.
TEST_F(DayDriverTest, StopsWalkingWhileAScreenCoversTheStick) {
    engine::RectTransform* root = engine::createUiObject(*run, "Cover");
    root->gameObject().addComponent<engine::Canvas>()->setSortingOrder(1000);
    engine::RectTransform* cover = engine::createUiObject(*run, "Backdrop", &root->transform());
    cover->setSizeDelta({4000.0f, 4000.0f});
    cover->gameObject().addComponent<engine::Image>();
    pizzeria::ReplayRecorder recorder(*run, 11, "2026-01-01T09:00:00Z");
    const glm::vec3 start = PlayerAt();
    const std::int64_t before = driver->frame();
    EXPECT_FALSE(driver->walkTo(start + glm::vec3(1.5f, 0.0f, 3.0f), 0.4f, 20.0));
    EXPECT_EQ(driver->frame(), before);
    EXPECT_TRUE(recorder.recorded().events.empty());

    cover->gameObject().setActive(false);
    EXPECT_TRUE(driver->walkTo(start + glm::vec3(1.5f, 0.0f, 3.0f), 0.4f, 20.0)) << "walks once it is gone";
}

// A panel that slides in is tapped only once it has come to rest wholly on the screen: the wait holds while
// it moves or lies partly off the screen, and ends on the first still frame after it stops.
TEST_F(DayDriverTest, WaitsForASlidingPanelToComeToRest) {
    engine::RectTransform* root = engine::createUiObject(*run, "Panel");
    root->gameObject().addComponent<engine::Canvas>()->setSortingOrder(1000);
    engine::RectTransform* panel = engine::createUiObject(*run, "Slide", &root->transform());
    panel->setSizeDelta({200.0f, 100.0f});
    panel->setAnchoredPosition({1500.0f, 0.0f});
    panel->gameObject().addComponent<engine::Image>();
    int framesToMove = 30;
    const int handler = run->addPhaseHandler(engine::FramePhase::Tweens, [&] {
        if (framesToMove > 0 && --framesToMove >= 0)
            panel->setAnchoredPosition(panel->anchoredPosition() - glm::vec2(50.0f, 0.0f));
    });
    const std::int64_t start = driver->frame();
    EXPECT_TRUE(driver->waitUntilAtRest([&] { return &panel->gameObject(); }, 3.0));
    EXPECT_GE(driver->frame() - start, 30) << "not while it slides";
    EXPECT_LE(driver->frame() - start, 33) << "but as soon as it stopped";
    panel->setAnchoredPosition({2500.0f, 0.0f});
    EXPECT_FALSE(driver->waitUntilAtRest([&] { return &panel->gameObject(); }, 0.5)) << "at rest off the screen";
    EXPECT_FALSE(driver->waitUntilAtRest([] { return nullptr; }, 0.2)) << "nothing to wait for";
    run->removePhaseHandler(handler);
}

// What the driver feeds is what a recording holds: played back on a fresh run it walks the same way.
TEST_F(DayDriverTest, RecordedDriveReplaysToTheSamePlace) {
    pizzeria::Replay recorded;
    {
        pizzeria::ReplayRecorder recorder(*run, 11, "2026-01-01T09:00:00Z");
        ASSERT_TRUE(driver->walkTo(PlayerAt() + glm::vec3(-1.0f, 0.0f, 2.0f), 0.4f, 20.0));
        recorded = recorder.recorded();
    }
    const glm::vec3 driven = PlayerAt();
    const std::int64_t drivenFrame = driver->frame();
    ASSERT_FALSE(recorded.events.empty());

    driver.reset();
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    StartToPlay();
    // The first run's introduction is tapped away as before the recording, on the same frames.
    ASSERT_TRUE(pizzeria::DayDriver(*run).tapThroughFirstRunScreens());
    pizzeria::scheduleReplay(*run, std::make_shared<const pizzeria::Replay>(recorded));
    while (run->time().frameCount < drivenFrame)
        run->runFrame();
    auto* player = run->findFirstObjectOfType<game::QVPfCharacterPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_LT(glm::distance(player->GetPosition(), driven), 1e-4f);
}

// No finger touches off the screen, so neither may a scripted day: such a touch is refused, feeds nothing
// and says why; a tap on the screen's edge is still a touch.
TEST_F(DayDriverTest, RefusesToTouchOffTheScreen) {
    allowErrors = true;
    pizzeria::ReplayRecorder recorder(*run, 11, "2026-01-01T09:00:00Z");
    for (const glm::vec2 off :
         {glm::vec2(960.0f, -160.0f), glm::vec2(1921.0f, 540.0f), glm::vec2(-1.0f, 1080.0f)}) {
        EXPECT_FALSE(driver->tapScreen(off)) << off.x << ", " << off.y;
        EXPECT_NE(driver->refusal().find("outside the 1920 x 1080 screen"), std::string::npos)
            << driver->refusal();
    }
    EXPECT_FALSE(driver->swipe({0.0f, 2000.0f})) << "a stroke that would leave the screen";
    EXPECT_TRUE(recorder.recorded().events.empty());

    EXPECT_TRUE(driver->tapScreen({1920.0f, 0.0f}));
    EXPECT_EQ(recorder.recorded().events.size(), 2u) << "down and up";
}

} // namespace
