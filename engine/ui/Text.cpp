/*
 * Stores text and font size, and measures the size they need by counting characters and lines. A
 * real change marks the text dirty and queues it once with the LayoutRebuilder; forceMeshUpdate
 * then records the measured size and clears the mark. Leaving the queue is a separate step, so the
 * queued and dirty flags can differ.
 */
#include "engine/ui/Text.h"

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// Accepts any tag starting with '#', and known names with or without a leading slash or a value:
// "size=20" and "/size" both reduce to "size".
bool isMarkupTag(std::string_view tag) {
    if (tag.empty()) return false;
    if (tag.front() == '#') return true;
    if (tag.front() == '/') tag.remove_prefix(1);
    static constexpr std::array<std::string_view, 8> kNames = {"color", "b",    "i",     "u",
                                                               "s",     "size", "alpha", "mark"};
    const std::string_view name = tag.substr(0, tag.find('='));
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

int codePoints(std::string_view s) {
    int count = 0;
    for (unsigned char c : s) {
        // UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts each character's
        // first byte only, so a two-byte letter counts once.
        if ((c & 0xC0u) != 0x80u) ++count;
    }
    return count;
}

} // namespace

void Text::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_dirty = true;
    queueForRebuild();
}

void Text::setFontSize(float size) {
    const float safe = std::isfinite(size) && size > 0.0f ? size : 0.0f;
    if (safe == m_fontSize) return;
    m_fontSize = safe;
    m_dirty = true;
    queueForRebuild();
}

// The dirty flag starts true, so a text that was never measured is queued on its first enable.
void Text::onEnable() {
    if (m_dirty) queueForRebuild();
}

void Text::queueForRebuild() {
    if (m_queued) return;
    m_queued = true;
    LayoutRebuilder::queueText(*this);
}

std::string Text::stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            // Only a closed, recognised tag is dropped. Otherwise the '<' is copied as an ordinary
            // character and scanning resumes right after it, so "a < b" survives whole.
            if (close != std::string_view::npos && isMarkupTag(text.substr(i + 1, close - i - 1))) {
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

// "ab\ncde" at size 20 has a longest line of 3 and 2 lines, giving 30 by 50. A trailing newline
// counts as one more, empty line.
glm::vec2 Text::measure(std::string_view visible, float fontSize) {
    if (visible.empty()) return glm::vec2(0.0f);
    int lines = 0;
    int longest = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = visible.find('\n', start);
        const std::string_view line =
            visible.substr(start, end == std::string_view::npos ? end : end - start);
        longest = std::max(longest, codePoints(line));
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {static_cast<float>(longest) * kAdvancePerEm * fontSize,
            static_cast<float>(lines) * kLineHeightPerEm * fontSize};
}

glm::vec2 Text::preferredSize() const {
    return richText ? measure(stripRichText(m_text), m_fontSize) : measure(m_text, m_fontSize);
}

void Text::forceMeshUpdate() {
    m_renderedSize = preferredSize();
    m_dirty = false;
}

} // namespace engine
