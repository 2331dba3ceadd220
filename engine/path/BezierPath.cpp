/*
 * Samples a chain of cubic Bezier segments into a polyline once, in the constructor, and answers
 * distance queries from it. Vertices, unit tangents and cumulative lengths sit in three parallel
 * arrays that must grow and shrink together. A query brings its distance into the path's range,
 * finds the polyline edge holding it by binary search and blends between that edge's two ends.
 * Queries by time are scaled to a distance first.
 */
#include "engine/path/BezierPath.h"

#include "engine/math/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Vertices closer than this are one point: keeps every polyline edge of non-zero length.
constexpr float kCoincident = 1e-6f;
// Bounds on the fine samples taken along one segment while placing vertices.
constexpr int kMinFineSamples = 8;
constexpr int kMaxFineSamples = 10000;

// The fallback is returned as it is, so callers pass one that already has unit length.
glm::vec3 normalizedOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float len = glm::length(v);
    return len > kCoincident ? v / len : fallback;
}

} // namespace

BezierPath BezierPath::throughPoints(const std::vector<glm::vec3>& points, bool closed,
                                     float angleToleranceDegrees, float minSpacing) {
    const std::size_t n = points.size();
    std::vector<BezierAnchor> anchors;
    anchors.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const bool first = i == 0, last = i + 1 == n;
        const glm::vec3& here = points[i];
        // An open path's end stands in for its own missing neighbour, so the difference below
        // spans one edge instead of two.
        const glm::vec3& before = first ? (closed ? points[n - 1] : here) : points[i - 1];
        const glm::vec3& after = last ? (closed ? points[0] : here) : points[i + 1];
        // A third of the way to the neighbours' chord, as a spline through the same points would run.
        const float share = (before == here || after == here) ? 1.0f / 3.0f : 1.0f / 6.0f;
        // For open points at x = 0, 3 and 6 the middle handle is (6 - 0) / 6 = 1 and the first is
        // (3 - 0) / 3 = 1, a third of an edge in both cases.
        const glm::vec3 tangent = (after - before) * share;
        anchors.emplace_back(here, -tangent, tangent);
    }
    return BezierPath(std::move(anchors), closed && n > 1, angleToleranceDegrees, minSpacing);
}

BezierPath::BezierPath(std::vector<BezierAnchor> anchors, bool closed, float angleToleranceDegrees,
                       float minSpacing)
    : anchors_(std::move(anchors)), closed_(closed) {
    sample(angleToleranceDegrees, minSpacing);
}

int BezierPath::segmentCount() const {
    const int count = static_cast<int>(anchors_.size());
    if (count < 2) return 0;
    return closed_ ? count : count - 1;
}

// Control point `which` (0..3) of a segment.
glm::vec3 BezierPath::segmentControl(int segment, int which) const {
    const BezierAnchor& from = anchors_[static_cast<size_t>(segment)];
    // The modulo leads a closed path's last segment back to anchor 0.
    const BezierAnchor& to = anchors_[static_cast<size_t>(segment + 1) % anchors_.size()];
    switch (which) {
    case 0:
        return from.position;
    case 1:
        return from.position + from.outHandle;
    case 2:
        return to.position + to.inHandle;
    default:
        return to.position;
    }
}

glm::vec3 BezierPath::segmentPoint(int segment, float u) const {
    // segmentControl indexes without a check, so a segment out of range has to be answered here.
    if (segment < 0 || segment >= segmentCount())
        return anchors_.empty() ? glm::vec3(0.0f) : anchors_[0].position;
    const float v = 1.0f - u;
    return v * v * v * segmentControl(segment, 0) + 3.0f * v * v * u * segmentControl(segment, 1) +
           3.0f * v * u * u * segmentControl(segment, 2) + u * u * u * segmentControl(segment, 3);
}

// The unit tangent at u. A handle of zero length makes the derivative vanish at its end, where the curve
// still leaves towards the next distinct control point.
glm::vec3 BezierPath::segmentTangent(int segment, float u) const {
    const glm::vec3 p0 = segmentControl(segment, 0);
    const glm::vec3 p1 = segmentControl(segment, 1);
    const glm::vec3 p2 = segmentControl(segment, 2);
    const glm::vec3 p3 = segmentControl(segment, 3);
    const float v = 1.0f - u;
    const glm::vec3 derivative =
        3.0f * v * v * (p1 - p0) + 6.0f * v * u * (p2 - p1) + 3.0f * u * u * (p3 - p2);
    const glm::vec3 chord = normalizedOr(p3 - p0, kForward);
    if (glm::length(derivative) > kCoincident) return glm::normalize(derivative);
    // With p1 on p0 the curve leaves towards p2; with p2 on p3 it arrives from p1. The chord
    // serves when those points coincide as well.
    if (u < 0.5f) return normalizedOr(p2 - p0, chord);
    return normalizedOr(p3 - p1, chord);
}

void BezierPath::sample(float angleToleranceDegrees, float minSpacing) {
    vertices_.clear();
    tangents_.clear();
    cumulative_.clear();
    if (anchors_.empty()) return;
    if (segmentCount() == 0) {
        addVertex(anchors_[0].position, kForward);
        return;
    }
    // Tangents are compared by dot product, where a larger turn gives a smaller value. That order
    // holds only up to 180 degrees, hence the clamp.
    const float tolerance = glm::radians(std::clamp(angleToleranceDegrees, 0.0f, 180.0f));
    // sampleSegment compares against the last stored vertex and tangent, so the first vertex must
    // exist before the loop. Each segment adds its end but not its start, which is already stored.
    addVertex(anchors_[0].position, segmentTangent(0, 0.0f));
    for (int segment = 0; segment < segmentCount(); ++segment) {
        sampleSegment(segment, std::cos(tolerance), std::max(minSpacing, 0.0f));
    }
}

// Walks the segment in fine steps and keeps a sample once the tangent has turned past the tolerance since
// the last vertex, unless it lies within the minimum spacing of it. The segment's end anchor is always kept.
void BezierPath::sampleSegment(int segment, float cosTolerance, float minSpacing) {
    const glm::vec3 p0 = segmentControl(segment, 0);
    const glm::vec3 p1 = segmentControl(segment, 1);
    const glm::vec3 p2 = segmentControl(segment, 2);
    const glm::vec3 p3 = segmentControl(segment, 3);
    // A curve is at least as long as its chord and at most as long as its control polygon; the
    // mean of the two is a cheap estimate.
    const float estimate =
        (glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3) + glm::distance(p0, p3)) *
        0.5f;
    // Half the spacing is the usual step, and the second term limits the count. At a spacing of
    // 0.01, an estimated length of 1 takes about 200 steps of 0.005, and a length of 100 about
    // 10000 steps of 0.01.
    const float fineStep = std::max(minSpacing * 0.5f, estimate / static_cast<float>(kMaxFineSamples));
    // Written so that a NaN from unreasonable anchors falls back to the fewest steps.
    const float wanted = fineStep > 0.0f ? std::ceil(estimate / fineStep) : 0.0f;
    // The upper bound is applied before the cast, because converting a float beyond the range of
    // int is undefined.
    const int steps = wanted >= static_cast<float>(kMinFineSamples)
                          ? static_cast<int>(std::min(wanted, static_cast<float>(kMaxFineSamples)))
                          : kMinFineSamples;

    // An anchor must stay in the polyline, while an inner sample may make way for the segment's
    // end.
    bool lastIsAnchor = true;
    for (int step = 1; step < steps; ++step) {
        const float u = static_cast<float>(step) / static_cast<float>(steps);
        const glm::vec3 tangent = segmentTangent(segment, u);
        // The turn is measured from the last kept vertex, not the previous sample, so a slow bend
        // adds up until it passes the tolerance.
        if (glm::dot(tangent, tangents_.back()) >= cosTolerance) continue;
        const glm::vec3 point = segmentPoint(segment, u);
        if (glm::distance(point, vertices_.back()) < std::max(minSpacing, kCoincident)) continue;
        addVertex(point, tangent);
        lastIsAnchor = false;
    }
    const glm::vec3 end = p3;
    // With a spacing of 0.01, an inner sample 0.008 before the end is replaced by the end anchor.
    // All three arrays lose their last entry together.
    if (!lastIsAnchor && glm::distance(end, vertices_.back()) < minSpacing && vertices_.size() > 1) {
        vertices_.pop_back();
        tangents_.pop_back();
        cumulative_.pop_back();
    }
    addVertex(end, segmentTangent(segment, 1.0f));
}

void BezierPath::addVertex(const glm::vec3& point, const glm::vec3& tangent) {
    if (!vertices_.empty()) {
        const float step = glm::distance(point, vertices_.back());
        // Dropping a coincident point avoids edges of zero length, whose square
        // closestDistanceAlongPath divides by. The earlier vertex keeps its tangent.
        if (step <= kCoincident) return;
        cumulative_.push_back(cumulative_.back() + step);
    } else {
        cumulative_.push_back(0.0f);
    }
    vertices_.push_back(point);
    tangents_.push_back(tangent);
}

float BezierPath::resolveDistance(float distance, EndOfPath end) const {
    const float total = length();
    // The negated test also catches a NaN length, and a length of zero would make fmod return NaN.
    if (!(total > 0.0f)) return 0.0f;
    if (end == EndOfPath::Loop) {
        // fmod keeps the sign of the distance: on a length of 10, 23 becomes 3, while -3 stays -3
        // and is lifted to 7.
        const float wrapped = std::fmod(distance, total);
        return wrapped < 0.0f ? wrapped + total : wrapped;
    }
    return std::clamp(distance, 0.0f, total);
}

// Needs at least two vertices, which the callers check. With cumulative lengths 0, 2, 5, a
// distance of 2 gives edge 1 at fraction 0; a distance of 5 has no vertex beyond it and is clamped
// to edge 1 at fraction 1.
BezierPath::Span BezierPath::spanAt(float distance) const {
    const auto next = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    const int last = static_cast<int>(cumulative_.size()) - 2;
    const int index = std::clamp(static_cast<int>(next - cumulative_.begin()) - 1, 0, last);
    const float from = cumulative_[static_cast<size_t>(index)];
    const float to = cumulative_[static_cast<size_t>(index) + 1];
    return {index, std::clamp((distance - from) / (to - from), 0.0f, 1.0f)};
}

glm::vec3 BezierPath::pointAtDistance(float distance, EndOfPath end) const {
    if (vertices_.empty()) return glm::vec3(0.0f);
    if (vertices_.size() == 1) return vertices_[0];
    const Span span = spanAt(resolveDistance(distance, end));
    const auto i = static_cast<size_t>(span.index);
    return glm::mix(vertices_[i], vertices_[i + 1], span.fraction);
}

glm::vec3 BezierPath::directionAtDistance(float distance, EndOfPath end) const {
    if (vertices_.size() < 2) return kForward;
    const Span span = spanAt(resolveDistance(distance, end));
    const auto i = static_cast<size_t>(span.index);
    const glm::vec3 edge = glm::normalize(vertices_[i + 1] - vertices_[i]);
    // A blend of two unit tangents is shorter than one and vanishes halfway between opposite ones;
    // the edge's direction then takes over.
    return normalizedOr(glm::mix(tangents_[i], tangents_[i + 1], span.fraction), edge);
}

glm::vec3 BezierPath::pointAtTime(float t, EndOfPath end) const {
    return pointAtDistance(t * length(), end);
}

glm::vec3 BezierPath::directionAtTime(float t, EndOfPath end) const {
    return directionAtDistance(t * length(), end);
}

// Projects the point onto each edge, clamped to the edge's ends, and keeps the smallest squared
// distance. On a tie the earlier edge wins, and a path without edges gives 0.
float BezierPath::closestDistanceAlongPath(const glm::vec3& point) const {
    float bestDistance = 0.0f;
    float bestSquared = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const glm::vec3 edge = vertices_[i + 1] - vertices_[i];
        const float s = std::clamp(glm::dot(point - vertices_[i], edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        const glm::vec3 offset = point - (vertices_[i] + s * edge);
        const float squared = glm::dot(offset, offset);
        if (squared < bestSquared) {
            bestSquared = squared;
            bestDistance = cumulative_[i] + s * (cumulative_[i + 1] - cumulative_[i]);
        }
    }
    return bestDistance;
}

} // namespace engine
