/*
 * Loads templates, text assets and tables by path, and builds objects from templates on their own,
 * under a parent or nested in documents. Loads go through a cache that returns the same shared
 * pointer for the same path and keeps nothing for a failed one. Instantiating copies a template
 * into the engine, applies overrides, resolves references and wakes active objects before it
 * returns. The recorders write each wake, enable and start into events(), which is how the tests
 * see that order.
 */
#include "tests/engine/data/DataTest.h"

using namespace engine;
using namespace datatest;

namespace {
using ResourcesTest = DataTest;
using Strings = std::vector<std::string>;

// The path is relative to parent and may go down several levels, as in "Cargo/Lid". Gives null
// when nothing matches, so callers that expect a missing child must check first.
GameObject* child(GameObject* parent, const char* path) {
    Transform* t = parent->transform().find(path);
    return t ? &t->gameObject() : nullptr;
}
} // namespace

TEST_F(ResourcesTest, TemplatesLoadOnceAndMissingOrForeignFilesGiveNull) {
    auto crate = resources().loadTemplate("Props/Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate");
    // Equal pointers show that the second call was answered from the cache, not by reading a new
    // copy.
    EXPECT_EQ(resources().loadTemplate("Props/Crate"), crate);

    // Taken after the crate is cached, so the failed loads that follow must leave this number
    // unchanged.
    const std::size_t cached = resources().cachedCount();
    EXPECT_EQ(resources().loadTemplate("Props/Nowhere"), nullptr);
    EXPECT_EQ(resources().loadTemplate("LevelAssetData/LevelAsset_1"), nullptr) << "JSON, but not a template";
    EXPECT_EQ(resources().loadTemplate("../scenes/Main"), nullptr);
    EXPECT_EQ(resources().loadTemplate(""), nullptr);
    EXPECT_EQ(resources().cachedCount(), cached) << "failures are not remembered";
    // A failed load is reported only by the null result. A failed instantiation, in contrast, also
    // logs an error.
    EXPECT_EQ(engine.log().count(LogLevel::Error), 0);
}

TEST_F(ResourcesTest, TextAssetsAndTablesReadAsTextAndJson) {
    auto level = resources().loadText("LevelAssetData/LevelAsset_1");
    ASSERT_NE(level, nullptr);
    // The name is the last part of the path, without the folder.
    EXPECT_EQ(level->name(), "LevelAsset_1");
    EXPECT_EQ(level->json()["difficulty"], 2);

    auto notes = resources().loadText("Notes/Readme");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->text(), "plain words\n");
    // Text that isn't JSON still loads; only hasJson tells the two apart, so ask it before calling
    // json().
    EXPECT_FALSE(notes->hasJson());

    auto prices = resources().loadTable("Prices");
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(prices->json()["soda"], 2);

    EXPECT_EQ(resources().loadText("LevelAssetData/LevelAsset_2"), nullptr);
    EXPECT_EQ(resources().loadText("Notes/../../scenes/Main"), nullptr);
    EXPECT_EQ(resources().loadTable("Nope"), nullptr);
    EXPECT_EQ(resources().loadText("LevelAssetData/LevelAsset_1"), level);
}

// An asset counts as used while someone outside the cache shares it. The template and the table
// are loaded with their results dropped, so of three entries two go and the held text stays.
TEST_F(ResourcesTest, UnloadingReleasesOnlyWhatNobodyHolds) {
    auto held = resources().loadText("Notes/Readme");
    resources().loadTemplate("Props/Crate");
    resources().loadTable("Prices");
    EXPECT_EQ(resources().cachedCount(), 3u);
    EXPECT_EQ(resources().unloadUnusedAssets(), 2);
    EXPECT_EQ(resources().cachedCount(), 1u);
    // The same pointer again shows that the entry stayed in the cache and wasn't read anew.
    EXPECT_EQ(resources().loadText("Notes/Readme"), held);
}

// Awake and enable run before instantiate returns, but start waits for the next frame. A caller
// can therefore still set up the new object before its start.
TEST_F(ResourcesTest, AnActiveTemplateWakesInsideTheInstantiatingCall) {
    GameObject* parent = engine.createObject("Parent");
    parent->transform().setLocalPosition({10, 0, 0});

    GameObject* crate = resources().instantiate("Props/Crate", &parent->transform());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(events(), (Strings{"crate.awake(sees 1)", "crate.enable"}));
    EXPECT_EQ(crate->name(), "Crate(Clone)");
    EXPECT_EQ(crate->transform().parent(), &parent->transform());
    // The parent stands at x = 10. Had the template's placement been taken as a world position,
    // the local x would be -9.
    EXPECT_EQ(crate->transform().localPosition(), glm::vec3(1, 2, 3)) << "the template's local placement";
    EXPECT_EQ(crate->transform().localScale(), glm::vec3(2));
    EXPECT_NEAR(crate->transform().localEulerAngles().y, 90.0f, 1e-3f);
    // The Lid's reference must point to the root of its own copy. The second crate below checks
    // that copies don't share a target.
    EXPECT_EQ(child(crate, "Lid")->getComponent<Mover>()->target.get(), crate);

    GameObject* second = resources().instantiate("Props/Crate", &parent->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, crate);
    EXPECT_EQ(child(second, "Lid")->getComponent<Mover>()->target.get(), second);

    engine.runFrame();
    // Only the last event is compared, because the second crate has added its own awake and enable
    // in between.
    EXPECT_EQ(events().back(), "crate.start");
}

TEST_F(ResourcesTest, InactiveTemplatesAndInactiveParentsDoNotWake) {
    GameObject* sleeping = resources().instantiate("Props/Sleeping");
    ASSERT_NE(sleeping, nullptr);
    GameObject* parked = engine.createObject("Parked");
    // Has to come before the crate is created, since under an active parent it would wake within
    // the call.
    parked->setActive(false);
    GameObject* crate = resources().instantiate("Props/Crate", &parked->transform());
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(events().empty());

    sleeping->setActive(true);
    // The crate's recorder exists by now too, but its parent is inactive, so the search by type
    // counts only one.
    EXPECT_EQ(events(), (Strings{"sleeping.awake(sees 1)", "sleeping.enable"}));
}

// A value on the nested instance replaces the template's, and what isn't given is kept: the
// position comes from the truck, the scale from the inner template.
TEST_F(ResourcesTest, NestedInstancesTakeOverridesAndKeepTheirReferences) {
    GameObject* truck = resources().instantiate("Props/Truck");
    ASSERT_NE(truck, nullptr) << resources().lastError()->text();
    GameObject* cargo = child(truck, "Cargo");
    ASSERT_NE(cargo, nullptr) << "the instance takes the name the document gives it";
    GameObject* lid = child(truck, "Cargo/Lid");

    EXPECT_EQ(cargo->transform().localPosition(), glm::vec3(0, 1, 0)) << "placement given on the instance";
    EXPECT_EQ(cargo->transform().localScale(), glm::vec3(2)) << "placement left to the template";
    EXPECT_FLOAT_EQ(cargo->getComponent<Mover>()->speed, 2.0f);
    EXPECT_FLOAT_EQ(lid->getComponent<Mover>()->speed, 9.0f);
    EXPECT_EQ(cargo->getComponent<Recorder>()->label, "cargo");
    EXPECT_EQ(lid->getComponent<Mover>()->target.get(), cargo) << "the template's own reference, to its root";
    EXPECT_EQ(truck->getComponent<Holder>()->mover.get(), lid->getComponent<Mover>());
    // The events carry the label "cargo", so fields are in place before awake runs.
    EXPECT_EQ(events(), (Strings{"cargo.awake(sees 1)", "cargo.enable"}));
}

// Two documents set the speed of the same Mover: the truck's gives 9, as the test above shows, and
// this one gives 11. The document further out is applied over the inner one. Driver's reference
// also shows that paths can lead into a nested instance.
TEST_F(ResourcesTest, OverridesInADocumentReachIntoNestedInstances) {
    DocumentResult result = load(R"({"objects":[
        {"template": "Props/Truck", "name": "Big", "active": false,
         "overrides": {"Cargo/Lid": {"Mover": {"speed": 11, "target": {"ref": "Big"}}}}},
        {"name": "Driver", "components": [{"type": "Holder", "fields": {"mover": {"ref": "Big/Cargo/Lid"}}}]}]})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    GameObject* big = result.roots[0].get();
    EXPECT_EQ(big->name(), "Big");
    EXPECT_FALSE(big->activeSelf());
    auto* lidMover = child(big, "Cargo/Lid")->getComponent<Mover>();
    EXPECT_FLOAT_EQ(lidMover->speed, 11.0f) << "the outer document's override wins";
    EXPECT_EQ(lidMover->target.get(), big)
        << "an override's reference resolves in the document that gives it";
    EXPECT_EQ(result.roots[1]->getComponent<Holder>()->mover.get(), lidMover);
}

// In overrides the empty path means the instance's root, and an index in brackets counts
// components of one type from zero, so "Mover[1]" is the second. Components and children listed
// beside the overrides are added to what the template brings.
TEST_F(ResourcesTest, OverridesReachASecondComponentAndAnInnerObjectsOwnFlags) {
    DocumentResult result = load(R"({"objects":[
        {"template": "Props/Pair",
         "overrides": {"": {"Mover[1]": {"speed": 7}},
                       "Light": {"active": false, "tag": "Lamp", "layer": 5, "position": [1, 2, 3]}},
         "components": [{"type": "Recorder", "fields": {"label": "added"}}],
         "children": [{"name": "Extra", "components": [{"type": "Holder", "fields": {"mover": {"ref": "Pair"}}}]}]}]})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    GameObject* pair = result.roots[0].get();
    const auto movers = pair->getComponents<Mover>();
    ASSERT_EQ(movers.size(), 2u);
    EXPECT_FLOAT_EQ(movers[0]->speed, 1.0f);
    EXPECT_FLOAT_EQ(movers[1]->speed, 7.0f);
    GameObject* light = child(pair, "Light");
    EXPECT_FALSE(light->activeSelf());
    EXPECT_EQ(light->tag(), "Lamp");
    EXPECT_EQ(light->layer(), 5);
    EXPECT_EQ(light->transform().localPosition(), glm::vec3(1, 2, 3));
    ASSERT_NE(pair->getComponent<Recorder>(), nullptr);
    EXPECT_EQ(pair->getComponent<Recorder>()->label, "added");
    GameObject* extra = child(pair, "Extra");
    ASSERT_NE(extra, nullptr);
    // The reference names only the object, so the field gets the first Mover, not the overridden
    // second one.
    EXPECT_EQ(extra->getComponent<Holder>()->mover.get(), movers[0]);
}

// Loading the template succeeds, since its fields are checked only once a component is built from
// them. The error path names the inner object that failed, and the objects built up to then are
// removed again.
TEST_F(ResourcesTest, AFailedInstantiationLeavesNothing) {
    auto bad = resources().loadTemplate("Props/BadField");
    ASSERT_NE(bad, nullptr) << "templates are checked when instantiated";
    EXPECT_EQ(resources().instantiate(*bad), nullptr);
    ASSERT_TRUE(resources().lastError());
    EXPECT_EQ(resources().lastError()->objectPath, "Bad/Inner");
    EXPECT_EQ(engine.objectCount(), 0u);
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "cannot instantiate 'Props/BadField'"));
}
