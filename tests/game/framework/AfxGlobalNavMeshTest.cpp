/*
 * Checks the AfxGlobal helpers that sample the navigation mesh: whether a point is near enough to
 * it, which point an agent should head for, and where an agent is placed. The mesh is a single
 * flat floor that a test adds itself through MakeFloor, so the first test runs without any mesh.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshWalkable.h"
#include "engine/navigation/Navigation.h"
#include "game/framework/util/AfxGlobal.h"
#include "tests/support/EngineTest.h"

using game::AfxGlobal;

namespace {

// A 20 x 20 m walkable floor centred on the origin, at height 0.
class AfxGlobalNavMeshTest : public testsupport::EngineTest {
protected:
    void MakeFloor() {
        engine::NavMeshData data;
        engine::NavMeshBox floor;
        // Spans -10 to 10 on x and z, so a target at x = 40 is 30 m past the edge.
        floor.size = {20.0f, 0.0f, 20.0f};
        data.walkables.push_back(floor);
        engine::Navigation::of(engine()).addNavMeshData(data);
    }
};

} // namespace

TEST_F(AfxGlobalNavMeshTest, WithoutAMeshNothingIsFoundAndTheTargetStays) {
    const glm::vec3 target(1, 0, 1);
    // Starts at a value unlike the target, which proves that a failed lookup writes the target
    // into it.
    glm::vec3 hit(9.0f);
    EXPECT_FALSE(AfxGlobal::NavMesh_CanSpawnAt(target, 5.0f));
    EXPECT_FALSE(AfxGlobal::NavMesh_GetAgentDestination(target, 5.0f, hit));
    EXPECT_EQ(hit, target);
}

TEST_F(AfxGlobalNavMeshTest, PointsAreSampledWithinTheRadius) {
    MakeFloor();
    // Height counts towards the distance: a point 5 m above the floor is missed with radius 1 and
    // found with radius 6.
    const struct {
        glm::vec3 target;
        float radius;
        bool found;
    } cases[] = {
        {{0, 0, 0}, 1.0f, true},  {{3, 0.5f, -2}, 1.0f, true}, {{40, 0, 0}, 2.0f, false},
        {{0, 5, 0}, 1.0f, false}, {{0, 5, 0}, 6.0f, true},
    };
    for (const auto& c : cases) {
        glm::vec3 hit;
        EXPECT_EQ(AfxGlobal::NavMesh_CanSpawnAt(c.target, c.radius), c.found)
            << c.target.x << ", " << c.target.y;
        EXPECT_EQ(AfxGlobal::NavMesh_GetAgentDestination(c.target, c.radius, hit), c.found);
        if (c.found)
            EXPECT_NEAR(hit.y, 0.0f, 0.05f) << "on the floor";
        else
            EXPECT_EQ(hit, c.target) << "far from any mesh: the target itself";
    }
}

TEST_F(AfxGlobalNavMeshTest, AgentsAreWarpedOntoTheMeshOrMovedDirectly) {
    MakeFloor();
    engine::GameObject* object = engine().createObject("Agent");
    auto* agent = object->addComponent<engine::NavMeshAgent>();

    // Half a metre above the floor is within the 1 m radius, so the agent ends up at height 0 with
    // x and z kept.
    AfxGlobal::NavMesh_SetAgentPosition(agent, {2, 0.5f, 3}, 1.0f);
    EXPECT_NEAR(object->transform().position().x, 2.0f, 0.05f);
    EXPECT_NEAR(object->transform().position().y, 0.0f, 0.05f) << "placed on the mesh";
    EXPECT_NEAR(object->transform().position().z, 3.0f, 0.05f);

    AfxGlobal::NavMesh_SetAgentPosition(agent, {50, 0, 0}, 1.0f);
    EXPECT_EQ(object->transform().position(), glm::vec3(50, 0, 0)) << "no mesh near: moved straight there";
    // A null agent has to be accepted; the test only needs the call to return.
    AfxGlobal::NavMesh_SetAgentPosition(nullptr, {0, 0, 0}, 1.0f);
}
