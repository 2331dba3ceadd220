#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace game {

// Stacks the active children vertically around the centre.
class QVUILayoutVertical : public engine::Component {
public:
    static void describe(engine::FieldList<QVUILayoutVertical>& fields) {
        fields.field("_heightGap", &QVUILayoutVertical::_heightGap);
    }

    void RefreshLayout();

private:
    float _heightGap = 32.0f;
};

} // namespace game
