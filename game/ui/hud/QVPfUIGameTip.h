#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVGameTipType.h"
#include "game/framework/base/ComponentProperty.h"

#include <map>
#include <string>

namespace game {

// The HUD's one-line tip. It holds at most one tip per kind (a second of the same kind replaces the first)
// and shows the tip of the smallest kind.
class QVPfUIGameTip : public ComponentProperty {
public:
    using QVTipType = QVGameTipType::QVTipType;
    using QVTipKind = QVGameTipType::QVTipKind;

    static void describe(engine::FieldList<QVPfUIGameTip>& fields) {
        fields.field("_pivot", &QVPfUIGameTip::_pivot)
            .field("_textGameTip", &QVPfUIGameTip::_textGameTip)
            .field("_hideUIOnNoTip", &QVPfUIGameTip::_hideUIOnNoTip);
    }

    void SetCurrentGameTipType(QVTipType type);
    void RemoveGameTip(QVTipType type);
    void RemoveAllTips();
    QVTipType CurrentType() const { return _currentType; }

    // The message key of a tip; empty for None and unknown tips.
    static std::string MessageKeyOf(QVTipType type);

private:
    void _UpdateCurrent();
    void _Redraw();

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Text> _textGameTip;
    bool _hideUIOnNoTip = true;
    // Ordered by kind, so the first entry is the one shown.
    std::map<QVTipKind, QVTipType> _pendingTip;
    QVTipType _currentType = QVTipType::None;
};

} // namespace game
