/*
 * Drives a sprite flip book and an event system singleton through hand-run frames and checks what
 * is left showing or alive. The fixture builds the animated image and keeps a pointer to it, so
 * Animation() has to run before Shown() is used.
 */
#include "engine/render/SpriteAssets.h"
#include "engine/ui/Image.h"
#include "game/ui/util/QVEventSystemSingleton.h"
#include "game/ui/util/QVUISpriteAnimation.h"
#include "tests/game/widgets/WidgetTestSupport.h"

#include <memory>
#include <string>

using namespace widgettest;

namespace {

class UtilitiesTest : public testsupport::EngineTest {
protected:
    // Four frames named F0..F3 on an image, started by hand.
    game::QVUISpriteAnimation* Animation(json extra = json::object()) {
        json sprites = json::array();
        for (int i = 0; i < 4; ++i) {
            auto sprite = std::make_shared<engine::Sprite>(nullptr, engine::Rect{}, glm::vec2(0.5f), 100.0f,
                                                           glm::vec4(0.0f), "F" + std::to_string(i));
            // Registered before the document loads, because the document refers to the sprites
            // only by name.
            engine::SpriteAssets::of(engine()).add(sprite);
            sprites.push_back("F" + std::to_string(i));
        }
        json fields = {{"_imageSprite", Ref("Anim")}, {"_sprites", sprites}};
        // Merged last, so a test's extra fields add to the defaults or replace them.
        fields.update(extra);
        engine::GameObject* object =
            Load(engine(), Obj("Anim", {Rect(), Comp("Image"), Comp("QVUISpriteAnimation", fields)}));
        image = object->getComponent<engine::Image>();
        return object->getComponent<game::QVUISpriteAnimation>();
    }
    std::string Shown() const { return image->sprite ? image->sprite->name() : std::string("-"); }
    engine::Image* image = nullptr;
};

} // namespace

TEST_F(UtilitiesTest, TheFlipBookHoldsTheFirstFrameTwoPeriodsAndPausesBetweenCycles) {
    game::QVUISpriteAnimation* animation = Animation();
    engine().runFrame();
    animation->StartAnimation();
    // 0.05 s per frame is 3 frames at 60 fps.
    std::string seen = Shown();
    // 54 frames in steps of 3 give 18 samples after the first, so sample n shows the image at n *
    // 0.05 s.
    for (int frame = 0; frame < 12 * 3 + 18; frame += 3) {
        engine().runFrames(3);
        seen += Shown();
    }
    // F0 at once and again at 0.05 s; F3 at 0.2 s; the pause of 0.3 s plus a period; then F0 again.
    EXPECT_EQ(seen.substr(0, 12), "F0F0F1F2F3F3");
    // Names are two characters long, so half the offset is the sample number: 11 * 0.05 s = 0.55
    // s. The search starts at sample 5 to pass over the opening F0s.
    EXPECT_EQ(seen.find("F0", 10) / 2, 11u) << "F0 returns at 0.55 s: " << seen;
}

TEST_F(UtilitiesTest, CountedCyclesStopOnTheLastFrameAndFrozenTimeHoldsTheFlipBook) {
    game::QVUISpriteAnimation* animation = Animation({{"_iteration", 2}, {"_autoStart", true}});
    engine().setTimeScale(0.0f);
    engine().runFrames(60);
    EXPECT_EQ(Shown(), "F0");
    engine().setTimeScale(1.0f);
    engine().runFrames(600);
    EXPECT_EQ(Shown(), "F3");
    // Still true after the last counted cycle, so IsPlaying does not tell that the cycles are
    // over.
    EXPECT_TRUE(animation->IsPlaying());
}

TEST_F(UtilitiesTest, TheEventSystemSingletonYieldsOnlyToALivingInstance) {
    engine::GameObject* first = Load(engine(), Obj("First", {Comp("QVEventSystemSingleton")}));
    // Held by a Ref, which tests false once its object is destroyed; a raw pointer would be left
    // dangling.
    engine::Ref<engine::GameObject> second(Load(engine(), Obj("Second", {Comp("QVEventSystemSingleton")})));
    engine().runFrame();
    EXPECT_FALSE(second) << "a second one removes itself";
    EXPECT_EQ(game::QVEventSystemSingleton::Instance(), first->getComponent<game::QVEventSystemSingleton>());

    engine().destroy(first);
    engine().runFrame();
    engine::GameObject* third = Load(engine(), Obj("Third", {Comp("QVEventSystemSingleton")}));
    engine().runFrame();
    EXPECT_EQ(game::QVEventSystemSingleton::Instance(), third->getComponent<game::QVEventSystemSingleton>());
}
