#include "engine/ui/Text.h"
#include "tests/support/PlaySceneFixture.h"

#include <string>

namespace {

class HudAfterStartUpTest : public testsupport::PlaySceneFixture {};

// The HUD wakes with the play scene, before anything else asks for a translated text: its store level must
// read in the player's language from the first frame, not as the raw key.
TEST_F(HudAfterStartUpTest, TheStoreLevelReadsInThePlayersLanguage) {
    engine::GameObject* label = run->find("UI/MenuPlaying/LayoutTop/DayAndTimeHolder/DayAndTime/Pivot/StoreLevel");
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getComponent<engine::Text>(), nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "Store Level <#ffff00>1</color>");
}

} // namespace
