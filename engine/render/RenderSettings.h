#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Engine;

// One light-map set: the colour map and the directional map a renderer's light-map index points at.
struct LightmapData {
    std::shared_ptr<Texture2D> lightmapColor;
    std::shared_ptr<Texture2D> lightmapDir;

    LightmapData() = default;
    LightmapData(std::shared_ptr<Texture2D> color, std::shared_ptr<Texture2D> dir)
        : lightmapColor(std::move(color)), lightmapDir(std::move(dir)) {}
};

// The scene-wide look of the run: the sky material, the ambient sky colour and the light-map sets.
class RenderSettings {
public:
    static RenderSettings& of(Engine& engine);

    // The shared sky material; null for none.
    const std::shared_ptr<Material>& skybox() const { return m_skybox; }
    void setSkybox(std::shared_ptr<Material> skybox) { m_skybox = std::move(skybox); }

    const glm::vec4& ambientSkyColor() const { return m_ambientSkyColor; }
    void setAmbientSkyColor(const glm::vec4& color) { m_ambientSkyColor = color; }

    const std::vector<LightmapData>& lightmaps() const { return m_lightmaps; }
    void setLightmaps(std::vector<LightmapData> lightmaps) { m_lightmaps = std::move(lightmaps); }

private:
    std::shared_ptr<Material> m_skybox;
    glm::vec4 m_ambientSkyColor{0.2f, 0.2f, 0.2f, 1.0f};
    std::vector<LightmapData> m_lightmaps;
};

} // namespace engine
