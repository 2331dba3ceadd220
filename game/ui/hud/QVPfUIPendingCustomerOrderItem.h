/*
 * Gives the pending-orders list simple setters for one row's icon, text and text colour. It holds
 * no menu or count of its own, so a recycled row shows whatever was last set and its user must set
 * all three again on reuse.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>
#include <memory>
#include <string>

namespace game {

// One row of the pending-orders list: a menu's icon and its "ready/waiting" text.
class QVPfUIPendingCustomerOrderItem : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIPendingCustomerOrderItem>& fields) {
        using T = QVPfUIPendingCustomerOrderItem;
        fields.field("_pivot", &T::_pivot).field("_imgIcon", &T::_imgIcon).field("_text", &T::_text);
    }

    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
        // A null sprite is accepted and replaces the former icon.
        if (_imgIcon) _imgIcon->sprite = std::move(sprite);
    }
    void SetText(const std::string& text) {
        if (_text) _text->setText(text);
    }
    void SetTextColor(const glm::vec4& colour) {
        // Colours the whole "ready/waiting" text, not just one of the numbers.
        if (_text) _text->color = colour;
    }
    const engine::Text* Text() const { return _text.get(); }

private:
    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _text;
};

} // namespace game
