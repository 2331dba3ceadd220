/*
 * Serves as a passive list row: its owner pushes in the icon and texts through the setters, and
 * can reach the elements themselves through the getters.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace game {

// One row of the level-up dialog's list: an icon, a title and a name. Missing elements are skipped.
class QVPfUILevelUpUnlockItem : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUILevelUpUnlockItem>& fields) {
        using T = QVPfUILevelUpUnlockItem;
        fields.field("_imageFrame", &T::_imageFrame)
            .field("_imageIcon", &T::_imageIcon)
            .field("_textTitle", &T::_textTitle)
            .field("_textName", &T::_textName);
    }

    void InitializeOnce() {}
    // Taken by value and moved on, so passing the sprite along costs no extra reference count. A
    // null sprite is not skipped: it replaces the icon's current one.
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
        if (_imageIcon) _imageIcon->sprite = std::move(sprite);
    }
    void SetTitle(const std::string& text) {
        if (_textTitle) _textTitle->setText(text);
    }
    void SetName(const std::string& text) {
        if (_textName) _textName->setText(text);
    }

    // The three getters lend plain pointers while the row keeps its references. Test the result
    // before use, as a template may lack the element.
    engine::Image* Icon() const { return _imageIcon.get(); }
    engine::Text* Title() const { return _textTitle.get(); }
    engine::Text* Name() const { return _textName.get(); }

private:
    engine::Ref<engine::Image> _imageFrame;
    engine::Ref<engine::Image> _imageIcon;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textName;
};

} // namespace game
