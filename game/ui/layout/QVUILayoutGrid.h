/*
 * Holds the grid's settings and acts on its own at two moments: awake fetches the RectTransform,
 * and start lays the children out if _layoutAtStart is set. Nothing here watches the children, so
 * a caller that adds, hides or removes one has to call RefreshLayout again.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace game {

// Arranges the active children in rows of fixed-size cells.
class QVUILayoutGrid : public engine::Component {
public:
    enum class _QVLayoutVerticalAlign : int { Top = 0, Center = 1, Bottom = 2 };
    enum class _QVLayoutHorizontalAlign : int { Left = 0, Center = 1, Right = 2 };

    // The strings are the names the fields are listed under, so they stay the same when a member
    // is renamed and have to be changed by hand if the listed name should follow.
    static void describe(engine::FieldList<QVUILayoutGrid>& fields) {
        using T = QVUILayoutGrid;
        fields.field("_verticalAlignment", &T::_verticalAlignment)
            .field("_horizontalAlignment", &T::_horizontalAlignment)
            .field("_countPerLine", &T::_countPerLine)
            .field("_sizeOfItem", &T::_sizeOfItem)
            .field("_gapX", &T::_gapX)
            .field("_gapY", &T::_gapY)
            .field("_layoutAtStart", &T::_layoutAtStart);
    }

    void RefreshLayout();
    glm::vec2 GetLayoutSize() const { return _layoutSize; }

    void awake() override { _rectLayout = getComponent<engine::RectTransform>(); }
    void start() override {
        if (_layoutAtStart) RefreshLayout();
    }

private:
    _QVLayoutVerticalAlign _verticalAlignment = _QVLayoutVerticalAlign::Top;
    _QVLayoutHorizontalAlign _horizontalAlignment = _QVLayoutHorizontalAlign::Center;
    int _countPerLine = 6;
    glm::vec2 _sizeOfItem{128.0f, 128.0f};
    float _gapX = 16.0f;
    float _gapY = 16.0f;
    bool _layoutAtStart = true;
    engine::Ref<engine::RectTransform> _rectLayout;
    // Starts at zero, so GetLayoutSize gives (0, 0) before the first layout.
    glm::vec2 _layoutSize{0.0f};
};

} // namespace game
