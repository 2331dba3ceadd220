/*
 * Declares a pooled dialog whose parts come from described fields and whose question is set anew
 * by `ShowDialogBox`. The callback and the two pause fields are not described: they belong to one
 * showing and are reset through `CleanupObjectPool`.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <string>

namespace game {

// The generic modal question box (pool item 40105): one or two buttons, an optional pause of game time
// and a pop-in on unscaled time; the pressed button's result goes to the showing's callback and the box
// returns to the pool. A showing without a callback goes straight back.
class QVPfUIConfirmDialogBox : public QVObjectPoolItemBase {
public:
    enum class QVButtonStyle : int { Button_OK = 0, Button_OKCancel = 1, Button_YesNo = 2 };
    // These numbers travel as plain ints in the buttons' `CustomDataInt` and are cast back on a
    // press, so both directions depend on this enum.
    enum class QVButtonValue : int { IDOK = 0, IDCancel = 1, IDYes = 2, IDNo = 3 };
    using ExitCallback = std::function<void(QVButtonValue)>;

    static constexpr float PopInDuration = 0.5f;

    static void describe(engine::FieldList<QVPfUIConfirmDialogBox>& fields) {
        using T = QVPfUIConfirmDialogBox;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_textTitle", &T::_textTitle)
            .field("_textDescription", &T::_textDescription)
            .field("_btnOK", &T::_btnOK)
            .field("_btnCancel", &T::_btnCancel);
    }

    // Leaves title and description as they are. Since cleanup empties both, set them first or use
    // the overload below.
    void ShowDialogBox(QVButtonStyle buttonStyle, bool pauseTimer, bool withEffect, ExitCallback onExit);
    void ShowDialogBox(const std::string& title, const std::string& message, QVButtonStyle buttonStyle,
                       bool pauseTimer, bool withEffect, ExitCallback onExit);
    void SetTitle(const std::string& title);
    void SetDescription(const std::string& message);

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    // Both handlers share one path; the result depends on the code stored in the button, not on
    // which handler ran.
    void _OnButtonOK(QVPfUISimpleButton* button) { _OnButton(button); }
    void _OnButtonCancel(QVPfUISimpleButton* button) { _OnButton(button); }

    // Gives a plain pointer from the reference, so check it when the part may be unset.
    QVPfUISimpleButton* ButtonOK() const { return _btnOK.get(); }
    QVPfUISimpleButton* ButtonCancel() const { return _btnCancel.get(); }

    void awake() override;
    void onDestroy() override;

private:
    bool _HasRequiredParts() const;
    void _ApplyButtonStyle(QVButtonStyle buttonStyle);
    void _Show(bool withEffect);
    void _OnButton(QVPfUISimpleButton* button);
    void _Cleanup();
    void _KillTweens();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textDescription;
    engine::Ref<QVPfUISimpleButton> _btnOK;
    engine::Ref<QVPfUISimpleButton> _btnCancel;
    // Empty between showings; an empty callback makes `_OnButton` ignore presses.
    ExitCallback _OnExit;
    bool _pauseTimer = false;
    // Meaningful while `_pauseTimer` is true: the scale read just before this box set it to 0.
    float _previousTimeScale = 1.0f;
};

} // namespace game
