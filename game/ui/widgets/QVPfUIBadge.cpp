/*
 * Switches the badge's pivot and writes its number, leaving out whatever part is not set.
 */
#include "game/ui/widgets/QVPfUIBadge.h"

#include <string>

namespace game {

void QVPfUIBadge::ShowBadge(bool bShow) {
    if (!_pivot || _pivot->gameObject().activeSelf() == bShow) return;
    _pivot->gameObject().setActive(bShow);
}

void QVPfUIBadge::SetBadgeCount(int count) {
    // Zero is written as "0" and does not hide the badge.
    if (_textBadgeCount) _textBadgeCount->setText(std::to_string(count));
}

} // namespace game
