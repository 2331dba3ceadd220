/*
 * Turns the number of glasses in a drink tray into a volume and shows it as text. A stock change
 * sets the target volume; the shown volume then either jumps there or is moved a step per frame by
 * update until the two match.
 */
#include "game/map/interactable/Machine/QVPfPrepTrayDrink.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

std::string QVPfPrepTrayDrink::FormatContents(int currentVolume, int capacity) {
    const double held = currentVolume / 1000.0;
    // With a capacity of 10 glasses this is 10 * 300 / 1000.0, so 3.0 litres.
    const double total = capacity * DrinkVolumePerOneGlass / 1000.0;
    return fmt::format("{:.1f} ", held) + "/" + fmt::format("{:.1f} ", total) + " L";
}

void QVPfPrepTrayDrink::update() {
    if (!_flagUpdate) return;
    // A frame of 0.1 s gives 90 units. The min and max below stop the last step at the target, so
    // the equality test can end the run.
    const int step = static_cast<int>(engine().time().deltaTime * VolumeSpeedPerSecond);
    if (_currentVolume < _targetVolume)
        _currentVolume = std::min(_targetVolume, _currentVolume + step);
    else if (_currentVolume > _targetVolume)
        _currentVolume = std::max(_targetVolume, _currentVolume - step);
    _UpdateText();
    if (_currentVolume == _targetVolume) _flagUpdate = false;
}

// A drink tray that stays visible when locked keeps its object and name as they are.
void QVPfPrepTrayDrink::_UpdateUIForUnlocked() {
    if (_hideAtLock) QVPfPrepTrayBase::_UpdateUIForUnlocked();
}

void QVPfPrepTrayDrink::_OnStockChanged(bool withEffect) {
    const int volume = GetContainingIngredientCount() * DrinkVolumePerOneGlass;
    if (volume == _targetVolume) return;
    _targetVolume = volume;
    if (withEffect) {
        _flagUpdate = true;
        return;
    }
    _currentVolume = volume;
    _UpdateText();
}

void QVPfPrepTrayDrink::_UpdateText() {
    if (_textContents) _textContents->setText(FormatContents(_currentVolume, GetTotalContainerSpaceCount()));
}

} // namespace game
