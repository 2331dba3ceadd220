/*
 * Runs agents in a whole engine on a flat store floor and checks what they report and where they
 * end up. A typical test builds the floor, adds boxes and agents, sends the agents off with
 * SetDestination, then advances frames by count or with runUntil, sampling the agents during the
 * walk. SetDestination, Warp and Move are checked right after the call, while walking, braking and
 * rerouting need frames. The floor spans x from -15 to 15 and z from -10 to 10, the mesh ends 0.5
 * inside it, and 60 frames make one second.
 */
#include "StoreScene.h"

#include <cmath>
#include <vector>

using namespace engine;
using navtest::StoreScene;

namespace {

class NavMeshAgentTest : public StoreScene {};

} // namespace

TEST_F(NavMeshAgentTest, AgentIsPlacedOnTheMeshWhenEnabled) {
    makeStore();
    // The agent starts half a metre above the floor, so a height near 0 shows that it was set down
    // on the mesh before a single frame ran.
    NavMeshAgent* agent = makeAgent("Npc", {3, 0.5f, 2});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.02f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    // x = 80 lies 65 m past the floor's edge, too far to be placed. Such an agent exists but
    // refuses destinations, even one that is on the mesh.
    NavMeshAgent* far = makeAgent("Far", {80, 0, 0});
    EXPECT_FALSE(far->isOnNavMesh());
    EXPECT_FALSE(far->SetDestination({0, 0, 0}));
}

TEST_F(NavMeshAgentTest, WalksAroundTableAndArrives) {
    makeStore();
    const glm::vec3 table{0, 0.4f, 0};
    // The false leaves the box uncarved, so it is a fixed part of the build and has to stand here
    // before anything asks for the mesh.
    makeBox(table, {4, 0.8f, 4}, false);
    NavMeshAgent* agent = makeAgent("Customer", {-8, 0, 0});

    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    NavMeshPath path;
    ASSERT_TRUE(nav().calculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_NEAR(agent->remainingDistance(), path.length(), 0.05f);
    // The straight line is 16 m. The table widened by the radius of 0.5 has its corners at 2.5, so
    // the path goes from (-8, 0) to (-2.5, 2.5), on to (2.5, 2.5) and then to (8, 0), or the same
    // on the other side: about 6.04 + 5 + 6.04 = 17.08 m.
    EXPECT_GT(agent->remainingDistance(), 16.5f);

    float lastRemaining = agent->remainingDistance();
    bool everFacedAlongPath = false;
    const bool done = runUntil(
        [&] { return arrived(*agent); }, 15.0,
        [&] {
            const glm::vec3 p = agent->transform().position();
            // Never inside the table, nor closer to it than its radius allows (less a little slack).
            EXPECT_GT(distanceToFootprint(p, table, {4, 0.8f, 4}), 0.4f) << p.x << "," << p.z;
            // Compared with the frame before, as lastRemaining moves along with the walk; the 0.05
            // is slack for one frame.
            EXPECT_LE(agent->remainingDistance(), lastRemaining + 0.05f);
            lastRemaining = agent->remainingDistance();
            const glm::vec3 v = agent->velocity();
            // The speed test has to come first, since normalizing a zero velocity is undefined. It
            // also leaves out the slow start and stop. A dot product of 0.95 means facing within
            // about 18 degrees of the direction of travel.
            if (glm::length(v) > 1.0f && glm::dot(agent->transform().forward(), glm::normalize(v)) > 0.95f)
                everFacedAlongPath = true;
        });
    ASSERT_TRUE(done);
    EXPECT_NEAR(agent->transform().position().x, 8.0f, 0.01f);
    EXPECT_NEAR(agent->transform().position().z, 0.0f, 0.01f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Arriving does not drop the path: hasPath stays true with a distance of 0, so hasPath alone
    // can't tell a walking agent from one that has arrived.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_TRUE(everFacedAlongPath) << "the agent turns its object towards where it walks";
    // Walking 17-odd metres at 3.5 m/s takes about five seconds.
    EXPECT_GT(engine.time().time, 4.5);
}

TEST_F(NavMeshAgentTest, ArrivalQuestionsAnswerAsMeasuringTheRestOfThePathWould) {
    makeStore();
    makeBox({0, 0.4f, 0}, {4, 0.8f, 4}, false);
    NavMeshAgent* agent = makeAgent("Customer", {-8, 0, 1});
    ASSERT_TRUE(agent->SetDestination({8, 0, -1}));
    // Distances as parts of the straight line to the end: the bent path is longer, so those below the line
    // are answered without measuring, those at and beyond it by measuring.
    const std::vector<float> partsOfTheStraightLine{0.0f, 0.5f, 0.99f, 1.0f, 1.0005f, 1.05f, 2.0f};
    int frame = 0;
    const bool done = runUntil(
        [&] { return arrived(*agent); }, 15.0,
        [&] {
            // Seven fractions and blocks of seven frames: frames 0 to 6 ask AtMost with each
            // fraction once, frames 7 to 13 ask Above with the same ones, and so on. The index has
            // to be taken before frame++ below moves the count.
            const std::size_t i = static_cast<std::size_t>(frame) % partsOfTheStraightLine.size();
            const float straight = glm::distance(agent->transform().position(), agent->destination());
            const float distance = straight * partsOfTheStraightLine[i];
            // The first question of a frame is the one that may skip measuring.
            const bool askAbove = (frame++ / 7) % 2 == 1;
            const bool answer =
                askAbove ? agent->remainingDistanceAbove(distance) : agent->remainingDistanceAtMost(distance);
            // Measured after the question, so that the question can't lean on a measurement
            // already made in this frame.
            const float measured = agent->remainingDistance();
            EXPECT_EQ(answer, askAbove ? measured > distance : measured <= distance)
                << "distance " << distance << ", measured " << measured;
        });
    EXPECT_TRUE(done);
}

TEST_F(NavMeshAgentTest, StoppingDistanceEndsTheWalkEarly) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Staff", {-5, 0, 0});
    // With the target at x = 5 and 1 m to spare, the walk should end near x = 4, which the range
    // of 3.9 to 4.05 below brackets.
    agent->stoppingDistance = 1.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    ASSERT_TRUE(runUntil([&] { return arrived(*agent); }, 10.0));
    const float x = agent->transform().position().x;
    EXPECT_GE(x, 3.9f);
    EXPECT_LE(x, 4.05f);
    // One more second, to show that the agent neither drifts out of its stopping distance nor
    // creeps on towards the target.
    engine.runFrames(60);
    EXPECT_LE(agent->remainingDistance(), 1.0f) << "an arrived agent stays arrived";
    EXPECT_LT(glm::length(agent->velocity()), 0.05f);
}

TEST_F(NavMeshAgentTest, SetDestinationRefusals) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    const float before = agent->remainingDistance();

    EXPECT_FALSE(agent->SetDestination({5, 0, 60})) << "no mesh near the target";
    EXPECT_TRUE(agent->hasPath()) << "a refused request keeps the path";
    EXPECT_FLOAT_EQ(agent->remainingDistance(), before);

    // Unlike a refused request, disabling takes the agent off the mesh and drops its path.
    // Enabling places it again at once: the next request succeeds with no frame in between.
    agent->setEnabled(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->setEnabled(true);
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));

    // An inactive object refuses just as a disabled component does. The caller gets a plain false,
    // and the reason goes to the log as a warning.
    agent->gameObject().setActive(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "active, enabled agent"));
}

TEST_F(NavMeshAgentTest, NewDestinationReplacesPathAtOnce) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    // Half a second covers at most 1.75 m at 3.5 m/s, so the old path still has more than 8 m to
    // go. The new target lies straight to the side, about 6 m away, which tells the two paths
    // apart.
    engine.runFrames(30);
    const glm::vec3 here = agent->transform().position();
    ASSERT_TRUE(agent->SetDestination({here.x, 0, 6}));
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->remainingDistance(), flatDistance(here, {here.x, 0, 6}), 0.05f);
    EXPECT_NEAR(agent->destination().z, 6.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, UnreachableTargetGivesPartialPath) {
    makeStore();
    // 22 m deep on a floor of 20 m, the wall leaves no gap at either end. Its near face is at x =
    // -0.5, and the agent's radius moves the edge of the mesh to about -1.
    makeBox({0, 1, 0}, {1, 2, 22}, true);
    NavMeshAgent* agent = makeAgent("Npc", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // SetDestination succeeds although the target can't be reached, and destination() then gives
    // the end of the path that was found, not the point asked for. Code that compares it with its
    // own target has to allow for that.
    EXPECT_LT(agent->destination().x, -0.9f);
    EXPECT_NEAR(agent->remainingDistance(), flatDistance({-8, 0, 0}, agent->destination()), 0.05f);
    ASSERT_TRUE(runUntil([&] { return arrived(*agent); }, 10.0));
    EXPECT_LT(agent->transform().position().x, -0.9f);
}

TEST_F(NavMeshAgentTest, ResetPathAndIsStopped) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    engine.runFrames(30);

    agent->isStopped = true;
    // One second to come to rest before the position is noted; noted at once, it would be off by
    // the braking distance.
    engine.runFrames(60);
    const glm::vec3 held = agent->transform().position();
    engine.runFrames(30);
    EXPECT_LT(flatDistance(agent->transform().position(), held), 1e-3f) << "a stopped agent stands";
    EXPECT_TRUE(agent->hasPath());

    // The path was kept, so clearing the flag is enough to walk on; no new SetDestination is
    // needed.
    agent->isStopped = false;
    ASSERT_TRUE(runUntil([&] { return arrived(*agent); }, 10.0));
    EXPECT_NEAR(agent->transform().position().x, 8.0f, 0.01f);

    ASSERT_TRUE(agent->SetDestination({-8, 0, 0}));
    engine.runFrames(20);
    // Unlike isStopped, this gives up the path, so there is nothing to resume. The agent may still
    // be moving at this point, hence the 60 frames before its resting place is noted.
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    engine.runFrames(60);
    const glm::vec3 rest = agent->transform().position();
    engine.runFrames(10);
    EXPECT_LT(flatDistance(agent->transform().position(), rest), 1e-3f);
}

// Agents left standing with no target skip the avoidance sampling while they stand; sent off again, they
// avoid as before.
TEST_F(NavMeshAgentTest, CrossingAgentsKeepApart) {
    makeStore();
    for (const bool stoodFirst : {false, true}) {
        SCOPED_TRACE(stoodFirst ? "after standing" : "at once");
        NavMeshAgent* a = makeAgent("A", {-6, 0, 0});
        NavMeshAgent* b = makeAgent("B", {6, 0, 0});
        // The radii add up to 0.9, the least distance between the two centres at which the agents
        // don't overlap. The check on closest allows 0.05 less.
        a->radius = 0.4f;
        b->radius = 0.5f;
        if (stoodFirst) engine.runFor(1.0);
        ASSERT_TRUE(a->SetDestination({6, 0, 0}));
        ASSERT_TRUE(b->SetDestination({-6, 0, 0}));
        // More than any distance on this floor, which is about 36 m from corner to corner, so the
        // first sample replaces it.
        float closest = 100.0f;
        const bool done = runUntil(
            [&] { return arrived(*a) && arrived(*b); }, 20.0,
            [&] {
                closest = std::min(closest, flatDistance(a->transform().position(), b->transform().position()));
            });
        EXPECT_TRUE(done);
        EXPECT_GE(closest, 0.9f - 0.05f);
        EXPECT_NEAR(a->transform().position().x, 6.0f, 0.05f);
        EXPECT_NEAR(b->transform().position().x, -6.0f, 0.05f);
        // Both agents have to go before the next pass, or they would stand where the new pair
        // starts and wants to arrive.
        engine.destroyImmediate(&a->gameObject());
        engine.destroyImmediate(&b->gameObject());
    }
}

TEST_F(NavMeshAgentTest, CarvingObstacleReroutesWalkingAgent) {
    makeStore();
    NavMeshObstacleBox* wall = makeBox({3, 1, 0}, {1, 2, 22}, true);
    // Switched off before the agent asks for its path, so that the first path runs straight
    // through the place where the wall will stand.
    wall->setEnabled(false);
    NavMeshAgent* agent = makeAgent("Npc", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // After half a second the agent is at x = -6.25 at most, well short of the wall. The wall's
    // face at 2.5 less the radius of 0.5 puts the new edge of the mesh at x = 2, the line that
    // crossed watches.
    engine.runFrames(30);
    wall->setEnabled(true);
    bool crossed = false;
    runUntil([&] { return arrived(*agent); }, 10.0,
             [&] { crossed |= agent->transform().position().x > 2.0f; });
    EXPECT_FALSE(crossed);
    EXPECT_TRUE(arrived(*agent)) << "the agent stops at the end of what it can still reach";
}

TEST_F(NavMeshAgentTest, TableSetDownNextToWalkingAgentReroutesIt) {
    makeStore();
    // Close enough that the agent stands in a tile the table's cut rebuilds.
    NavMeshObstacleBox* table = makeBox({-11, 0.4f, 0}, {1.5f, 0.8f, 1.5f}, true);
    table->setEnabled(false);
    NavMeshAgent* agent = makeAgent("Npc", {-14, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // 20 frames cover at most 1.17 m, so the agent is no further than x = -12.83. The table with
    // its margin begins at -12.25: the cut opens close ahead of the agent but not under it.
    engine.runFrames(20);
    const float straight = agent->remainingDistance();
    table->setEnabled(true);
    // One frame has to be enough for the reroute. On an unchanged path the distance could not grow
    // as the agent walks on, so a rise shows that a longer path has replaced it.
    engine.runFrame();
    EXPECT_TRUE(agent->hasPath());
    EXPECT_GT(agent->remainingDistance(), straight + 0.05f) << "the new path bends around the table";
    ASSERT_TRUE(runUntil([&] { return arrived(*agent); }, 10.0,
                         [&] {
                             EXPECT_GT(distanceToFootprint(agent->transform().position(), {-6, 0, 0},
                                                           {1.5f, 0.8f, 1.5f}),
                                       0.35f);
                         }));
}

TEST_F(NavMeshAgentTest, TeleportedObjectIsFollowed) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 5}));
    engine.runFrames(10);
    // Moved through the transform and not with Warp, so the agent has to notice by itself in the
    // next frame. It keeps its target: from (6, 5) to (8, 5) about 2 m are left.
    agent->transform().setPosition({6, 0, 5});
    engine.runFrame();
    EXPECT_LT(flatDistance(agent->transform().position(), {6, 0, 5}), 0.2f);
    EXPECT_LT(agent->remainingDistance(), 2.2f);
    // 3 seconds are plenty for 2 m but too few for the 16.8 m from the old place, which take about
    // 4.8 s at 3.5 m/s.
    ASSERT_TRUE(runUntil([&] { return arrived(*agent); }, 3.0));
}

TEST_F(NavMeshAgentTest, WarpPlacesAndClearsPath) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    // A successful warp drops the path, so an agent that should go on has to be sent off again.
    // The height of 0.3 is replaced by that of the mesh.
    EXPECT_TRUE(agent->Warp({2, 0.3f, 3}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(flatDistance(agent->transform().position(), {2, 0, 3}), 1e-3f);
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.02f);
    EXPECT_FALSE(agent->Warp({2, 0, 40})) << "no mesh there";
    EXPECT_LT(flatDistance(agent->transform().position(), {2, 0, 3}), 1e-3f);
}

TEST_F(NavMeshAgentTest, MoveSlidesOverTheMeshAndStopsAtItsEdge) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Player", {10, 0, 0});
    // Move works within the call, with no path and no frame run. The upward half metre is lost
    // because the agent is held to the mesh.
    agent->Move({1, 0.5f, 0});
    EXPECT_NEAR(agent->transform().position().x, 11.0f, 1e-3f);
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.02f);
    // 11 + 10 would be x = 21, beyond the floor's edge at 15. The step is cut short at the edge of
    // the mesh rather than refused.
    agent->Move({10, 0, 0});
    EXPECT_NEAR(agent->transform().position().x, 14.5f, 0.11f) << "the mesh ends a radius from the wall";
}

TEST_F(NavMeshAgentTest, FieldsSetAfterAddComponentApply) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {-10, 0, 0});
    agent->speed = 1.0f;
    // At 100 m/s² the agent reaches its speed of 1 m/s in 0.01 s, so the start hardly counts: 120
    // frames take it from x = -10 to about -8.
    agent->acceleration = 100.0f;
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    engine.runFrames(120);
    EXPECT_NEAR(agent->transform().position().x, -8.0f, 0.1f) << "two seconds at 1 m/s";
    EXPECT_NEAR(glm::length(agent->velocity()), 1.0f, 0.01f);
}

TEST_F(NavMeshAgentTest, TimeScaleZeroHoldsAgents) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    engine.setTimeScale(0.0f);
    // Frames still run, but no game time passes, so an agent with a path must not move at all.
    engine.runFrames(30);
    EXPECT_FLOAT_EQ(agent->transform().position().x, -8.0f);
}

TEST_F(NavMeshAgentTest, SameRunSamePositions) {
    auto run = [](std::vector<glm::vec3>& out) {
        // An engine of its own for each run, so that nothing carries over from the first to the
        // second.
        Engine e(testsupport::quietSettings());
        GameObject* root = e.createObject("Store");
        root->addComponent<NavMeshSurface>();
        e.createObject("Floor", &root->transform())->addComponent<NavMeshWalkable>()->size = {30, 0, 20};
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 8; ++i) {
            GameObject* go = e.createObject("Npc");
            // i % 4 gives the place in the row and i / 4 the row: agent 5 starts at x = -9, z =
            // -3.
            go->transform().setPosition(
                {-10.0f + static_cast<float>(i % 4), 0, -6.0f + 3.0f * static_cast<float>(i / 4)});
            agents.push_back(go->addComponent<NavMeshAgent>());
        }
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->SetDestination({10.0f - static_cast<float>(i), 0, 6.0f - static_cast<float>(i)});
        e.runFrames(240);
        for (auto* a : agents)
            out.push_back(a->transform().position());
    };
    std::vector<glm::vec3> first;
    std::vector<glm::vec3> second;
    run(first);
    run(second);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly and without a tolerance, since even a difference in the last bit could
        // grow as agents steer around one another.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

TEST_F(NavMeshAgentTest, AgentsSurviveMeshRebuild) {
    makeStore();
    NavMeshAgent* agent = makeAgent("Npc", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    engine.runFrames(20);
    // The mesh is replaced under a walking agent. After one frame it must be back on the new mesh
    // with a path, and it must still arrive without being sent again.
    surface->BuildNavMesh();
    engine.runFrame();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath());
    ASSERT_TRUE(runUntil([&] { return arrived(*agent); }, 10.0));
}

TEST_F(NavMeshAgentTest, ManyAgentsGrowTheCrowd) {
    makeStore();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 80; ++i) {
        // The x values run from -14 to 13.65 and z cycles through nine rows from -9 to 7, so all
        // 80 starting points lie within the mesh, which ends at 14.5 and 9.5. Neighbours in the
        // same row are 9 * 0.35 = 3.15 m apart.
        agents.push_back(makeAgent("Npc", {-14.0f + 0.35f * static_cast<float>(i % 80), 0,
                                           -9.0f + 2.0f * static_cast<float>(i % 9)}));
        agents.back()->radius = 0.1f;
    }
    for (auto* a : agents)
        EXPECT_TRUE(a->isOnNavMesh());
    // The first and the last agent added both have to take orders, so growing must neither lose
    // the early ones nor leave out the late ones.
    EXPECT_TRUE(agents.front()->SetDestination({0, 0, 0}));
    EXPECT_TRUE(agents.back()->SetDestination({0, 0, 0}));
}

// Head on, the less important agent does the stepping aside: swap the priorities and the other one does.
TEST_F(NavMeshAgentTest, TheLessImportantAgentGivesWay) {
    makeStore();
    NavMeshAgent* a = makeAgent("A", {-6, 0, 0});
    NavMeshAgent* b = makeAgent("B", {6, 0, 0});
    struct Detour {
        float a = 0.0f, b = 0.0f;
    };
    // Sends the two past each other along z = 0 and returns how far each strayed from that line,
    // as its largest |z| on the way. The walk has to finish, since the next call starts from where
    // this one left them.
    auto meet = [&](int priorityA, int priorityB, float targetA) {
        a->avoidancePriority = priorityA;
        b->avoidancePriority = priorityB;
        EXPECT_TRUE(a->SetDestination({targetA, 0, 0}));
        EXPECT_TRUE(b->SetDestination({-targetA, 0, 0}));
        Detour sideways;
        EXPECT_TRUE(runUntil([&] { return arrived(*a) && arrived(*b); }, 20.0,
                             [&] {
                                 sideways.a = std::max(sideways.a, std::abs(a->transform().position().z));
                                 sideways.b = std::max(sideways.b, std::abs(b->transform().position().z));
                             }));
        return sideways;
    };
    const Detour first = meet(0, 99, 6.0f);
    EXPECT_GT(first.b, first.a + 0.2f) << "A keeps its line, B steps aside";
    // The agents have changed ends by now, so the negative target sends them back the way they
    // came. The smaller number is the more important one: at 99 against 0, A has to yield.
    const Detour second = meet(99, 0, -6.0f);
    EXPECT_GT(second.a, second.b + 0.2f) << "with the priorities swapped, A steps aside";
}

// A queue: agents sent together to stand points closer than their query range still all reach them,
// whatever their priorities.
TEST_F(NavMeshAgentTest, AgentsSentTogetherReachNeighbouringStandPoints) {
    makeStore();
    // The points are 0.7 m apart and the agents 0.6 m wide (radius 0.3), so standing side by side
    // leaves 0.1 m between them.
    const std::vector<glm::vec3> points{{-2.0f, 0, 6.0f}, {-2.0f, 0, 6.7f}, {-2.0f, 0, 7.4f}};
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 3; ++i) {
        agents.push_back(makeAgent("Queue" + std::to_string(i), {-8.0f + 0.7f * static_cast<float>(i), 0, 7.0f}));
        agents.back()->radius = 0.3f;
        // Kept small so that an agent counts as arrived close to its own point; the final check
        // allows 0.1.
        agents.back()->stoppingDistance = 0.05f;
        agents.back()->avoidancePriority = 30 * i;
        ASSERT_TRUE(agents.back()->SetDestination(points[i]));
    }
    EXPECT_TRUE(runUntil([&] {
        for (NavMeshAgent* a : agents)
            if (!arrived(*a)) return false;
        return true;
    }, 20.0));
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(glm::distance(agents[i]->transform().position(), points[i]), 0.1f) << "agent " << i;
}
