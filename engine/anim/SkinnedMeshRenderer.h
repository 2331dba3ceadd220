#pragma once

#include "engine/data/FieldList.h"
#include "engine/render/Renderer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A renderer that draws its own (shared) mesh, deformed by its blend shapes: named shapes, each with a
// weight on 0..100. Weights outside that range are clamped (NaN reads as 0). Like any renderer it has
// material slots, one per sub-mesh.
class SkinnedMeshRenderer : public Renderer {
public:
    static constexpr float kMaxWeight = 100.0f;

    static void describe(FieldList<SkinnedMeshRenderer>& fields) {
        fields.inherit<Renderer>()
            .field("sharedMesh", &SkinnedMeshRenderer::m_sharedMesh)
            .property("blendShapeNames", &SkinnedMeshRenderer::blendShapeNames,
                      &SkinnedMeshRenderer::setBlendShapeNames);
    }

    // Shared: changing the mesh changes it for everyone who holds it.
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_sharedMesh; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_sharedMesh = std::move(mesh); }

    // Replaces the shapes; every weight starts at 0.
    void setBlendShapeNames(std::vector<std::string> names);
    const std::vector<std::string>& blendShapeNames() const { return m_names; }
    int blendShapeCount() const { return static_cast<int>(m_names.size()); }
    // -1 when the mesh has no shape of that name.
    int getBlendShapeIndex(std::string_view name) const;

    // An index out of range is reported and ignored (and reads as 0).
    void setBlendShapeWeight(int index, float weight);
    float getBlendShapeWeight(int index) const;

private:
    bool checkIndex(int index) const;

    std::shared_ptr<Mesh> m_sharedMesh;
    std::vector<std::string> m_names;
    std::vector<float> m_weights;
};

} // namespace engine
