/*
 * Checks the angle, vector, path, hierarchy and layout helpers of AfxGlobal and MyHelper against
 * results worked out by hand. Pure calculations run as plain tests, while those that need scene
 * objects or application settings use GeometryTest, whose fixture supplies the engine. Vector
 * results go through ExpectVecNear, which allows a small error per axis. Degenerate input such as
 * zero vectors, null pointers and empty lists is tested beside the normal cases, because callers
 * depend on the fallback values.
 */
#include "game/datatype/QVInteractableType.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/framework/util/MyHelper.h"
#include "tests/support/EngineTest.h"

#include <cmath>

using game::AfxGlobal;
using game::MyHelper;

using GeometryTest = testsupport::EngineTest;

namespace {

// Has no data, since the searches below tell markers apart by address alone.
class Marker : public engine::Component {};

void ExpectVecNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(AfxGlobalAngles, ClampAngleWrapsOnceThenClamps) {
    struct Case {
        float angle, min, max, result;
    };
    // One turn at most is added or removed before clamping: 370 becomes 10, but -725 becomes only
    // -365 and so ends at -90, where full wrapping would have given -5. With min 60 above max 30
    // the lower bound is tested first, so 45 gives 60.
    const Case cases[] = {
        {370.0f, 0.0f, 90.0f, 10.0f}, {-725.0f, -90.0f, 90.0f, -90.0f}, {-400.0f, -90.0f, 0.0f, -40.0f},
        {45.0f, 0.0f, 30.0f, 30.0f},  {45.0f, 60.0f, 30.0f, 60.0f},     {20.0f, 0.0f, 90.0f, 20.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AfxGlobal::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
}

TEST(AfxGlobalAngles, NormalizedAnglesLieInZeroTo360) {
    // 360 is kept and not folded to 0, so the range is closed at both ends.
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(360.0f), 360.0f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(-30.0f), 330.0f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(725.0f), 5.0f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleNormalized(-720.0f), 0.0f);
    // At this size a float cannot represent a step of 360, so a loop that subtracts whole turns
    // would never make progress.
    const float huge = AfxGlobal::AngleNormalized(1.0e30f);
    EXPECT_TRUE(huge >= 0.0f && huge <= 360.0f) << "a huge angle neither hangs nor stays out of range";
    ExpectVecNear(AfxGlobal::AngleNormalized(glm::vec3(-90.0f, 400.0f, 10.0f)), {270.0f, 40.0f, 10.0f});
    // The size of the turn taken the short way round: 270 is the same heading as -90, hence 90.
    EXPECT_FLOAT_EQ(AfxGlobal::AngleAbsolute(270.0f), 90.0f);
    EXPECT_FLOAT_EQ(AfxGlobal::AngleAbsolute(-30.0f), 30.0f);
}

TEST(AfxGlobalAngles, AngleBetweenVectorIsSignedByTheUpAxis) {
    // Turning from +z to +x about the up axis counts as positive, and swapping the arguments flips
    // the sign.
    EXPECT_NEAR(AfxGlobal::AngleBetweenVector({0, 0, 1}, {1, 0, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(AfxGlobal::AngleBetweenVector({1, 0, 0}, {0, 0, 1}), -90.0f, 1e-4f);
    // A zero vector has no direction, so the result is exactly 0 and not NaN.
    EXPECT_EQ(AfxGlobal::AngleBetweenVector({0, 0, 0}, {1, 0, 0}), 0.0f);
    ExpectVecNear(AfxGlobal::AngleAxis({0, 0, 1}, 90.0f, {0, 1, 0}), {1, 0, 0});
}

TEST(AfxGlobalGeometry, BezierAndPointsInFigures) {
    // The arguments are start, end, control point, then t. At 0.5 the weights are 0.25, 0.25 and
    // 0.5, which gives (1, 1, 0).
    ExpectVecNear(AfxGlobal::Bezier_GetPositionAt({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 0.5f), {1, 1, 0});
    // t is not clamped: at 2 the end point weighs 4 and the control point -4, so the curve runs on
    // to (8 - 4, -8, 0).
    ExpectVecNear(AfxGlobal::Bezier_GetPositionAt({0, 0, 0}, {2, 0, 0}, {1, 2, 0}, 2.0f), {4, -8, 0});
    ExpectVecNear(AfxGlobal::GetLocalPointInFigure({0, 0, 1}, 2.0f, 90.0f, 0.0f, true), {2, 0, 0});
    // Off the sphere the distance grows by 1 / |cos| of the turn: 60 degrees doubles it.
    ExpectVecNear(AfxGlobal::GetLocalPointInFigure({0, 0, 1}, 1.0f, 60.0f, 0.0f, false),
                  glm::vec3(std::sin(glm::radians(60.0f)), 0.0f, 0.5f) * 2.0f);
    // A zero direction stays at the origin, whatever the distance and angles.
    ExpectVecNear(AfxGlobal::GetLocalPointInFigure({0, 0, 0}, 1.0f, 10.0f, 0.0f, true), {0, 0, 0});
    // Passed in the wrong order on purpose, to show that the two references are swapped in place.
    float lo = 5.0f, hi = 1.0f;
    AfxGlobal::ValidateMinMax(lo, hi);
    EXPECT_EQ(lo, 1.0f);
    EXPECT_EQ(hi, 5.0f);
    EXPECT_FLOAT_EQ(AfxGlobal::RoundEpsilon(0.123456f), 0.12346f);
}

TEST_F(GeometryTest, WorldEulerBecomesALocalRotationUnderTheParent) {
    engine::GameObject* parent = engine().createObject("parent");
    parent->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    engine::GameObject* child = engine().createObject("child", &parent->transform());
    // Under a parent turned by 90 degrees, a world heading of 30 needs a local turn of -60.
    // Storing 30 directly would leave the child facing 120.
    child->transform().setLocalRotation(
        AfxGlobal::ConvertWorldEulerToLocalQuatenion(&child->transform(), {0, 30, 0}));
    EXPECT_NEAR(child->transform().eulerAngles().y, 30.0f, 1e-3f);
    // Without a transform there is no parent to undo, so the world rotation comes back as it is.
    EXPECT_NEAR(
        engine::quatToEulerDegrees(AfxGlobal::ConvertWorldEulerToLocalQuatenion(nullptr, {0, 30, 0})).y,
        30.0f, 1e-3f);
}

TEST_F(GeometryTest, ArchivePathDependsOnThePlatform) {
    engine::Application& app = engine().app();
    app.persistentDataPath = "/saves";
    app.dataPath = "/opt/game/data";
    EXPECT_EQ(AfxGlobal::GetArchivePathForSavingFile("vexdata_op"), "/saves/vexdata_op");
    // On the desktop the file goes beside the data folder, not inside it: the last part of
    // dataPath is dropped before the name is added.
    app.platform = engine::PlatformKind::Desktop;
    EXPECT_EQ(AfxGlobal::GetArchivePathForSavingFile("vexdata_op"), "/opt/game/vexdata_op");
    // A path with a single part has no parent folder, which leaves the bare file name.
    app.dataPath = "data";
    EXPECT_EQ(AfxGlobal::GetArchivePathForSavingFile("vexdata_op"), "vexdata_op");
}

TEST_F(GeometryTest, ChildSearchesAndTransformCopies) {
    engine::GameObject* root = engine().createObject("root");
    engine::GameObject* a = engine().createObject("a", &root->transform());
    engine::GameObject* b = engine().createObject("b", &root->transform());
    engine::GameObject* a1 = engine().createObject("a1", &a->transform());
    auto* deep = a1->addComponent<Marker>();
    auto* direct = b->addComponent<Marker>();
    // a comes before b but holds no marker itself, and the one on a1 is a level further down, so
    // b's is returned.
    EXPECT_EQ(AfxGlobal::FindChild<Marker>(&root->transform(), false), direct);
    EXPECT_EQ(AfxGlobal::FindChild<Marker>(&a->transform(), false), deep);
    // b's own marker does not count, as only what lies below the given transform is searched.
    EXPECT_EQ(AfxGlobal::FindChild<Marker>(&b->transform(), true), nullptr);
    std::vector<Marker*> found;
    // Added last, yet expected first in the list: the order follows the hierarchy and not the time
    // of creation. Unlike FindChild, this search includes the starting object.
    auto* own = root->addComponent<Marker>();
    AfxGlobal::FindComponentAndAddInArray<Marker>(&root->transform(), true, found);
    EXPECT_EQ(found, (std::vector<Marker*>{own, deep, direct})) << "parent, then depth first in child order";

    a->transform().setPosition({1, 2, 3});
    a->transform().setLocalScale(glm::vec3(3.0f));
    AfxGlobal::CopyTransform(&a->transform(), &b->transform());
    ExpectVecNear(b->transform().position(), {1, 2, 3});
    ExpectVecNear(b->transform().localScale(), glm::vec3(3.0f));
    AfxGlobal::ResetLocalTransform(&b->transform());
    ExpectVecNear(b->transform().position(), {0, 0, 0});
    // Nothing is compared afterwards; a null source just has to be survived.
    AfxGlobal::CopyTransform(nullptr, &b->transform());
    EXPECT_TRUE(AfxGlobal::IsAlive(engine::Ref<engine::GameObject>(b)));
    // The reference is taken before the object is destroyed, because it has to notice the loss by
    // itself. The raw pointers a1 and deep must not be used after that.
    engine::Ref<engine::GameObject> gone(a1);
    engine().destroyImmediate(a1);
    EXPECT_FALSE(AfxGlobal::IsAlive(gone));
}

TEST(MyHelperSmoothing, DampenFactor) {
    EXPECT_EQ(MyHelper::DampenFactor(0.0f, 0.016f), 0.0f);
    // A negative rate gives the full step of 1. The formula 1 - exp(-rate * time) would turn
    // negative here and push the value away from its target.
    EXPECT_EQ(MyHelper::DampenFactor(-1.0f, 0.016f), 1.0f);
    EXPECT_NEAR(MyHelper::DampenFactor(10.0f, 0.1f), 1.0f - std::exp(-1.0f), 1e-6f);
    EXPECT_NEAR(MyHelper::DampenFactor(1000.0f, 1.0f), 1.0f, 1e-6f);
}

TEST(MyHelperLayout, GridCellsFillRowsFromTheTopLeft) {
    // The arguments are index, columns, rows, cell width and cell height, and the grid is centred
    // on the origin. Three columns of width 2 have centres at -2, 0 and 2, and two rows of height
    // 1 at 0.5 and -0.5. Index 4 is column 1 of row 1.
    ExpectVecNear(MyHelper::Layout_GetLocalPositionInGrid(0, 3, 2, 2.0f, 1.0f), {-2.0f, 0.5f, 0.0f});
    ExpectVecNear(MyHelper::Layout_GetLocalPositionInGrid(4, 3, 2, 2.0f, 1.0f), {0.0f, -0.5f, 0.0f});
    // Zero columns would mean a division by zero when the index is split, so the origin is
    // returned.
    ExpectVecNear(MyHelper::Layout_GetLocalPositionInGrid(1, 0, 2, 2.0f, 1.0f), {0.0f, 0.0f, 0.0f});
    // The line is endless: the answer (5, 0, 0) lies past the second point at x = 2.
    ExpectVecNear(MyHelper::GetClosestOnLineFromPoint({0, 0, 0}, {2, 0, 0}, {5, 3, 0}), {5, 0, 0});
    // Two equal points define no line, so that point itself is the closest.
    ExpectVecNear(MyHelper::GetClosestOnLineFromPoint({1, 1, 1}, {1, 1, 1}, {5, 3, 0}), {1, 1, 1});
}

TEST(MyHelperCounting, ListToDictionaryCountKeepsFirstAppearanceOrder) {
    using QVMenuType = game::QVInteractableType::QVMenuType;
    const std::vector<QVMenuType> menus{QVMenuType::PizzaCheese, QVMenuType::DrinkCola,
                                        QVMenuType::PizzaCheese};
    const auto counts = MyHelper::ListToDictionaryCount(&menus);
    ASSERT_TRUE(counts.has_value());
    // Copied into a vector so that the comparison covers the order of the entries as well as their
    // counts.
    std::vector<std::pair<QVMenuType, int>> entries(counts->begin(), counts->end());
    EXPECT_EQ(entries, (std::vector<std::pair<QVMenuType, int>>{{QVMenuType::PizzaCheese, 2},
                                                                {QVMenuType::DrinkCola, 1}}));
    // Empty and null lists both give no value at all instead of an empty result, so a caller must
    // test before it dereferences.
    const std::vector<QVMenuType> none;
    EXPECT_FALSE(MyHelper::ListToDictionaryCount(&none).has_value());
    EXPECT_FALSE(MyHelper::ListToDictionaryCount<int>(nullptr).has_value());
}

TEST_F(GeometryTest, NamesWithRootAndMeshBounds) {
    engine::GameObject* root = engine().createObject("Store");
    engine::GameObject* unnamed = engine().createObject("", &root->transform());
    engine::GameObject* leaf = engine().createObject("Oven", &unnamed->transform());
    EXPECT_EQ(MyHelper::NameWithRoot(&leaf->transform()), "Store/[No Name]/Oven");
    EXPECT_EQ(MyHelper::NameWithRoot(nullptr), "[Invalid Object]");

    engine::Mesh mesh;
    // The extremes of the axes come from different vertices, so the bounds have to be collected
    // per component.
    mesh.setVertices({{1, -2, 0}, {-1, 3, 4}, {0, 0, -1}});
    glm::vec3 lo, hi, size;
    MyHelper::CalculateMeshBounds(&mesh, lo, hi, size);
    ExpectVecNear(lo, {-1, -2, -1});
    ExpectVecNear(hi, {1, 3, 4});
    ExpectVecNear(size, {2, 5, 5});
    // size still holds (2, 5, 5) from the call above, so this shows that a null mesh overwrites
    // the output.
    MyHelper::CalculateMeshBounds(nullptr, lo, hi, size);
    ExpectVecNear(size, {0, 0, 0});
}
