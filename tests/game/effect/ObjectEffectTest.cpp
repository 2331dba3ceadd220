/*
 * Checks effects attached to scene objects: timed removal, a bobbing part, a blinking overlay
 * material and a model blown into pieces. Each test loads a small scene from JSON text, fetches
 * the component under test from it and steps the engine, reading transforms, materials or rigid
 * bodies after each step. The overlay and explosion tests also cover going back to the state
 * before the effect, so the order of showing or exploding first and clearing or resetting later
 * matters.
 */
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/effect/object/QVAutoDestroy.h"
#include "game/effect/object/QVFunActionShakeUpDown.h"
#include "game/effect/object/QVHitEffectByMaterial.h"
#include "game/effect/object/QVRigidExplosion.h"
#include "game/managers/MaterialManager.h"
#include "tests/game/effect/EffectTestSupport.h"

#include <fmt/format.h>

namespace effecttest {
namespace {

class ObjectEffectTest : public EffectTest {};

// By default the object starts to shrink at 3 s and is gone at 3.5 s, so the shrink adds half a
// second. With shrinking off it goes at 3 s, and a negative delay counts as zero, so it shrinks at
// once and is gone at 0.5 s.
TEST_F(ObjectEffectTest, AutoDestroyShrinksThenRemovesItsObject) {
    struct Case {
        const char* fields;
        double shrinkFrom; // seconds; negative: no shrink
        double goneAt;
    };
    const Case cases[] = {
        {R"({})", 3.0, 3.5},
        {R"({"_useScaleDownWhenDestroy": false})", -1.0, 3.0},
        {R"({"_destroyAfterSecond": -1})", 0.0, 0.5},
    };
    for (const Case& c : cases) {
        engine::GameObject* object = load(fmt::format(
            R"({{"objects": [{{"name": "Crate", "components": [{{"type": "QVAutoDestroy", "fields": {}}}]}}]}})",
            c.fields));
        // The handle turns false once the engine removes the object, so it must be tested before
        // the object is touched again.
        engine::Ref<engine::GameObject> handle(object);
        // Picks out the case with the negative delay, whose stored value must read back as zero.
        if (std::string(c.fields).find("-1") != std::string::npos) {
            EXPECT_EQ(object->getComponent<game::QVAutoDestroy>()->DestroyAfterSecond(), 0.0f);
        }
        int frame = 0;
        int shrinkFrame = -1;
        // The cap of 600 frames keeps a surviving object from hanging the test; it then fails the
        // check below, where 3.5 s is 210 frames.
        while (handle && frame < 600) {
            engine().runFrame();
            ++frame;
            if (handle && shrinkFrame < 0 && handle->transform().localScale().x < 1.0f) shrinkFrame = frame;
        }
        EXPECT_NEAR(frame, Frames(c.goneAt), 1) << c.fields;
        if (c.shrinkFrom >= 0.0) {
            EXPECT_NEAR(shrinkFrame, Frames(c.shrinkFrom), 2) << c.fields;
        } else {
            EXPECT_EQ(shrinkFrame, -1);
        }
    }
}

TEST_F(ObjectEffectTest, BobDipsTwiceAndAStopFinishesTheCycleAtRest) {
    engine::GameObject* object = load(R"({"objects": [{"name": "Sign", "components": [
        {"type": "QVFunActionShakeUpDown", "fields": {"_movePivot": {"ref": "Sign/Board"}, "_autoStart": true}}],
        "children": [{"name": "Board", "position": [0, 2, 0]}]}]})");
    auto* bob = object->getComponent<game::QVFunActionShakeUpDown>();
    engine::Transform& board = *object->transform().child(0);
    engine().runFrames(4); // an eighth of the 0.5 s cycle: the first dip
    EXPECT_NEAR(board.localPosition().y, 1.8f, 0.01f);
    // Thirty frames are one whole 0.5 s cycle, so the board is back at the same phase.
    engine().runFrames(30);
    EXPECT_NEAR(board.localPosition().y, 1.8f, 0.01f); // the next cycle's first dip
    bob->StopAction();
    // Stopping lets the running cycle finish; 1 s leaves room for two, and the board must end at
    // its loaded height of 2.
    run(1.0);
    EXPECT_FALSE(bob->IsBobbing());
    EXPECT_NEAR(board.localPosition().y, 2.0f, 1e-4f);
}

// Gives the material manager a known overlay and loads a crate whose hit effect refers to its own
// renderer. A failed ASSERT in SetUp keeps the test body from running with null pointers.
class HitEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        ASSERT_NE(shippedPool(), nullptr);
        overlay = std::make_shared<engine::Material>("Overlay", "Overlay");
        game::Managers::Instance()->Materials()->OverlayMaterial = overlay;
        engine::GameObject* object = load(R"({"objects": [{"name": "Crate", "components": [
            {"type": "MeshRenderer"},
            {"type": "QVHitEffectByMaterial", "fields": {"_renderer": [{"ref": "Crate", "component": "MeshRenderer"}]}}]}]})");
        renderer = object->getComponent<engine::MeshRenderer>();
        hit = object->getComponent<game::QVHitEffectByMaterial>();
    }
    // Needs a prepared overlay: before the first show, or after a clear, there is no material to
    // read.
    float alpha() const { return hit->Overlay()->getColor("_Color").w; }
    std::shared_ptr<engine::Material> overlay;
    engine::MeshRenderer* renderer = nullptr;
    game::QVHitEffectByMaterial* hit = nullptr;
};

// One loop goes from the start alpha to the end alpha and back, 0.1 s each way. Two loops
// therefore take 0.4 s: alpha is 0.8 at 0, 0 at 0.1, 0.8 at 0.2 and 0.8 again at 0.4, where it
// stays.
TEST_F(HitEffectTest, BlinksLoopCountTimesAndEndsAtTheStartAlpha) {
    const auto original = renderer->sharedMaterials();
    hit->ShowHitEffect(glm::vec4(1, 0, 0, 1), 2, 0.1f, 0.8f, 0.0f);
    ASSERT_NE(hit->Overlay(), nullptr);
    EXPECT_NE(hit->Overlay(), overlay.get()); // a private copy
    // The overlay is appended behind the renderer's own materials, so these keep their slots.
    ASSERT_EQ(renderer->materialCount(), static_cast<int>(original.size()) + 1);
    EXPECT_EQ(renderer->sharedMaterials().back().get(), hit->Overlay());
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
    run(0.1);
    EXPECT_NEAR(alpha(), 0.0f, 1e-3f);
    run(0.1);
    EXPECT_NEAR(alpha(), 0.8f, 1e-3f);
    run(0.2);
    EXPECT_NEAR(alpha(), 0.8f, 1e-3f);
    run(0.2);
    EXPECT_NEAR(alpha(), 0.8f, 1e-3f); // done blinking
    hit->ShowHitEffect(glm::vec4(1, 1, 1, 1), 1, 0.1f, 2.0f, 0.5f);
    // A start alpha of 2 is limited to 1.
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(renderer->materialCount(), static_cast<int>(original.size()) + 1); // prepared once
}

TEST_F(HitEffectTest, ClearingRestoresTheRecordedMaterialsOnce) {
    const auto original = renderer->sharedMaterials();
    hit->ShowEffectPermanantly();
    EXPECT_EQ(hit->Overlay()->getColor("_Color"), glm::vec4(1.0f, 0.0f, 0.0f, 0.3f));
    hit->ClearOverlayMaterial();
    EXPECT_EQ(hit->Overlay(), nullptr);
    EXPECT_EQ(renderer->sharedMaterials(), original);
    // A different material is set after the clear to show that a second clear does not write the
    // recorded list back again.
    renderer->setSharedMaterial(overlay);
    hit->ClearOverlayMaterial(); // nothing to clear: the renderer keeps what it has now
    EXPECT_EQ(renderer->sharedMaterial(), overlay);
}

// Builds the statue used by the blast test.
class ExplosionTest : public EffectTest {
protected:
    // A model of three pieces: one at the blast centre, one above it, and a nested model with one piece.
    engine::GameObject* model(const char* forces, float nestedDisappear) {
        // Gravity is off so that a piece's velocity comes from the blast alone.
        const std::string piece =
            R"({"type": "Rigidbody", "fields": {"useGravity": false}}, {"type": "BoxCollider"})";
        // The forces text is pasted in front of another field, so it must be empty or end with a
        // comma. Doubled braces are literal ones for fmt. The hand belongs to the arm's own
        // explosion component, not to the statue's list.
        return load(fmt::format(R"({{"objects": [{{"name": "Statue", "components": [
            {{"type": "QVRigidExplosion", "fields": {{{} "_rootDebris": {{"ref": "Statue/Pieces"}},
                "_explodingCenter": {{"ref": "Statue/Centre"}}, "_autoDestroy": false}}}}],
            "children": [{{"name": "Centre"}}, {{"name": "Pieces", "children": [
                {{"name": "AtCentre", "components": [{}]}},
                {{"name": "Above", "position": [0, 2, 0], "components": [{}]}},
                {{"name": "Hidden", "active": false, "components": [{}]}},
                {{"name": "Arm", "position": [3, 0, 0], "components": [
                    {{"type": "QVRigidExplosion", "fields": {{"_rootDebris": {{"ref": "Statue/Pieces/Arm/Hand"}},
                        "_debrisDisappearTime": {}, "_autoDestroy": false}}}}],
                    "children": [{{"name": "Hand", "components": [{}]}}]}}]}}]}}]}})",
                                forces, piece, piece, piece, nestedDisappear, piece));
    }
};

TEST_F(ExplosionTest, PiecesAreHeldThenBlownApartWithOrderedForcesAndNestedModelsFollow) {
    engine::GameObject* object = model(R"("_explodingForceMin": 500, "_explodingForceMax": 200,)", 1.0f);
    auto* blast = object->getComponent<game::QVRigidExplosion>();
    // The limits were given the wrong way round, 500 and 200, and are put in order on loading.
    EXPECT_EQ(blast->ExplodingForceMin(), 200.0f);
    EXPECT_EQ(blast->ExplodingForceMax(), 500.0f);
    ASSERT_EQ(blast->Pieces().size(), 2u); // the inactive piece is left out, the nested one is its own
    // Until the blast the pieces are held still: kinematic, with their colliders off.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(blast->Pieces()[i]->isKinematic());
        EXPECT_FALSE(blast->PieceColliders()[i]->enabled());
    }
    auto* arm = engine().find("Statue/Pieces/Arm")->getComponent<game::QVRigidExplosion>();
    ASSERT_EQ(arm->Pieces().size(), 1u);
    blast->Explode();
    EXPECT_TRUE(arm->IsExploded());
    // Three frames are 0.05 s, enough for a 0.02 s physics step to apply the force.
    engine().runFrames(3);
    const engine::Rigidbody* atCentre = blast->Pieces()[0].get();
    const engine::Rigidbody* above = blast->Pieces()[1].get();
    EXPECT_FALSE(above->isKinematic());
    EXPECT_TRUE(blast->PieceColliders()[1]->enabled());
    // A piece exactly at the centre has no direction to be pushed in, so it stays at rest.
    EXPECT_EQ(atCentre->velocity(), glm::vec3(0.0f));
    // One step of a force f on a unit mass: f x 0.02 upwards.
    EXPECT_NEAR(above->velocity().x, 0.0f, 1e-4f);
    // With forces from 200 to 500 the upward speed lies between 4 and 10.
    EXPECT_GE(above->velocity().y, 200.0f * 0.02f - 1e-3f);
    EXPECT_LE(above->velocity().y, 500.0f * 0.02f + 1e-3f);
    EXPECT_GT(glm::length(arm->Pieces()[0]->velocity()), 0.0f);

    run(1.0); // the nested model hides its own debris on its own timer
    EXPECT_FALSE(arm->Pieces()[0]->gameObject().activeSelf());
    EXPECT_TRUE(above->gameObject().activeSelf());
    int hidden = 0;
    // The callback is set after the arm's debris has gone and before the statue's own pieces
    // vanish, so the count covers the statue's hiding and must be exactly one.
    blast->OnAllMeshDestroyed = [&hidden] { ++hidden; };
    run(2.1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(above->gameObject().activeSelf());

    // A reset undoes the blast: the piece is visible again, at its loaded place and without speed.
    blast->ResetRigidExplosion();
    EXPECT_FALSE(blast->IsExploded());
    EXPECT_TRUE(above->gameObject().activeSelf());
    EXPECT_EQ(above->transform().localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(above->velocity(), glm::vec3(0.0f));
}

} // namespace
} // namespace effecttest
