/*
 * Declares a pooled dialog with two looks and one yes-or-no answer. The caller sets the reason
 * text and then shows the dialog with a callback; the mode flag chooses the title and which of two
 * roots is active. Both button handlers meet in _Answer, and cleanup readies the object for its
 * next use.
 */
#pragma once

#include "engine/core/GameObject.h"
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
#include <vector>

namespace game {

// Tells the player that energy (or money) is short and offers the bank (pool item 40125): the bank
// button answers true, the exit buttons false.
class QVPfUIGuideNotEnoughEnergy : public QVObjectPoolItemBase, public IQVPfUIGuideNotEnoughEnergy {
public:
    // Both titles are localization keys, looked up when the mode is set, and not text to display.
    static constexpr const char* TitleEnergy = "MessageNoEnergyTitle";
    static constexpr const char* TitleMoney = "MessageNoMoneyTitle";

    static void describe(engine::FieldList<QVPfUIGuideNotEnoughEnergy>& fields) {
        using T = QVPfUIGuideNotEnoughEnergy;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_btnExit", &T::_btnExit)
            .field("_btnExitForBorder", &T::_btnExitForBorder)
            .field("_textTitle", &T::_textTitle)
            .field("_textReason", &T::_textReason)
            .field("_btnMoveToBank", &T::_btnMoveToBank)
            .field("_rootEnergy", &T::_rootEnergy)
            .field("_rootMoney", &T::_rootMoney);
    }

    // Showing does not set the reason and cleanup does not clear it, so set it for each use of a
    // pooled object.
    void SetReasonText(const std::string& reason) override;
    // isEnergy chooses between the energy look (true) and the money look (false). An empty onExit
    // closes the dialog at once.
    void ShowDialogBox(bool isEnergy, bool withEffect, std::function<void(bool toBank)> onExit) override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    // Back to the pool; without the service holder the object is destroyed.
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void _OnButtonMoveToBank() { _Answer(true); }
    void _OnButtonExit() { _Answer(false); }

    void awake() override;
    void onDestroy() override;

private:
    void _SetModeEnergy(bool isEnergy);
    void _ShowUI(bool bShow, bool withEffect);
    void _Answer(bool toBank);
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<QVPfUISimpleButton> _btnExitForBorder;
    engine::Ref<engine::Text> _textTitle;
    // Entries may be null; the others all receive the same string.
    std::vector<engine::Ref<engine::Text>> _textReason;
    engine::Ref<QVPfUISimpleButton> _btnMoveToBank;
    // This root and _rootMoney are switched to opposite states, so the two looks don't appear
    // together.
    engine::Ref<engine::GameObject> _rootEnergy;
    engine::Ref<engine::GameObject> _rootMoney;
    // Filled by ShowDialogBox and emptied by _Cleanup; it is not in describe because it belongs to
    // one showing only.
    std::function<void(bool)> _OnExit;
};

} // namespace game
