/*
 * Keeps the settings of two layouts side by side, rectangle and circle, with _layoutMethod
 * choosing between them in DoLayout. awake settles the parent and moves nothing, so a caller has
 * to run DoLayout or one of the two Layout methods, and run it again after the children change.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <vector>

namespace game {

// Places 3D child objects on a rectangle grid centred on the parent or spread on a circle.
class QVUtilLayoutHelper : public engine::Component {
public:
    enum class QVLayoutMethod : int { Layout_Rectangle = 0, Layout_SpreadCircle = 1 };

    static void describe(engine::FieldList<QVUtilLayoutHelper>& fields) {
        using T = QVUtilLayoutHelper;
        fields.field("_parent", &T::_parent)
            .field("_layoutMethod", &T::_layoutMethod)
            .field("_reverseOrder", &T::_reverseOrder)
            .field("_rectangleCountX", &T::_rectangleCountX)
            .field("_rectangleCountY", &T::_rectangleCountY)
            .field("_rectangleWidth", &T::_rectangleWidth)
            .field("_rectangleDepth", &T::_rectangleDepth)
            .field("_rectangleResetLocalRotation", &T::_rectangleResetLocalRotation)
            .field("_circleSpreadEvenly", &T::_circleSpreadEvenly)
            .field("_circleSpreadLookOutward", &T::_circleSpreadLookOutward)
            .field("_circleSpreadAngle", &T::_circleSpreadAngle)
            .field("_circleSpreadRadius", &T::_circleSpreadRadius);
    }

    // Takes its values from the fields and does nothing when there are no active children.
    void DoLayout();
    // Returns without moving a child if either count is zero or negative.
    void LayoutRectangle(int countX, int countY, float width, float depth, bool resetLocalRotation,
                         bool reverseOrder);
    // The angle is the step in degrees between neighbours, not the whole arc. Whether the children
    // are turned still comes from _circleSpreadLookOutward.
    void LayoutCircle(float angle, float radius, bool reverseOrder);

    void awake() override { _EnsureParent(); }

private:
    void _EnsureParent();
    // Returns a new list of pointers that own nothing, in child order or reversed.
    std::vector<engine::Transform*> _ActiveChildren(bool reverseOrder);

    engine::Ref<engine::Transform> _parent;
    QVLayoutMethod _layoutMethod = QVLayoutMethod::Layout_Rectangle;
    bool _reverseOrder = false;
    // Counts the columns along x; _rectangleCountY counts the rows along z.
    int _rectangleCountX = 4;
    int _rectangleCountY = 4;
    float _rectangleWidth = 1.0f;
    float _rectangleDepth = 1.0f;
    bool _rectangleResetLocalRotation = true;
    bool _circleSpreadEvenly = true;
    bool _circleSpreadLookOutward = true;
    // Used by DoLayout while _circleSpreadEvenly is false; otherwise the step is 360 degrees
    // divided by the number of active children.
    float _circleSpreadAngle = 30.0f;
    float _circleSpreadRadius = 1.0f;
};

} // namespace game
