/*
 * Sends animation requests to the character wrappers and reads back the integers, floats and
 * triggers they leave on the engine animator. Customers and staff are built in code by the
 * fixture, which declares the parameters first. The delivery man and the advert character are
 * loaded from a document, because the values they write come from its fields. Main-layer requests
 * land in AnimValue and upper-body ones in AnimUpperValue, so a check has to name the right
 * parameter.
 */
#include "engine/anim/Animator.h"
#include "engine/data/Documents.h"
#include "game/map/npc/QVAnimCustomer.h"
#include "game/map/npc/QVAnimDeliveryMan.h"
#include "game/map/npc/QVAnimNPCAD.h"
#include "game/map/npc/QVAnimStaff.h"
#include "tests/support/EngineTest.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {

using game::QVNPCAnimType;

class AnimatorTest : public testsupport::EngineTest {
protected:
    // Builds a character and returns its wrapper, which stays owned by the engine. The animator
    // and its parameters go on before the wrapper, and finishBuild comes last, so the wrapper
    // finds a complete controller when the object starts. Passing false leaves the animator out,
    // and Controller() is then null.
    template <class Wrapper> Wrapper* make(bool withController = true) {
        engine::GameObject* go = engine().createForBuild("Npc");
        if (withController) declareAuthoredParameters(*go->addComponent<engine::Animator>());
        auto* wrapper = go->addComponent<Wrapper>();
        engine().finishBuild(*go);
        return wrapper;
    }
    // What the authored controllers declare.
    static void declareAuthoredParameters(engine::Animator& a) {
        using Type = engine::AnimatorParameterType;
        a.addParameter("AnimValue", Type::Int);
        a.addParameter("AnimUpperValue", Type::Int);
        // The default of 1 is what the staff test expects to find after a speed request that is
        // ignored.
        a.addParameter("AnimSpeedCooking", Type::Float, 1.0f);
        for (const char* trigger : {"TriggerPaymentSuccess", "TriggerPaymentFail",
                                    "TriggerPaymentSuccessWithJoy", "TriggerKioskCheckout"})
            a.addParameter(trigger, Type::Trigger);
    }
    // Parameters are looked up by the hash of their name, so a misspelt name would not be caught
    // when compiling.
    static int value(const engine::Animator& a, const char* name) {
        return a.getInteger(engine::Animator::stringToHash(name));
    }
};

TEST_F(AnimatorTest, CustomerRequestsSetTheirLayer) {
    // One request, the parameter it should write, and the value expected there.
    struct Case {
        QVNPCAnimType type;
        const char* parameter;
        int expected;
    };
    const Case cases[] = {
        {QVNPCAnimType::Customer_Walk, "AnimValue", 2},
        // The sit-down request plays sitting down (4), not the seated idle (3).
        {QVNPCAnimType::Customer_IdleSitDown, "AnimValue", 4},
        {QVNPCAnimType::Customer_PickUpLow, "AnimValue", 13},
        {QVNPCAnimType::Customer_WaitMenu_Idle3, "AnimValue", 33},
        {QVNPCAnimType::Customer_Upper_Drinking, "AnimUpperValue", 12},
    };
    auto* anim = make<game::QVAnimCustomer>();
    // One wrapper runs through the whole table, so values carry over from case to case and the
    // order of the rows matters to the check after the loop.
    for (const Case& c : cases) {
        anim->InvokeAnim(c.type);
        EXPECT_EQ(value(*anim->Controller(), c.parameter), c.expected) << static_cast<int>(c.type);
    }
    // A staff request means nothing to a customer.
    anim->InvokeAnim(QVNPCAnimType::Staff_Checkout);
    // 33 was left by Customer_WaitMenu_Idle3, the last row that writes the main layer. The
    // drinking row after it wrote 12 to the upper layer and did not disturb this one.
    EXPECT_EQ(value(*anim->Controller(), "AnimValue"), 33);
}

TEST_F(AnimatorTest, APaymentResultReplacesAPendingOne) {
    auto* anim = make<game::QVAnimCustomer>();
    engine::Animator& a = *anim->Controller();
    // Walking sets AnimValue to 2 first, so the 0 read further down must have been written by a
    // payment request.
    anim->AnimWalk();
    anim->AnimKioskCheckout();
    // Leaves the fail trigger pending. Were it not reset by the success that follows, both results
    // would be set at once and the controller could play the wrong one.
    anim->InvokeAnim(QVNPCAnimType::Customer_Payment_Fail);
    anim->AnimPaymentSuccess();
    EXPECT_EQ(value(a, "AnimValue"), 0);
    EXPECT_TRUE(a.isTriggerSet("TriggerPaymentSuccess"));
    EXPECT_FALSE(a.isTriggerSet("TriggerPaymentFail"));
    // The kiosk trigger is not among the ones a payment result resets.
    EXPECT_TRUE(a.isTriggerSet("TriggerKioskCheckout"));
}

TEST_F(AnimatorTest, StaffSpeedOnlyForTheChefsWork) {
    auto* anim = make<game::QVAnimStaff>();
    engine::Animator& a = *anim->Controller();
    const int speed = engine::Animator::stringToHash("AnimSpeedCooking");
    // Walking is not the chef's work, so the speed keeps its declared 1.
    anim->AnimSetSpeed(QVNPCAnimType::Staff_Walk, 2.0f);
    EXPECT_FLOAT_EQ(a.getFloat(speed), 1.0f);
    anim->AnimSetSpeed(QVNPCAnimType::Staff_Chef_Work, 2.0f);
    EXPECT_FLOAT_EQ(a.getFloat(speed), 2.0f);

    anim->InvokeAnim(QVNPCAnimType::Staff_Upper_Holding_Tray);
    EXPECT_EQ(value(a, "AnimUpperValue"), 12);
    anim->AnimCheckout();
    // A customer request sent to a staff member changes nothing, so the 11 from the checkout is
    // still there.
    anim->InvokeAnim(QVNPCAnimType::Customer_Walk);
    EXPECT_EQ(value(a, "AnimValue"), 11);
}

// The delivery man's and the advert characters' animators read their values from a document and write them
// to the main layer.
template <class Wrapper> void ExpectWalkAndPickUpFromDocument(engine::Engine& e, const std::string& type) {
    // The class name is spliced into the raw string, so it must match the component name the
    // loader knows. The animator is listed before the wrapper, in the same order as in the
    // fixture. The three values all differ, so reading one field in place of another would show.
    const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{"name": "Npc", "components": [
        {"type": "Animator", "fields": {"parameters": [{"name": "AnimValue", "type": 3}]}},
        {"type": ")" + type + R"(", "fields": {"_valIdleNormal": 5, "_valWalk": 6, "_valPickUp": 17}}]}]})");
    engine::DocumentResult result = engine::loadDocument(e, doc, "fixture");
    // A failed ASSERT leaves this helper but not the test that called it, so the second character
    // is still tried when the first fails to load.
    ASSERT_TRUE(result.ok()) << type;
    ASSERT_FALSE(result.roots.empty());
    auto* anim = result.roots.front()->getComponent<Wrapper>();
    ASSERT_NE(anim, nullptr) << type;
    const int param = engine::Animator::stringToHash("AnimValue");
    // Each call has to change the value, 17 then 6 then 5, so a request that did nothing would
    // leave the previous number and fail.
    anim->AnimPickup();
    EXPECT_EQ(anim->Controller()->getInteger(param), 17) << type;
    anim->AnimWalk();
    EXPECT_EQ(anim->Controller()->getInteger(param), 6) << type;
    anim->AnimIdleNormal();
    EXPECT_EQ(anim->Controller()->getInteger(param), 5) << type;
}

TEST_F(AnimatorTest, WalkAndPickUpAnimatorsReadTheirValuesAndWriteTheMainLayer) {
    ExpectWalkAndPickUpFromDocument<game::QVAnimDeliveryMan>(engine(), "QVAnimDeliveryMan");
    ExpectWalkAndPickUpFromDocument<game::QVAnimNPCAD>(engine(), "QVAnimNPCAD");
}

TEST_F(AnimatorTest, WithoutAControllerRequestsAreIgnored) {
    auto* anim = make<game::QVAnimCustomer>(false);
    // One request goes through the dispatcher and the next straight to a method; both have to
    // return without using the null controller.
    anim->InvokeAnim(QVNPCAnimType::Customer_Walk);
    anim->AnimPaymentFail();
    EXPECT_EQ(anim->Controller(), nullptr);
}

} // namespace
