/*
 * Declares a badge with two independent parts: the pivot that is shown or hidden and the text that
 * carries the count. Callers set each one separately.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"

namespace game {

// The small notification badge of buttons and tabs.
class QVPfUIBadge : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIBadge>& fields) {
        fields.field("_pivot", &QVPfUIBadge::_pivot).field("_textBadgeCount", &QVPfUIBadge::_textBadgeCount);
    }

    void ShowBadge(bool bShow);
    void SetBadgeCount(int count);

private:
    // The object that is switched, which need not be the one holding this component.
    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Text> _textBadgeCount;
};

} // namespace game
