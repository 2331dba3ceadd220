/*
 * Checks an emoji bubble built from an inline document, so the test decides its whole tree: a
 * pivot switched on and off to show the bubble, and below it a move node that takes the placement
 * and holds two emojis and a text bubble. StartEffect shows the pivot, restarts the time and drops
 * a placement still waiting for its frame. A caller therefore has to start the effect first and
 * place it afterwards.
 */
#include "engine/core/Transform.h"
#include "game/effect/ui/QVPfUIEffectEmoji.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

class EmojiBubbleTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        // The refs are full paths from the root, so renaming an object means changing the paths
        // that lead to it. Where a field needs a component and not the object, the ref also names
        // its type.
        engine::GameObject* root = load(R"({"objects": [{"name": "Canvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"}],
            "children": [{"name": "Emoji", "components": [{"type": "RectTransform"},
                {"type": "QVPfUIEffectEmoji", "fields": {"_pivot": {"ref": "Canvas/Emoji/Pivot"},
                    "_moveObject": {"ref": "Canvas/Emoji/Pivot/Move"},
                    "_allEmojis": [{"EmojiType": 0, "EmojiObject": {"ref": "Canvas/Emoji/Pivot/Move/Smile"}},
                                   {"EmojiType": 1, "EmojiObject": {"ref": "Canvas/Emoji/Pivot/Move/Angry"}}],
                    "_textChatBubble": {"ref": "Canvas/Emoji/Pivot/Move/Bubble", "component": "Image"},
                    "_textEmojiText": {"ref": "Canvas/Emoji/Pivot/Move/Bubble/Text", "component": "Text"}}}],
                "children": [{"name": "Pivot", "components": [{"type": "RectTransform"}], "children": [
                    {"name": "Move", "components": [{"type": "RectTransform"}], "children": [
                        {"name": "Smile"}, {"name": "Angry"},
                        {"name": "Bubble", "components": [{"type": "RectTransform"}, {"type": "Image"}],
                         "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]}]}]})");
        ASSERT_NE(root, nullptr);
        emoji = engine().find("Canvas/Emoji")->getComponent<game::QVPfUIEffectEmoji>();
        pivot = &emoji->transform().child(0)->gameObject();
        move = emoji->transform().child(0)->child(0);
        engine().runFrame();
    }
    // Index 0 is Smile, 1 is Angry and 2 the text bubble, in the order of the document above.
    engine::GameObject& part(int index) { return move->child(index)->gameObject(); }
    game::QVPfUIEffectEmoji* emoji = nullptr;
    engine::GameObject* pivot = nullptr;
    engine::Transform* move = nullptr;
};

TEST_F(EmojiBubbleTest, WakesHiddenWithTheCurrentEmojiAndShowsForDelayPlusDuration) {
    EXPECT_FALSE(pivot->activeSelf());
    EXPECT_TRUE(part(0).activeSelf());
    EXPECT_FALSE(part(1).activeSelf());
    EXPECT_FALSE(part(2).activeSelf());
    emoji->StartEffect(0.5f);
    EXPECT_TRUE(pivot->activeSelf());
    run(1.0);
    emoji->StartEffect(0.5f); // restarts its time
    // Counted from the second start, the bubble lasts about 2.5 s: 0.5 delay plus a duration of
    // about 2. It is still there at 2.45 s and gone at 2.55 s; without the restart it would have
    // gone about 1.5 s into this wait.
    run(2.45);
    EXPECT_TRUE(pivot->activeSelf());
    run(0.1);
    EXPECT_FALSE(pivot->activeSelf());
}

TEST_F(EmojiBubbleTest, StartCancelsEarlierPlacementsAndTheSameTypeChangesNothing) {
    // The placement waits for the next frame and StartEffect comes before that, so the move node
    // stays at zero. The same request made after the start goes through.
    emoji->SetPositionInUI(glm::vec3(40.0f, 50.0f, 0.0f));
    emoji->StartEffect(0.0f);
    engine().runFrame();
    EXPECT_EQ(move->localPosition(), glm::vec3(0.0f));
    emoji->SetPositionInUI(glm::vec3(40.0f, 50.0f, 0.0f));
    engine().runFrame();
    EXPECT_EQ(move->localPosition(), glm::vec3(40.0f, 50.0f, 0.0f));

    // Turned on behind the effect's back as a marker: setting the type it already has must not
    // touch the objects, so Angry stays on beside Smile. A real change then switches Smile off.
    part(1).setActive(true);
    emoji->SetEmojiType(game::QVEmojiType::Smile);
    EXPECT_TRUE(part(1).activeSelf());
    emoji->SetEmojiType(game::QVEmojiType::Angry);
    EXPECT_FALSE(part(0).activeSelf());
    EXPECT_TRUE(part(1).activeSelf());
}

} // namespace
} // namespace effecttest
