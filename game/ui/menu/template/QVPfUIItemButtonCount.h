/*
 * Shows a count as text and rewrites that text only when the number changes.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"

#include <string>

namespace game {

// The count badge of a booster button.
class QVPfUIItemButtonCount : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfUIItemButtonCount>& fields) {
        fields.field("_textCount", &QVPfUIItemButtonCount::_textCount);
    }

    int Count() const { return _count; }
    void SetCount(int count) {
        // _count starts at 0, so a first SetCount(0) writes nothing; QVPfUIItemButton calls this
        // just for counts of 1 or more.
        if (count == _count) return;
        _count = count;
        if (_textCount) _textCount->setText(std::to_string(count));
    }

private:
    engine::Ref<engine::Text> _textCount;
    int _count = 0;
};

} // namespace game
