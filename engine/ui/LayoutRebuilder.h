#pragma once

namespace engine {

class Engine;
class RectTransform;

// Runs the layout of a subtree now: widths for the whole subtree first, then heights; on each object its
// size fitter before its layout group, parents before children.
namespace LayoutRebuilder {
void forceRebuildLayoutImmediate(RectTransform& root);
// The frame's layout pass: every enabled canvas, and the texts waiting for a rebuild.
void rebuildAll(Engine& engine);
} // namespace LayoutRebuilder

} // namespace engine
