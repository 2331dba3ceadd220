/*
 * Makes the Bezier path component of a road stretch available to other code through a described
 * reference.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/path/BezierPathComponent.h"

namespace game {

// Holds the path component of one stretch of road.
class QVPfRoadPathElement : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfRoadPathElement>& fields) {
        fields.field("_roadPath", &QVPfRoadPathElement::_roadPath);
    }

    // The caller does not own the result and must expect null when no path is set;
    // QVRoadPath::BuildPath skips such entries.
    engine::BezierPathComponent* RoadPath() const { return _roadPath.get(); }

private:
    engine::Ref<engine::BezierPathComponent> _roadPath;
};

} // namespace game
