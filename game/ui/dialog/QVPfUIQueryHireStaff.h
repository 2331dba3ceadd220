/*
 * Declares one dialog that serves three kinds of candidate by switching between three sections
 * under a shared title and shared exit buttons. The opener sets the hire handlers, then calls
 * ShowDialogBox with the staff type and an exit callback. A successful hire reaches the opener
 * twice: first through the handler that matches it, then through the exit callback with the
 * overall result. Cleanup clears handlers, callback and staff type together, so they have to be
 * given again for the next showing.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// A forward declaration is enough, as the class is used here by pointer alone.
class ArchiveCityDataWrapper;

// The hire dialog of a staff candidate in the store (pool item 40121): the order app's staff card for an
// ordinary member, a video offer for the promoter, and a video investment for the investor. It spends the
// energy and records the hire; the opener puts the staff member to work.
class QVPfUIQueryHireStaff : public QVObjectPoolItemBase, public IQVPfUIQueryHireStaff {
public:
    using QVItemPurchaseMethod = DescriptorElement::QVItemPurchaseMethod;
    // Used both for the offer's text and as the video's parameter. Keep it a float: the reward
    // callback reads the value back as one, and another type would pay 0.
    static constexpr float InvestmentReward = 100.0f;

    static void describe(engine::FieldList<QVPfUIQueryHireStaff>& fields) {
        using T = QVPfUIQueryHireStaff;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_textTitle", &T::_textTitle)
            .field("_btnExit", &T::_btnExit)
            .field("_btnExitForBorder", &T::_btnExitForBorder)
            .field("_rootStaffNormal", &T::_rootStaffNormal)
            .field("_staffItem", &T::_staffItem)
            .field("_rootPRStaff", &T::_rootPRStaff)
            .field("_btnHirePRStaff", &T::_btnHirePRStaff)
            .field("_textDescriptionPRStaff", &T::_textDescriptionPRStaff)
            .field("_rootInvestor", &T::_rootInvestor)
            .field("_btnGetInvestment", &T::_btnGetInvestment)
            .field("_textDescriptionInvestor", &T::_textDescriptionInvestor);
    }

    // Called once the permanent hire is recorded and its energy spent, and before the exit
    // callback.
    std::function<void(QVStaffType)> OnStaffHiredPermanantly;
    // Despite its name it reports every temporary hire, with isForFree false when energy was paid;
    // the promoter and the investor come through it too, with true.
    std::function<void(QVStaffType, bool isForFree)> OnStaffHiredByAD;

    void SetOnStaffHiredPermanantly(std::function<void(QVStaffType)> handler) override {
        OnStaffHiredPermanantly = std::move(handler);
    }
    void SetOnStaffHiredByAD(std::function<void(QVStaffType, bool)> handler) override {
        OnStaffHiredByAD = std::move(handler);
    }
    void ShowDialogBox(QVStaffType staff, bool pauseTimer, bool withEffect, ExitCallback onExit) override;
    // Gives None after cleanup, so an opener that needs the type has to read it while the dialog
    // is in use.
    QVStaffType CurrentStaffType() const override { return _currentStaffType; }

    QVPfUIOrderAppPageStaffItem* StaffItem() const { return _staffItem.get(); }
    QVPfUISimpleButton* ButtonHirePRStaff() const { return _btnHirePRStaff.get(); }
    QVPfUISimpleButton* ButtonGetInvestment() const { return _btnGetInvestment.get(); }
    QVPfUISimpleButton* ButtonExit() const { return _btnExit.get(); }
    const engine::Text* TextTitle() const { return _textTitle.get(); }
    const engine::Text* TextDescriptionPRStaff() const { return _textDescriptionPRStaff.get(); }
    const engine::Text* TextDescriptionInvestor() const { return _textDescriptionInvestor.get(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    void DestroySelf(float delay, float durationEffect) override;
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void awake() override;
    void start() override;
    // Stops the scale tween directly, without the rest of the cleanup; no callback is run when the
    // object is destroyed.
    void onDestroy() override { dialog::KillTween(_rootScale); }

private:
    void _LayOutSections();
    void _OnButtonHirePermanantly(QVPfUIOrderAppPageStaffItem* card);
    void _OnButtonHireTemporarily(QVPfUIOrderAppPageStaffItem* card, QVItemPurchaseMethod method);
    // Does not close the dialog; both of its callers pass the result to _ProcessExit.
    bool _HireStaffTemporarily(ArchiveCityDataWrapper* city, QVStaffType staff,
                               QVPfUIOrderAppPageStaffItem* card, QVItemPurchaseMethod method);
    void _OnButtonHirePRStaff();
    void _OnButtonGetInvestment();
    void _ShowUI(bool bShow, bool withEffect);
    // The second flag explains a false first one: it is true when the saved energy was below the
    // price.
    void _ProcessExit(bool staffHired, bool failedByNotEnoughEnergy);
    void _Cleanup();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    engine::Ref<engine::Text> _textTitle;
    engine::Ref<QVPfUISimpleButton> _btnExit;
    engine::Ref<QVPfUISimpleButton> _btnExitForBorder;
    engine::Ref<engine::Transform> _rootStaffNormal;
    engine::Ref<QVPfUIOrderAppPageStaffItem> _staffItem;
    engine::Ref<engine::Transform> _rootPRStaff;
    engine::Ref<QVPfUISimpleButton> _btnHirePRStaff;
    engine::Ref<engine::Text> _textDescriptionPRStaff;
    engine::Ref<engine::Transform> _rootInvestor;
    engine::Ref<QVPfUISimpleButton> _btnGetInvestment;
    engine::Ref<engine::Text> _textDescriptionInvestor;
    ExitCallback _OnExit;
    // Set where the energy falls short and kept in a member so that it outlives the failing
    // method; ShowDialogBox and _Cleanup both reset it.
    bool _failedByNotEnoughEnergy = false;
    // Begun only if the opener asks for a pause, yet restored on every exit and cleanup.
    dialog::TimePause _pause;
    // Chooses the visible section; None means that no candidate is set.
    QVStaffType _currentStaffType = QVStaffType::None;
};

} // namespace game
