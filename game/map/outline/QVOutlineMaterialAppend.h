#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/render/Renderer.h"
#include "game/map/outline/ListVector3.h"
#include "game/map/outline/QVOutlineBase.h"

#include <memory>
#include <set>
#include <vector>

namespace game {

// An outline drawn by two materials (a mask and a fill) appended to every renderer of the object. The fill
// pushes the outline out along smoothed normals kept in texture channel 3 of each mesh.
class QVOutlineMaterialAppend : public QVOutlineBase {
public:
    static constexpr int kSmoothNormalChannel = 3;

    static void describe(engine::FieldList<QVOutlineMaterialAppend>& fields) {
        fields.field("_rootRenderers", &QVOutlineMaterialAppend::_rootRenderers)
            .field("_enableAtStart", &QVOutlineMaterialAppend::_enableAtStart)
            .field("_precomputeOutline", &QVOutlineMaterialAppend::_precomputeOutline)
            .field("_bakeKeys", &QVOutlineMaterialAppend::_bakeKeys)
            .field("_bakeValues", &QVOutlineMaterialAppend::_bakeValues)
            .field("_outlineMaskMaterial", &QVOutlineMaterialAppend::_outlineMaskMaterial)
            .field("_outlineFillMaterial", &QVOutlineMaterialAppend::_outlineFillMaterial);
    }

    void EnableOutline(bool enable) override;
    bool IsEnabled() const override { return _isOutlineEnabled; }
    void SetOutlineColor(const glm::vec4& col) override;
    void SetOutlineWidth(float width) override;

    // Per vertex: the normalised sum of the normals of every vertex at exactly the same position.
    static std::vector<glm::vec3> SmoothNormals(const engine::Mesh& mesh);
    // With several sub-meshes and at least as many materials, one more sub-mesh over every triangle, so
    // materials appended after the last slot draw over the whole mesh.
    static void CombineSubmeshes(engine::Mesh& mesh, int materialCount);
    // Skinned meshes get no outline push: channel 3 is filled with zero 2-vectors.
    static void PrepareSkinnedMesh(engine::Mesh& mesh, int materialCount);
    // The authoring-time bake: stores the smooth normals of every static mesh under the roots, or clears
    // the lists when pre-computing is off or they disagree.
    void BakeSmoothNormals();

    const std::vector<std::shared_ptr<engine::Mesh>>& BakeKeys() const { return _bakeKeys; }
    const std::vector<ListVector3>& BakeValues() const { return _bakeValues; }
    const std::vector<engine::Ref<engine::Renderer>>& AllRenderers() const { return _allRenderers; }

protected:
    void _MyAwake() override;
    void _MyStart() override;

private:
    void _FindRenderers();
    void _PrepareMeshes();
    const std::vector<glm::vec3>* _BakedNormalsOf(const engine::Mesh* mesh) const;
    void _Apply();

protected:
    std::vector<engine::Ref<engine::Transform>> _rootRenderers;
    bool _enableAtStart = false;
    bool _precomputeOutline = false;
    std::vector<std::shared_ptr<engine::Mesh>> _bakeKeys;
    std::vector<ListVector3> _bakeValues;
    std::shared_ptr<engine::Material> _outlineMaskMaterial;
    std::shared_ptr<engine::Material> _outlineFillMaterial;

private:
    std::vector<engine::Ref<engine::Renderer>> _allRenderers;
    std::set<const engine::Mesh*> _registeredMeshes;
    bool _renderersFound = false;
    bool _isOutlineEnabled = false;
    bool _isOutlineMaterialApplied = false;
    bool _awakeVerified = false;
};

} // namespace game
