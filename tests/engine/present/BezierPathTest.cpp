/*
 * Checks BezierPath against shapes whose answers can be worked out by hand: a straight line, arcs
 * of a circle, paths without length and routes laid through given points. An anchor is a position
 * followed by its incoming and outgoing handles, both as offsets from that position. The path is
 * sampled into vertices, and the queries take distances along it, so results must not depend on
 * how unevenly the curve parameter runs.
 */
#include "engine/path/BezierPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;
// Handle length per unit of radius at which a cubic closely follows a quarter circle. The match is
// approximate, hence the tolerances relative to the radius below.
constexpr float kCircleHandle = 0.5523f;

void expectVecNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A straight road of 10 units along +x, its handles a third of the way along (uneven parameter speed
// would show if distances were taken from the curve parameter).
BezierPath straightLine() {
    // The control points lie at x = 0, 1, 4 and 10, so curve parameter 0.5 gives (0 + 3 + 12 + 10)
    // / 8 = 3.125, while half the distance is 5.
    return BezierPath(
        {BezierAnchor({0, 0, 0}, {0, 0, 0}, {1, 0, 0}), BezierAnchor({10, 0, 0}, {-6, 0, 0}, {0, 0, 0})},
        false);
}

// The quarter circle of radius r around the origin from (r, 0, 0) to (0, 0, r).
BezierPath quarterCircle(float r, float toleranceDegrees = BezierPath::kDefaultAngleToleranceDegrees) {
    const float h = kCircleHandle * r;
    return BezierPath(
        {BezierAnchor({r, 0, 0}, {0, 0, -h}, {0, 0, h}), BezierAnchor({0, 0, r}, {h, 0, 0}, {-h, 0, 0})},
        false, toleranceDegrees);
}

TEST(BezierPath, StraightLineMeasuresByDistance) {
    const BezierPath path = straightLine();
    EXPECT_NEAR(path.length(), 10.0f, 1e-4f);
    for (const float d : {0.0f, 2.5f, 5.0f, 9.0f}) {
        expectVecNear(path.pointAtDistance(d), {d, 0, 0}, 1e-4f);
        expectVecNear(path.directionAtDistance(d), {1, 0, 0}, 1e-5f);
    }
    // A point beside the line is projected onto it, here to x = 4; points before the start or past
    // the end give 0 and the full length.
    EXPECT_NEAR(path.closestDistanceAlongPath({4.0f, 3.0f, -2.0f}), 4.0f, 1e-4f);
    EXPECT_NEAR(path.closestDistanceAlongPath({-5.0f, 0.0f, 0.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(path.closestDistanceAlongPath({50.0f, 1.0f, 0.0f}), 10.0f, 1e-4f);
    // Time is a fraction of the length, so 0.25 means 2.5 units; taken as a curve parameter it
    // would give about 1.14.
    expectVecNear(path.pointAtTime(0.25f), {2.5f, 0, 0}, 1e-4f);
}

TEST(BezierPath, EndOfPathClampsOrLoops) {
    const BezierPath path = straightLine();
    expectVecNear(path.pointAtDistance(14.0f), {10, 0, 0}, 1e-4f);
    expectVecNear(path.pointAtDistance(-3.0f), {0, 0, 0}, 1e-4f);
    // Loop wraps by the length of 10: 14 becomes 4, and -3 becomes 7 rather than a negative
    // remainder.
    expectVecNear(path.pointAtDistance(14.0f, EndOfPath::Loop), {4, 0, 0}, 1e-3f);
    expectVecNear(path.pointAtDistance(-3.0f, EndOfPath::Loop), {7, 0, 0}, 1e-3f);
    expectVecNear(path.directionAtDistance(99.0f), {1, 0, 0}, 1e-5f);
}

TEST(BezierPath, QuarterCircleLengthAndPoints) {
    const float r = 20.0f;
    const BezierPath path = quarterCircle(r);
    EXPECT_NEAR(path.length(), kPi * r / 2.0f, kPi * r / 2.0f * 1e-3f);
    // Every sample lies on the circle (the cubic is within 0.03 % of it).
    for (const glm::vec3& v : path.vertices())
        EXPECT_NEAR(glm::length(v), r, r * 5e-4f);
    // Halfway along, the point is at 45 degrees and travels tangentially.
    const glm::vec3 mid = path.pointAtDistance(path.length() / 2.0f);
    const float diagonal = r / std::sqrt(2.0f);
    expectVecNear(mid, {diagonal, 0, diagonal}, r * 1e-3f);
    expectVecNear(path.directionAtDistance(path.length() / 2.0f), glm::normalize(glm::vec3(-1, 0, 1)), 1e-3f);
    expectVecNear(path.directionAtDistance(0.0f), {0, 0, 1}, 1e-4f);
    expectVecNear(path.directionAtDistance(path.length()), {-1, 0, 0}, 1e-4f);
    // A point outside the arc projects onto it radially.
    EXPECT_NEAR(path.closestDistanceAlongPath(mid * 2.0f), path.length() / 2.0f, r * 1e-3f);
}

// A quarter circle turns by 90 degrees, so a tolerance of 0.5 degrees needs about 180 steps and
// one of 5 degrees about 18. The bounds leave some room around these counts.
TEST(BezierPath, AngleToleranceSetsTheSampling) {
    const BezierPath fine = quarterCircle(10.0f, 0.5f);
    const BezierPath coarse = quarterCircle(10.0f, 5.0f);
    EXPECT_GT(fine.vertices().size(), 150u);
    EXPECT_LT(coarse.vertices().size(), 30u);
    EXPECT_GT(coarse.vertices().size(), 15u);
    // Even the coarse polyline keeps the length within 0.1 %.
    EXPECT_NEAR(coarse.length(), kPi * 5.0f, kPi * 5.0f * 1e-3f);
    // A straight line needs only its anchors.
    EXPECT_EQ(straightLine().vertices().size(), 2u);
}

TEST(BezierPath, MinimumSpacingIsKept) {
    // On a radius of 1 the 0.1 degree tolerance alone would place samples about 0.0017 apart, so
    // the spacing of 0.2 decides here.
    const BezierPath path({BezierAnchor({1, 0, 0}, {0, 0, -0.55f}, {0, 0, 0.55f}),
                           BezierAnchor({0, 0, 1}, {0.55f, 0, 0}, {-0.55f, 0, 0})},
                          false, 0.1f, 0.2f);
    const auto& v = path.vertices();
    for (size_t i = 0; i + 1 < v.size(); ++i)
        EXPECT_GE(glm::distance(v[i], v[i + 1]), 0.2f - 1e-5f) << i;
    // The end anchor must be kept although the arc of about 1.57 is no multiple of 0.2, so the
    // samples before it have to leave enough room.
    expectVecNear(v.back(), {0, 0, 1}, 1e-6f);
}

TEST(BezierPath, ClosedPathReturnsToItsStart) {
    // A full circle of four quarter segments.
    const float r = 5.0f, h = kCircleHandle * r;
    const BezierPath circle(
        {BezierAnchor({r, 0, 0}, {0, 0, -h}, {0, 0, h}), BezierAnchor({0, 0, r}, {h, 0, 0}, {-h, 0, 0}),
         BezierAnchor({-r, 0, 0}, {0, 0, h}, {0, 0, -h}), BezierAnchor({0, 0, -r}, {-h, 0, 0}, {h, 0, 0})},
        true);
    EXPECT_EQ(circle.segmentCount(), 4);
    EXPECT_NEAR(circle.length(), 2 * kPi * r, 2 * kPi * r * 1e-3f);
    // The closing segment ends in a vertex on the first anchor, so the polyline has no implied
    // last edge.
    expectVecNear(circle.vertices().back(), {r, 0, 0}, 1e-6f);
    const float quarter = circle.length() / 4.0f;
    // Five quarters wrap to one, which is the second anchor; minus one quarter wraps to three, the
    // fourth anchor.
    expectVecNear(circle.pointAtDistance(5 * quarter, EndOfPath::Loop), {0, 0, r}, r * 1e-3f);
    expectVecNear(circle.pointAtDistance(-quarter, EndOfPath::Loop), {0, 0, -r}, r * 1e-3f);
    // The same anchors left open stop at the last anchor.
    const BezierPath open(circle.anchors(), false);
    EXPECT_EQ(open.segmentCount(), 3);
    EXPECT_NEAR(open.length(), 3 * quarter, r * 1e-3f);
}

TEST(BezierPath, DegeneratePathsAnswerSafely) {
    // There is no length to wrap by, so Loop needs an answer without a division: the origin, with
    // +z as direction. The tolerance of 0 demands exact values.
    const BezierPath empty;
    EXPECT_EQ(empty.length(), 0.0f);
    expectVecNear(empty.pointAtDistance(3.0f, EndOfPath::Loop), {0, 0, 0}, 0.0f);
    expectVecNear(empty.directionAtDistance(3.0f), {0, 0, 1}, 0.0f);
    EXPECT_EQ(empty.closestDistanceAlongPath({1, 2, 3}), 0.0f);

    const BezierPath single({BezierAnchor({1, 2, 3}, {}, {})}, true);
    EXPECT_EQ(single.segmentCount(), 0);
    expectVecNear(single.pointAtDistance(1.0f), {1, 2, 3}, 0.0f);

    // Two anchors at one spot: no edge of zero length, no division by zero.
    const BezierPath collapsed({BezierAnchor({1, 1, 1}, {}, {}), BezierAnchor({1, 1, 1}, {}, {})}, false);
    EXPECT_EQ(collapsed.length(), 0.0f);
    expectVecNear(collapsed.pointAtDistance(0.5f, EndOfPath::Loop), {1, 1, 1}, 0.0f);

    // Zero-length handles still give the direction towards the next anchor.
    const BezierPath bare({BezierAnchor({0, 0, 0}, {}, {}), BezierAnchor({0, 4, 0}, {}, {})}, false);
    // The derivative of a cubic vanishes at an end whose handle is zero, so the direction has to
    // come from the points that follow.
    expectVecNear(bare.directionAtDistance(0.0f), {0, 1, 0}, 1e-6f);
    EXPECT_NEAR(bare.length(), 4.0f, 1e-5f);
}

} // namespace
} // namespace engine

TEST(BezierThroughPointsTest, PassesEveryPointAndRunsStraightAlongALine) {
    const std::vector<glm::vec3> bends{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {4, 0, 2}};
    const engine::BezierPath path = engine::BezierPath::throughPoints(bends, false);
    ASSERT_EQ(path.anchors().size(), bends.size());
    for (const glm::vec3& p : bends) {
        const bool onPath = std::any_of(path.vertices().begin(), path.vertices().end(),
                                        [&](const glm::vec3& v) { return glm::length(v - p) < 1e-4f; });
        EXPECT_TRUE(onPath) << p.x << "," << p.z;
    }
    // The straight legs add up to 6, the shortest way through these points in order, so a curved
    // route must be longer.
    EXPECT_GT(path.length(), 6.0f) << "rounding the corners costs a little length";

    const engine::BezierPath line =
        engine::BezierPath::throughPoints({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false);
    // Handles that overshot on the uneven legs of 1 and 2 would fold the path back and make it
    // longer than 3.
    EXPECT_NEAR(line.length(), 3.0f, 1e-3f);
    EXPECT_NEAR(line.pointAtDistance(2.0f).x, 2.0f, 1e-3f);

    const engine::BezierPath loop =
        engine::BezierPath::throughPoints({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, true);
    EXPECT_TRUE(loop.isClosed());
    EXPECT_EQ(engine::BezierPath::throughPoints({{1, 2, 3}}, true).length(), 0.0f);
}
