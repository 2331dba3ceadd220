#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/map/interactable/InteractableServices.h"

#include <vector>

namespace game {

// The footprint a piece of furniture shows while it is being placed.
class QVPfInstallArea : public ComponentProperty, public IQVPfInstallArea {
public:
    using ComponentProperty::ShowObject;

    static void describe(engine::FieldList<QVPfInstallArea>& fields) {
        fields.field("_canvas", &QVPfInstallArea::_canvas).field("_areaEdges", &QVPfInstallArea::_areaEdges);
    }

    void awake() override;

    const std::vector<engine::Ref<engine::Transform>>& GetAreaEdges() const { return _areaEdges; }
    // Switches the object only on a change; the footprint has no show effect.
    void ShowObject(bool bShow, bool withEffect) override;

    // What furniture calls while it is being placed.
    void ShowInstallArea(bool bShow) override { ShowObject(bShow, false); }
    std::vector<engine::Transform*> GetRaycastEdgeForInstall() const override {
        std::vector<engine::Transform*> edges;
        for (const auto& edge : _areaEdges)
            if (edge) edges.push_back(edge.get());
        return edges;
    }

protected:
    engine::Ref<engine::GameObject> _canvas;
    std::vector<engine::Ref<engine::Transform>> _areaEdges;
};

} // namespace game
