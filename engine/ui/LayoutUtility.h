#pragma once

namespace engine {

class RectTransform;

// The sizes the layout sources of an object report along an axis (0 width, 1 height); 0 when none says.
namespace LayoutUtility {
float minSize(const RectTransform& rect, int axis);
// Never below the minimum.
float preferredSize(const RectTransform& rect, int axis);
float flexibleSize(const RectTransform& rect, int axis);
bool ignoresLayout(const RectTransform& rect);
} // namespace LayoutUtility

} // namespace engine
