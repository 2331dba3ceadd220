/*
 * Checks the life of a character: waking, holding objects at its body points, and leaving either
 * to the pool or by destruction. The fixture builds characters with a small rig and items to hold.
 * The tests that hold or remove objects call buildHolder before making anything. Time moves only
 * when a test runs frames or seconds, so a check right after a call sees its immediate effect.
 */
#include "tests/game/interactable/WorldObjectTestSupport.h"

#include "game/map/npc/QVPfNPCBase.h"
#include "game/map/npc/QVPfNPCBodyPointManager.h"

namespace {

using BodyPoint = game::QVPfNPCBodyPointManager::QVBodyPointType;

// Counts how often the base class runs its wake hook, which shows both a skipped wake and a
// repeated one.
class CountingNPC : public game::QVPfNPCBase {
public:
    int awakes = 0;

protected:
    void _MyAwake() override { ++awakes; }
};

class HeldItem : public game::QVPfTweenObjectBase {};

class NPCBaseTest : public worldtest::WorldObjectTest {
protected:
    // A character with a rig of two hands and, when asked, a waist.
    CountingNPC* makeNPC(bool withBodyPoints = true, bool withWaist = false) {
        engine::GameObject* go = build("Npc", [&](engine::GameObject& o) {
            if (withBodyPoints) {
                // The body points go on before the character, because the base runs its wake hook
                // only when it has them.
                auto* points = o.addComponent<game::QVPfNPCBodyPointManager>();
                auto* left = engine().createObject("L", &o.transform());
                auto* right = engine().createObject("R", &o.transform());
                // A missing waist is passed on as null, which gives a rig with one point that
                // cannot hold anything.
                auto* waist = withWaist ? engine().createObject("W", &o.transform()) : nullptr;
                points->SetBodyPoints(&left->transform(), &right->transform(),
                                      waist ? &waist->transform() : nullptr);
            }
            o.addComponent<CountingNPC>();
        });
        return go->getComponent<CountingNPC>();
    }
    HeldItem* makeItem() {
        return build("Item", [](engine::GameObject& o) { o.addComponent<HeldItem>(); })
            ->getComponent<HeldItem>();
    }
};

TEST_F(NPCBaseTest, WakesItsClassOnlyWithBodyPoints) {
    EXPECT_EQ(makeNPC(true)->awakes, 1);
    EXPECT_EQ(makeNPC(false)->awakes, 0);
}

TEST_F(NPCBaseTest, BodyPointsHoldOneLiveObjectEach) {
    buildHolder();
    CountingNPC* npc = makeNPC(true, false);
    game::QVPfNPCBodyPointManager& points = *npc->BodyPointManager();
    HeldItem* first = makeItem();
    HeldItem* second = makeItem();
    // Moves the item off the origin, so the zero local position after the push shows that it was
    // brought to the hand.
    first->transform().setPosition({5.0f, 1.0f, 2.0f});

    // The rig has no waist: the object stays where it was.
    EXPECT_FALSE(points.PushObject(BodyPoint::Waist, first, true, false));
    EXPECT_EQ(first->transform().parent(), nullptr);

    ASSERT_TRUE(points.PushObject(BodyPoint::RightHand, first, false, false));
    EXPECT_EQ(first->transform().parent(), points.GetBodyPoint(BodyPoint::RightHand));
    EXPECT_EQ(first->transform().localPosition(), glm::vec3(0.0f));
    // A full hand refuses the newcomer and keeps what it has; nothing is swapped or dropped.
    EXPECT_FALSE(points.PushObject(BodyPoint::RightHand, second, false, false));
    EXPECT_EQ(points.PeekObject(BodyPoint::RightHand), first);

    EXPECT_EQ(points.PopupObject(BodyPoint::RightHand, nullptr), first);
    EXPECT_FALSE(points.IsBodyFull(BodyPoint::RightHand));
    EXPECT_EQ(first->transform().parent(), nullptr);
    // Taking from an empty hand answers null, so popping twice does no harm.
    EXPECT_EQ(points.PopupObject(BodyPoint::RightHand, nullptr), nullptr);

    // A record whose object is gone is replaced.
    ASSERT_TRUE(points.PushObject(BodyPoint::LeftHand, first, false, false));
    // Destroys the item at once while the hand still records it, so the next push meets a record
    // with no live object behind it.
    engine().destroyImmediate(&first->gameObject());
    EXPECT_TRUE(points.PushObject(BodyPoint::LeftHand, second, false, true));

    // Cleanup both empties the point and sends the held item to the pool, so the item must not be
    // used afterwards as if it were still in hand.
    points.Cleanup();
    EXPECT_TRUE(second->IsObjectPooled());
    EXPECT_FALSE(points.IsBodyFull(BodyPoint::LeftHand));
}

TEST_F(NPCBaseTest, LeavingPoolsAtOnceOrAfterShrinking) {
    buildHolder();
    CountingNPC* npc = makeNPC();
    npc->SetID(7);

    // With both times at zero the character is pooled inside the call, before a frame has run, and
    // its id is cleared to 0.
    npc->DestroySelf(0.0f, 0.0f);
    EXPECT_TRUE(npc->IsObjectPooled());
    EXPECT_EQ(npc->ID(), 0u);

    npc = makeNPC();
    npc->SetID(8);
    // Shrinks over 0.3 seconds. The check at 0.15 catches it part way: smaller than 1 but not yet
    // pooled.
    npc->DestroySelf(0.0f, 0.3f);
    runSeconds(0.15);
    EXPECT_FALSE(npc->IsObjectPooled());
    const float halfway = npc->transform().localScale().x;
    EXPECT_LT(halfway, 1.0f);
    // A second shrink restarts from where the first one stands.
    npc->DestroySelf(0.0f, 0.3f);
    // 0.05 seconds into the second shrink the scale must not exceed the earlier reading. A restart
    // from full size would be larger than that.
    runSeconds(0.05);
    EXPECT_LE(npc->transform().localScale().x, halfway);
    EXPECT_FALSE(npc->IsObjectPooled());
    // Brings the second shrink to 0.35 seconds, past its 0.3, so it has ended and the character is
    // pooled.
    runSeconds(0.3);
    EXPECT_TRUE(npc->IsObjectPooled());
    // Back from the pool at its authored size, with no id until the spawner gives one.
    EXPECT_EQ(npc->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(npc->ID(), 0u);
    // Going to the pool does not run the wake hook again, so set-up done there happens once for
    // this object.
    EXPECT_EQ(npc->awakes, 1);
}

TEST_F(NPCBaseTest, WithoutPoolingLeavingDestroysTheObject) {
    buildHolder();
    CountingNPC* npc = makeNPC();
    // The reference can tell that its object is gone, whereas the raw pointer must not be touched
    // after the frame below.
    engine::Ref<CountingNPC> ref(npc);
    npc->SetPoolingAtDestroy(false);
    npc->DestroySelf(0.0f, 0.0f);
    engine().runFrame();
    EXPECT_TRUE(ref.isNull());
}

} // namespace
