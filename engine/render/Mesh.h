#pragma once

#include "engine/physics/Bounds.h"

#include <glm/glm.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {

// Up to four bones influencing one vertex.
struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0.0f, 0.0f, 0.0f, 0.0f};

    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

// One frame of a blend shape: at `weight` the mesh is displaced by the deltas, one per vertex (the normal
// and tangent deltas may be empty).
struct BlendShapeFrame {
    float weight = 0.0f;
    std::vector<glm::vec3> deltaVertices;
    std::vector<glm::vec3> deltaNormals;
    std::vector<glm::vec3> deltaTangents;
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
};

// How wide the triangle indices are: 16-bit indices reach vertex 65,535 at most.
enum class IndexFormat { UInt16, UInt32 };

// Mesh data as plain channels. Channels other than the vertices are either empty or one entry per vertex;
// the setters do not enforce it, the recalculations and the triangle setter read only what is consistent.
class Mesh {
public:
    static constexpr int kUVChannelCount = 4;

    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    static constexpr int kMaxUInt16Index = 65535;
    IndexFormat indexFormat() const { return indexFormat_; }
    // False (nothing changes) when narrowing to 16 bits while a triangle uses a vertex beyond its reach.
    bool setIndexFormat(IndexFormat format);
    // Forgets every vertex channel, every sub-mesh's triangles (the count stays), the bone weights, the
    // blend shapes and the bounds; keeps the name, the index format and the bind poses.
    void clear();

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    void setVertices(std::vector<glm::vec3> vertices) { vertices_ = std::move(vertices); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    void setNormals(std::vector<glm::vec3> normals) { normals_ = std::move(normals); }
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    void setTangents(std::vector<glm::vec4> tangents) { tangents_ = std::move(tangents); }
    const std::vector<glm::vec4>& colors() const { return colors_; }
    void setColors(std::vector<glm::vec4> colors) { colors_ = std::move(colors); }

    // Texture coordinates of channel 0..3, stored with four components; the two- and three-component
    // setters fill the rest with zero. An invalid channel reads empty and ignores writes.
    const std::vector<glm::vec4>& uvs(int channel) const;
    std::vector<glm::vec2> uvs2(int channel) const;
    std::vector<glm::vec3> uvs3(int channel) const;
    bool setUVs(int channel, std::vector<glm::vec4> uvs);
    bool setUVs(int channel, const std::vector<glm::vec2>& uvs);
    bool setUVs(int channel, const std::vector<glm::vec3>& uvs);

    // Sub-meshes are lists of triangle indices, three per triangle. Growing the count adds empty
    // sub-meshes; shrinking it drops the last ones.
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void setSubMeshCount(int count);
    const std::vector<int>& triangles(int subMesh) const;
    // All sub-meshes' indices, in sub-mesh order.
    std::vector<int> triangles() const;
    // False (nothing changes) for a sub-mesh beyond the count, a length not a multiple of three, an index
    // outside the vertices or one beyond the index format's reach.
    bool setTriangles(std::vector<int> indices, int subMesh);

    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void setBoneWeights(std::vector<BoneWeight> weights) { boneWeights_ = std::move(weights); }
    const std::vector<glm::mat4>& bindPoses() const { return bindPoses_; }
    void setBindPoses(std::vector<glm::mat4> poses) { bindPoses_ = std::move(poses); }

    // Adds a frame to the shape of that name, creating the shape after the existing ones.
    void addBlendShapeFrame(const std::string& shapeName, BlendShapeFrame frame);
    const std::vector<BlendShape>& blendShapes() const { return blendShapes_; }
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    // The index of the shape of that name, -1 when there is none.
    int blendShapeIndex(const std::string& shapeName) const;
    void clearBlendShapes() { blendShapes_.clear(); }

    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& bounds) { bounds_ = bounds; }
    // The box around every vertex; an empty box at the origin without vertices.
    void recalculateBounds();
    // Smooth normals: per vertex, the normalised sum of the area-weighted normals of its triangles.
    void recalculateNormals();

private:
    std::string name_;
    IndexFormat indexFormat_ = IndexFormat::UInt16;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<glm::vec4> colors_;
    std::array<std::vector<glm::vec4>, kUVChannelCount> uvs_;
    std::vector<std::vector<int>> subMeshes_{std::vector<int>()};
    std::vector<BoneWeight> boneWeights_;
    std::vector<glm::mat4> bindPoses_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

} // namespace engine
