/*
 * Tests that ChangeMeshPivot shifts a mesh's vertices around a chosen pivot while the object looks
 * unmoved in the world. The fixture builds a crate whose mesh it shares with the object's mesh
 * filter, so edits made by the helper are visible through both. World positions taken before and
 * after the call are compared, which checks vertices and transform together. Inputs without
 * vertices must be refused.
 */
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/util/MyHelper.h"
#include "tests/support/EngineTest.h"

#include <memory>
#include <vector>

using game::MyHelper;

namespace {

// A box 2 wide, 4 high and 2 deep, off the origin, on a moved, turned and scaled object.
class MeshPivotTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        makeCrate();
    }

    // Replaces both members with a new mesh and object, so a pivot change from an earlier case
    // cannot leak into the next.
    void makeCrate() {
        mesh = std::make_shared<engine::Mesh>("Crate");
        std::vector<glm::vec3> corners;
        for (float x : {0.0f, 2.0f})
            for (float y : {0.0f, 4.0f})
                for (float z : {1.0f, 3.0f})
                    corners.emplace_back(x, y, z);
        mesh->setVertices(corners);
        mesh->setTriangles({0, 1, 2, 2, 1, 3}, 0);
        crate = engine().createObject("Crate");
        crate->transform().setLocalPosition({5.0f, 0.0f, 0.0f});
        crate->transform().setLocalEulerAngles({0.0f, 90.0f, 0.0f});
        // Position, turn and scale are all non-trivial, so a correction that ignores one of them
        // shows up. The box centre (1, 2, 2) scales to (2, 4, 4), turns to (4, 4, -2) and lands at
        // (9, 4, -2) in the world.
        crate->transform().setLocalScale({2.0f, 2.0f, 2.0f});
        crate->addComponent<engine::MeshFilter>()->setSharedMesh(mesh);
    }

    // Uses the current mesh and the current transform, so a vertex shift cancelled by an object
    // shift gives the same result.
    std::vector<glm::vec3> worldVertices() const {
        std::vector<glm::vec3> out;
        for (const glm::vec3& v : mesh->vertices())
            out.push_back(crate->transform().transformPoint(v));
        return out;
    }

    std::shared_ptr<engine::Mesh> mesh;
    engine::GameObject* crate = nullptr;
};

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST_F(MeshPivotTest, MovesTheVerticesToThePivotAndKeepsTheObjectInPlace) {
    struct Case {
        glm::vec3 pivot;
        glm::vec3 centre; // of the mesh's bounds afterwards
    };
    // x and y in half sizes from the centre (the y term in half heights); z is always the centre.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {{1.0f, 0.5f, 9.0f}, {1.0f, 1.0f, 0.0f}},
        {{-1.0f, -1.0f, 0.0f}, {-1.0f, -2.0f, 0.0f}},
    };
    // The half sizes are 1 and 2 in x and y, so pivot (1, 0.5, 9) puts the centre at (1, 0.5 * 2,
    // 0) and the 9 is ignored. With a zero pivot the object itself has to end up at the old world
    // centre, (9, 4, -2).
    for (const Case& c : cases) {
        makeCrate();
        const std::vector<glm::vec3> before = worldVertices();
        ASSERT_TRUE(MyHelper::ChangeMeshPivot(&crate->transform(), c.pivot));
        ExpectNear(mesh->bounds().center, c.centre);
        const std::vector<glm::vec3> after = worldVertices();
        // Compared by index, so the vertices must also keep their order.
        for (std::size_t i = 0; i < before.size(); ++i)
            ExpectNear(after[i], before[i]);
    }
}

TEST_F(MeshPivotTest, RefusesWhatHasNoVerticesAndLeavesTheObjectAlone) {
    EXPECT_FALSE(MyHelper::ChangeMeshPivot(nullptr, glm::vec3(0.0f)));
    engine::GameObject* bare = engine().createObject("Bare");
    EXPECT_FALSE(MyHelper::ChangeMeshPivot(&bare->transform(), glm::vec3(0.0f))) << "no mesh filter";
    auto* filter = crate->getComponent<engine::MeshFilter>();
    filter->setSharedMesh(nullptr);
    EXPECT_FALSE(MyHelper::ChangeMeshPivot(&crate->transform(), glm::vec3(0.0f))) << "no mesh";
    filter->setSharedMesh(std::make_shared<engine::Mesh>("Empty"));
    EXPECT_FALSE(MyHelper::ChangeMeshPivot(&crate->transform(), glm::vec3(0.0f))) << "no vertices";
    // Covers the two refusals made on the crate: its position must be as makeCrate set it.
    ExpectNear(crate->transform().localPosition(), {5.0f, 0.0f, 0.0f});
}
