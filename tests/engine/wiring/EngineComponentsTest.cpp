/*
 * Loads engine components from JSON and reads their fields back through the live objects. The
 * fixture first registers an audio clip and a test-only component, since documents refer to both
 * by name. From there the tests follow a value through loading, through copying an object, and
 * through the errors that refuse a bad value.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Documents.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/services/MainThreadDispatcher.h"
#include "tests/engine/wiring/DocumentTestSupport.h"

using namespace engine;

namespace {

// A component with the field kinds no engine component uses yet.
class Eased : public Component {
public:
    // Differs from the ease that the document sets, so the test can tell a loaded value from an
    // untouched one.
    Ease ease = Ease::Linear;
    AnimationCurve curve;

    // Ties the names used in a document to the members they fill; a name not listed for its
    // component is refused as an unknown field.
    static void describe(FieldList<Eased>& fields) {
        fields.field("ease", &Eased::ease).field("curve", &Eased::curve);
    }
};

class EngineComponentsTest : public wiringtest::DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        // The clip must be there before a document is loaded, because an unknown clip name is a
        // load error.
        AudioClipRegistry::of(engine()).add("Bell", 1.5f);
        ComponentRegistry::of(engine()).add<Eased>("Eased");
    }
};

TEST_F(EngineComponentsTest, EveryEngineComponentLoadsWithItsFields) {
    // Nearly all the values are picked to be recognisable when read back. Animator parameter types
    // are given as numbers: 4 is read back as a bool, 9 as a trigger and 3 as an int.
    const DocumentResult result = load(R"({"objects": [
        {"name": "Box", "components": [
            {"type": "BoxCollider", "fields": {"center": [0, 1, 0], "isTrigger": true, "size": [2, 3, 4]}},
            {"type": "Rigidbody", "fields": {"mass": 2.5, "useGravity": false, "isKinematic": true}}]},
        {"name": "Ball", "components": [{"type": "SphereCollider", "fields": {"radius": 0.25}}]},
        {"name": "Pill", "components": [
            {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.5, "direction": 2}}]},
        {"name": "Floor", "components": [{"type": "MeshCollider", "fields": {
            "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 2, 1]}}]},
        {"name": "Walker", "components": [{"type": "CharacterController", "fields": {
            "center": [0, 1, 0], "radius": 0.4, "height": 1.8, "slopeLimit": 30}}]},
        {"name": "Eye", "tag": "MainCamera", "components": [
            {"type": "Camera", "fields": {"fieldOfView": 40, "orthographic": true, "orthographicSize": 7,
                                          "nearClipPlane": 0.1, "farClipPlane": 200}},
            {"type": "AudioListener"}]},
        {"name": "Speaker", "components": [{"type": "AudioSource", "fields": {
            "clip": "Bell", "loop": true, "volume": 0.5, "pitch": 1.25, "spatialBlend": 1, "minDistance": 3}}]},
        {"name": "Chef", "components": [
            {"type": "Animator", "fields": {"speed": 0.5, "parameters": [
                {"name": "Walk", "type": 4, "value": 1}, {"name": "Sit", "type": 9}, {"name": "Hold", "type": 3}]}},
            {"type": "SkinnedMeshRenderer", "fields": {"blendShapeNames": ["Smile", "Blink"]}}]},
        {"name": "Queue", "components": [{"type": "MainThreadDispatcher"}]}]})");
    // The message after the stream operator is evaluated only on failure, so the error is not
    // dereferenced when the load succeeded.
    ASSERT_TRUE(result.ok()) << result.error->text();

    auto* box = on<BoxCollider>("Box");
    // A fatal check, since the lines below dereference the pointer.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->center(), glm::vec3(0, 1, 0));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), glm::vec3(2, 3, 4));
    auto* body = on<Rigidbody>("Box");
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 2.5f);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->isKinematic());

    EXPECT_FLOAT_EQ(on<SphereCollider>("Ball")->radius(), 0.25f);
    auto* pill = on<CapsuleCollider>("Pill");
    EXPECT_FLOAT_EQ(pill->radius(), 0.3f);
    EXPECT_FLOAT_EQ(pill->height(), 1.5f);
    EXPECT_EQ(pill->direction(), 2);
    auto* floor = on<MeshCollider>("Floor");
    EXPECT_EQ(floor->vertices().size(), 3u);
    // The index order has to survive loading, because it decides which way the triangle faces.
    EXPECT_EQ(floor->triangles(), (std::vector<int>{0, 2, 1}));
    auto* walker = on<CharacterController>("Walker");
    EXPECT_EQ(walker->center(), glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(walker->radius(), 0.4f);
    EXPECT_FLOAT_EQ(walker->height(), 1.8f);
    EXPECT_FLOAT_EQ(walker->slopeLimit, 30.0f);

    auto* camera = Camera::main(engine());
    // The main camera is found by the MainCamera tag that the document put on Eye, so this covers
    // the tag as well as the component.
    ASSERT_EQ(camera, on<Camera>("Eye"));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.1f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 200.0f);
    EXPECT_NE(on<AudioListener>("Eye"), nullptr);

    auto* speaker = on<AudioSource>("Speaker");
    // The document holds only the clip's name; loading turns it into the same clip that the
    // registry hands out.
    EXPECT_EQ(speaker->clip, AudioClipRegistry::of(engine()).find("Bell"));
    EXPECT_TRUE(speaker->loop);
    EXPECT_FLOAT_EQ(speaker->volume, 0.5f);
    EXPECT_FLOAT_EQ(speaker->pitch, 1.25f);
    EXPECT_FLOAT_EQ(speaker->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(speaker->minDistance, 3.0f);

    auto* animator = on<Animator>("Chef");
    EXPECT_FLOAT_EQ(animator->speed, 0.5f);
    ASSERT_EQ(animator->parameters().size(), 3u);
    EXPECT_EQ(animator->parameter(Animator::stringToHash("Sit"))->type, AnimatorParameterType::Trigger);
    // The document gives the number 1 as the value of Walk, and a bool parameter reads it as true.
    EXPECT_TRUE(animator->getBool("Walk"));
    // Hold is declared as an int, so this write is dropped and the value stays at its default 0.
    animator->setFloat("Hold", 2.0f);
    EXPECT_EQ(animator->getInteger("Hold"), 0) << "a declared int refuses a float write";
    auto* skin = on<SkinnedMeshRenderer>("Chef");
    EXPECT_EQ(skin->getBlendShapeIndex("Blink"), 1);
    // Writing to index 1 works only if loading the two names also made room for two weights.
    skin->setBlendShapeWeight(1, 40.0f);
    EXPECT_FLOAT_EQ(skin->getBlendShapeWeight(1), 40.0f) << "the names came with their weights";
    EXPECT_NE(on<MainThreadDispatcher>("Queue"), nullptr);
}

TEST_F(EngineComponentsTest, ACopyKeepsTheBlendShapesOfItsOriginal) {
    ASSERT_TRUE(load(R"({"objects": [{"name": "Face", "components": [
        {"type": "SkinnedMeshRenderer", "fields": {"blendShapeNames": ["Smile", "Blink"]}}]}]})")
                    .ok());
    // Instantiating works from the live object, not from the document, so the names must be
    // carried over by the copy itself.
    GameObject* copy = Resources::of(engine()).instantiate(*engine().find("Face"));
    ASSERT_NE(copy, nullptr);
    auto* skin = copy->getComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(skin->blendShapeNames(), (std::vector<std::string>{"Smile", "Blink"}));
    // Reading the weight back shows that the copy has weights to go with its names.
    skin->setBlendShapeWeight(1, 10.0f);
    EXPECT_FLOAT_EQ(skin->getBlendShapeWeight(1), 10.0f);
}

TEST_F(EngineComponentsTest, EasesAndCurvesReadFromTheirDocumentForms) {
    // Eases and wrap modes are written as numbers in a document: 5 stands for OutQuad and 1 for
    // Loop.
    ASSERT_TRUE(load(R"({"objects": [{"name": "E", "components": [{"type": "Eased", "fields": {
        "ease": 5, "curve": {"keys": [{"time": 0, "value": 0, "inTangent": 2, "outTangent": 2},
                                      {"time": 1, "value": 2, "inTangent": 2, "outTangent": 2}],
                             "postWrapMode": 1}}}]}]})")
                    .ok());
    auto* eased = on<Eased>("E");
    EXPECT_EQ(eased->ease, Ease::OutQuad);
    EXPECT_EQ(eased->curve.length(), 2);
    // The keys run from 0 to 2 over one second and the tangents are 2 as well, so the curve is the
    // straight line value = 2 * time, and 0.5 gives 1.
    EXPECT_FLOAT_EQ(eased->curve.evaluate(0.5f), 1.0f);
    EXPECT_EQ(eased->curve.postWrapMode(), WrapMode::Loop);
}

TEST_F(EngineComponentsTest, BadValuesAreErrorsNamingTheField) {
    // The loads below fail on purpose, so errors in the log are allowed before the first of them.
    allowLoggedErrors();
    // A case gives the component type, its fields, the field path the error must report and a part
    // of its message. The ease is tried beyond both ends of its range, and the clip both as an
    // unknown name and as a value of the wrong kind. The box collider gets a field that belongs to
    // the sphere.
    const wiringtest::BadFieldCase cases[] = {
        {"AudioSource", R"({"clip": "NoSuchClip"})", "AudioSource.clip", "unknown audio clip 'NoSuchClip'"},
        {"AudioSource", R"({"clip": 3})", "AudioSource.clip", "audio clip's name"},
        {"Eased", R"({"ease": 31})", "Eased.ease", "no ease has the number 31"},
        {"Eased", R"({"ease": -1})", "Eased.ease", "no ease"},
        {"Eased", R"({"curve": {"keys": 1}})", "Eased.curve", "not an animation curve"},
        {"BoxCollider", R"({"radius": 1})", "BoxCollider.radius", "unknown field"},
    };
    expectEachFailsNamingTheField(cases);
}

} // namespace
