#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/render/Rect.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace engine {

class Engine;
class GameObject;

// The rectangle of a UI object, placed in its parent's rectangle. The anchors are fractions of the parent's
// rectangle; the pivot a fraction of this one. The anchored position is the pivot's offset from the anchor
// reference point (the anchors' rectangle at the pivot's fraction); the size is the anchors' span plus the
// size delta. The object's Transform keeps the resulting local position, so moving the Transform moves the
// rectangle; changing a rectangle's size keeps its children's anchored positions.
class RectTransform : public Component {
public:
    static void describe(FieldList<RectTransform>& fields) {
        fields.property("anchorMin", &RectTransform::anchorMin, &RectTransform::setAnchorMin)
            .property("anchorMax", &RectTransform::anchorMax, &RectTransform::setAnchorMax)
            .property("pivot", &RectTransform::pivot, &RectTransform::setPivot)
            .property("anchoredPosition", &RectTransform::anchoredPosition,
                      &RectTransform::setAnchoredPosition)
            .property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::setSizeDelta);
    }

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    const glm::vec2& anchorMin() const { return m_anchorMin; }
    const glm::vec2& anchorMax() const { return m_anchorMax; }
    const glm::vec2& pivot() const { return m_pivot; }
    const glm::vec2& sizeDelta() const { return m_sizeDelta; }
    glm::vec2 anchoredPosition() const;

    void setAnchorMin(const glm::vec2& v);
    void setAnchorMax(const glm::vec2& v);
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void setPivot(const glm::vec2& v);
    void setSizeDelta(const glm::vec2& v);
    void setAnchoredPosition(const glm::vec2& v);

    // Edges relative to the anchors: lower-left and upper-right corners' offsets.
    glm::vec2 offsetMin() const { return anchoredPosition() - m_sizeDelta * m_pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition() + m_sizeDelta * (glm::vec2(1.0f) - m_pivot); }

    // In this object's own space: the pivot is the origin.
    Rect rect() const;
    glm::vec2 size() const;
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<glm::vec3, 4> worldCorners() const;
    std::array<glm::vec3, 4> localCorners() const;

    // Sets the size along one axis by changing the size delta, the anchors staying as they are.
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors this rectangle to one parent edge, `inset` from it, with the given size along that axis.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent's rectangle transform, or null at a root or under a plain object.
    RectTransform* parentRect() const;
    glm::vec2 parentSize() const;
    // A point of the parent's space (its Transform's local space), e.g. for placing a child.
    glm::vec2 localPositionInParent() const;

    void onEnable() override;
    void onDisable() override;

private:
    struct Geometry {
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 pivot;
        glm::vec2 sizeDelta;
        bool operator==(const Geometry&) const = default;
    };
    Geometry geometry() const { return Geometry{m_anchorMin, m_anchorMax, m_pivot, m_sizeDelta}; }
    void setGeometry(const Geometry& g) {
        m_anchorMin = g.anchorMin;
        m_anchorMax = g.anchorMax;
        m_pivot = g.pivot;
        m_sizeDelta = g.sizeDelta;
    }
    void layoutChanged();
    struct Saved {
        RectTransform* rect;
        glm::vec2 anchoredPosition;
    };
    glm::vec2 anchorReference() const;
    template <class Mutate> void changeGeometry(Mutate mutate);
    void collect(std::vector<Saved>& out);

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_sizeDelta{100.0f};
};

// A new object on the UI layer with a rectangle transform, under `parent` (a UI object or any object).
RectTransform* createUiObject(Engine& engine, std::string name, Transform* parent = nullptr);

} // namespace engine
