#pragma once

#include "engine/render/Material.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace game {

// How the outline around the aimed object is drawn; the outline component uses the same numbers.
enum class QVOutlineMaterialAppendMode : std::int32_t {
    DrawAll = 0,
    DrawVisible = 1,
    DrawHidden = 2,
    DrawWithSilhouette = 3,
    DrawSilhouetteOnly = 4,
};

// The look of the aim outline, applied once to the shared outline materials at start-up.
class QVStaticDataColorOption : public QVStaticDataBase {
public:
    using Mode = QVOutlineMaterialAppendMode;

    bool OutlineInteractableColorOverride = true;
    glm::vec4 OutlineInteractableColor{0.0f, 1.0f, 0.0f, 1.0f};
    float OutlineWidth = 3.5f;
    Mode OutlineMode = Mode::DrawAll;
    std::shared_ptr<engine::Material> OutlineMaskMaterial;
    std::shared_ptr<engine::Material> OutlineFillMaterial;
    // The material resource paths the table names ("Materials/OutlineFill"); empty for none. The holder
    // resolves them into the two materials when it loads the table.
    std::string OutlineMaskMaterialPath;
    std::string OutlineFillMaterialPath;

    void InitializeData() override;
};

} // namespace game
