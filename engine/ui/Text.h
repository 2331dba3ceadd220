#pragma once

#include "engine/data/FieldList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

#include <string>
#include <string_view>

namespace engine {

// A text drawn in its rectangle. The string is kept exactly as given, rich-text markup included
// (`<#rrggbb>`, `<color=...>`, `</color>`, `<b>`, `<i>`, `<size=..>` and their ends); measuring ignores
// the markup when rich text is on. Measuring is deterministic: every character advances half the font
// size, every line is 1.25 font sizes high.
class Text : public Graphic, public ILayoutSource {
public:
    static constexpr float kAdvancePerEm = 0.5f;
    static constexpr float kLineHeightPerEm = 1.25f;

    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;

    static void describe(FieldList<Text>& fields) {
        fields.inherit<Graphic>()
            .property("text", &Text::text, &Text::setText)
            .property("fontSize", &Text::fontSize, &Text::setFontSize)
            .field("richText", &Text::richText)
            .field("alignment", &Text::alignment);
    }

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    float fontSize() const { return m_fontSize; }
    void setFontSize(float size);

    // The size the whole text needs, measured now.
    float preferredWidth() const { return preferredSize().x; }
    float preferredHeight() const { return preferredSize().y; }
    glm::vec2 preferredSize() const;
    // The size as of the last rebuild; changes show after forceMeshUpdate or the frame's layout pass.
    glm::vec2 renderedSize() const { return m_renderedSize; }
    void forceMeshUpdate();
    bool needsRebuild() const { return m_dirty; }
    // Called by the layout pass when it lets go of this text.
    void leaveQueue() { m_queued = false; }
    void onEnable() override;

    // The visible characters of a string: markup removed.
    static std::string stripRichText(std::string_view text);
    // Size of a string at a font size: the longest line and the line count.
    static glm::vec2 measure(std::string_view visibleText, float fontSize);

    glm::vec2 layoutMinSize() const override { return glm::vec2(0.0f); }
    glm::vec2 layoutPreferredSize() const override { return preferredSize(); }

private:
    std::string m_text;
    float m_fontSize = 36.0f;
    glm::vec2 m_renderedSize{0.0f};
    void queueForRebuild();

    bool m_dirty = true;
    bool m_queued = false;
};

} // namespace engine
