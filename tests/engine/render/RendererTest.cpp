/*
 * Tests the material slots of a renderer, its lightmap values, the points of a line and the bounds
 * of a mesh. The main rule is about ownership: sharedMaterial() gives whatever the slot holds,
 * while material() and materials() first replace an asset in the slot with a copy that belongs to
 * this renderer. A table of call sequences checks the slot names and ownership flags that result,
 * and a second test follows colour writes through shared and own materials.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderTest.h"

#include <functional>

using namespace engine;
using namespace rendertest;

namespace {

// Made anew for each case, so nothing done to a material in one case can reach the next.
struct Assets {
    std::shared_ptr<Material> a = std::make_shared<Material>("A", "Standard");
    std::shared_ptr<Material> b = std::make_shared<Material>("B", "Standard");
};

struct RendererCase {
    const char* name;
    // Runs on a newly added renderer and may hold expectations of its own, for results that the
    // final slots do not show.
    std::function<void(Renderer&, Assets&)> calls;
    // Each slot's material name ("" for an empty slot) and whether the renderer made it.
    std::vector<std::string> slots;
    std::vector<bool> instanced;
};

std::vector<std::string> slotNames(const Renderer& renderer) {
    std::vector<std::string> names;
    // The shared slots are read on purpose: materials() would put copies into them and change the
    // very state being checked.
    for (const auto& m : renderer.sharedMaterials())
        names.push_back(m ? m->name() : "");
    return names;
}

// Gives one flag per slot in slot order, so the result lines up with slotNames. An empty slot
// counts as false.
std::vector<bool> instancedSlots(const Renderer& renderer) {
    std::vector<bool> flags;
    for (int i = 0; i < renderer.materialCount(); ++i)
        flags.push_back(renderer.isInstanced(i));
    return flags;
}

class RendererTest : public RenderTest {};

} // namespace

TEST_F(RendererTest, MaterialSlotsAfterCalls) {
    const std::vector<RendererCase> cases = {
        {"fresh", [](Renderer&, Assets&) {}, {}, {}},
        {"shared material on no slots adds one",
         [](Renderer& r, Assets& m) { r.setSharedMaterial(m.a); },
         {"A"},
         {false}},
        {"shared material replaces the first slot",
         [](Renderer& r, Assets& m) {
             r.setSharedMaterials({m.a, m.b});
             // Only slot 0 changes, from A to B. Slot 1 already held B, which gives B twice.
             r.setSharedMaterial(m.b);
         },
         {"B", "B"},
         {false, false}},
        {"material() copies the first slot only",
         [](Renderer& r, Assets& m) {
             r.setSharedMaterials({m.a, m.b});
             r.material();
         },
         {"A (Instance)", "B"},
         {true, false}},
        {"material() twice copies once",
         [](Renderer& r, Assets& m) {
             r.setSharedMaterial(m.a);
             Material* first = r.material();
             EXPECT_EQ(first, r.material());
         },
         {"A (Instance)"},
         {true}},
        {"materials() copies every slot and keeps empty ones",
         [](Renderer& r, Assets& m) {
             // The empty slot in the middle shows that copying skips null and leaves the later
             // slots in their places.
             r.setSharedMaterials({m.a, nullptr, m.b});
             r.materials();
         },
         {"A (Instance)", "", "B (Instance)"},
         {true, false, true}},
        {"material() without slots gives nothing",
         [](Renderer& r, Assets&) { EXPECT_EQ(r.material(), nullptr); },
         {},
         {}},
        {"assets put back are shared again",
         [](Renderer& r, Assets& m) {
             r.setSharedMaterials({m.a});
             r.material();
             // Setting the asset again drops the copy made by material(), and the slot no longer
             // counts as the renderer's own.
             r.setSharedMaterials({m.a});
         },
         {"A"},
         {false}},
        {"an own copy put back is not copied again",
         [](Renderer& r, Assets& m) {
             r.setSharedMaterials({m.a});
             // The kept list holds on to the copy while the slots switch to B. When it is put
             // back, the renderer still knows it as its own, so the last material() call returns
             // it without a new copy.
             const auto kept = r.materials();
             r.setSharedMaterials({m.b});
             r.setSharedMaterials(kept);
             r.material();
         },
         {"A (Instance)"},
         {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Assets assets;
        auto* renderer = make("r")->addComponent<MeshRenderer>();
        c.calls(*renderer, assets);
        EXPECT_EQ(slotNames(*renderer), c.slots);
        EXPECT_EQ(instancedSlots(*renderer), c.instanced);
        // Copies carry the (Instance) suffix, but the asset they came from must keep its name.
        EXPECT_EQ(assets.a->name(), "A");
    }
}

TEST_F(RendererTest, SharedWritesReachEveryHolderInstancedWritesOnlyTheirOwner) {
    const int color = Material::propertyToId("_Color");
    auto asset = std::make_shared<Material>("Dough", "Standard");
    auto* first = make("first")->addComponent<MeshRenderer>();
    auto* second = make("second")->addComponent<MeshRenderer>();
    first->setSharedMaterial(asset);
    second->setSharedMaterial(asset);

    // Both renderers hold the same object, so a red written through the first is seen through the
    // second.
    first->sharedMaterial()->setColor(color, {1, 0, 0, 1});
    EXPECT_EQ(second->sharedMaterial()->getColor(color), glm::vec4(1, 0, 0, 1));

    Material* own = first->material();
    // The first renderer now has its own copy. Blue lands there, while the asset and the second
    // renderer stay red.
    own->setColor(color, {0, 0, 1, 1});
    EXPECT_EQ(first->sharedMaterial()->getColor(color), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(asset->getColor(color), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(second->sharedMaterial(), asset);
    EXPECT_EQ(own->shaderName(), "Standard");
}

TEST_F(RendererTest, LightmapPlacementDefaultsToNone) {
    auto* renderer = make("r")->addComponent<MeshRenderer>();
    EXPECT_EQ(renderer->lightmapIndex(), Renderer::kNoLightmap);
    // The default has a scale of 1 and an offset of 0, which leaves coordinates as they are.
    EXPECT_EQ(renderer->lightmapScaleOffset(), glm::vec4(1, 1, 0, 0));
    renderer->setLightmapIndex(2);
    renderer->setLightmapScaleOffset({0.5f, 0.5f, 0.25f, 0.0f});
    EXPECT_EQ(renderer->lightmapIndex(), 2);
    EXPECT_EQ(renderer->lightmapScaleOffset(), glm::vec4(0.5f, 0.5f, 0.25f, 0.0f));
    EXPECT_TRUE(renderer->enabled());
}

TEST_F(RendererTest, LinePointsGrowShrinkAndRefuseIndicesOutside) {
    auto* line = make("line")->addComponent<LineRenderer>();
    // Growing fills new points with zeros, so points 0 and 1 stay at the origin when only point 2
    // is set.
    line->setPositionCount(3);
    line->setPosition(2, {1, 2, 3});
    EXPECT_EQ(line->positions(), (std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0}, {1, 2, 3}}));
    // A negative count becomes 0. After that, point 0 does not exist: writing it adds no point,
    // and reading it gives the zero vector. Two errors are logged in all.
    line->setPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
    line->setPosition(0, {1, 1, 1});
    EXPECT_EQ(line->getPosition(0), glm::vec3(0.0f));
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(loggedError("point 0 is outside its 0 points"));
}

// Meshes and colliders share one box type, so both headers live in one source and their boxes compare.
TEST_F(RendererTest, MeshBoundsAreTheCollidersBoxType) {
    GameObject* crate = make("crate");
    auto mesh = std::make_shared<Mesh>("Crate");
    mesh->setVertices({{-1, 0, -1}, {1, 2, 1}});
    // The box is worked out from the vertices, so this follows setVertices. The two opposite
    // corners used here are exactly the minimum and maximum expected below.
    mesh->recalculateBounds();
    crate->addComponent<MeshFilter>()->setSharedMesh(mesh);
    crate->addComponent<BoxCollider>();
    EXPECT_EQ(crate->getComponent<MeshFilter>()->sharedMesh()->bounds(),
              Bounds::fromMinMax({-1, 0, -1}, {1, 2, 1}));
}
