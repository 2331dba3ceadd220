/*
 * Checks how waiting guests are given points in a line, how random points are dealt, and how spawn
 * points are picked. An ordered line looks from its tail for the free run, while an unordered one
 * hands out its free points in no fixed order. Peeking reports a point without taking it;
 * occupying ties it to a guest until that guest is released or moved. Points are compared by
 * transform pointer, so the names given to them play no part.
 */
#include "game/map/npc/QVCustomerWaitLine.h"
#include "game/map/npc/QVNPCSpawnPoints.h"
#include "game/map/npc/QVRandomPoints.h"
#include "tests/support/EngineTest.h"

#include <set>
#include <string>
#include <vector>

namespace {

using TransformRefs = std::vector<engine::Ref<engine::Transform>>;

class WaitLineTest : public testsupport::EngineTest {
protected:
    TransformRefs points(int count) {
        TransformRefs out;
        for (int i = 0; i < count; ++i)
            out.emplace_back(&engine().createObject("P" + std::to_string(i))->transform());
        return out;
    }
    // Makes a fresh line with its own points, so cases do not see each other's guests.
    game::QVCustomerWaitLine* line(int count, bool ordered = true) {
        auto* l = engine().createObject("Line")->addComponent<game::QVCustomerWaitLine>();
        l->SetWaitPoints(points(count), ordered);
        return l;
    }
    engine::GameObject* guest(int i) { return engine().createObject("Guest" + std::to_string(i)); }
};

TEST_F(WaitLineTest, OrderedLineGivesTheFreeRunAtItsTail) {
    struct Case {
        const char* what;
        int points;
        std::vector<int> held;
        int expected; // -1: none
    };
    // With points 0 and 2 of four held, point 1 is a gap and the free run at the tail is just 3.
    // With 0 and 3 held there is no run at the tail, so 1 and 2 are not offered. With only 0 held
    // the run is 1 to 3, and its end nearest the head is given.
    const std::vector<Case> cases = {
        {"no points: full", 0, {}, -1},
        {"all free: the head", 3, {}, 0},
        {"gap forward is not jumped", 4, {0, 2}, 3},
        {"last point held: none", 4, {0, 3}, -1},
        {"free run of two behind the head", 4, {0}, 1},
        {"every point held", 2, {0, 1}, -1},
    };
    for (const Case& c : cases) {
        game::QVCustomerWaitLine* l = line(c.points);
        // Places guests at chosen points directly, since joining through the line itself would not
        // leave gaps.
        for (int index : c.held)
            l->ChangeOccupyingPoint(guest(index), index);
        engine::Transform* expected = c.expected < 0 ? nullptr : l->GetWaitPointAt(c.expected);
        // The peek comes first and must not reserve the point, or the occupy below would get
        // another answer.
        EXPECT_EQ(l->PeekPoint(), expected) << c.what;
        engine::GameObject* newcomer = guest(99);
        EXPECT_EQ(l->OccupyTail(newcomer), expected) << c.what;
        EXPECT_EQ(l->GetOccupyedPointIndex(newcomer), c.expected) << c.what;
    }
}

TEST_F(WaitLineTest, OccupantsKeepTheirPointUntilReleased) {
    game::QVCustomerWaitLine* l = line(3);
    engine::GameObject* a = guest(0);
    engine::GameObject* b = guest(1);
    engine::GameObject* c = guest(2);
    l->OccupyPoint(a);
    l->OccupyPoint(b);
    l->OccupyPoint(c);
    // Asking again answers the same point and adds nobody.
    EXPECT_EQ(l->OccupyPoint(c), l->GetWaitPointAt(2));
    EXPECT_EQ(l->GetCurrentOccuypingPointCount(), 3);
    EXPECT_TRUE(l->IsFull());

    // The head has nothing in front of it, -1 is not a point, and point 2 has only held points
    // ahead.
    EXPECT_EQ(l->GetEmptyPointInFrontOf(0), -1);
    EXPECT_EQ(l->GetEmptyPointInFrontOf(-1), -1);
    EXPECT_EQ(l->GetEmptyPointInFrontOf(2), -1);
    l->UnoccupyPoint(b);
    EXPECT_EQ(l->GetOccupyedPointIndex(b), -1);
    EXPECT_EQ(l->GetEmptyPointInFrontOf(2), 1);
    // The freed point 1 lies ahead of a held tail: a newcomer gets nothing.
    EXPECT_EQ(l->PeekPoint(), nullptr);
    // Moving c to point 1 also frees point 2. The free run at the tail is then point 2, which the
    // line offers again.
    l->ChangeOccupyingPoint(c, 1);
    EXPECT_EQ(l->GetOccupyedPointIndex(c), 1);
    EXPECT_EQ(l->PeekPoint(), l->GetWaitPointAt(2));

    l->WaitingObject_Register(a);
    // Registering the same guest twice, or null, adds nothing, so the count stays at 1. This list
    // is separate from the points: a still holds point 0.
    l->WaitingObject_Register(a);
    l->WaitingObject_Register(nullptr);
    EXPECT_EQ(l->WaitingObject_GetCount(), 1);
    l->Cleanup();
    EXPECT_EQ(l->GetCurrentOccuypingPointCount(), 0);
    EXPECT_EQ(l->WaitingObject_GetCount(), 0);
}

TEST_F(WaitLineTest, UnorderedLineHandsOutOnlyFreePoints) {
    game::QVCustomerWaitLine* l = line(4, false);
    // A set drops repeats, so four entries mean four different answers.
    std::set<engine::Transform*> given;
    for (int i = 0; i < 4; ++i)
        given.insert(l->OccupyPoint(guest(i)));
    EXPECT_EQ(given.size(), 4u);
    // Needed beside the size check, because three points and one null would also make four
    // entries.
    EXPECT_EQ(given.count(nullptr), 0u);
    EXPECT_EQ(l->OccupyPoint(guest(9)), nullptr);
}

TEST_F(WaitLineTest, RandomPeekDealsEveryPointAndFallsBackToTheLine) {
    game::QVCustomerWaitLine* l = line(3);
    std::set<engine::Transform*> dealt;
    for (int i = 0; i < 3; ++i)
        dealt.insert(l->PeekRandomPoint());
    // Three peeks give three different points, so they are dealt from a round and not drawn
    // independently. None becomes occupied by it.
    EXPECT_EQ(dealt.size(), 3u);
    EXPECT_EQ(l->GetCurrentOccuypingPointCount(), 0);

    game::QVCustomerWaitLine* missing = line(0);
    // Two null references: the line has entries but no usable point, so the random peek answers
    // the line's own transform and not null.
    missing->SetWaitPoints(TransformRefs(2), true);
    EXPECT_EQ(missing->PeekRandomPoint(), &missing->transform());
}

TEST_F(WaitLineTest, RandomPointsDealEachOncePerRound) {
    auto* set = engine().createObject("Points")->addComponent<game::QVRandomPoints>();
    EXPECT_EQ(set->GetNextRandomPoint(), nullptr);
    set->_randomPoints = points(3);
    // The second round starts without a reset and must again deal three different points.
    for (int round = 0; round < 2; ++round) {
        std::set<engine::Transform*> dealt;
        for (int i = 0; i < 3; ++i) {
            // Index 0 is the point about to be dealt, so what an index refers to changes as points
            // are handed out. Do not keep an index as the identity of a point.
            engine::Transform* next = set->GetPointAt(0);
            EXPECT_EQ(set->GetNextRandomPoint(), next);
            dealt.insert(next);
        }
        EXPECT_EQ(dealt.size(), 3u) << "round " << round;
    }
    EXPECT_EQ(set->GetPointAt(3), nullptr);
    EXPECT_EQ(set->GetPointAt(-1), nullptr);
}

TEST_F(WaitLineTest, SpawnPointsUseOnlyCompletePairs) {
    TransformRefs p = points(3);
    // The pairs are filled in between createForBuild and finishBuild, so they are in place when
    // the component starts.
    engine::GameObject* go = engine().createForBuild("City");
    auto* spawns = go->addComponent<game::QVNPCSpawnPoints>();
    // The first pair lacks its second point and the last lacks its first, which leaves one usable
    // pair out of three.
    spawns->_spawnPoints = {{p[0], nullptr}, {p[1], p[2]}, {nullptr, p[0]}};
    engine().finishBuild(*go);
    ASSERT_EQ(spawns->GetSpawnCount(), 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(spawns->GetRandomSpawnPoint(), std::make_pair(p[1].get(), p[2].get()));
    // Indexes count the complete pairs, so 1 is already past the end although three pairs were
    // written.
    EXPECT_EQ(spawns->GetSpawnPointAt(1).first, nullptr);

    auto* none = engine().createObject("Empty")->addComponent<game::QVNPCSpawnPoints>();
    EXPECT_EQ(none->GetRandomSpawnPoint().first, nullptr);
}

} // namespace
