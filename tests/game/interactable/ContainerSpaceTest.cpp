/*
 * Checks the containers that keep food or menu items in numbered slots: where the slots lie, which
 * pushes are accepted, and what comes back on a pop. Spaces are instantiated from small JSON
 * templates built in the tests, while ingredients come from the prefabs under Prefabs/Element. The
 * grid space takes its layout from the type pushed into it, the point space uses transforms it is
 * given, and the storage space computes poses from an index and its style fields. Static data is
 * set up before each test body.
 */
#include "tests/game/interactable/WorldObjectTestSupport.h"

#include "engine/data/Resources.h"
#include "engine/math/MathUtil.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/map/containerspace/QVPfIngredientSpace.h"
#include "game/map/containerspace/QVPfPointSpace.h"
#include "game/map/containerspace/QVPfStorageSpace.h"
#include "game/staticdata/QVStaticData.h"

namespace worldtest {
namespace {

using QVType = game::QVInteractableType::QVType;
using SpaceType = game::QVInteractableType::QVContainerSpaceType;
using QVMenuType = game::QVInteractableType::QVMenuType;
using Storage = game::QVPfStorageSpace;

constexpr float kEps = 1e-4f;

// A menu object for the storage space: a cookable with a menu type.
class TestMenu : public game::QVPfCookableObjectBase, public game::IQVPfMenuObject {
public:
    QVMenuType GetMenuType() const override { return menu; }
    void SetMenuType(QVMenuType m) override { menu = m; }
    // Refuses all ingredients, since the storage tests use the menu as a plain item with a type
    // and never fill it.
    bool PushIngredient(game::IQVPfCookableObject*, bool, float) override { return false; }
    QVMenuType menu = QVMenuType::None;
};

class ContainerSpaceTest : public WorldObjectTest {
protected:
    void SetUp() override {
        WorldObjectTest::SetUp();
        engine::GameObject* tables = engine().createObject("StaticData");
        tables->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
        tables->addComponent<game::QVStaticData>();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without the static tables.
        ASSERT_TRUE(game::QVStaticData::HasInstance());
    }

    // Returns null when the prefab yields no object or the object has no cookable component, so a
    // bad name shows up as a null push argument.
    game::QVPfCookableObjectBase* ingredient(const std::string& name) {
        engine::GameObject* object = engine::Resources::of(engine()).instantiate("Prefabs/Element/" + name);
        return object ? object->getComponent<game::QVPfCookableObjectBase>() : nullptr;
    }

    // An ingredient space laying out its own slots under a pivot.
    game::QVPfIngredientSpace* builtSpace() {
        engine::GameObject* object = engine::Resources::of(engine()).instantiate(makeSpaceTemplate());
        return object->getComponent<game::QVPfIngredientSpace>();
    }

    // The template is parsed on first use and kept in the fixture, so the returned reference stays
    // valid for the whole test and later calls reuse it.
    const engine::Template& makeSpaceTemplate() {
        if (!m_spaceTemplate)
            m_spaceTemplate = tmpl(R"({"name": "Tray", "children": [{"name": "Pivot"}],
                "components": [{"type": "QVPfIngredientSpace", "fields": {"_pivot": {"ref": "Tray/Pivot"},
                "_useSpaceType": true}}]})");
        return *m_spaceTemplate;
    }

    static std::shared_ptr<const engine::Template> tmpl(const std::string& rootObject) {
        return std::make_shared<engine::Template>("Tests/Space", nlohmann::json::parse(rootObject));
    }

    std::shared_ptr<const engine::Template> m_spaceTemplate;
};

TEST_F(ContainerSpaceTest, GridSlotsFromTheIngredientsSpaceType) {
    auto* space = builtSpace();
    // Tomato sauce rows use the medium 3x3 grid.
    std::vector<game::QVPfCookableObjectBase*> sauces;
    for (int i = 0; i < 4; ++i) {
        sauces.push_back(ingredient("QVPfIngredientTomatoSauce"));
        ASSERT_TRUE(space->TryToPushIngredient(sauces.back(), false));
    }
    EXPECT_EQ(space->SpaceType(), SpaceType::Space3x3Medium);
    EXPECT_EQ(space->GetTotalSpaceCount(), 9);
    // Slots run left to right along +x, and rows run from +z towards -z. With a spacing of 0.175,
    // slot 0 is the corner (-0.175, 0.175) in x and z, and slot 3 opens the second row at (-0.175,
    // 0).
    EXPECT_EQ(space->SlotAt(0)->localPosition(), glm::vec3(-0.175f, 0.0f, 0.175f));
    EXPECT_NEAR(glm::distance(sauces[3]->transform().position(), glm::vec3(-0.175f, 0.0f, 0.0f)), 0.0f, kEps);
    EXPECT_EQ(sauces[3]->transform().parent(), space->SlotAt(3));
    // Slot names count from 1 while indices count from 0, so index 3 is called Space_4.
    EXPECT_EQ(space->SlotAt(3)->gameObject().name(), "Space_4(Clone)");

    // The space is bound to one ingredient type while it holds something, so cheese is refused
    // although five of the nine slots are free. Popping then returns the sauces last in, first
    // out, and removing the last one clears both the type and the layout.
    EXPECT_FALSE(space->TryToPushIngredient(ingredient("QVPfIngredientCheese"), false));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(space->TryToPopupIngredient(nullptr, false, false), sauces[3 - i]);
    EXPECT_EQ(space->CurrentIngredientType(), QVType::None);
    EXPECT_EQ(space->GetTotalSpaceCount(), 0);

    // Any type may come next; the parked slots are reused for its layout.
    ASSERT_TRUE(space->TryToPushIngredient(ingredient("QVPfIngredientPizzaDough"), false));
    EXPECT_EQ(space->SpaceType(), SpaceType::Space3x3Narrow);
    // The narrow grid has a spacing of 0.15, and index 1 is the middle column of the first row,
    // hence x = 0 and z = 0.15.
    EXPECT_EQ(space->SlotAt(1)->localPosition(), glm::vec3(0.0f, 0.0f, 0.15f));
}

TEST_F(ContainerSpaceTest, TwoByTwoTypesFillTheirGridWithTheSharedSlotCount) {
    auto* space = builtSpace();
    space->SetSpaceType(SpaceType::Space2x2Medium);
    ASSERT_EQ(space->GetTotalSpaceCount(),
              game::QVInteractableType::ContainableCountOf(SpaceType::Space2x2Medium));
    // Two cells per axis lie half a spacing either side of the centre, here 0.13. The loop below
    // is bounded by the space's own count, so this array needs an entry for each of those slots.
    const glm::vec3 cells[] = {
        {-0.13f, 0.0f, 0.13f}, {0.13f, 0.0f, 0.13f}, {-0.13f, 0.0f, -0.13f}, {0.13f, 0.0f, -0.13f}};
    for (int k = 0; k < space->GetTotalSpaceCount(); ++k)
        EXPECT_NEAR(glm::distance(space->SlotAt(k)->localPosition(), cells[k]), 0.0f, kEps) << k;
}

TEST_F(ContainerSpaceTest, SlotPosePerSpaceTypeAndIndex) {
    struct Case {
        SpaceType type;
        int index;
        glm::vec3 position;
    };
    // Grid positions are the column and row offsets from the centre times the spacing. For
    // Space4x2Narrow, index 7 is column 3 of row 1: x = (3 - 1.5) * 0.1 = 0.15 and z = (0.5 - 1) *
    // 0.1 = -0.05. In Space4x3Medium, index 5 is column 1 of the middle row: x = (1 - 1.5) * 0.15
    // = -0.075 and z = 0. On the circle, index 6 of 12 is half a turn from index 0, so it lies at
    // -z.
    const Case cases[] = {
        {SpaceType::Space1x1, 0, {0.0f, 0.0f, 0.0f}},
        {SpaceType::Space3x3Wide, 8, {0.2f, 0.0f, -0.2f}},
        {SpaceType::Space4x2Wide, 0, {-0.3f, 0.0f, 0.1f}},
        {SpaceType::Space4x2Narrow, 7, {0.15f, 0.0f, -0.05f}},
        {SpaceType::Space4x3Medium, 5, {-0.075f, 0.0f, 0.0f}},
        {SpaceType::SpaceCircle12Wide, 6, {0.0f, 0.0f, -0.32f}},
    };
    auto* space = builtSpace();
    for (const Case& c : cases) {
        // One space is laid out again for each case, so this also covers changing from one layout
        // to another, with more or fewer slots.
        space->SetSpaceType(c.type);
        ASSERT_EQ(space->GetTotalSpaceCount(), game::QVInteractableType::ContainableCountOf(c.type));
        EXPECT_NEAR(glm::distance(space->SlotAt(c.index)->localPosition(), c.position), 0.0f, kEps)
            << static_cast<int>(c.type) << "/" << c.index;
    }
    // The None type has no layout, so setting it leaves no slots at all.
    space->SetSpaceType(SpaceType::None);
    EXPECT_EQ(space->GetTotalSpaceCount(), 0);
}

TEST_F(ContainerSpaceTest, CircleSlotsFaceTheCentre) {
    auto* space = builtSpace();
    space->SetSpaceType(SpaceType::SpaceCircle12Medium);
    ASSERT_EQ(space->GetTotalSpaceCount(), 12);
    // Twelve slots are 30 degrees apart, starting at +z, so index 3 is a quarter turn on and lies
    // at -x. The dot product with the inward direction is 1 only when the slot's forward axis
    // points at the centre.
    for (int index : {0, 3}) {
        engine::Transform* slot = space->SlotAt(index);
        const glm::vec3 expected = index == 0 ? glm::vec3(0.0f, 0.0f, 0.22f) : glm::vec3(-0.22f, 0.0f, 0.0f);
        EXPECT_NEAR(glm::distance(slot->localPosition(), expected), 0.0f, kEps) << index;
        EXPECT_NEAR(glm::dot(slot->forward(), -glm::normalize(expected)), 1.0f, kEps) << index;
    }
}

TEST_F(ContainerSpaceTest, PointSpaceFreeIndicesAndPushes) {
    auto doc = tmpl(R"({"name": "Grill", "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}],
        "components": [{"type": "QVPfPointSpace", "fields": {"_pivot": {"ref": "Grill"},
        "_points": [{"ref": "Grill/A"}, {"ref": "Grill/B"}, {"ref": "Grill/C"}]}}]})");
    auto* space = engine::Resources::of(engine()).instantiate(*doc)->getComponent<game::QVPfPointSpace>();
    auto* fries = ingredient("QVPfIngredientFrenchFries");
    // Index 1 is taken first, so a second push there fails, and index 3 fails because the three
    // points only give indices 0 to 2. The refused pushes leave the free list at 0 and 2.
    ASSERT_TRUE(space->TryToPushIngredientAt(1, fries, false));
    EXPECT_FALSE(space->TryToPushIngredientAt(1, ingredient("QVPfIngredientFrenchFries"), false));
    EXPECT_FALSE(space->TryToPushIngredientAt(3, ingredient("QVPfIngredientFrenchFries"), false));
    EXPECT_EQ(space->GetEmptyIndex(), 0);
    EXPECT_EQ(space->GetEmptyIndices(), (std::vector<int>{0, 2}));
    EXPECT_EQ(space->GetEmptyCount(), 2);
    // The collider is off while the fries sit in the space.
    EXPECT_FALSE(fries->GetInteractableCollider()->enabled());
    EXPECT_EQ(space->TryToPopupIngredient(1, nullptr), fries);
    EXPECT_EQ(space->PeekIngredient(1), nullptr);
    EXPECT_TRUE(space->IsEmpty());
}

class StorageSpaceTest : public ContainerSpaceTest {
protected:
    // The argument is spliced into the JSON right after the _root field, so it must be empty or
    // begin with a comma.
    Storage* storage(const std::string& fields) {
        auto doc = tmpl(R"({"name": "Rack", "children": [{"name": "Root"}],
            "components": [{"type": "QVPfStorageSpace", "fields": {"_pivot": {"ref": "Rack"},
            "_root": {"ref": "Rack/Root"})" +
                        fields + "}}]}");
        return engine::Resources::of(engine()).instantiate(*doc)->getComponent<Storage>();
    }
    TestMenu* menu(QVMenuType type) {
        auto* object = engine().createObject("Menu");
        auto* m = object->addComponent<TestMenu>();
        m->menu = type;
        return m;
    }
};

TEST_F(StorageSpaceTest, SlotPosesByStyle) {
    struct Case {
        const char* fields;
        int index;
        glm::vec3 position;
    };
    // By default three slots 0.25 apart are centred on x, so index 3 wraps to the next depth row
    // at z = 0.25, or -0.25 with the direction inverted. Style 0 starts at the origin and grows
    // along +x, so index 2 is at 2 * 0.25 = 0.5; style 1 mirrors that, and style 2 is centred but
    // starts from +x. A layer holds 3 * 3 = 9 slots, so with a height of 2 index 9 opens the
    // second layer at y = 0.25.
    const Case cases[] = {
        {"", 0, {-0.25f, 0.0f, 0.0f}},
        {"", 2, {0.25f, 0.0f, 0.0f}},
        {"", 3, {-0.25f, 0.0f, 0.25f}},
        {R"(, "_depthInveseDirection": true)", 3, {-0.25f, 0.0f, -0.25f}},
        {R"(, "_layoutStyle": 0)", 2, {0.5f, 0.0f, 0.0f}},
        {R"(, "_layoutStyle": 1)", 2, {-0.5f, 0.0f, 0.0f}},
        {R"(, "_layoutStyle": 2)", 0, {0.25f, 0.0f, 0.0f}},
        {R"(, "_maxHeight": 2)", 9, {-0.25f, 0.25f, 0.0f}},
    };
    for (const Case& c : cases) {
        auto* space = storage(c.fields);
        EXPECT_NEAR(glm::distance(space->LocalPositionOf(c.index), c.position), 0.0f, kEps)
            << c.fields << c.index;
    }
}

TEST_F(StorageSpaceTest, RandomAnglesAreDrawnXYZAndAppliedZXY) {
    auto* space = storage(R"(, "_useRandomLocalRotate": true, "_randomLocalRotateAngleRange": [10, 20, 30])");
    const glm::quat drawn = space->LocalRotationOf(0);
    const glm::vec3 euler = engine::quatToEulerDegrees(drawn);
    for (int axis = 0; axis < 3; ++axis) {
        // An angle may be reported in 0 to 360, so a small negative turn is folded back first: 355
        // becomes -5. The limits of 10, 20 and 30 for x, y and z are then 10 * (axis + 1).
        const float a = euler[axis] > 180.0f ? euler[axis] - 360.0f : euler[axis];
        EXPECT_LE(std::abs(a), 10.0f * static_cast<float>(axis + 1) + kEps);
    }
}

TEST_F(StorageSpaceTest, AFullSpaceTakesAPushAtIndexMinusOneAtTheCount) {
    // Two by one gives a capacity of 2, which the first two pushes fill. A push at -1 is still
    // accepted after that and lands at index 2, one past the last regular slot, whereas naming
    // that occupied index is refused, as is a null item.
    auto* space = storage(R"(, "_dimensionWidth": 2, "_dimensionDepth": 1)");
    ASSERT_TRUE(space->TryToPushMenuItem(-1, menu(QVMenuType::PizzaCheese), false, {}, false, {}, false));
    ASSERT_TRUE(space->TryToPushMenuItem(-1, menu(QVMenuType::PizzaCheese), false, {}, false, {}, false));
    EXPECT_TRUE(space->IsFull());
    auto* extra = menu(QVMenuType::PizzaCheese);
    ASSERT_TRUE(space->TryToPushMenuItem(-1, extra, false, {}, false, {}, false));
    EXPECT_EQ(space->FindIndexForObjectInSpace(extra), 2);
    EXPECT_FALSE(space->TryToPushMenuItem(2, menu(QVMenuType::PizzaCheese), false, {}, false, {}, false));
    EXPECT_FALSE(space->TryToPushMenuItem(0, nullptr, false, {}, false, {}, false));
}

TEST_F(StorageSpaceTest, ShiftZForwardClosesTheGapAfterCollectingEveryMove) {
    auto* space = storage(R"(, "_shiftMode": 2)");
    auto* a = menu(QVMenuType::PizzaCheese);
    auto* b = menu(QVMenuType::PizzaPepperoni);
    auto* c = menu(QVMenuType::PizzaCheese);
    // With three slots per row, indices 0, 3 and 6 are one behind the other in the same column.
    // Popping 0 therefore moves b from 3 to 0 and c from 6 to 3.
    space->TryToPushMenuItem(0, a, false, {}, false, {}, false);
    space->TryToPushMenuItem(3, b, false, {}, false, {}, false);
    space->TryToPushMenuItem(6, c, false, {}, false, {}, false);
    EXPECT_EQ(space->TryToPopupMenuItem(0, nullptr), a);
    // The index bookkeeping is already updated when the pop returns, while the objects are still
    // gliding to their slots, which is why time is run before the position check.
    EXPECT_EQ(space->PeekMenuitem(0), b);
    EXPECT_EQ(space->PeekMenuitem(3), c);
    EXPECT_EQ(space->PeekMenuitem(6), nullptr);
    runSeconds(0.3);
    EXPECT_NEAR(glm::distance(b->transform().localPosition(), space->LocalPositionOf(0)), 0.0f, kEps);
    // The vacated index must be listed exactly once; a duplicate would offer the same slot twice.
    EXPECT_EQ(std::count(space->EmptyIndices().begin(), space->EmptyIndices().end(), 6), 1);

    // A gap with nothing behind it moves nothing.
    EXPECT_EQ(space->TryToPopupMenuItem(3, nullptr), c);
    EXPECT_EQ(space->PeekMenuitem(0), b);
}

TEST_F(StorageSpaceTest, PopByMenuTypeTakesTheLastMatchInMapOrder) {
    auto* space = storage("");
    auto* first = menu(QVMenuType::PizzaCheese);
    auto* other = menu(QVMenuType::PizzaPepperoni);
    auto* second = menu(QVMenuType::PizzaCheese);
    space->TryToPushMenuItem(0, first, false, {}, false, {}, false);
    space->TryToPushMenuItem(1, other, false, {}, false, {}, false);
    space->TryToPushMenuItem(2, second, false, {}, false, {}, false);
    // Index 0 comes back after a removal and takes the removed entry's place: after `other`.
    EXPECT_EQ(space->TryToPopupMenuItem(1, nullptr), other);
    EXPECT_EQ(space->TryToPopupMenuItem(0, nullptr), first);
    space->TryToPushMenuItem(0, first, false, {}, false, {}, false);
    game::QVPfCookableObjectBase* found = nullptr;
    // A start value that no lookup returns, so the checks below prove that the index is written
    // both on a hit and, as -1, on a miss.
    int index = -7;
    EXPECT_TRUE(space->HasMenuInSpace(QVMenuType::PizzaCheese, found, index));
    EXPECT_EQ(found, first); // slot of the entry removed last, ahead of index 2
    // Lookup reports the first match in map order, but popping by type takes the last one, so with
    // both cheese pizzas present the two calls pick different objects.
    EXPECT_EQ(space->TryToPopupMenuItem(QVMenuType::PizzaCheese, nullptr), second);
    EXPECT_FALSE(space->HasMenuInSpace(QVMenuType::PizzaPepperoni, found, index));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(index, -1);
}

} // namespace
} // namespace worldtest
