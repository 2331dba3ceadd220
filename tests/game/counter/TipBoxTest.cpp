/*
 * Checks the tip jar through its visible results: the stored tip, the fill value on its money
 * material, the bills in flight, the scale pulse and the arrival sound. Every test builds its jars
 * from one inline prefab and drives them with SetCurrentTip or AddTip. Bills and pulses need game
 * time, so the flight tests advance the engine between checks.
 */
#include "tests/game/counter/ServingTestSupport.h"

#include "engine/render/MeshRenderer.h"
#include "game/map/interactable/TipBox/QVPfTipBox.h"

namespace servingtest {
namespace {

class TipBoxTest : public ServingTest {
protected:
    game::QVPfTipBox* jar() {
        // Scale starts at 2 rather than 1, so a pulse that ended at unit scale instead of the
        // authored one would show up in the tests.
        return make<game::QVPfTipBox>(R"({"name": "Jar", "children": [{"name": "Scale", "scale": [2, 2, 2],
            "children": [{"name": "Money", "components": [{"type": "MeshRenderer",
            "fields": {"materials": ["Materials/TipBoxMoney"]}}]}]}, {"name": "Arrive", "position": [0, 1, 0]}],
            "components": [{"type": "BoxCollider"}, {"type": "QVPfTipBox", "fields": {"_interactableType": 3001,
            "_rendererMoney": {"ref": "Jar/Scale/Money", "component": "MeshRenderer"},
            "_rootScale": {"ref": "Jar/Scale"}, "_moneyMoveArrive": {"ref": "Jar/Arrive"}}}]})");
    }
    float fill(game::QVPfTipBox* j) { return j->CopiedMoneyMaterial()->getFloat("_FillAmount"); }
    glm::vec3 scale(game::QVPfTipBox* j) { return j->transform().find("Scale")->localScale(); }
};

TEST_F(TipBoxTest, TheFillLevelFollowsTheTipUpToThirty) {
    auto* j = jar();
    ASSERT_NE(j, nullptr);
    struct Case {
        float tip;
        float fill;
    };
    // The level runs linearly from -0.17 at no tip to 0 at thirty and is clamped outside: 15 is
    // half full, -0.17 * 0.5 = -0.085.
    for (const Case& c : {Case{-5.0f, -0.17f}, Case{0.0f, -0.17f}, Case{15.0f, -0.085f}, Case{45.0f, 0.0f}}) {
        j->SetCurrentTip(c.tip);
        EXPECT_NEAR(fill(j), c.fill, 1e-6f) << c.tip;
    }
}

TEST_F(TipBoxTest, EveryJarHasAMaterialOfItsOwn) {
    auto* a = jar();
    auto* b = jar();
    a->SetCurrentTip(30.0f);
    b->SetCurrentTip(0.0f);
    EXPECT_NE(a->CopiedMoneyMaterial(), b->CopiedMoneyMaterial());
    EXPECT_NEAR(fill(a), 0.0f, 1e-6f);
    EXPECT_NEAR(fill(b), -0.17f, 1e-6f);
}

TEST_F(TipBoxTest, WithoutAStartTheTipIsAddedButNothingFlies) {
    auto* j = jar();
    j->AddTip(15.0f, nullptr, true);
    EXPECT_FLOAT_EQ(j->GetCurrentTip(), 15.0f);
    EXPECT_NEAR(fill(j), -0.085f, 1e-6f);
    EXPECT_EQ(j->MoneyInFlight(), 0u);
    runSeconds(1.0);
    EXPECT_EQ(scale(j), glm::vec3(2.0f)) << "no pulse";
    EXPECT_EQ(plays("cashCent"), 0);
}

TEST_F(TipBoxTest, EachBillRestartsThePulseAndOnlyThePlayersCheckoutSounds) {
    auto* j = jar();
    engine::GameObject* hand = engine().createObject("Hand");
    hand->transform().setPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    // Bills leave at 0 s and 0.25 s and fly 0.75 s. At 0.8 s just the first has landed, at 1.05 s
    // both have, and by 1.5 s the restarted pulse is over.
    j->AddTip(1.0f, &hand->transform(), true);
    runSeconds(0.25);
    j->AddTip(1.0f, &hand->transform(), false);
    EXPECT_EQ(j->MoneyInFlight(), 2u);
    runSeconds(0.55);
    EXPECT_EQ(j->MoneyInFlight(), 1u) << "the first bill arrived after 0.75 s";
    EXPECT_GT(scale(j).x, 2.0f) << "pulsing";
    EXPECT_EQ(plays("cashCent"), 1);
    runSeconds(0.25);
    EXPECT_EQ(j->MoneyInFlight(), 0u);
    EXPECT_EQ(plays("cashCent"), 1) << "the cashier's tip arrives silently";
    runSeconds(0.45);
    EXPECT_NEAR(scale(j).x, 2.0f, 1e-5f) << "back to the original scale after out and back";
    EXPECT_FLOAT_EQ(j->GetCurrentTip(), 2.0f);
}

} // namespace
} // namespace servingtest
