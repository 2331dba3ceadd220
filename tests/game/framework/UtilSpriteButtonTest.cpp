/*
 * Checks a component that shows one of two images depending on whether its button can be pressed.
 * The object is put together in build mode and woken at the end, so the component finds its images
 * already assigned. It takes over the button's state on the first frame, and after that SetEnable
 * changes button and images together.
 */
#include "game/framework/util/UtilSpriteButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

using game::UtilSpriteButton;

namespace {

// A button object with two child images, built whole so the images are set before the component wakes.
class UtilSpriteButtonTest : public testsupport::EngineTest {
protected:
    // The order is essential: root before the children that hang from it, and SetImages before
    // finishBuild wakes the component.
    UtilSpriteButton* Build(bool withBothImages) {
        root = engine().createForBuild("Button");
        button = root->addComponent<engine::Button>();
        enabledImage = Child("On");
        disabledImage = Child("Off");
        auto* sprite = root->addComponent<UtilSpriteButton>();
        // When an image is held back, disabledImage still points at the real child, so a test can
        // check that it was left untouched.
        sprite->SetImages(enabledImage, withBothImages ? disabledImage : nullptr);
        engine().finishBuild(*root);
        return sprite;
    }

    engine::Image* Child(const std::string& name) {
        return engine().createForBuild(name, &root->transform())->addComponent<engine::Image>();
    }

    // The two images must be opposites; checking both catches a state where neither or both are
    // visible.
    void ExpectShown(bool on, const char* when) {
        EXPECT_EQ(enabledImage->enabled(), on) << when;
        EXPECT_EQ(disabledImage->enabled(), !on) << when;
    }

    engine::GameObject* root = nullptr;
    engine::Button* button = nullptr;
    engine::Image* enabledImage = nullptr;
    engine::Image* disabledImage = nullptr;
};

} // namespace

TEST_F(UtilSpriteButtonTest, TheImageFollowsTheInteractableState) {
    UtilSpriteButton* sprite = Build(true);
    // Changed before the first frame, so the component has to read the button's state and not
    // assume that it is enabled.
    button->setInteractable(false);
    engine().runFrame();
    ExpectShown(false, "at start");

    // No frame runs between the call and the checks, so the switch must take effect at once.
    sprite->SetEnable(true);
    EXPECT_TRUE(button->interactable());
    ExpectShown(true, "enabled");
    sprite->SetEnable(false);
    EXPECT_FALSE(button->interactable());
    ExpectShown(false, "disabled");
}

TEST_F(UtilSpriteButtonTest, WithAnImageMissingItLeavesEverythingAlone) {
    UtilSpriteButton* sprite = Build(false);
    engine().runFrame();
    // With an image missing the component never took hold of the button, so this call must reach
    // neither the button nor the one image it was given.
    sprite->SetEnable(false);
    EXPECT_TRUE(button->interactable()) << "no button taken";
    EXPECT_TRUE(enabledImage->enabled());
    EXPECT_TRUE(disabledImage->enabled());
}
