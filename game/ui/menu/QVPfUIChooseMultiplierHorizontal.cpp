/*
 * Sweeps a picker between two marks and enlarges the label nearest to it. A factor arrives through
 * _OnSpinFactorChanged, moves the picker and selects the highlighted index; _DetermineMultiplier
 * then answers from that index instead of measuring positions. Labels and multipliers are read
 * from _pickerItems, which _MyAwake fills from the configured list. While that list is empty the
 * picker can still move, but the multiplier is 0.
 */
#include "game/ui/menu/QVPfUIChooseMultiplierHorizontal.h"

#include "engine/text/TextFormat.h"

#include <algorithm>

namespace game {

void QVPfUIChooseMultiplierHorizontal::_MyAwake() {
    if (!_picker || !_pickerPosFrom || !_pickerPosTo || _pickerItemInfo.empty()) return;
    // One item without a label leaves the whole row unbuilt, so _FindNearestPickerItem answers -1
    // and nothing is highlighted.
    for (const QVPickerItem& item : _pickerItemInfo)
        if (!item.TextMultiplier) return;
    _BuildPickerItems();
}

void QVPfUIChooseMultiplierHorizontal::_BuildPickerItems() {
    _pickerItems.clear();
    for (const QVPickerItem& item : _pickerItemInfo) {
        if (!item.TextMultiplier) continue;
        item.TextMultiplier->setText(
            engine::formatText(engine::DecimalMode::Point, "x{0:0.#}", {item.Multiplier}));
        _pickerItems.push_back(item);
    }
}

void QVPfUIChooseMultiplierHorizontal::_OnSpinFactorChanged(float factor) {
    _currentFactor = factor;
    _UpdatePickerPosition();
}

float QVPfUIChooseMultiplierHorizontal::_DetermineMultiplier() {
    if (_pickerItems.empty()) return 0.0f;
    const int count = static_cast<int>(_pickerItems.size());
    // Before the first highlight the index is -1, and the first item answers.
    const int index =
        _previousPickerItemIndex >= 0 && _previousPickerItemIndex < count ? _previousPickerItemIndex : 0;
    return _pickerItems[static_cast<std::size_t>(index)].Multiplier;
}

void QVPfUIChooseMultiplierHorizontal::StartSpin() {
    for (const QVPickerItem& item : _pickerItemInfo)
        if (item.TextMultiplier) item.TextMultiplier->transform().setLocalScale(glm::vec3(1.0f));
    _elapsed = 0.0f;
    _pause = false;
}

int QVPfUIChooseMultiplierHorizontal::_FindNearestPickerItem(float factor) const {
    const int n = static_cast<int>(_pickerItems.size());
    if (n == 0) return -1;
    if (factor <= 0.0f || n == 1) return 0;
    if (factor >= 1.0f) return n - 1;
    // The items split the row into n - 1 equal steps, and adding 0.5 before the cast rounds to the
    // nearest: with 5 items, factor 0.6 gives 2.4 + 0.5 = 2.9, so index 2.
    return static_cast<int>(std::clamp(factor, 0.0f, 1.0f) * static_cast<float>(n - 1) + 0.5f);
}

void QVPfUIChooseMultiplierHorizontal::_UpdatePickerPosition() {
    if (!_picker || !_pickerPosFrom || !_pickerPosTo) return;
    const float t = std::clamp(_currentFactor, 0.0f, 1.0f);
    const glm::vec3 from = _pickerPosFrom->transform().position();
    const glm::vec3 to = _pickerPosTo->transform().position();
    _picker->transform().setPosition(from + (to - from) * t);

    const int index = _FindNearestPickerItem(_currentFactor);
    const int count = static_cast<int>(_pickerItems.size());
    // Labels are rescaled just when the highlight moves to another item, not on each call.
    if (index < 0 || index >= count || index == _previousPickerItemIndex) return;
    if (_previousPickerItemIndex >= 0 && _previousPickerItemIndex < count)
        if (auto& label = _pickerItems[static_cast<std::size_t>(_previousPickerItemIndex)].TextMultiplier)
            label->transform().setLocalScale(glm::vec3(1.0f));
    if (auto& label = _pickerItems[static_cast<std::size_t>(index)].TextMultiplier)
        label->transform().setLocalScale(glm::vec3(_textScaleMultiplier));
    _previousPickerItemIndex = index;
}

} // namespace game
