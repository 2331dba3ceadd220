/*
 * Holds one selectable row whose owner fills in icon, name and check state from outside. A click
 * travels from the inner button through the handler set in awake to OnButtonConfirm, which
 * receives this row. The row doesn't change its own check mark on a click, so whoever listens has
 * to call SetCheck.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

// One row of the work-place chooser: a counter for a cashier or a machine for a chef, checked when chosen.
class QVPfUIWorkingStationForStaff : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIWorkingStationForStaff>& fields) {
        using T = QVPfUIWorkingStationForStaff;
        fields.field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_icon", &T::_icon)
            .field("_imgCheckmark", &T::_imgCheckmark)
            .field("_textName", &T::_textName)
            .field("_button", &T::_button);
    }

    // The row only stores these two values and never reads them; None and 0 are the values before
    // its owner sets one.
    QVInteractableType::QVType CurrentCounter = QVInteractableType::QVType::None;
    std::uint64_t CurrentMachine = 0;
    std::function<void(QVPfUIWorkingStationForStaff*)> OnButtonConfirm;

    // The flag is kept even without a checkmark image, so IsChecked always answers with the last
    // value set.
    void SetCheck(bool checked) {
        _isChecked = checked;
        if (_imgCheckmark) _imgCheckmark->gameObject().setActive(checked);
    }
    bool IsChecked() const { return _isChecked; }
    void SetEnabled(bool enabled) {
        if (_button) _button->SetEnabled(enabled);
    }
    // A row without a button counts as disabled.
    bool IsEnabled() const { return _button && _button->GetEnabled(); }
    void SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
        if (_icon) _icon->sprite = std::move(sprite);
    }
    void SetName(const std::string& text) {
        if (_textName) _textName->setText(text);
    }
    // Falls back to the row's own position when no centre marker is linked.
    glm::vec3 GetCenterPosition() const {
        return _posCenter ? _posCenter->position() : transform().position();
    }
    void InitializeOnce() {}
    QVPfUISimpleButton* Button() const { return _button.get(); }

    void awake() override {
        // One missing link among these five leaves the click unwired; _posCenter is not required
        // because GetCenterPosition has a fallback.
        if (!_pivot || !_icon || !_imgCheckmark || !_textName || !_button) return;
        _button->OnButtonClicked =
            boundArgs<QVPfUISimpleButton*>(QVPfUISimpleButton::Callback([this](QVPfUISimpleButton*) {
                // OnButtonConfirm is looked up at click time, so it may be set or replaced after
                // awake; while empty, clicks do nothing.
                if (OnButtonConfirm) OnButtonConfirm(this);
            }));
    }
    // Applies the stored flag to the image, so a row never checked starts with its checkmark
    // hidden whatever the template shows.
    void start() override { SetCheck(_isChecked); }

private:
    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Transform> _posCenter;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _imgCheckmark;
    engine::Ref<engine::Text> _textName;
    engine::Ref<QVPfUISimpleButton> _button;
    bool _isChecked = false;
};

} // namespace game
