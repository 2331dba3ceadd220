/*
 * Implements the mesh's channel storage, the validated setters for triangles and texture
 * coordinates, and the recalculation of bounds and normals. Vertices have to be set before
 * triangles, because setTriangles checks indices against the vertices present at that moment.
 * Replacing the vertices later does not recheck stored indices, and nothing here refreshes bounds
 * or normals on its own, so callers run the recalculations after changing geometry.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

namespace {

bool validChannel(int channel) {
    return channel >= 0 && channel < Mesh::kUVChannelCount;
}

} // namespace

const std::vector<glm::vec4>& Mesh::uvs(int channel) const {
    // A shared empty vector lets an invalid channel return a reference that stays valid after the
    // call.
    static const std::vector<glm::vec4> none;
    return validChannel(channel) ? uvs_[static_cast<size_t>(channel)] : none;
}

std::vector<glm::vec2> Mesh::uvs2(int channel) const {
    const auto& source = uvs(channel);
    std::vector<glm::vec2> out;
    out.reserve(source.size());
    for (const glm::vec4& uv : source)
        out.emplace_back(uv.x, uv.y);
    return out;
}

std::vector<glm::vec3> Mesh::uvs3(int channel) const {
    const auto& source = uvs(channel);
    std::vector<glm::vec3> out;
    out.reserve(source.size());
    for (const glm::vec4& uv : source)
        out.emplace_back(uv.x, uv.y, uv.z);
    return out;
}

bool Mesh::setUVs(int channel, std::vector<glm::vec4> uvs) {
    if (!validChannel(channel)) return false;
    uvs_[static_cast<size_t>(channel)] = std::move(uvs);
    return true;
}

// Widens (u, v) to (u, v, 0, 0) and hands over to the four-component overload, which does the
// channel check.
bool Mesh::setUVs(int channel, const std::vector<glm::vec2>& uvs) {
    std::vector<glm::vec4> wide;
    wide.reserve(uvs.size());
    for (const glm::vec2& uv : uvs)
        wide.emplace_back(uv, 0.0f, 0.0f);
    return setUVs(channel, std::move(wide));
}

bool Mesh::setUVs(int channel, const std::vector<glm::vec3>& uvs) {
    std::vector<glm::vec4> wide;
    wide.reserve(uvs.size());
    for (const glm::vec3& uv : uvs)
        wide.emplace_back(uv, 0.0f);
    return setUVs(channel, std::move(wide));
}

void Mesh::setSubMeshCount(int count) {
    subMeshes_.resize(static_cast<size_t>(std::max(count, 0)));
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
    static const std::vector<int> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<size_t>(subMesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& indices : subMeshes_)
        all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

bool Mesh::setTriangles(std::vector<int> indices, int subMesh) {
    // An empty list passes, since 0 is a multiple of three, and so clears the sub-mesh's
    // triangles.
    if (subMesh < 0 || subMesh >= subMeshCount() || indices.size() % 3 != 0) return false;
    // The limit is exclusive, hence the + 1. With 70,000 vertices, 16-bit indices give min(70000,
    // 65536) = 65536, so index 65535 is accepted and 65536 refused; 32-bit indices allow up to
    // 69999.
    const int limit =
        indexFormat_ == IndexFormat::UInt16 ? std::min(vertexCount(), kMaxUInt16Index + 1) : vertexCount();
    const bool inRange = std::all_of(indices.begin(), indices.end(),
                                     [limit](int index) { return index >= 0 && index < limit; });
    if (!inRange) return false;
    subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
    return true;
}

bool Mesh::setIndexFormat(IndexFormat format) {
    // Only narrowing needs the scan; widening to 32 bits succeeds for whatever is stored.
    if (format == IndexFormat::UInt16) {
        for (const auto& subMesh : subMeshes_) {
            if (std::any_of(subMesh.begin(), subMesh.end(), [](int i) { return i > kMaxUInt16Index; }))
                return false;
        }
    }
    indexFormat_ = format;
    return true;
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    for (auto& channel : uvs_)
        channel.clear();
    // The indices go together with the vertices they refer to. Until new vertices are set,
    // setTriangles refuses any non-empty list.
    for (auto& subMesh : subMeshes_)
        subMesh.clear();
    boneWeights_.clear();
    blendShapes_.clear();
    bounds_ = Bounds();
}

// Frames are kept in the order they are added, not sorted by weight, and their delta counts are
// not compared with the vertex count.
void Mesh::addBlendShapeFrame(const std::string& shapeName, BlendShapeFrame frame) {
    const int index = blendShapeIndex(shapeName);
    if (index >= 0) {
        blendShapes_[static_cast<size_t>(index)].frames.push_back(std::move(frame));
        return;
    }
    blendShapes_.push_back(BlendShape{shapeName, {std::move(frame)}});
}

int Mesh::blendShapeIndex(const std::string& shapeName) const {
    const auto it = std::find_if(blendShapes_.begin(), blendShapes_.end(),
                                 [&](const BlendShape& shape) { return shape.name == shapeName; });
    return it == blendShapes_.end() ? -1 : static_cast<int>(it - blendShapes_.begin());
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    glm::vec3 low = vertices_.front();
    glm::vec3 high = vertices_.front();
    for (const glm::vec3& v : vertices_) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // Passes the midpoint and the full extent, not half of it: corners (-1, 0, 0) and (3, 2, 0)
    // give (1, 1, 0) and (4, 2, 0).
    bounds_ = Bounds((low + high) * 0.5f, high - low);
}

// Adds each triangle's face vector to its three corners, then normalises each sum. Index order
// decides the side: (0,0,0), (1,0,0), (0,1,0) gives +z, and swapping the last two gives -z.
// Vertices that share a position but not an index are not smoothed together.
void Mesh::recalculateNormals() {
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
    for (const auto& indices : subMeshes_) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const auto a = static_cast<size_t>(indices[i]);
            const auto b = static_cast<size_t>(indices[i + 1]);
            const auto c = static_cast<size_t>(indices[i + 2]);
            // Stored indices can outlive the vertices they were checked against, for example after
            // setVertices with a shorter list; such triangles are skipped instead of read out of
            // bounds. A negative index would turn into a huge size_t and fail the same test.
            if (a >= sums.size() || b >= sums.size() || c >= sums.size()) continue;
            // The cross product's length is twice the triangle's area, which weights the sum.
            const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    normals_.resize(sums.size());
    for (size_t i = 0; i < sums.size(); ++i) {
        const float len = glm::length(sums[i]);
        // A vertex used by no triangle, or only by zero-area ones, has a zero sum; it gets a zero
        // normal because dividing by the length would give NaN.
        normals_[i] = len > 0.0f ? sums[i] / len : glm::vec3(0.0f);
    }
}

} // namespace engine
