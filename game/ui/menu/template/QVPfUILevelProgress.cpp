/*
 * Drives a strip of level steps from two numbers: how many steps the strip has and how many are
 * passed. SetProgressCount goes before SetPassedCount, because it decides which middle steps are
 * visible and SetPassedCount stops at the first hidden one.
 */
#include "game/ui/menu/template/QVPfUILevelProgress.h"

namespace game {

void QVPfUILevelProgress::awake() {
    if (!_pivot || _levelProgressItems.empty()) return;
    for (auto& step : _levelProgressItems) {
        if (!step) return;
        step->ShowIcon(false);
    }
    if (_levelProgressBegin && _levelProgressEnd) {
        _levelProgressBegin->ShowIcon(true);
        _levelProgressEnd->ShowIcon(true);
    }
}

void QVPfUILevelProgress::Reset() {
    for (auto& step : _levelProgressItems)
        if (step) step->SetStatusNotPassed();
}

void QVPfUILevelProgress::SetProgressCount(int count) {
    for (std::size_t i = 0; i < _levelProgressItems.size(); ++i) {
        QVPfUILevelProgressItem* step = _levelProgressItems[i].get();
        if (!step) continue;
        // The begin and end steps take two of the count: a count of 5 shows middle steps 0 to 2,
        // and a count of 2 or less hides the whole middle.
        const bool shown = static_cast<int>(i) < count - 2;
        step->ShowObject(shown, false);
        if (shown) step->SetStatusNotPassed();
    }
}

void QVPfUILevelProgress::SetPassedCount(int cnt) {
    // Begin and end are cleared here; a middle step keeps its passed look until Reset or
    // SetProgressCount clears it.
    if (_levelProgressBegin) _levelProgressBegin->SetStatusNotPassed();
    if (_levelProgressEnd) _levelProgressEnd->SetStatusNotPassed();
    if (cnt > 0 && _levelProgressBegin) {
        _levelProgressBegin->SetStatusPassed();
        --cnt;
    }
    for (auto& step : _levelProgressItems) {
        // With three middle steps visible, a count of 5 uses one on begin and three here, and the
        // one left over marks the end step.
        if (cnt <= 0 || !step || !step->IsVisible()) break;
        step->SetStatusPassed();
        --cnt;
    }
    if (cnt > 0 && _levelProgressEnd) _levelProgressEnd->SetStatusPassed();
}

} // namespace game
