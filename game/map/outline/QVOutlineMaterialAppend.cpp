/*
 * Shows an outline by appending two shared materials to the renderers' lists and hides it by
 * taking them out again. Awake collects the renderers and writes smoothed normals into their
 * static meshes, then start fills in missing materials and applies the starting state. Later,
 * EnableOutline records the wanted state and _Apply brings the lists in line with it, remembering
 * what it last applied. BakeSmoothNormals fills a key list and a value list in step, and mesh
 * preparation prefers such an entry to computing the normals afresh.
 */
#include "game/map/outline/QVOutlineMaterialAppend.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "game/staticdata/QVStaticData.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <map>

namespace game {

namespace {

// Orders by x, then y, then z so that a vector can be a map key. The comparison is exact, so two
// vertices 0.0001 apart fall into different groups and are not smoothed together.
struct PositionLess {
    bool operator()(const glm::vec3& a, const glm::vec3& b) const {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.z < b.z;
    }
};

// The raw pointer does not own the mesh, and it refers to the shared mesh rather than a copy, so
// writes through it reach the other users of that mesh.
engine::Mesh* StaticMeshOf(const engine::Renderer& renderer) {
    auto* filter = renderer.getComponent<engine::MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

// Matches by pointer and erases at most one entry; a material that is not in the list changes
// nothing.
void RemoveFirst(std::vector<std::shared_ptr<engine::Material>>& list, const engine::Material* material) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.get() == material; });
    if (it != list.end()) list.erase(it);
}

} // namespace

std::vector<glm::vec3> QVOutlineMaterialAppend::SmoothNormals(const engine::Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    std::vector<glm::vec3> result(vertices.size(), glm::vec3(0.0f));
    std::map<glm::vec3, std::vector<std::size_t>, PositionLess> groups;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Missing normals become zero vectors, so the result has one entry per vertex even when
        // the mesh has fewer normals.
        result[i] = i < normals.size() ? normals[i] : glm::vec3(0.0f);
        groups[vertices[i]].push_back(i);
    }
    for (const auto& [position, members] : groups) {
        // A vertex that shares its position with no other keeps its normal exactly as stored,
        // without normalising.
        if (members.size() < 2) continue;
        glm::vec3 sum(0.0f);
        for (std::size_t i : members)
            sum += result[i];
        // Normals (1,0,0) and (0,1,0) give about (0.707,0.707,0). Opposite ones such as (0,0,1)
        // and (0,0,-1) cancel out, and normalising that sum would divide by zero, so the group
        // gets a zero vector.
        const glm::vec3 smooth = glm::length(sum) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(sum);
        for (std::size_t i : members)
            result[i] = smooth;
    }
    return result;
}

void QVOutlineMaterialAppend::CombineSubmeshes(engine::Mesh& mesh, int materialCount) {
    const int count = mesh.subMeshCount();
    // Two sub-meshes with two materials go on to get a third sub-mesh. A repeated call with the
    // same two materials stops here, because 2 is less than 3.
    if (count == 1 || materialCount < count) return;
    // The triangles are copied before the sub-mesh count changes. Indices start at zero, so the
    // old count is the index of the new sub-mesh.
    std::vector<int> all = mesh.triangles();
    mesh.setSubMeshCount(count + 1);
    mesh.setTriangles(std::move(all), count);
}

void QVOutlineMaterialAppend::PrepareSkinnedMesh(engine::Mesh& mesh, int materialCount) {
    mesh.setUVs(kSmoothNormalChannel, std::vector<glm::vec2>(mesh.vertices().size(), glm::vec2(0.0f)));
    CombineSubmeshes(mesh, materialCount);
}

void QVOutlineMaterialAppend::_MyAwake() {
    if (_awakeVerified) return;
    _awakeVerified = true;
    _FindRenderers();
    _PrepareMeshes();
}

void QVOutlineMaterialAppend::_FindRenderers() {
    _renderersFound = true;
    std::vector<engine::Transform*> roots;
    for (const auto& root : _rootRenderers)
        if (root) roots.push_back(root.get());
    // The object's own transform stands in only when the list has no entries at all; null entries
    // are merely skipped.
    if (_rootRenderers.empty()) roots.push_back(&transform());
    for (engine::Transform* root : roots) {
        for (engine::Renderer* renderer :
             root->gameObject().getComponentsInChildren<engine::Renderer>(true)) {
            // Nested roots reach the same renderer twice. Without this check it would be listed
            // twice and receive the outline materials twice.
            const bool known = std::any_of(_allRenderers.begin(), _allRenderers.end(),
                                           [&](const auto& r) { return r.get() == renderer; });
            if (!known) _allRenderers.emplace_back(renderer);
        }
    }
}

// Stops at the shorter of the two lists, so uneven lists are never read past their end. The
// returned pointer leads into _bakeValues and is valid only until that list changes.
const std::vector<glm::vec3>* QVOutlineMaterialAppend::_BakedNormalsOf(const engine::Mesh* mesh) const {
    for (std::size_t i = 0; i < _bakeKeys.size() && i < _bakeValues.size(); ++i)
        if (_bakeKeys[i].get() == mesh) return &_bakeValues[i].data;
    return nullptr;
}

void QVOutlineMaterialAppend::_PrepareMeshes() {
    _registeredMeshes.clear();
    for (const auto& ref : _allRenderers) {
        engine::Renderer* renderer = ref.get();
        engine::Mesh* mesh = renderer ? StaticMeshOf(*renderer) : nullptr;
        // Renderers may share a mesh; the set lets only the first one through, so its triangles
        // are not combined again for the others.
        if (!mesh || !_registeredMeshes.insert(mesh).second) continue;
        const auto* baked = _BakedNormalsOf(mesh);
        mesh->setUVs(kSmoothNormalChannel, baked ? *baked : SmoothNormals(*mesh));
        CombineSubmeshes(*mesh, renderer->materialCount());
    }
    // Skinned renderers carry no mesh of their own yet; PrepareSkinnedMesh is their preparation.
}

void QVOutlineMaterialAppend::_MyStart() {
    // If either material is missing, both are taken from the static data.
    if ((_outlineMaskMaterial && _outlineFillMaterial) || !QVStaticData::HasInstance()) return;
    const auto& options = QVStaticData::Instance()->ColorOption;
    if (!options) return;
    _outlineMaskMaterial = options->OutlineMaskMaterial;
    _outlineFillMaterial = options->OutlineFillMaterial;
    _isOutlineEnabled = _enableAtStart;
    _Apply();
}

void QVOutlineMaterialAppend::_Apply() {
    if (!_outlineMaskMaterial || !_outlineFillMaterial || _allRenderers.empty()) return;
    // Appending while already applied would put a second pair into every list. The switched-off
    // case may pass, since removing an absent material does nothing.
    if (_isOutlineMaterialApplied && _isOutlineEnabled) return;
    for (const auto& ref : _allRenderers) {
        engine::Renderer* renderer = ref.get();
        if (!renderer) continue;
        auto list = renderer->sharedMaterials();
        if (_isOutlineEnabled) {
            list.push_back(_outlineMaskMaterial);
            list.push_back(_outlineFillMaterial);
        } else {
            RemoveFirst(list, _outlineMaskMaterial.get());
            RemoveFirst(list, _outlineFillMaterial.get());
        }
        renderer->setSharedMaterials(std::move(list));
    }
    _isOutlineMaterialApplied = _isOutlineEnabled;
}

void QVOutlineMaterialAppend::EnableOutline(bool enable) {
    if (enable == _isOutlineEnabled) return;
    _isOutlineEnabled = enable;
    // A call can come before awake, in which case the search runs here. Awake searches again, but
    // the duplicate check keeps the list unchanged for renderers already known.
    if (!_renderersFound) _FindRenderers();
    _Apply();
}

void QVOutlineMaterialAppend::SetOutlineColor(const glm::vec4&) {
    // The colour belongs to the shared fill material.
    if (!_renderersFound) _FindRenderers();
}

void QVOutlineMaterialAppend::SetOutlineWidth(float) {
    if (!_renderersFound) _FindRenderers();
}

void QVOutlineMaterialAppend::BakeSmoothNormals() {
    if (!_precomputeOutline || _bakeKeys.size() != _bakeValues.size()) {
        _bakeKeys.clear();
        _bakeValues.clear();
        if (!_precomputeOutline) return;
    }
    // An existing bake is kept as it is. To refresh it, bake once with _precomputeOutline off,
    // which empties the lists, and then again with it on.
    if (!_bakeKeys.empty()) return;
    if (!_renderersFound) _FindRenderers();
    for (const auto& ref : _allRenderers) {
        engine::Renderer* renderer = ref.get();
        engine::Mesh* mesh = renderer ? StaticMeshOf(*renderer) : nullptr;
        if (!mesh || _BakedNormalsOf(mesh)) continue;
        // The filter cannot be null here, because the mesh was obtained through it.
        auto* filter = renderer->getComponent<engine::MeshFilter>();
        _bakeKeys.push_back(filter->sharedMesh());
        ListVector3 normals;
        normals.data = SmoothNormals(*mesh);
        _bakeValues.push_back(std::move(normals));
    }
}

} // namespace game
