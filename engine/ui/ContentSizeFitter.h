#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// Sizes its own rectangle to what its layout sources need (a layout group or a text on the same object),
// per axis, keeping its anchors.
class ContentSizeFitter : public Component, public LayoutFieldSource {
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    static void describe(FieldList<ContentSizeFitter>& fields) {
        fields.field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void setLayoutAlongAxis(int axis);

    void onEnable() override { LayoutRebuilder::addFieldSource(engine(), *this); }
    void onDisable() override { LayoutRebuilder::removeFieldSource(engine(), *this); }
    bool takeFieldChanges() override { return takeChange(m_seen, Fields{horizontalFit, verticalFit}); }

private:
    struct Fields {
        FitMode horizontalFit = FitMode::Unconstrained;
        FitMode verticalFit = FitMode::Unconstrained;
        bool operator==(const Fields&) const = default;
    };
    Fields m_seen;
};

} // namespace engine
