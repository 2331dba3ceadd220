#pragma once

#include "engine/data/FieldList.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFieldConverters.h"
#include "game/datatype/DescriptorElement.h"
#include "game/managers/ManagerModule.h"

#include <memory>
#include <vector>

namespace game {

// A few shared materials, read directly by other parts.
class MaterialManager : public PassiveManagerModule {
public:
    static void describe(engine::FieldList<MaterialManager>& fields) {
        fields.field("SkyboxMap1", &MaterialManager::SkyboxMap1);
        fields.field("OverlayMaterial", &MaterialManager::OverlayMaterial);
        fields.field("ImageGrayScale", &MaterialManager::ImageGrayScale);
        fields.field("FurnitureInstallable1", &MaterialManager::FurnitureInstallable1);
        fields.field("FurnitureNotInstallable1", &MaterialManager::FurnitureNotInstallable1);
    }

    std::shared_ptr<engine::Material> MaterialSkyboxOf(DescriptorElement::QVMapType mapType) const {
        return mapType == DescriptorElement::QVMapType::Map1 ? SkyboxMap1 : nullptr;
    }

    std::shared_ptr<engine::Material> SkyboxMap1;
    std::shared_ptr<engine::Material> OverlayMaterial;
    // Applied to UI images to show them disabled.
    std::shared_ptr<engine::Material> ImageGrayScale =
        std::make_shared<engine::Material>("ImageGrayScale", "UI/GrayScale");
    // Put on a piece of furniture while it is placed, where the spot is allowed and where it is not.
    std::vector<std::shared_ptr<engine::Material>> FurnitureInstallable1;
    std::vector<std::shared_ptr<engine::Material>> FurnitureNotInstallable1;
};

} // namespace game
