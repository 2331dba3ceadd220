#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <vector>

namespace game {

// Row slots of an order list; kept for templates that carry it, nothing reads it.
class QVPfUIMenuServeTableAppOrderList : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIMenuServeTableAppOrderList>& fields) {
        fields.field("_points", &QVPfUIMenuServeTableAppOrderList::_points);
    }

    void awake() override {}
    void Cleanup() {}

private:
    std::vector<engine::Ref<engine::Transform>> _points;
};

} // namespace game
