/*
 * Scores how alike two meshes are, measures vertex bounds, builds texture coordinates, and copies
 * or swaps meshes. The public similarity score compares polygon areas and mixes in two draws from
 * the shared RandomGenerator, so equal input can score differently from call to call. Comparing
 * radii along an axis is a separate path that first reduces each mesh to sorted records. The
 * projections written here build one coordinate per vertex, in vertex order, and store the list in
 * channel 0. The methods keep no state of their own between calls.
 */
#include "game/framework/util/UtilMesh.h"

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UVCalculator.h"
#include "game/framework/util/UVGenerator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace game {

namespace {

// Vectors no longer than this count as zero, so they are never normalised or used as a divisor.
constexpr float kSmallLength = 1e-5f;

// Takes a plain function pointer, which lambdas without captures convert to. The result has one
// entry per vertex, in vertex order.
std::vector<glm::vec2> Project(engine::Mesh& mesh, glm::vec2 (*uvOf)(const glm::vec3&)) {
    std::vector<glm::vec2> uvs;
    uvs.reserve(mesh.vertices().size());
    for (const glm::vec3& v : mesh.vertices())
        uvs.push_back(uvOf(v));
    mesh.setUVs(0, uvs);
    return uvs;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A rotation whose forward (+z) axis points along `forward`, with `up` as the up hint.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    // Too short to give a direction: the identity rotation is returned (glm's constructor takes w
    // first).
    if (glm::length(forward) <= kSmallLength) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // When forward is parallel to up the cross product vanishes, so the x axis stands in as the
    // right vector.
    if (glm::length(r) <= kSmallLength) r = glm::vec3(1.0f, 0.0f, 0.0f);
    r = glm::normalize(r);
    // f and r are perpendicular unit vectors, so u already has length 1. The columns r, u, f form
    // a right-handed basis, which quat_cast needs to yield a rotation.
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

// Reduces a mesh to one record per distinct coordinate along the axis, sorted upwards, so that
// front and back are the two ends of the mesh.
std::vector<UtilMesh::MeshCompareVertexInfo> AxisRecords(const engine::Mesh& mesh, UtilMesh::BaseAxis axis) {
    std::vector<UtilMesh::MeshCompareVertexInfo> records;
    const std::vector<glm::vec3>& verts = mesh.vertices();
    for (std::size_t i = 0; i < verts.size(); ++i) {
        const float along = UtilMesh::_CalculateAxisDistanceFromCenter(verts[i], axis);
        // Exact float comparison: the first vertex at a coordinate supplies the radius, and later
        // ones at the same coordinate are dropped. Each vertex scans the records so far, so the
        // cost grows with the square of the distinct coordinates.
        const bool seen =
            std::ranges::any_of(records, [&](const auto& r) { return r.axisDistanceFromCenter == along; });
        if (seen) continue;
        records.push_back(
            {static_cast<int>(i), verts[i], UtilMesh::_CalculateRadiusByAxis(verts[i], axis), along});
    }
    std::ranges::stable_sort(records, {}, &UtilMesh::MeshCompareVertexInfo::axisDistanceFromCenter);
    return records;
}

} // namespace

float UtilMesh::CalculateMeshSimilarity(const engine::Mesh& guideMesh, BaseAxis /*guideAxis*/,
                                        const engine::Mesh& compareMesh, BaseAxis /*compareAxis*/) {
    return _MeshCompareCalculateMeshSimilarityBySurfaceArea(guideMesh, compareMesh);
}

// Sums the cross products of neighbouring vertices and halves the length, which gives the area of
// a planar polygon wherever it lies. The corners (0,0), (1,0), (1,1), (0,1) sum to length 2, so
// the area is 1. Vertex order matters and the triangle list is not read.
float UtilMesh::_MeshCompareGetSurfaceAreaOfMesh(const engine::Mesh& mesh) {
    const std::vector<glm::vec3>& v = mesh.vertices();
    if (v.empty()) return 0.0f;
    glm::vec3 sum(0.0f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The first vertex pairs with the last, which closes the polygon.
        const glm::vec3& previous = i == 0 ? v.back() : v[i - 1];
        sum += glm::cross(v[i], previous);
    }
    return glm::length(sum) / 2.0f;
}

float UtilMesh::_MeshCompareCalculateMeshSimilarityBySurfaceArea(const engine::Mesh& guide,
                                                                 const engine::Mesh& compare) {
    const float a = _MeshCompareGetSurfaceAreaOfMesh(guide);
    const float b = _MeshCompareGetSurfaceAreaOfMesh(compare);
    RandomGenerator& random = RandomGenerator::Instance();
    // Both values are drawn on every call, whatever the areas are, so each comparison advances the
    // shared stream by the same two requests.
    const float r1 = random.GetRange(0.15f, 0.25f);
    const float r2 = random.GetRange(0.15f, 0.2f);
    // A guide without area would divide by zero: two empty areas count as equal, anything else as unlike.
    const float d = a != 0.0f ? std::abs(a - b) / a : (b == 0.0f ? 0.0f : 1.0f);
    const float s = d < 0.0f ? 1.0f : 1.0f - std::min(d, 1.0f);
    // r1 is the base score and the similarity adds up to 1.3 on top. Areas 2 and 1 give d = 0.5
    // and s = 0.5, so x is r1 + 0.65, about 0.80 to 0.90. From s of about 0.654 upwards the result
    // is capped at 1 whatever was drawn.
    const float x = r1 + (s < 0.0f ? 0.0f : std::min(s, 1.0f) * 1.3f);
    // r2 is a floor that matters only for very unlike meshes, where x is little more than r1.
    return x < r2 ? r2 : std::min(x, 1.0f);
}

// The signed coordinate, not an absolute distance: points at -1 and 2 stay apart, and the
// difference of the ends gives the full length 3.
float UtilMesh::_CalculateAxisDistanceFromCenter(const glm::vec3& v, BaseAxis axis) {
    switch (axis) {
    case BaseAxis::AxisX:
        return v.x;
    case BaseAxis::AxisY:
        return v.y;
    case BaseAxis::AxisZ:
        return v.z;
    }
    return 0.0f;
}

// Distance from the axis line through the mesh origin, not through the centre of its bounds. For
// (3, 9, 4) around AxisY it is sqrt(9 + 16) = 5.
float UtilMesh::_CalculateRadiusByAxis(const glm::vec3& v, BaseAxis axis) {
    switch (axis) {
    case BaseAxis::AxisX:
        return std::sqrt(v.y * v.y + v.z * v.z);
    case BaseAxis::AxisY:
        return std::sqrt(v.x * v.x + v.z * v.z);
    case BaseAxis::AxisZ:
        return std::sqrt(v.x * v.x + v.y * v.y);
    }
    // Reached only by a value outside the enumerators; the distance from the origin is used then.
    return glm::length(v);
}

// Averages 28 radius terms, sampled at even steps through the sorted records, and one term for the
// lengths. Differences are taken relative to the guide, so swapping the meshes can change the
// score.
float UtilMesh::_MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const engine::Mesh& guideMesh,
                                                                     BaseAxis guideAxis,
                                                                     const engine::Mesh& compareMesh,
                                                                     BaseAxis compareAxis) {
    const auto guide = AxisRecords(guideMesh, guideAxis);
    const auto other = AxisRecords(compareMesh, compareAxis);
    if (guide.empty() || other.empty()) return 0.0f;
    const float l1 = guide.back().axisDistanceFromCenter - guide.front().axisDistanceFromCenter;
    const float l2 = other.back().axisDistanceFromCenter - other.front().axisDistanceFromCenter;
    // Rounding the stride down keeps the highest index, stride * 28, below the record count. With
    // 60 records the stride is 2 and the samples are 2, 4, ... 56; with fewer than 29 it is 0 and
    // each sample reads the first record.
    const int k1 = static_cast<int>(guide.size()) / 29;
    const int k2 = static_cast<int>(other.size()) / 29;
    float sum = 0.0f;
    for (int i = 1; i <= 28; ++i) {
        const float r1 = guide[static_cast<std::size_t>(k1 * i)].radiusFromAxis;
        const float r2 = other[static_cast<std::size_t>(k2 * i)].radiusFromAxis;
        // A guide radius of 2 against 1.5 scores 1 - 0.5 / 2 = 0.75; a radius more than twice the
        // guide's is clamped to 0.
        sum += Clamp01(1.0f - std::abs(r1 - r2) / r1);
    }
    sum += Clamp01(1.0f - std::abs((l1 - l2) / l1) / l1);
    return Clamp01(sum / 29.0f);
}

void UtilMesh::_CalculateVertexMinMax(const std::vector<glm::vec3>& verts, glm::vec3& min, glm::vec3& max) {
    // Starting from a real vertex rather than zero keeps the origin out of the bounds of a mesh
    // that lies away from it. An empty list gives zero for both corners.
    min = max = verts.empty() ? glm::vec3(0.0f) : verts.front();
    for (const glm::vec3& v : verts) {
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
}

void UtilMesh::GetMeshBounds(const std::vector<glm::vec3>& verts, glm::vec3& boundCenter,
                             glm::vec3& boundHalfSize) {
    if (verts.empty()) {
        boundCenter = boundHalfSize = glm::vec3(0.0f);
        return;
    }
    glm::vec3 min, max;
    _CalculateVertexMinMax(verts, min, max);
    boundHalfSize = glm::abs(max - min) / 2.0f;
    // The centre is the middle of the box, not the average of the vertices: x from -1 to 3 gives
    // half size 2 and centre 1.
    boundCenter = min + boundHalfSize;
}

// A null mesh gives the same zero bounds as an empty vertex list, so GetMeshCenter returns the
// origin for it.
void UtilMesh::GetMeshBounds(const engine::Mesh* mesh, glm::vec3& boundCenter, glm::vec3& boundHalfSize) {
    if (!mesh) {
        boundCenter = boundHalfSize = glm::vec3(0.0f);
        return;
    }
    GetMeshBounds(mesh->vertices(), boundCenter, boundHalfSize);
}

glm::vec3 UtilMesh::GetMeshCenter(const engine::Mesh* mesh) {
    glm::vec3 center(0.0f), half(0.0f);
    GetMeshBounds(mesh, center, half);
    return center;
}

void UtilMesh::UVMapCreateUVMap(engine::Mesh& mesh) {
    _UVMapCreateUVMain2(mesh);
}

std::vector<glm::vec2> UtilMesh::_UVMapCreateUVMain2(engine::Mesh& mesh) {
    glm::vec3 min, max;
    _CalculateVertexMinMax(mesh.vertices(), min, max);
    std::vector<glm::vec2> uvs;
    for (const glm::vec3& v : mesh.vertices())
        uvs.emplace_back(std::abs(v.x - min.x) / (max.x - min.x), std::abs(v.y - min.y) / (max.z - min.z));
    mesh.setUVs(0, uvs);
    return uvs;
}

std::vector<glm::vec2> UtilMesh::_UVMapCreateUVMain(engine::Mesh& mesh) {
    // This call already stores the unclamped coordinates in channel 0; the clamped list then
    // replaces them.
    std::vector<glm::vec2> uvs = _UVMapCreateUVMain2(mesh);
    for (glm::vec2& uv : uvs)
        uv = glm::clamp(uv, glm::vec2(0.0f), glm::vec2(1.0f));
    mesh.setUVs(0, uvs);
    return uvs;
}

// Projects each triangle onto the coordinate plane its normal faces most directly. A vertex shared
// by several triangles keeps the value written by the last one that assigns it.
std::vector<glm::vec2> UtilMesh::_UVMapCreateUV1(engine::Mesh& mesh) {
    const std::vector<glm::vec3>& v = mesh.vertices();
    std::vector<glm::vec2> uvs(v.size(), glm::vec2(0.0f));
    const std::vector<int> tris = mesh.triangles();
    const auto valid = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < v.size(); };
    // Adding 2 on the left avoids the unsigned wrap that size() - 2 would have on an empty list,
    // and leaves out an incomplete last triangle.
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
        if (!valid(i0) || !valid(i1) || !valid(i2)) continue;
        const glm::vec3 c = glm::cross(v[i1] - v[i0], v[i2] - v[i0]);
        // A triangle without area gets a zero normal, which matches no branch below, so its
        // vertices keep what they had, initially (0, 0).
        const glm::vec3 n = glm::length(c) <= kSmallLength ? glm::vec3(0.0f) : glm::normalize(c);
        const glm::vec3 a = glm::abs(n);
        for (int i : {i0, i1, i2}) {
            const glm::vec3& p = v[static_cast<std::size_t>(i)];
            // The comparisons are strict, so a normal with two equal largest components also
            // assigns nothing.
            if (a.x > a.y && a.x > a.z)
                uvs[i] = glm::vec2(p.z, p.y);
            else if (a.y > a.x && a.y > a.z)
                uvs[i] = glm::vec2(p.x, p.z);
            else if (a.z > a.x && a.z > a.y)
                uvs[i] = glm::vec2(p.x, p.y);
        }
    }
    mesh.setUVs(0, uvs);
    return uvs;
}

// Looks along the y axis: height is dropped, so vertices straight above one another share a
// coordinate.
std::vector<glm::vec2> UtilMesh::_UVMapCreateUV2(engine::Mesh& mesh) {
    return Project(mesh, [](const glm::vec3& v) { return glm::vec2(v.x, v.z); });
}

std::vector<glm::vec2> UtilMesh::_UVMapCreateUV3(engine::Mesh& mesh) {
    return Project(mesh, [](const glm::vec3& v) { return glm::vec2(v.y, v.x); });
}

std::vector<glm::vec2> UtilMesh::_UVMapCreateUV4(engine::Mesh& mesh) {
    const std::vector<glm::vec3>& v = mesh.vertices();
    const std::vector<glm::vec3>& n = mesh.normals();
    std::vector<glm::vec2> uvs;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const glm::vec3 normal = i < n.size() ? n[i] : glm::vec3(0.0f);
        // y is tested before x, so a normal of (0.7, 0.7, 0) uses (x, z). A vertex without a
        // normal gets the zero vector and ends in the last branch with (x, y).
        if (std::abs(normal.y) > 0.5f)
            uvs.emplace_back(v[i].x, v[i].z);
        else if (std::abs(normal.x) > 0.5f)
            uvs.emplace_back(v[i].z, v[i].y);
        else
            uvs.emplace_back(v[i].x, v[i].y);
    }
    mesh.setUVs(0, uvs);
    return uvs;
}

std::shared_ptr<engine::Mesh> UtilMesh::_UVMapCreateUV6(std::shared_ptr<engine::Mesh> mesh) {
    UVGenerator generator;
    generator.SetSource(std::move(mesh));
    return generator.Generate();
}

std::vector<glm::vec2> UtilMesh::_UVMapCreateUV8(engine::Mesh& mesh) {
    std::vector<glm::vec2> uvs = UVCalculator::CalculateUVs(mesh.vertices(), 1.0f);
    mesh.setUVs(0, uvs);
    return uvs;
}

void UtilMesh::_UVMapCreateUV9(engine::Mesh& mesh) {
    const std::vector<glm::vec3>& v = mesh.vertices();
    const std::vector<glm::vec3>& n = mesh.normals();
    std::vector<glm::vec2> uvs;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const glm::vec3 normal = i < n.size() ? n[i] : glm::vec3(0.0f);
        const float l = std::sqrt(normal.x * normal.x + normal.z * normal.z);
        // A vertical normal has no horizontal direction to divide by, so u becomes 0. For z = 2
        // and normal (0.6, 0.8, 0), l is 0.6 and u is 2.
        uvs.emplace_back(l <= kSmallLength ? 0.0f : v[i].z * normal.x / l, v[i].y);
    }
    mesh.setUVs(0, uvs);
}

void UtilMesh::_UVMapCreateUV10(engine::Mesh& mesh) {
    RandomGenerator& random = RandomGenerator::Instance();
    std::vector<glm::vec2> uvs;
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        // u is drawn in its own statement because C++ does not fix the order in which call
        // arguments are evaluated; this way the first draw is always u and the second v.
        const float u = random.value();
        uvs.emplace_back(u, random.value());
    }
    mesh.setUVs(0, uvs);
}

// Rotates each triangle until it faces along z and then drops z. Rotation keeps lengths, so a
// slanted triangle is not foreshortened as in _UVMapCreateUV1. On shared vertices the last valid
// triangle wins.
void UtilMesh::_UVMapCreateUV11(engine::Mesh& mesh) {
    const std::vector<glm::vec3>& v = mesh.vertices();
    std::vector<glm::vec2> uvs(v.size(), glm::vec2(0.0f));
    const std::vector<int> tris = mesh.triangles();
    const auto valid = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < v.size(); };
    for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
        const int i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
        if (!valid(i0) || !valid(i1) || !valid(i2)) continue;
        // LookRotation carries +z onto the normal, so its inverse carries the normal onto +z. A
        // triangle without area gets the identity and is projected as it stands.
        const glm::quat q =
            glm::inverse(LookRotation(glm::cross(v[i2] - v[i0], v[i1] - v[i0]), glm::vec3(0.0f, 1.0f, 0.0f)));
        for (int i : {i0, i1, i2}) {
            const glm::vec3 p = q * v[static_cast<std::size_t>(i)];
            uvs[static_cast<std::size_t>(i)] = glm::vec2(p.x, p.y);
        }
    }
    mesh.setUVs(0, uvs);
}

// Builds a separate mesh owned by the returned pointer and leaves the source unchanged.
std::shared_ptr<engine::Mesh> UtilMesh::DuplicateMesh(const engine::Mesh& mesh, const std::string& suffix) {
    auto clone = std::make_shared<engine::Mesh>();
    clone->setIndexFormat(mesh.indexFormat());
    clone->setVertices(mesh.vertices());
    // Channels 0 to 3 are carried over; coordinates in any further channel are not.
    for (int channel : {1, 2, 3, 0})
        clone->setUVs(channel, mesh.uvs(channel));
    clone->setNormals(mesh.normals());
    clone->setTangents(mesh.tangents());
    clone->setColors(mesh.colors());
    // Triangles are copied submesh by submesh, so the clone keeps the same split instead of one
    // merged list.
    clone->setSubMeshCount(mesh.subMeshCount());
    for (int sub = 0; sub < mesh.subMeshCount(); ++sub)
        clone->setTriangles(mesh.triangles(sub), sub);
    _CopyBlendShapes(mesh, *clone);
    clone->setBoneWeights(mesh.boneWeights());
    clone->setBindPoses(mesh.bindPoses());
    clone->setName(suffix.empty() ? mesh.name() : mesh.name() + suffix);
    clone->recalculateBounds();
    return clone;
}

// Adds the frames in source order and removes nothing from the target. Array lengths follow the
// source's vertex count, so the target is expected to have the same number of vertices, as it does
// in DuplicateMesh.
void UtilMesh::_CopyBlendShapes(const engine::Mesh& mesh, engine::Mesh& clonemesh) {
    const std::size_t count = mesh.vertices().size();
    for (const engine::BlendShape& shape : mesh.blendShapes()) {
        for (const engine::BlendShapeFrame& frame : shape.frames) {
            // Each delta array is read whole, one entry per vertex.
            engine::BlendShapeFrame copy;
            copy.weight = frame.weight;
            copy.deltaVertices = frame.deltaVertices;
            copy.deltaNormals = frame.deltaNormals;
            copy.deltaTangents = frame.deltaTangents;
            // Brings each array to one entry per vertex: missing entries are value-initialised and
            // surplus ones cut off.
            copy.deltaVertices.resize(count);
            copy.deltaNormals.resize(count);
            copy.deltaTangents.resize(count);
            clonemesh.addBlendShapeFrame(shape.name, std::move(copy));
        }
    }
}

namespace {

bool SetMeshOnFirst(engine::Transform& node, const std::shared_ptr<engine::Mesh>& m) {
    engine::GameObject& object = node.gameObject();
    if (auto* filter = object.getComponent<engine::MeshFilter>()) {
        filter->setSharedMesh(m);
        return true;
    }
    if (auto* skinned = object.getComponent<engine::SkinnedMeshRenderer>()) {
        skinned->setSharedMesh(m);
        return true;
    }
    // Depth first: a child's whole subtree is searched before its next sibling, and the first hit
    // ends the search on every level. Other holders further on keep their mesh.
    for (engine::Transform* child : node.children())
        if (child && SetMeshOnFirst(*child, m)) return true;
    return false;
}

} // namespace

// Returns false for a null object and when no object in the hierarchy can hold a mesh.
bool UtilMesh::SetNewMesh(engine::GameObject* go, std::shared_ptr<engine::Mesh> m) {
    if (!go) return false;
    return SetMeshOnFirst(go->transform(), m);
}

} // namespace game
