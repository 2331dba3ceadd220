/*
 * Holds the settings for a weighted row or column: padding, gap, direction and the list of
 * children. awake() finds the component's own rectangle and start() runs the layout once, after
 * which the class does not repeat it by itself.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <vector>

namespace game {

// Shares its rectangle among listed children by weights, along one direction.
class QVUILayoutFit : public engine::Component {
public:
    enum class _QVLayoutDirection : int { Horizontal = 0, Vertical = 1 };
    // One child's share along the direction and its extent across it.
    struct _QVLayoutOption {
        static void describe(engine::FieldList<_QVLayoutOption>& fields) {
            fields.field("OccupyValue", &_QVLayoutOption::OccupyValue)
                .field("RatioOfTheOtherDirection", &_QVLayoutOption::RatioOfTheOtherDirection)
                .field("ChildRectTransform", &_QVLayoutOption::ChildRectTransform);
        }
        // Only the proportion between weights matters: 1 and 3 divide the space just as 2 and 6
        // do.
        float OccupyValue = 1.0f;
        // Fraction of the inner extent across the direction; 1 fills it.
        float RatioOfTheOtherDirection = 1.0f;
        engine::Ref<engine::RectTransform> ChildRectTransform;
    };

    static void describe(engine::FieldList<QVUILayoutFit>& fields) {
        using T = QVUILayoutFit;
        fields.field("_spaceLeft", &T::_spaceLeft)
            .field("_spaceRight", &T::_spaceRight)
            .field("_spaceTop", &T::_spaceTop)
            .field("_spaceBottom", &T::_spaceBottom)
            .field("_gap", &T::_gap)
            .field("_layoutOptions", &T::_layoutOptions)
            .field("_direction", &T::_direction);
    }

    // Call again after changing the rectangle's size, since nothing here watches for that.
    void ForceLayout();

    // Must come before ForceLayout(), which returns early without this rectangle.
    void awake() override { _myRect = getComponent<engine::RectTransform>(); }
    void start() override { ForceLayout(); }

private:
    float _spaceLeft = 0.0f;
    float _spaceRight = 0.0f;
    float _spaceTop = 0.0f;
    float _spaceBottom = 0.0f;
    float _gap = 0.0f;
    // Children are placed in list order, from the left or from the top.
    std::vector<_QVLayoutOption> _layoutOptions;
    _QVLayoutDirection _direction = _QVLayoutDirection::Horizontal;
    engine::Ref<engine::RectTransform> _myRect;
    glm::vec2 _previousSize{0.0f};
};

} // namespace game
