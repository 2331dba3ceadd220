#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

// What every renderer shares: whether it draws (the component's enabled flag), its material slots and its
// light-map placement. Slots hold shared materials: writing to a shared material changes it for everyone
// who holds it. material()/materials() instead give this renderer its own copies, made the first time a
// slot is asked for and kept from then on; after that, the slot's shared material is that copy.
class Renderer : public Component {
public:
    static constexpr int kNoLightmap = -1;

    static void describe(FieldList<Renderer>& fields) {
        fields.field("materials", &Renderer::m_materials)
            .field("lightmapIndex", &Renderer::m_lightmapIndex)
            .field("lightmapScaleOffset", &Renderer::m_lightmapScaleOffset);
    }

    // The first slot's material; null without slots.
    std::shared_ptr<Material> sharedMaterial() const;
    // Puts the material in the first slot, making one when there is none.
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    int materialCount() const { return static_cast<int>(m_materials.size()); }

    // This renderer's own copy of the first slot's material, named "<name> (Instance)"; null when the slot
    // is missing or empty.
    Material* material();
    // Every slot as this renderer's own copy (empty slots stay empty).
    std::vector<std::shared_ptr<Material>> materials();
    // Whether the slot holds a copy this renderer made.
    bool isInstanced(int slot) const;

    int lightmapIndex() const { return m_lightmapIndex; }
    void setLightmapIndex(int index) { m_lightmapIndex = index; }
    // Scale in x and y, offset in z and w, of the object's region in its light map.
    const glm::vec4& lightmapScaleOffset() const { return m_lightmapScaleOffset; }
    void setLightmapScaleOffset(const glm::vec4& scaleOffset) { m_lightmapScaleOffset = scaleOffset; }

private:
    const std::shared_ptr<Material>& instanceSlot(std::size_t slot);
    bool owns(const std::shared_ptr<Material>& material) const;

    std::vector<std::shared_ptr<Material>> m_materials;
    // The copies this renderer made, so a slot that gets one back is not copied again.
    std::vector<std::weak_ptr<Material>> m_instances;
    int m_lightmapIndex = kNoLightmap;
    glm::vec4 m_lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
};

} // namespace engine
