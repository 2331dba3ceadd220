/*
 * Presents a finished day to the player and leads on to the next one. ShowDialogBox receives the
 * HUD's energy counter and the exit callback, a single result struct carries the figures from
 * calculation to display, and Result() lets other code read them. Element references are listed in
 * describe, while the callback, the pause, the energy counter and the result are run-time state
 * held by the object. Closing goes through DestroySelf, whose short form forwards to the long one,
 * and both pool cleanup and onDestroy have their own hooks.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"
#include "game/ui/dialog/DialogShowing.h"
#include "game/ui/dialog/QVPfUIDailyReportReviewItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"
#include "game/ui/widgets/QVPfUIStarProgress.h"

#include <functional>
#include <vector>

namespace game {

// The end-of-day report (pool item 40113): the day's figures, five rated factors and an overall rating of
// 1 to 5 stars; its next-day button grants one energy per star and ends the day through the exit callback.
// It destroys its object when it closes, so every day builds a fresh one.
class QVPfUIDailyReport : public QVObjectPoolItemBase, public IQVPfUIDailyReport {
public:
    using ExitCallback = std::function<void(IQVPfUIDailyReport*)>;
    using QVStoreRatingFactorType = DescriptorElement::QVStoreRatingFactorType;

    // Groups the day's raw figures, the bounds they are rated against, the resulting progress
    // values and the final rating. A figure with its Min and Max has the shape that Linear takes:
    // sales of 150 between 100 and 300 give (150 - 100) / (300 - 100) = 0.25. CustomerCarCount has
    // no bounds of its own.
    struct _QVDailyReportResult {
        int CustomerCount = 0;
        int CustomerCarCount = 0;
        int CustomerCount_Min = 0;
        int CustomerCount_Max = 0;
        float TotalSales = 0.0f;
        float TotalSales_Min = 0.0f;
        float TotalSales_Max = 0.0f;
        int TotalMenuCount = 0;
        int TotalMenuCount_Min = 0;
        int TotalMenuCount_Max = 0;
        int StoreSize = 0;
        int StoreSize_Min = 0;
        int StoreSize_Max = 0;
        int StoreDecorationCount = 0;
        int StoreDecorationCount_Min = 0;
        int StoreDecorationCount_Max = 0;
        float Progress_CustomerCount = 0.0f;
        float Progress_TotalSales = 0.0f;
        float Progress_MenuVariety = 0.0f;
        float Progress_StoreSize = 0.0f;
        float Progress_StoreDecoration = 0.0f;
        // The score and the star count start at 1 and not 0, so even an untouched result lies on
        // the 1 to 5 scale.
        float StoreRatingScore = 1.0f;
        int StoreRatingFinalStarCount = 1;

        // Assigning a new value puts each member back to its initializer, including the two that
        // start at 1, which plain zeroing would get wrong. A field added later is covered too,
        // provided it has an initializer.
        void Cleanup() { *this = _QVDailyReportResult{}; }
    };

    // Pairs string keys with members, so a member can be renamed without changing its key. Members
    // left out, such as _onExit and _reportResult, are run-time state and get their values from
    // code.
    static void describe(engine::FieldList<QVPfUIDailyReport>& fields) {
        using T = QVPfUIDailyReport;
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &T::_pivot)
            .field("_rootScale", &T::_rootScale)
            .field("_reviewItems", &T::_reviewItems)
            .field("_progressRating", &T::_progressRating)
            .field("_textTotalCustomer", &T::_textTotalCustomer)
            .field("_textTotalCustomerDetail", &T::_textTotalCustomerDetail)
            .field("_textTotalIncome", &T::_textTotalIncome)
            .field("_textTotalExpense", &T::_textTotalExpense)
            .field("_textChangeOverpaidTitle", &T::_textChangeOverpaidTitle)
            .field("_textChangeOverpaid", &T::_textChangeOverpaid)
            .field("_textProfit", &T::_textProfit)
            .field("_imageCharacterChatDialog", &T::_imageCharacterChatDialog)
            .field("_textCharacterChat", &T::_textCharacterChat)
            .field("_btnStartNextDay", &T::_btnStartNextDay);
    }

    // (x - min) / (max - min) capped at 1; 0 for an empty range or x not above min.
    static float Linear(float x, float min, float max);

    void ShowDialogBox(bool pauseTimer, bool withEffect, IQVPfUIMoney* uiEnergy,
                       ExitCallback onExit) override;
    // Returns a reference to the dialog's own struct, which is destroyed with the dialog. Copy it
    // if the figures are needed after closing.
    const _QVDailyReportResult& Result() const { return _reportResult; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { _Cleanup(); }
    // Destroys the report's object; the arguments are not used.
    void DestroySelf(float delay, float durationEffect) override;
    // Declaring one overload here hides the base's other one for calls through this type, so both
    // are declared.
    void DestroySelf() override { DestroySelf(0.0f, 0.0f); }

    void _OnButtonStartNextDay();

    void awake() override;
    // A tween left running would go on after its target is gone.
    void onDestroy() override { _KillTweens(); }

private:
    void _VerifyAwake();
    void _CalculateResult();
    void _UpdateUIDailyReport();
    void _UpdateCharacterChat();
    void _ShowUI(bool bShow, bool withEffect);
    void _ShowNextDayButton(bool withTutorial);
    void _TryToShowTutorialHandClick();
    void _KillTweens();
    void _Cleanup();
    engine::Routine _CoroutineShowRating();
    engine::Routine _CoroutineNextDay();
    void _AddShownEnergy();

    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::RectTransform> _rootScale;
    std::vector<engine::Ref<QVPfUIDailyReportReviewItem>> _reviewItems;
    engine::Ref<QVPfUIStarProgress> _progressRating;
    engine::Ref<engine::Text> _textTotalCustomer;
    engine::Ref<engine::Text> _textTotalCustomerDetail;
    engine::Ref<engine::Text> _textTotalIncome;
    engine::Ref<engine::Text> _textTotalExpense;
    engine::Ref<engine::Text> _textChangeOverpaidTitle;
    engine::Ref<engine::Text> _textChangeOverpaid;
    engine::Ref<engine::Text> _textProfit;
    engine::Ref<engine::Image> _imageCharacterChatDialog;
    engine::Ref<engine::Text> _textCharacterChat;
    engine::Ref<QVPfUISimpleButton> _btnStartNextDay;
    ExitCallback _onExit;
    dialog::TimePause _pause;
    // The HUD's energy counter (its component), and the counter itself.
    engine::Ref<engine::Component> _uiEnergyOwner;
    // A raw pointer can't tell whether the counter still exists, so its lifetime has to be judged
    // by the component reference kept beside it.
    IQVPfUIMoney* _uiEnergy = nullptr;
    _QVDailyReportResult _reportResult;
    // Absent from describe, unlike _reviewItems, so its contents come from code.
    std::vector<engine::Ref<QVPfUIDailyReportReviewItem>> _reviewItemsCache;
    // Starts false in each new report; since closing destroys the object, the flag is not carried
    // over to the next day.
    bool _awakeVerified = false;
    bool _lastFlightLanded = false;
};

} // namespace game
