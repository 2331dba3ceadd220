#pragma once

#include "engine/data/FieldList.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

// One anchor of a Bezier path. The handles are offsets from the anchor: the curve leaves the anchor
// towards `position + outHandle` and arrives at it from `position + inHandle`.
struct BezierAnchor {
    static void describe(FieldList<BezierAnchor>& fields) {
        fields.field("position", &BezierAnchor::position)
            .field("inHandle", &BezierAnchor::inHandle)
            .field("outHandle", &BezierAnchor::outHandle);
    }

    glm::vec3 position{0.0f};
    glm::vec3 inHandle{0.0f};
    glm::vec3 outHandle{0.0f};

    BezierAnchor() = default;
    BezierAnchor(glm::vec3 position, glm::vec3 inHandle, glm::vec3 outHandle)
        : position(position), inHandle(inHandle), outHandle(outHandle) {}
};

// What a distance or time beyond the path's ends means.
enum class EndOfPath {
    Clamp, // held at the nearer end
    Loop,  // wrapped around the path's length
};

// A chain of cubic Bezier segments through anchors, open or closed (the last anchor joins the first),
// sampled once into a polyline on which every distance query works. The sampling places a vertex wherever
// the curve has turned by more than the angle tolerance since the last vertex, keeping vertices at least
// the minimum spacing apart; every anchor is a vertex.
class BezierPath {
public:
    static constexpr float kDefaultAngleToleranceDegrees = 0.3f;
    static constexpr float kDefaultMinSpacing = 0.01f;

    BezierPath() = default;
    BezierPath(std::vector<BezierAnchor> anchors, bool closed,
               float angleToleranceDegrees = kDefaultAngleToleranceDegrees,
               float minSpacing = kDefaultMinSpacing);

    // A smooth path through every point in order, its handles set so the curve passes each point heading
    // from the one before towards the one after (an open path's ends head straight at their neighbour).
    static BezierPath throughPoints(const std::vector<glm::vec3>& points, bool closed,
                                    float angleToleranceDegrees = kDefaultAngleToleranceDegrees,
                                    float minSpacing = kDefaultMinSpacing);

    const std::vector<BezierAnchor>& anchors() const { return anchors_; }
    bool isClosed() const { return closed_; }
    int segmentCount() const;
    // The exact point of segment i at parameter u in [0, 1].
    glm::vec3 segmentPoint(int segment, float u) const;

    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    // The sampled polyline, first anchor to last (closed paths repeat the first anchor at the end).
    const std::vector<glm::vec3>& vertices() const { return vertices_; }

    // A path without segments answers its single anchor (or the origin) and the direction +z.
    glm::vec3 pointAtDistance(float distance, EndOfPath end = EndOfPath::Clamp) const;
    // The unit direction of travel, blended between the curve's tangents at neighbouring vertices.
    glm::vec3 directionAtDistance(float distance, EndOfPath end = EndOfPath::Clamp) const;
    // Time is the fraction of the length: 0 at the start, 1 at the end.
    glm::vec3 pointAtTime(float t, EndOfPath end = EndOfPath::Clamp) const;
    glm::vec3 directionAtTime(float t, EndOfPath end = EndOfPath::Clamp) const;
    // The distance along the path of the path's point nearest to `point`.
    float closestDistanceAlongPath(const glm::vec3& point) const;

private:
    struct Span {
        int index;      // polyline edge from vertex index to index + 1
        float fraction; // position along that edge, 0..1
    };

    glm::vec3 segmentControl(int segment, int which) const;
    glm::vec3 segmentTangent(int segment, float u) const;
    void sample(float angleToleranceDegrees, float minSpacing);
    void sampleSegment(int segment, float cosTolerance, float minSpacing);
    void addVertex(const glm::vec3& point, const glm::vec3& tangent);
    float resolveDistance(float distance, EndOfPath end) const;
    Span spanAt(float distance) const;

    std::vector<BezierAnchor> anchors_;
    bool closed_ = false;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> tangents_;
    std::vector<float> cumulative_;
};

} // namespace engine
