/*
 * Covers two separate things: lids that animate between open and closed, and outlines that are
 * drawn through extra materials or a backing renderer. The lid tests create a door, step the
 * engine by fixed times and compare angle or blend weight with the callbacks recorded in the
 * journal. The mesh tests call the static outline helpers directly on a small cube, without a
 * running engine. The outline component tests then check what waking, switching and baking do to
 * real renderers and meshes.
 */
#include "tests/game/interactable/WorldObjectTestSupport.h"

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/map/common/QVBlendShapeDoor.h"
#include "game/map/common/QVRotatingDoor.h"
#include "game/map/outline/QVOutlineMaterialAppend.h"
#include "game/map/outline/QVOutlineRendererBacked.h"

namespace worldtest {
namespace {

// For angles at rest, in degrees. Checks in mid-motion use wider tolerances, since they depend on
// how frames fall.
constexpr float kEps = 1e-3f;

class LidTest : public WorldObjectTest {
protected:
    // The extra fields are pasted as raw text behind the opened angle, so they must be empty or
    // begin with a comma; anything else makes the JSON parse throw.
    game::QVRotatingDoor* rotatingLid(const std::string& fields) {
        auto doc = std::make_shared<engine::Template>(
            "Tests/Lid", nlohmann::json::parse(R"({"name": "Lid", "components": [{"type": "QVRotatingDoor",
                "fields": {"_angleOpened": [90, 0, 0])" +
                                               fields + "}}]}"));
        return engine::Resources::of(engine()).instantiate(*doc)->getComponent<game::QVRotatingDoor>();
    }
    float angleX(game::QVRotatingDoor* lid) {
        float x = lid->transform().localEulerAngles().x;
        // Euler angles may be read as 0 to 360. A lid a hair below zero would then read 359.9,
        // which this turns into -0.1 so that comparisons near zero work.
        return x > 180.0f ? x - 360.0f : x;
    }
    std::vector<std::string>& calls() { return journal().calls; }
    std::function<void()> note(std::string what) {
        // The text is captured by value because the callback may run many frames after this
        // function has returned.
        return [what] { journal().calls.push_back(what); };
    }
};

TEST_F(LidTest, IsOpenedAnswersTheTargetAtOnceAndTheCallbackComesAtTheEnd) {
    auto* lid = rotatingLid("");
    lid->OpenDoor(true, note("opened"));
    // The flag gives the target, not the position: it is true before a single frame has run, while
    // the callback waits for the end of the turn.
    EXPECT_TRUE(lid->IsOpened());
    lid->OpenDoor(true, note("again")); // already opened: neither stored nor called
    // Halfway through the opening, so about 45 of 90 degrees. Another 0.3 seconds makes 0.55,
    // enough to finish.
    runSeconds(0.25);
    EXPECT_NEAR(angleX(lid), 45.0f, 2.0f);
    EXPECT_TRUE(calls().empty());
    runSeconds(0.3);
    EXPECT_EQ(calls(), std::vector<std::string>{"opened"});
    EXPECT_NEAR(angleX(lid), 90.0f, kEps);
}

TEST_F(LidTest, ReversingRunsThePendingCallbackAndTurnsBackOverTheFullCloseDuration) {
    auto* lid = rotatingLid(R"(, "_durationClose": 0.25)");
    lid->OpenDoor(true, note("opened"));
    runSeconds(0.1);
    const float reached = angleX(lid);
    // Reversing settles the unfinished opening first: its callback runs inside this call, although
    // the lid never got fully open. Callers waiting for "opened" are therefore not left hanging.
    lid->CloseDoor(true, note("closed"));
    EXPECT_EQ(calls(), std::vector<std::string>{"opened"});
    // One frame later the lid has to be between closed and where it turned round, so it neither
    // jumps shut nor goes on opening.
    engine().runFrame();
    EXPECT_LT(angleX(lid), reached);
    EXPECT_GT(angleX(lid), 0.0f);
    // Still not closed, because the way back takes the full 0.25 seconds however little was
    // opened. A time scaled to the part covered, roughly a fifth, would be about 0.05 seconds and
    // long over by now.
    runSeconds(0.2);
    EXPECT_EQ(calls().size(), 1u);
    runSeconds(0.05);
    EXPECT_EQ(calls(), (std::vector<std::string>{"opened", "closed"}));
    EXPECT_NEAR(angleX(lid), 0.0f, kEps);
}

TEST_F(LidTest, CleanupDropsThePendingCallback) {
    auto* lid = rotatingLid("");
    lid->OpenDoor(true, note("opened"));
    // In contrast to a reversal, this discards the callback without running it.
    lid->Cleanup();
    // Far longer than the opening takes, so a turn that survived the cleanup would show up as a
    // moved lid or a late callback.
    runSeconds(1.0);
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(lid->IsOpened());
    EXPECT_NEAR(angleX(lid), 0.0f, kEps);
}

TEST_F(LidTest, HideAtOpenDeactivatesTheRootUntilTheNextClose) {
    auto* lid = rotatingLid(R"(, "_hideAtOpen": true)");
    // The door drives its own object here, so keep a handle to the game object.
    engine::GameObject& root = lid->gameObject();
    // The unanimated open hides the object within the call, with no frame needed.
    lid->OpenDoor(false, nullptr);
    EXPECT_FALSE(root.activeSelf());
    // Even an animated close has to show the object at once, or the closing motion would stay
    // hidden.
    lid->CloseDoor(true, nullptr);
    EXPECT_TRUE(root.activeSelf());
}

TEST_F(LidTest, BlendShapeLidWithoutMeshStillFollowsTheCalls) {
    engine::GameObject* object =
        build("Flap", [](engine::GameObject& o) { o.addComponent<game::QVBlendShapeDoor>(); });
    auto* flap = object->getComponent<game::QVBlendShapeDoor>();
    flap->OpenDoor(true, nullptr);
    EXPECT_TRUE(flap->IsOpened());
    // Lets the whole opening play without a mesh to drive; neither the missing mesh nor the null
    // callback may cause trouble.
    runSeconds(1.0);
    flap->CloseDoor(false, nullptr);
    EXPECT_FALSE(flap->IsOpened());
}

TEST_F(LidTest, BlendShapeLidDrivesItsWeightLinearly) {
    auto doc = std::make_shared<engine::Template>("Tests/Flap",
                                                  nlohmann::json::parse(R"({"name": "Flap", "components": [
            {"type": "SkinnedMeshRenderer", "fields": {"blendShapeNames": ["Open"]}},
            {"type": "QVBlendShapeDoor", "fields": {"_blendShapeIndex": 0}}]})"));
    engine::GameObject* object = engine::Resources::of(engine()).instantiate(*doc);
    auto* flap = object->getComponent<game::QVBlendShapeDoor>();
    auto* mesh = object->getComponent<engine::SkinnedMeshRenderer>();
    int done = 0;
    flap->OpenDoor(true, [&] { ++done; });
    runSeconds(0.25);
    // Weights run from 0 to 100, so half of the time gives 50 when the movement is linear.
    EXPECT_NEAR(mesh->getBlendShapeWeight(0), 50.0f, 1.0f);
    runSeconds(0.3);
    // The last step has to land exactly on 100, however the final frame falls.
    EXPECT_FLOAT_EQ(mesh->getBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(done, 1);
}

// A cube of 24 split vertices: four per face, each face with its own normal.
std::shared_ptr<engine::Mesh> splitCube() {
    auto mesh = std::make_shared<engine::Mesh>("Cube");
    std::vector<glm::vec3> vertices, normals;
    std::vector<int> triangles;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float sign : {-1.0f, 1.0f}) {
            const glm::vec3 n = axes[a] * sign;
            // The other two axes, taken in cyclic order: for z (a = 2) they are x and y.
            const glm::vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            // Index of the face's first vertex, read before its four corners are added; the
            // triangles below count from it.
            const int base = static_cast<int>(vertices.size());
            for (float su : {-1.0f, 1.0f})
                for (float sv : {-1.0f, 1.0f}) {
                    // Gives the corners of a unit cube centred on the origin, such as (0.5, -0.5,
                    // 0.5). The same corner comes up once for each of the three faces that meet
                    // there.
                    vertices.push_back((n + u * su + v * sv) * 0.5f);
                    normals.push_back(n);
                }
            // Two triangles per face, six indices, which makes 36 for the cube.
            triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
        }
    }
    mesh->setVertices(vertices);
    mesh->setNormals(normals);
    mesh->setTriangles(triangles, 0);
    return mesh;
}

TEST(OutlineMeshTest, SplitCubeCornersShareOneAveragedNormal) {
    const auto cube = splitCube();
    // The three normals at a corner, for example x, y and z at (0.5, 0.5, 0.5), average to the
    // diagonal. That is also the direction of the corner from the centre, so the normalized
    // position serves as the expected value.
    const auto smooth = game::QVOutlineMaterialAppend::SmoothNormals(*cube);
    ASSERT_EQ(smooth.size(), 24u);
    for (std::size_t i = 0; i < smooth.size(); ++i)
        EXPECT_NEAR(glm::distance(smooth[i], glm::normalize(cube->vertices()[i])), 0.0f, 1e-5f) << i;

    // Opposite normals at one position cancel out to zero; a lone vertex keeps its own.
    engine::Mesh pair;
    pair.setVertices({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    pair.setNormals({{0, 1, 0}, {0, -1, 0}, {0, 0, 1}});
    const auto paired = game::QVOutlineMaterialAppend::SmoothNormals(pair);
    // A sum of zero has to stay zero; normalizing it would divide by zero.
    EXPECT_EQ(paired[0], glm::vec3(0.0f));
    EXPECT_EQ(paired[2], glm::vec3(0.0f, 0.0f, 1.0f));
}

TEST(OutlineMeshTest, WholeMeshSubmeshNeedsSeveralSubmeshesAndEnoughMaterials) {
    struct Case {
        int submeshes, materials, after;
    };
    // An extra submesh is added when there is more than one already and the materials cover them
    // all. Two submeshes with two or three materials become three, two with one material stay two,
    // and a single submesh stays single.
    for (const Case& c : {Case{1, 3, 1}, Case{2, 2, 3}, Case{2, 3, 3}, Case{2, 1, 2}}) {
        auto mesh = splitCube();
        // Copied before the split, to compare with the combined submesh later.
        const auto all = mesh->triangles();
        mesh->setSubMeshCount(c.submeshes);
        if (c.submeshes == 2) {
            // Eighteen of the 36 indices, three faces, go to each half.
            mesh->setTriangles(std::vector<int>(all.begin(), all.begin() + 18), 0);
            mesh->setTriangles(std::vector<int>(all.begin() + 18, all.end()), 1);
        }
        game::QVOutlineMaterialAppend::CombineSubmeshes(*mesh, c.materials);
        EXPECT_EQ(mesh->subMeshCount(), c.after) << c.submeshes << "/" << c.materials;
        if (c.after == 3) {
            // The added submesh has to hold the complete triangle list in its old order, so that
            // one more material can cover the whole mesh.
            EXPECT_EQ(mesh->triangles(2), all);
        }
    }
    // Works on a copy because the helper changes the mesh it is given.
    engine::Mesh skinned = *splitCube();
    game::QVOutlineMaterialAppend::PrepareSkinnedMesh(skinned, 1);
    // A skinned mesh gets zeros in channel 3, one entry for each of its 24 vertices, where a
    // static mesh gets smooth normals.
    EXPECT_EQ(skinned.uvs2(3), std::vector<glm::vec2>(24, glm::vec2(0.0f)));
}

// The template fields of the material outline, set in code.
class TestOutline : public game::QVOutlineMaterialAppend {
public:
    void setMaterials(std::shared_ptr<engine::Material> mask, std::shared_ptr<engine::Material> fill) {
        _outlineMaskMaterial = std::move(mask);
        _outlineFillMaterial = std::move(fill);
    }
    void setPrecompute(bool on) { _precomputeOutline = on; }
};

class OutlineTest : public WorldObjectTest {};

TEST_F(OutlineTest, MaterialAppendAddsTheTwoMaterialsOnceAndRemovesThemInOrder) {
    auto wood = std::make_shared<engine::Material>("Wood", "Standard");
    auto metal = std::make_shared<engine::Material>("Metal", "Standard");
    auto mask = std::make_shared<engine::Material>("Mask", "Outline/Mask");
    auto fill = std::make_shared<engine::Material>("Fill", "Outline/Fill");
    auto cube = splitCube();
    engine::GameObject* object = engine().createForBuild("Box");
    object->addComponent<engine::MeshFilter>()->setSharedMesh(cube);
    object->addComponent<engine::MeshRenderer>()->setSharedMaterials({wood, metal});
    auto* outline = object->addComponent<game::QVOutlineMaterialAppend>();
    engine().finishBuild(*object);
    // Prepared at wake: smooth normals in channel 3.
    EXPECT_EQ(cube->uvs3(3).size(), 24u);
    auto* renderer = object->getComponent<engine::MeshRenderer>();

    // Without materials nothing is appended; the start takes them from the colour options when present.
    outline->EnableOutline(true);
    EXPECT_EQ(renderer->materialCount(), 2);
    // The switch counts as on even though there was nothing to append.
    EXPECT_TRUE(outline->IsEnabled());
    outline->EnableOutline(false);

    engine::GameObject* second = engine().createForBuild("Box2");
    // A cube of its own, because waking writes into the mesh and the first cube already carries
    // the result.
    second->addComponent<engine::MeshFilter>()->setSharedMesh(splitCube());
    auto* secondRenderer = second->addComponent<engine::MeshRenderer>();
    secondRenderer->setSharedMaterials({wood, metal});
    auto* withMaterials = second->addComponent<TestOutline>();
    // Set before the build finishes, so the outline has its materials when it wakes.
    withMaterials->setMaterials(mask, fill);
    engine().finishBuild(*second);
    withMaterials->EnableOutline(true);
    // Repeated on purpose: a second enable must not append again, which would leave six entries.
    withMaterials->EnableOutline(true);
    EXPECT_EQ(secondRenderer->sharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{wood, metal, mask, fill}));
    withMaterials->EnableOutline(false);
    EXPECT_EQ(secondRenderer->sharedMaterials(),
              (std::vector<std::shared_ptr<engine::Material>>{wood, metal}));
    // Recolouring while the outline is off must not bring its materials back onto the renderer.
    withMaterials->SetOutlineColor(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(secondRenderer->sharedMaterials().size(), 2u);
}

TEST_F(OutlineTest, RendererBackedWithoutOutlineDoesNothing) {
    engine::GameObject* object =
        build("Plain", [](engine::GameObject& o) { o.addComponent<game::QVOutlineRendererBacked>(); });
    auto* outline = object->getComponent<game::QVOutlineRendererBacked>();
    outline->EnableOutline(true);
    outline->SetOutlineColor(glm::vec4(1.0f));
    // Here the switch reports off when there is no outline to drive, unlike the material outline,
    // which reports on even with nothing appended.
    EXPECT_FALSE(outline->IsEnabled());
}

TEST_F(OutlineTest, BakeStoresEachStaticMeshOnceAndClearsWhenSwitchedOff) {
    auto cube = splitCube();
    engine::GameObject* object = engine().createForBuild("Shelf");
    for (int i = 0; i < 2; ++i) {
        auto* part = engine().createObject("Part", &object->transform());
        // Both parts share one mesh, so the bake has to store a single entry, not one for each
        // renderer.
        part->addComponent<engine::MeshFilter>()->setSharedMesh(cube);
        part->addComponent<engine::MeshRenderer>();
    }
    auto* outline = object->addComponent<TestOutline>();
    engine().finishBuild(*object);
    // Turned on after the build, so the bake is started by hand on the next call.
    outline->setPrecompute(true);
    outline->BakeSmoothNormals();
    ASSERT_EQ(outline->BakeKeys().size(), 1u);
    // Keys and values run in parallel: entry 0 holds the normals of the mesh at key 0.
    EXPECT_EQ(outline->BakeValues()[0].data, game::QVOutlineMaterialAppend::SmoothNormals(*cube));
    outline->setPrecompute(false);
    // Turning the option off does not clear the stored data by itself; this next bake does.
    outline->BakeSmoothNormals();
    EXPECT_TRUE(outline->BakeKeys().empty());
}

} // namespace
} // namespace worldtest
