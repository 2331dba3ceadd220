/*
 * Declares a pooled question dialog whose three click handlers all lead to one private answer
 * step. Openers use the interface's setters and ShowDialogBox, while CleanupObjectPool resets the
 * dialog between uses. The field list names the objects it works on; the callback alone is
 * supplied at run time.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>
#include <string>

namespace game {

// A yes/no question with the opener's texts (pool item 40011): Yes answers true; No and the exit buttons
// answer false.
class QVPfUIAskYesNo : public QVObjectPoolItemBase, public IQVPfUIAskYesNo {
public:
    // Captions that _Cleanup puts back; after a cleanup, an opener that sets none gets these.
    static constexpr const char* DefaultCaptionYes = "YES";
    static constexpr const char* DefaultCaptionNo = "NO";

    // Pairs names with members after the base class's own fields; _OnExit is left out because
    // ShowDialogBox supplies it for each showing.
    static void describe(engine::FieldList<QVPfUIAskYesNo>& fields) {
        using T = QVPfUIAskYesNo;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_btnExit", &T::_btnExit)
            .field("_btnExitForBorder", &T::_btnExitForBorder)
            .field("_textTitle", &T::_textTitle)
            .field("_textMessage", &T::_textMessage)
            .field("_btnYes", &T::_btnYes)
            .field("_btnNo", &T::_btnNo);
    }

    void SetTitle(const std::string& text) override;
    void SetMessage(const std::string& text) override;
    void SetButtonTextYes(const std::string& text) override;
    void SetButtonTextNo(const std::string& text) override;
    void ShowDialogBox(bool withEffect, std::function<void(bool yes)> onExit) override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;

    void _OnButtonYes() { _Answer(true); }
    void _OnButtonNo() { _Answer(false); }
    // The callback cannot tell an exit from a No, since both pass false.
    void _OnButtonExit() { _Answer(false); }

    void awake() override;
    void onDestroy() override;

private:
    void _ShowUI(bool bShow, bool withEffect);
    void _Answer(bool yes);
    void _Cleanup();

    // The pivot's object is switched on and off as a whole; _rootScale is the panel inside the
    // pop-in, scaled from 0 to 1.
    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<QVPfUISimpleButton> _btnExitForBorder;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<engine::Text> _textMessage;
    engine::Ref<QVPfUISimpleButton> _btnYes;
    engine::Ref<QVPfUISimpleButton> _btnNo;
    std::function<void(bool)> _OnExit;
};

} // namespace game
