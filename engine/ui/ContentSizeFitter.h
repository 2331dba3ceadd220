#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace engine {

// Sizes its own rectangle to what its layout sources need (a layout group or a text on the same object),
// per axis, keeping its anchors.
class ContentSizeFitter : public Component {
public:
    enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    static void describe(FieldList<ContentSizeFitter>& fields) {
        fields.field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void setLayoutAlongAxis(int axis);
};

} // namespace engine
