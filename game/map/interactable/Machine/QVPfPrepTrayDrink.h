#pragma once

#include "engine/ui/Text.h"
#include "game/map/interactable/Machine/QVPfPrepTrayBase.h"

#include <string>

namespace game {

// A drink tray: its stock shown in litres, the shown volume running toward the held volume.
class QVPfPrepTrayDrink : public QVPfPrepTrayBase {
public:
    static constexpr int DrinkVolumePerOneGlass = 300;
    static constexpr float VolumeSpeedPerSecond = 900.0f;

    static void describe(engine::FieldList<QVPfPrepTrayDrink>& fields) {
        fields.inherit<QVPfPrepTrayBase>().field("_textContents", &QVPfPrepTrayDrink::_textContents);
    }

    void update() override;

    int TargetVolume() const { return _targetVolume; }
    int CurrentVolume() const { return _currentVolume; }
    // "1.5 /3.0  L": one decimal of litres held, a blank, a slash, the capacity the same way, then " L".
    static std::string FormatContents(int currentVolume, int capacity);

protected:
    void _UpdateUIForUnlocked() override;
    void _OnStockChanged(bool withEffect) override;

private:
    void _UpdateText();

    engine::Ref<engine::Text> _textContents;
    int _targetVolume = 0;
    int _currentVolume = 0;
    bool _flagUpdate = false;
};

} // namespace game
