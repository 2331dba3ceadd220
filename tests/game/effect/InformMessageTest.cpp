/*
 * Checks how a short on-screen message is shown, held and handed back to the object pool. The
 * fixture fetches the pool; a test then takes a message from it, or goes through the managers'
 * helper, and advances time in steps that bracket the expected return. The gap between starts
 * matters, because a start too soon after a shown message sends the new one straight back.
 */
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/effect/ui/QVPfUIEffectInformMessage.h"
#include "tests/game/effect/EffectTestSupport.h"

namespace effecttest {
namespace {

using game::QVObjectPoolItemType;
using game::QVPfUIEffectInformMessage;

class InformMessageTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        pool = shippedPool();
        ASSERT_NE(pool, nullptr);
    }
    std::vector<QVPfUIEffectInformMessage*> shown() {
        return engine().findObjectsOfType<QVPfUIEffectInformMessage>();
    }
    std::size_t parked() const { return pool->ParkedCount(QVObjectPoolItemType::QVPfUIEffectInformMessage); }
    game::ObjectPoolManager* pool = nullptr;
};

TEST_F(InformMessageTest, TheHoldersHelperShowsTheShippedMessageFor275Seconds) {
    game::Managers::Instance()->UtilShowInformMessage("Not enough money");
    std::vector<QVPfUIEffectInformMessage*> messages = shown();
    ASSERT_EQ(messages.size(), 1u);
    QVPfUIEffectInformMessage* message = messages.front();
    EXPECT_EQ(message->Message(), "Not enough money");
    engine().runFrame();
    engine::GameObject* frame = engine().find("QVPfUIEffectInformMessage(Clone)/Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->activeSelf());
    const glm::vec3 start = frame->transform().position();
    run(2.7);
    EXPECT_FALSE(message->IsObjectPooled());
    EXPECT_GT(frame->transform().position().y, start.y + 200.0f);
    run(0.1);
    EXPECT_TRUE(message->IsObjectPooled());
    EXPECT_EQ(message->Message(), "");
    EXPECT_FALSE(frame->activeSelf());
}

TEST_F(InformMessageTest, MessagesWithinHalfASecondAreDroppedAndLaterOnesOverlap) {
    auto start = [this] {
        auto* message = popup<QVPfUIEffectInformMessage>(QVObjectPoolItemType::QVPfUIEffectInformMessage);
        message->SetMessage("m");
        message->StartEffect(2.0f);
        return message;
    };
    QVPfUIEffectInformMessage* first = start();
    run(0.3);
    QVPfUIEffectInformMessage* second = start();
    // The second start comes 0.3 s after the first and is parked inside the call. The third comes
    // 0.3 s after that dropped one but 0.6 s after the first and is shown, so a dropped message
    // does not restart the window.
    EXPECT_TRUE(second->IsObjectPooled());
    EXPECT_EQ(parked(), 1u);
    run(0.3);
    QVPfUIEffectInformMessage* third = start();
    EXPECT_NE(third, first);
    EXPECT_FALSE(third->IsObjectPooled());
    engine().runFrame();
    EXPECT_EQ(shown().size(), 2u);
}

TEST_F(InformMessageTest, ALongerHoldLastsOneShowAndTheDelayIsIgnored) {
    auto* message = popup<QVPfUIEffectInformMessage>(QVObjectPoolItemType::QVPfUIEffectInformMessage);
    message->SetShowingDuration(3.0f);
    message->SetShowingDuration(0.0f);
    // Zero is raised to a floor of 0.01.
    EXPECT_FLOAT_EQ(message->ShowingDuration(), 0.01f);
    message->SetShowingDuration(3.0f);
    message->StartEffect(10.0f);
    // A 1 s hold gives a show of about 2.75 s, so a 3 s hold ends near 4.75 s, between the two
    // checks.
    run(4.7);
    EXPECT_FALSE(message->IsObjectPooled());
    run(0.1);
    EXPECT_TRUE(message->IsObjectPooled());
    auto* again = popup<QVPfUIEffectInformMessage>(QVObjectPoolItemType::QVPfUIEffectInformMessage);
    EXPECT_EQ(again, message);
    // The reused instance must have lost the 3 s hold.
    EXPECT_FLOAT_EQ(again->ShowingDuration(), 1.0f);
    EXPECT_FLOAT_EQ(again->FontSize(), QVPfUIEffectInformMessage::DefaultFontSize);
}

} // namespace
} // namespace effecttest
