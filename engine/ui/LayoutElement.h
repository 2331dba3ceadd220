#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/ui/LayoutRebuilder.h"

#include <glm/glm.hpp>

namespace engine {

// Where content sits in a rectangle. Numbers are stored in documents.
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// What a component tells the layout about its object's size, per axis (x width, y height). A negative
// value says nothing; among the sources of one object the highest priority that says something wins, and
// equal priorities take the largest value.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual glm::vec2 layoutMinSize() const { return glm::vec2(-1.0f); }
    virtual glm::vec2 layoutPreferredSize() const { return glm::vec2(-1.0f); }
    virtual glm::vec2 layoutFlexibleSize() const { return glm::vec2(-1.0f); }
    virtual int layoutPriority() const { return 0; }
};

// Sizes set by hand for the layout of its object; `ignoreLayout` takes the object out of its parent's
// layout group.
class LayoutElement : public Component, public ILayoutSource, public LayoutFieldSource {
public:
    static void describe(FieldList<LayoutElement>& fields) {
        fields.field("ignoreLayout", &LayoutElement::ignoreLayout)
            .field("minWidth", &LayoutElement::minWidth)
            .field("minHeight", &LayoutElement::minHeight)
            .field("preferredWidth", &LayoutElement::preferredWidth)
            .field("preferredHeight", &LayoutElement::preferredHeight)
            .field("flexibleWidth", &LayoutElement::flexibleWidth)
            .field("flexibleHeight", &LayoutElement::flexibleHeight)
            .field("priority", &LayoutElement::priority);
    }

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int priority = 1;

    glm::vec2 layoutMinSize() const override { return {minWidth, minHeight}; }
    glm::vec2 layoutPreferredSize() const override { return {preferredWidth, preferredHeight}; }
    glm::vec2 layoutFlexibleSize() const override { return {flexibleWidth, flexibleHeight}; }
    int layoutPriority() const override { return priority; }

    void onEnable() override { LayoutRebuilder::addFieldSource(engine(), *this); }
    void onDisable() override { LayoutRebuilder::removeFieldSource(engine(), *this); }
    bool takeFieldChanges() override {
        return takeChange(m_seen, Fields{ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
                                         flexibleWidth, flexibleHeight, priority});
    }

private:
    struct Fields {
        bool ignoreLayout = false;
        float minWidth = 0.0f;
        float minHeight = 0.0f;
        float preferredWidth = 0.0f;
        float preferredHeight = 0.0f;
        float flexibleWidth = 0.0f;
        float flexibleHeight = 0.0f;
        int priority = 0;
        bool operator==(const Fields&) const = default;
    };
    Fields m_seen;
};

} // namespace engine
