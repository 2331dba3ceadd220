/*
 * Swaps a slot's shared material for a private copy on first request. material() and materials()
 * both go through instanceSlot(), which replaces the slot's entry, so sharedMaterial() returns the
 * copy afterwards; m_instances remembers the copies weakly so that owns() can recognise them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
    } else {
        m_materials.front() = std::move(material);
    }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_materials = std::move(materials);
}

Material* Renderer::material() {
    if (m_materials.empty()) return nullptr;
    return instanceSlot(0).get();
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    // One material held in two slots yields two separate copies.
    for (std::size_t slot = 0; slot < m_materials.size(); ++slot)
        instanceSlot(slot);
    return m_materials;
}

bool Renderer::isInstanced(int slot) const {
    // Checked before the cast, which would turn -1 into a huge index.
    if (slot < 0 || slot >= materialCount()) return false;
    const auto& material = m_materials[static_cast<std::size_t>(slot)];
    return material && owns(material);
}

const std::shared_ptr<Material>& Renderer::instanceSlot(std::size_t slot) {
    std::shared_ptr<Material>& material = m_materials[slot];
    if (!material || owns(material)) return material;
    auto copy = std::make_shared<Material>(*material);
    copy->setName(material->name() + " (Instance)");
    // Drops the records of copies nobody holds any more, so the list does not fill with dead
    // entries.
    std::erase_if(m_instances, [](const std::weak_ptr<Material>& made) { return made.expired(); });
    m_instances.push_back(copy);
    material = std::move(copy);
    return material;
}

// The material must not be null: an expired entry locks to null and would match it, so both
// callers test for null first.
bool Renderer::owns(const std::shared_ptr<Material>& material) const {
    return std::any_of(m_instances.begin(), m_instances.end(),
                       [&material](const std::weak_ptr<Material>& made) { return made.lock() == material; });
}

} // namespace engine
