/*
 * Lays out the root canvases when something that feeds the layout has changed, then builds queued
 * texts. rebuildAll asks inputsChanged, which compares the change stamp, the hierarchy stamp, the
 * fields of registered sources and the sizes read during the last layout. If one differs, layOut
 * walks each root and records those sizes afresh through noteRead. All of this shares the engine's
 * UiLayoutState. Texts come last, so they are built after the rectangles have been placed.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

void rebuildAxis(RectTransform& rect, int axis) {
    GameObject& object = rect.gameObject();
    if (!object.activeInHierarchy()) return;
    // Fitters run before groups because a group divides the size its rectangle has at that moment.
    // Children follow, since their own layout starts from the size given here.
    for (ContentSizeFitter* fitter : object.getComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) fitter->setLayoutAlongAxis(axis);
    }
    for (LayoutGroup* group : object.getComponents<LayoutGroup>()) {
        if (group->enabled()) group->setLayoutAlongAxis(axis);
    }
    for (Transform* child : object.transform().children()) {
        // A child without a rectangle transform ends the walk there, and its descendants are not
        // visited.
        if (auto* childRect = child->gameObject().getComponent<RectTransform>())
            rebuildAxis(*childRect, axis);
    }
}

float readAgain(const UiLayoutState::Read& read, const RectTransform& rect) {
    switch (read.kind) {
    case 0:
        return LayoutUtility::minSize(rect, read.axis);
    case 1:
        return LayoutUtility::preferredSize(rect, read.axis);
    default:
        return LayoutUtility::flexibleSize(rect, read.axis);
    }
}

bool readsChanged(const UiLayoutState& state) {
    // Relies on recording being off: measuring again may reach noteRead, and an append to reads
    // would invalidate this loop.
    for (const UiLayoutState::Read& read : state.reads) {
        const RectTransform* rect = read.rect.get();
        if (!rect || readAgain(read, *rect) != read.value) return true;
    }
    return false;
}

bool inputsChanged(UiLayoutState& state) {
    bool changed = state.stamp != state.builtAt || Transform::hierarchyStamp() != state.builtHierarchy;
    // Every source is asked, so each remembers its current fields for the next frame.
    for (LayoutFieldSource* source : state.fieldSources)
        changed = source->takeFieldChanges() || changed;
    // Measuring again is the costlier test, so it runs only when nothing else has changed.
    return changed || readsChanged(state);
}

void layOut(UiLayoutState& state, const std::vector<Canvas*>& roots) {
    const std::uint64_t stampBefore = state.stamp;
    const std::uint64_t hierarchyBefore = Transform::hierarchyStamp();
    state.reads.clear();
    state.recording = true;
    for (Canvas* canvas : roots) {
        if (RectTransform* rect = canvas->rectTransform())
            LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    }
    state.recording = false;
    // A layout that moved nothing has settled; one that did runs again next frame, as it always has.
    const bool settled = state.stamp == stampBefore && Transform::hierarchyStamp() == hierarchyBefore;
    // A stamp raised during the layout is above 0, so storing 0 makes the next inputsChanged
    // report a change.
    state.builtAt = settled ? state.stamp : 0;
    // Keeping the earlier value means a hierarchy change made by the layout itself also triggers
    // another run.
    state.builtHierarchy = hierarchyBefore;
}

bool onEnabledRootCanvas(const Text& text) {
    const Canvas* canvas = text.canvas();
    if (!canvas) return false;
    const Canvas* root = canvas->rootCanvas();
    return root->isActiveAndEnabled();
}

// A text leaves the queue once measured, disabled or destroyed; one not yet on an enabled canvas waits.
void updatePendingTexts(UiLayoutState& state) {
    std::erase_if(state.pendingTexts, [](const Ref<Text>& ref) {
        Text* text = ref.get();
        if (!text || !text->needsRebuild() || !text->isActiveAndEnabled()) {
            if (text) text->leaveQueue();
            return true;
        }
        if (!onEnabledRootCanvas(*text)) return false;
        text->forceMeshUpdate();
        text->leaveQueue();
        return true;
    });
}

} // namespace

// The whole tree gets its widths before any heights, because a height can depend on a width, as
// the row count of a flexible grid does.
void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
    rebuildAxis(root, 0);
    rebuildAxis(root, 1);
}

void LayoutRebuilder::rebuildAll(Engine& engine) {
    std::vector<Canvas*> roots = engine.store<CanvasRegistry>().live();
    std::erase_if(roots, [](const Canvas* canvas) { return !canvas->isRootCanvas(); });
    // Comes before the inputs are compared, so a change raised by the refresh is handled in this
    // same call.
    for (Canvas* canvas : roots)
        canvas->refreshScreenGeometry();
    UiLayoutState& state = engine.store<UiLayoutState>();
    if (inputsChanged(state)) layOut(state, roots);
    updatePendingTexts(state);
}

void LayoutRebuilder::markLayoutForRebuild(Engine& engine) {
    if (auto* state = engine.findStore<UiLayoutState>()) ++state->stamp;
}

void LayoutRebuilder::noteRead(const RectTransform& rect, int axis, int kind, float value) {
    auto* state = rect.engine().findStore<UiLayoutState>();
    if (!state || !state->recording) return;
    state->reads.push_back(
        UiLayoutState::Read{Ref<RectTransform>(const_cast<RectTransform*>(&rect)), axis, kind, value});
}

void LayoutRebuilder::addFieldSource(Engine& engine, LayoutFieldSource& source) {
    // The result is dropped on purpose: this call stores the current fields as the baseline, and
    // the mark below requests the layout.
    source.takeFieldChanges();
    engine.store<UiLayoutState>().fieldSources.push_back(&source);
    markLayoutForRebuild(engine);
}

void LayoutRebuilder::removeFieldSource(Engine& engine, LayoutFieldSource& source) {
    auto* state = engine.findStore<UiLayoutState>();
    if (!state) return;
    std::erase(state->fieldSources, &source);
    ++state->stamp;
}

void LayoutRebuilder::queueText(Text& text) {
    // Held as a Ref, so a text destroyed while waiting reads as null and updatePendingTexts drops
    // it.
    text.engine().store<UiLayoutState>().pendingTexts.emplace_back(&text);
}

} // namespace engine
