#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// Helpers for engine meshes: similarity scores, texture-coordinate projections, duplication, swapping and
// vertex bounds. Editor tooling calls them; the play code does not.
class UtilMesh {
public:
    enum class BaseAxis : std::int32_t { AxisX = 0, AxisY = 1, AxisZ = 2 };

    struct MeshCompareVertexInfo {
        int vertexIndex = 0;
        glm::vec3 vertex{0.0f};
        float radiusFromAxis = 0.0f;
        float axisDistanceFromCenter = 0.0f;
    };

    // In [0.15, 1]: how alike the two meshes' surface areas are; the axes are not used.
    static float CalculateMeshSimilarity(const engine::Mesh& guideMesh, BaseAxis guideAxis,
                                         const engine::Mesh& compareMesh, BaseAxis compareAxis);
    // Channel 0 from the bounds projection.
    static void UVMapCreateUVMap(engine::Mesh& mesh);
    static std::shared_ptr<engine::Mesh> DuplicateMesh(const engine::Mesh& mesh, const std::string& suffix);
    static void _CopyBlendShapes(const engine::Mesh& mesh, engine::Mesh& clonemesh);
    // The first object of the hierarchy (the object itself first) with a mesh filter or a skinned mesh
    // renderer gets the mesh; the filter wins on one object.
    static bool SetNewMesh(engine::GameObject* go, std::shared_ptr<engine::Mesh> m);
    static void GetMeshBounds(const std::vector<glm::vec3>& verts, glm::vec3& boundCenter,
                              glm::vec3& boundHalfSize);
    static void GetMeshBounds(const engine::Mesh* mesh, glm::vec3& boundCenter, glm::vec3& boundHalfSize);
    static glm::vec3 GetMeshCenter(const engine::Mesh* mesh);

    // The vertex array read as one closed polygon.
    static float _MeshCompareGetSurfaceAreaOfMesh(const engine::Mesh& mesh);
    static float _MeshCompareCalculateMeshSimilarityBySurfaceArea(const engine::Mesh& guide,
                                                                  const engine::Mesh& compare);
    static float _MeshCompareCalculateMeshSimilarityByRadiusAlongAxis(const engine::Mesh& guideMesh,
                                                                      BaseAxis guideAxis,
                                                                      const engine::Mesh& compareMesh,
                                                                      BaseAxis compareAxis);
    static float _CalculateAxisDistanceFromCenter(const glm::vec3& v, BaseAxis axis);
    static float _CalculateRadiusByAxis(const glm::vec3& v, BaseAxis axis);
    static void _CalculateVertexMinMax(const std::vector<glm::vec3>& verts, glm::vec3& min, glm::vec3& max);

    // Texture-coordinate projections; each writes channel 0 of the mesh.
    static std::vector<glm::vec2> _UVMapCreateUVMain(engine::Mesh& mesh);
    static std::vector<glm::vec2> _UVMapCreateUVMain2(engine::Mesh& mesh);
    static std::vector<glm::vec2> _UVMapCreateUV1(engine::Mesh& mesh);
    static std::vector<glm::vec2> _UVMapCreateUV2(engine::Mesh& mesh);
    static std::vector<glm::vec2> _UVMapCreateUV3(engine::Mesh& mesh);
    static std::vector<glm::vec2> _UVMapCreateUV4(engine::Mesh& mesh);
    static std::vector<glm::vec2> _UVMapCreateUV5(engine::Mesh& mesh) { return _UVMapCreateUV1(mesh); }
    static std::shared_ptr<engine::Mesh> _UVMapCreateUV6(std::shared_ptr<engine::Mesh> mesh);
    static void _UVMapCreateUV7(engine::Mesh& /*mesh*/) {}
    static std::vector<glm::vec2> _UVMapCreateUV8(engine::Mesh& mesh);
    static void _UVMapCreateUV9(engine::Mesh& mesh);
    static void _UVMapCreateUV10(engine::Mesh& mesh);
    static void _UVMapCreateUV11(engine::Mesh& mesh);
    static void _UVMapCreateUV12(engine::Mesh& /*mesh*/) {}
    static void _UVMapCreateUV13(engine::Mesh& mesh) { _UVMapCreateUV2(mesh); }
};

} // namespace game
