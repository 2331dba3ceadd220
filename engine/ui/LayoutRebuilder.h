#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {

class Engine;
class RectTransform;
class Text;

// A component whose plain fields feed the layout (spacing, padding, fit modes, hand-set sizes): the frame's
// pass compares them with the values it saw last, so writing a field is enough to have it laid out again.
class LayoutFieldSource {
public:
    // Whether a field differs from the last call's values, which are replaced by the current ones.
    virtual bool takeFieldChanges() = 0;

protected:
    ~LayoutFieldSource() = default;
    template <class Fields> static bool takeChange(Fields& seen, const Fields& now) {
        if (seen == now) return false;
        seen = now;
        return true;
    }
};

// What the frame's layout pass knows of the last layout it ran, kept per run. The pass lays out again only
// when an input may have changed since: a rectangle's geometry or activation, a layout component enabled,
// disabled or edited, a child added, removed or re-parented, or a size the layout read from a text, an image
// or a layout element reporting another value now. The pass keeps laying out every frame until a layout
// changes nothing, as layouts that feed each other settle over frames.
struct UiLayoutState {
    struct Read {
        Ref<RectTransform> rect;
        int axis = 0;
        int kind = 0;
        float value = 0.0f;
    };

    // Rises at every change of a tracked input; `builtAt` is its value at the last layout that settled.
    std::uint64_t stamp = 1;
    std::uint64_t builtAt = 0;
    std::uint64_t builtHierarchy = 0;
    bool recording = false;
    // The layout sizes the last layout read, to be read again for a change.
    std::vector<Read> reads;
    std::vector<LayoutFieldSource*> fieldSources;
    std::vector<Ref<Text>> pendingTexts;
};

// Runs the layout of a subtree now: widths for the whole subtree first, then heights; on each object its
// size fitter before its layout group, parents before children.
namespace LayoutRebuilder {
void forceRebuildLayoutImmediate(RectTransform& root);
// The frame's layout pass: the enabled canvases when an input of their layout changed, and the texts
// waiting for a rebuild.
void rebuildAll(Engine& engine);
// Has the next pass lay out again. Changes of rectangles, layout components and children are seen without
// it; a caller that only reorders the children of a layout group (a sibling index) calls it.
void markLayoutForRebuild(Engine& engine);
// A layout source reported `value` for `kind` (0 minimum, 1 preferred, 2 flexible) along `axis`.
void noteRead(const RectTransform& rect, int axis, int kind, float value);
void addFieldSource(Engine& engine, LayoutFieldSource& source);
void removeFieldSource(Engine& engine, LayoutFieldSource& source);
// A text whose measured size is stale, updated by the next pass while it is on an enabled canvas.
void queueText(Text& text);
} // namespace LayoutRebuilder

} // namespace engine
