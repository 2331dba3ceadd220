/*
 * Loads a small hierarchy from an inline document and copies it with instantiate(), then checks
 * where references point, which states carry over and what a refused copy leaves behind. Root and
 * Child refer to each other and to an object outside, so references both within and out of the
 * copied tree are covered.
 */
#include "tests/engine/data/DataTest.h"

using namespace engine;
using namespace datatest;

namespace {

class CopyTest : public DataTest {
protected:
    void SetUp() override {
        // Root's Mover is disabled and Dormant is inactive, so that a copy which falls back to
        // default states is noticed.
        DocumentResult result = load(R"({"objects":[
            {"name": "Outside", "components": [{"type": "Marker"}]},
            {"name": "Root", "position": [1, 0, 0], "tag": "Player", "layer": 5,
             "components": [
                {"type": "Holder", "fields": {"mover": {"ref": "Root/Child"},
                                              "others": [{"ref": "Root"}, {"ref": "Root/Child"}, {"ref": "Outside"}]}},
                {"type": "Mover", "enabled": false, "fields": {"target": {"ref": "Root/Child"}}}],
             "children": [
                {"name": "Child", "components": [
                    {"type": "Mover", "fields": {"speed": 5, "target": {"ref": "Root"}}},
                    {"type": "Recorder", "fields": {"label": "child"}}],
                 "children": [{"name": "Dormant", "active": false}]}]}]})");
        ASSERT_TRUE(result.ok()) << result.error->text();
        outside = result.roots[0].get();
        root = result.roots[1].get();
        original = &root->transform().find("Child")->gameObject();
        // Drops what loading logged, so that a test sees only the hooks run by its own copy.
        events().clear();
    }

    GameObject* outside = nullptr;
    GameObject* root = nullptr;
    GameObject* original = nullptr;
};

} // namespace

TEST_F(CopyTest, ReferencesInsideTheCopyPointAtTheCopy) {
    GameObject* copy = resources().instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root(Clone)");
    GameObject* copiedChild = &copy->transform().find("Child")->gameObject();

    auto* holder = copy->getComponent<Holder>();
    EXPECT_EQ(holder->mover.get(), copiedChild->getComponent<Mover>());
    ASSERT_EQ(holder->others.size(), 3u);
    // The list held Root itself, its child and an outsider: the first two now lead into the copy.
    EXPECT_EQ(holder->others[0].get(), copy);
    EXPECT_EQ(holder->others[1].get(), copiedChild);
    EXPECT_EQ(holder->others[2].get(), outside) << "references leaving the hierarchy stay";
    EXPECT_EQ(copy->getComponent<Mover>()->target.get(), copiedChild);
    EXPECT_EQ(copiedChild->getComponent<Mover>()->target.get(), copy);
    EXPECT_FLOAT_EQ(copiedChild->getComponent<Mover>()->speed, 5.0f);

    EXPECT_EQ(root->getComponent<Holder>()->mover.get(), original->getComponent<Mover>())
        << "the original is untouched";
}

TEST_F(CopyTest, FlagsPlacementAndEnabledStatesAreCopied) {
    GameObject* parent = engine.createObject("Parent");
    GameObject* copy = resources().instantiate(*root, &parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    // The position is taken over as a local one, relative to the new parent.
    EXPECT_EQ(copy->transform().localPosition(), glm::vec3(1, 0, 0));
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_FALSE(copy->getComponent<Mover>()->enabled());
    EXPECT_FALSE(copy->transform().find("Child/Dormant")->gameObject().activeSelf());
    // The wake sees 2 recorders, the original and the copy. No "child.start" is listed, because no
    // frame has run yet.
    EXPECT_EQ(events(), (std::vector<std::string>{"child.awake(sees 2)", "child.enable"}))
        << "an active copy wakes inside the call";
}

TEST_F(CopyTest, ACopyPlacedInsideItsOriginalIsNotCopiedAgain) {
    // The target lies inside the tree being copied, so a copy that walked the live children could
    // meet itself.
    GameObject* copy = resources().instantiate(*root, &original->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().childCount(), 1);
    // The copied Child holds only Dormant, while the original Child now holds Dormant and the new
    // copy.
    EXPECT_EQ(copy->transform().find("Child")->childCount(), 1);
    EXPECT_EQ(original->transform().childCount(), 2);
}

TEST_F(CopyTest, AnUnregisteredComponentRefusesTheCopy) {
    // The component sits on the child, so the refusal has to come from deeper in the tree than the
    // object passed in.
    original->addComponent<Unregistered>();
    const std::size_t before = engine.objectCount();
    EXPECT_EQ(resources().instantiate(*root), nullptr);
    // An equal count shows that no partly built copy stays in the engine.
    EXPECT_EQ(engine.objectCount(), before);
    ASSERT_TRUE(resources().lastError());
    // The path names the object that holds the component, not the root of the copy.
    EXPECT_EQ(resources().lastError()->objectPath, "Root/Child");
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "is not registered"));
}
