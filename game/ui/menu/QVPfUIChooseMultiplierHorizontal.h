#pragma once

#include "engine/ui/Text.h"
#include "game/ui/menu/QVPfUIChooseMultiplierBase.h"

#include <vector>

namespace game {

// The multiplier wheel of the level-cleared screen: a picker that sweeps between two marks along a row of
// factors and enlarges the label of the factor nearest to it.
class QVPfUIChooseMultiplierHorizontal : public QVPfUIChooseMultiplierBase {
public:
    struct QVPickerItem {
        static void describe(engine::FieldList<QVPickerItem>& fields) {
            fields.field("TextMultiplier", &QVPickerItem::TextMultiplier)
                .field("Multiplier", &QVPickerItem::Multiplier);
        }
        engine::Ref<engine::Text> TextMultiplier;
        float Multiplier = 1.0f;
    };

    static void describe(engine::FieldList<QVPfUIChooseMultiplierHorizontal>& fields) {
        using T = QVPfUIChooseMultiplierHorizontal;
        fields.inherit<QVPfUIChooseMultiplierBase>()
            .field("_picker", &T::_picker)
            .field("_pickerPosFrom", &T::_pickerPosFrom)
            .field("_pickerPosTo", &T::_pickerPosTo)
            .field("_pickerItemInfo", &T::_pickerItemInfo)
            .field("_textScaleMultiplier", &T::_textScaleMultiplier);
    }

    void StartSpin() override;

    // -1 without items; otherwise the item whose place along the row is nearest to the factor.
    int _FindNearestPickerItem(float factor) const;
    int HighlightedIndex() const { return _previousPickerItemIndex; }
    const std::vector<QVPickerItem>& PickerItems() const { return _pickerItems; }

protected:
    void _MyAwake() override;
    void _OnSpinFactorChanged(float factor) override;
    float _DetermineMultiplier() override;

private:
    void _BuildPickerItems();
    void _UpdatePickerPosition();

    engine::Ref<engine::RectTransform> _picker;
    engine::Ref<engine::RectTransform> _pickerPosFrom;
    engine::Ref<engine::RectTransform> _pickerPosTo;
    std::vector<QVPickerItem> _pickerItemInfo;
    float _currentFactor = 0.0f;
    int _previousPickerItemIndex = -1;
    std::vector<QVPickerItem> _pickerItems;
    float _textScaleMultiplier = 1.3f;
};

} // namespace game
