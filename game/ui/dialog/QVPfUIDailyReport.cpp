/*
 * Shows the day's report and pays out its star rating as energy. ShowDialogBox first calculates
 * _reportResult from the archive and the rating tables, then writes the texts, and
 * _CoroutineShowRating plays rows, stars, speech bubble and button in turn. A click on that button
 * starts _CoroutineNextDay, which flies one energy icon per star, saves the energy, calls the exit
 * callback and destroys the dialog. Both routines read _reportResult, so it must stay unchanged
 * from the calculation until the dialog ends.
 */
#include "game/ui/dialog/QVPfUIDailyReport.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/datatype/QVInteractableType.h"
#include "game/effect/fly/QVPfUIEffectEnergyCollected.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/dialog/DialogButtons.h"
#include "game/ui/dialog/DialogServices.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/WidgetTweens.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kSecondsPerStar = 0.5f;
constexpr float kWaitAfterRows = 0.5f;
constexpr float kBubbleDuration = 0.5f;
constexpr float kBubbleShortDuration = 0.25f;
constexpr float kButtonDuration = 0.25f;
constexpr float kSecondsBetweenIcons = 0.2f;
constexpr float kWaitBeforeExit = 0.25f;
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// One price format for the whole report, so that row texts and totals look alike.
std::string Price(float amount) {
    return AfxGlobal::PriceToString(amount, false, true, true);
}

// Callers must first make sure that a locale handler exists, as _UpdateUIDailyReport does with its
// localised flag.
std::string Localized(const char* key) {
    return QVLocaleHandler::Instance().GetLocalizedString(key);
}

// Starts from scale 0 and grows to 1; the OutBack easing goes slightly past full size before it
// settles.
void ScaleIn(engine::Transform& t, float duration) {
    t.setLocalScale(glm::vec3(0.0f));
    engine::TweenManager::of(t.gameObject().engine())
        .tweenLocalScale(t, glm::vec3(1.0f), duration)
        .setEase(engine::Ease::OutBack);
}

} // namespace

// Maps x to its share of the range, held within 0 and 1: with a range of 10 to 50, 30 gives 20 /
// 40 = 0.5, 5 gives 0 and 80 gives 1.
float QVPfUIDailyReport::Linear(float x, float min, float max) {
    // An empty or reversed range gives 0 and avoids a division by zero; the negated test sends a
    // NaN x to 0 as well.
    if (max - min <= 0.0f || !(x > min)) return 0.0f;
    return std::min((x - min) / (max - min), 1.0f);
}

void QVPfUIDailyReport::awake() {
    if (_btnStartNextDay) dialog::Bind(*this, _btnStartNextDay, [this] { _OnButtonStartNextDay(); });
}

void QVPfUIDailyReport::_VerifyAwake() {
    // The rows are collected once, at the first showing; later changes to their active state do
    // not alter the cached set.
    if (_awakeVerified) return;
    _awakeVerified = true;
    for (const auto& row : _reviewItems) {
        // The first empty reference ends the scan, so rows placed after a gap are not collected.
        if (!row) break;
        // Inactive rows stay out of the cache and therefore out of the star rating too.
        if (row->gameObject().activeSelf()) _reviewItemsCache.push_back(row);
    }
}

void QVPfUIDailyReport::ShowDialogBox(bool pauseTimer, bool withEffect, IQVPfUIMoney* uiEnergy,
                                      ExitCallback onExit) {
    _VerifyAwake();
    // The last step of _CoroutineNextDay needs a callback to finish the dialog, so without one
    // nothing is shown.
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    // The button stays hidden until the rating has played. Its old tweens are stopped first, since
    // a running one would go on changing the scale.
    if (_btnStartNextDay) {
        KillTweensOfObject(_btnStartNextDay->transform());
        _btnStartNextDay->ShowObject(false, false);
    }
    // The bubble stays active but at scale 0, and _CoroutineShowRating scales it in later.
    if (_imageCharacterChatDialog) {
        KillTweensOfObject(_imageCharacterChatDialog->transform());
        _imageCharacterChatDialog->transform().setLocalScale(glm::vec3(0.0f));
    }
    // The result must come first: the chat line is chosen by the star count that this call works
    // out.
    _CalculateResult();
    _UpdateUIDailyReport();
    _UpdateCharacterChat();
    _onExit = std::move(onExit);
    if (pauseTimer) _pause.Begin(engine());
    _uiEnergy = uiEnergy;
    // Holds the same object as _uiEnergy, but as a reference that can be tested; code that uses
    // the raw pointer checks this one first. It is empty if the counter is null or not a
    // component, and then no icons fly.
    _uiEnergyOwner = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(uiEnergy));
    _ShowUI(true, withEffect);
    // Puts the star bar back to zero, so that it fills from empty when the routine reaches it.
    if (_progressRating) _progressRating->ShowProgress(0.0f, 0.0f);
    startRoutine(_CoroutineShowRating());
}

void QVPfUIDailyReport::_CalculateResult() {
    _QVDailyReportResult& r = _reportResult;
    r.Cleanup();
    QVStaticData* tables = QVStaticData::Instance();
    ArchiveManager* archive = dialog::Archive();
    ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr;
    // With no rows, tables or city the result stays as Cleanup left it.
    if (_reviewItemsCache.empty() || !tables || !city) return;
    // Without a rating table both bounds are 0, and Linear then gives 0 for the factors that rely
    // on them.
    auto minOf = [&](QVStoreRatingFactorType f) {
        return tables->StoreRating ? tables->StoreRating->GetMinValueOf(f) : 0.0f;
    };
    auto maxOf = [&](QVStoreRatingFactorType f) {
        return tables->StoreRating ? tables->StoreRating->GetMaxValueOf(f) : 0.0f;
    };
    ArchiveCityDataDailyReport& day = city->DailyReport();
    // Collects one value per row shown, so the score is a plain mean of the visible factors and a
    // factor without a row neither helps nor hurts.
    std::vector<float> progress;
    for (const auto& row : _reviewItemsCache) {
        if (!row) continue;
        const QVStoreRatingFactorType factor = row->StoreRatingFactorType();
        const float lo = minOf(factor);
        const float hi = maxOf(factor);
        switch (factor) {
        case QVStoreRatingFactorType::TotalCustomer:
            r.CustomerCount = day.GetCustomerCount();
            r.CustomerCarCount = day.GetCustomerCarCount();
            r.CustomerCount_Min = static_cast<int>(lo);
            r.CustomerCount_Max = static_cast<int>(hi);
            // Walk-ins and cars count together: 12 walk-ins and 3 cars in a range of 5 to 25 give
            // (15 - 5) / 20 = 0.5.
            r.Progress_CustomerCount =
                Linear(static_cast<float>(r.CustomerCount + r.CustomerCarCount), lo, hi);
            progress.push_back(r.Progress_CustomerCount);
            break;
        case QVStoreRatingFactorType::TotalSales:
            r.TotalSales = day.GetTotalIncome();
            r.TotalSales_Min = lo;
            r.TotalSales_Max = hi;
            r.Progress_TotalSales = Linear(r.TotalSales, lo, hi);
            progress.push_back(r.Progress_TotalSales);
            break;
        case QVStoreRatingFactorType::MenuVariety: {
            const auto& menus = QVInteractableType::GetAllMenuTypes();
            r.TotalMenuCount = static_cast<int>(std::count_if(menus.begin(), menus.end(), [&](auto menu) {
                return city->MenuPrice().IsMenuAcquired(menu);
            }));
            r.TotalMenuCount_Min = 0;
            // The maximum is the full menu list, not a table value; the 1 for an empty list keeps
            // the divisor above zero.
            r.TotalMenuCount_Max = menus.empty() ? 1 : static_cast<int>(menus.size());
            r.Progress_MenuVariety = r.TotalMenuCount == 0
                                         ? 0.0f
                                         : std::clamp(static_cast<float>(r.TotalMenuCount) /
                                                          static_cast<float>(r.TotalMenuCount_Max),
                                                      0.0f, 1.0f);
            progress.push_back(r.Progress_MenuVariety);
            break;
        }
        case QVStoreRatingFactorType::StoreSize: {
            // The size is full once the store has its last section, whatever the table's upper bound.
            const int last = tables->StoreSection ? tables->StoreSection->GetLastStoreSection() : 0;
            // The last section replaces the table's bound only when it lies above the minimum,
            // which keeps the range from being empty. With a minimum of 1, a last section of 10
            // and a store at 4, the progress is 3 / 9, about 0.33.
            const float top = last > static_cast<int>(lo) ? static_cast<float>(last) : hi;
            r.StoreSize = city->Util_GetCurrentStoreSectionLevel();
            r.StoreSize_Min = static_cast<int>(lo);
            r.StoreSize_Max = static_cast<int>(top);
            r.Progress_StoreSize = Linear(static_cast<float>(r.StoreSize), lo, top);
            progress.push_back(r.Progress_StoreSize);
            break;
        }
        case QVStoreRatingFactorType::StoreDecoration:
            r.StoreDecorationCount = city->StockEtc().GetTotalDecoratorCount();
            r.StoreDecorationCount_Min = static_cast<int>(lo);
            r.StoreDecorationCount_Max = static_cast<int>(hi);
            r.Progress_StoreDecoration = Linear(static_cast<float>(r.StoreDecorationCount), lo, hi);
            progress.push_back(r.Progress_StoreDecoration);
            break;
        // An unknown factor adds no value at all, so it does not pull the mean down as a 0 would.
        default:
            break;
        }
    }
    // Guards the division by the number of values below.
    if (progress.empty()) return;
    float sum = 0.0f;
    for (float p : progress)
        sum += p;
    const float mean = sum / static_cast<float>(progress.size());
    // Spreads the mean of 0 to 1 over a score of 1 to 5: rows at 0.25 and 1.0 have a mean of
    // 0.625, which makes 3.5.
    r.StoreRatingScore = std::clamp(mean, 0.0f, 1.0f) * 4.0f + 1.0f;
    // Stars are rounded down, so 3.5 earns 3 and the fifth star needs every counted row to be
    // full. Even the worst day earns 1.
    r.StoreRatingFinalStarCount = std::clamp(static_cast<int>(std::floor(r.StoreRatingScore)), 1, 5);
}

void QVPfUIDailyReport::_UpdateUIDailyReport() {
    ArchiveManager* archive = dialog::Archive();
    ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr;
    if (!city) return;
    ArchiveCityDataDailyReport& day = city->DailyReport();
    const int walkIns = day.GetCustomerCount();
    const int cars = day.GetCustomerCarCount();
    const bool localised = QVLocaleHandler::HasInstance();
    if (_textTotalCustomer) _textTotalCustomer->setText(std::to_string(walkIns + cars));
    // This line needs translated labels, so without a locale handler it keeps its old text, while
    // the plain number above is still written.
    if (_textTotalCustomerDetail && localised) {
        std::string detail = Localized("TextFrontDesk") + ": " + std::to_string(walkIns);
        // The drive-through part is added only on days with at least one car.
        if (cars > 0) detail += ", " + Localized("TextDriveThru") + ": " + std::to_string(cars);
        _textTotalCustomerDetail->setText(detail);
    }
    const float income = day.GetTotalIncome();
    const float expense = day.GetTotalExpense();
    const float overpaid = day.GetTotalChangeOverpaidAmount();
    if (_textTotalIncome) _textTotalIncome->setText(Price(income));
    if (_textTotalExpense) {
        _textTotalExpense->setText(Price(expense));
        // The colour is set in both cases, because a red left from an earlier report would
        // otherwise stay on a day without expenses.
        _textTotalExpense->color = expense > 0.0f ? kRed : kWhite;
    }
    if (_textChangeOverpaidTitle) {
        if (!localised) {
            _textChangeOverpaidTitle->setText("");
        } else {
            std::string format = Localized("TextChangeOverpaidFormat");
            // Swaps the three characters of the placeholder for the number of times; a translation
            // without the placeholder leaves the title as it was.
            if (const auto at = format.find("{0}"); at != std::string::npos)
                _textChangeOverpaidTitle->setText(
                    format.replace(at, 3, std::to_string(day.GetTotalChangeOverpaidTimes())));
        }
    }
    if (_textChangeOverpaid) {
        _textChangeOverpaid->setText(Price(overpaid));
        _textChangeOverpaid->color = overpaid > 0.0f ? kRed : kWhite;
    }
    if (_textProfit) {
        // Overpaid change counts as a loss beside the expenses: an income of 100, expenses of 60
        // and 5 overpaid leave 35. A profit of exactly 0 is shown in green.
        const float profit = income - expense - overpaid;
        _textProfit->setText((profit >= 0.0f ? "<#00ff00>" : "<#ff0000>") + Price(profit) + "</color>");
    }
}

void QVPfUIDailyReport::_UpdateCharacterChat() {
    if (_textCharacterChat && QVLocaleHandler::HasInstance())
        _textCharacterChat->setText(
            QVLocaleHandler::Instance().DailyReportCharacterChatOf(_reportResult.StoreRatingFinalStarCount));
}

void QVPfUIDailyReport::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

engine::Routine QVPfUIDailyReport::_CoroutineShowRating() {
    ArchiveManager* archive = dialog::Archive();
    // With no data to play, the bubble and the button appear at once, so the player can still
    // leave the dialog; the tutorial hint is skipped.
    if (!archive || !QVStaticData::HasInstance() || !archive->CurrentCityData()) {
        if (_imageCharacterChatDialog) ScaleIn(_imageCharacterChatDialog->transform(), kBubbleShortDuration);
        _ShowNextDayButton(false);
        co_return;
    }
    // This is a reference to the member, not a copy, and it is still read after the waits below.
    const _QVDailyReportResult& r = _reportResult;
    for (const auto& ref : _reviewItemsCache) {
        QVPfUIDailyReportReviewItem* row = ref.get();
        if (!row) continue;
        // Each row goes to 0 before its real value, so that its bar does not start from an earlier
        // report's progress.
        row->Progress_SetValue(0.0f, false);
        switch (row->StoreRatingFactorType()) {
        case QVStoreRatingFactorType::TotalCustomer:
            row->Progress_SetValue(r.Progress_CustomerCount, true);
            row->Progress_SetCustomText(std::to_string(r.CustomerCount) + " / " +
                                        std::to_string(r.CustomerCount_Max));
            break;
        case QVStoreRatingFactorType::TotalSales:
            row->Progress_SetValue(r.Progress_TotalSales, true);
            row->Progress_SetCustomText(Price(r.TotalSales) + " / " + Price(r.TotalSales_Max));
            break;
        case QVStoreRatingFactorType::MenuVariety:
            row->Progress_SetValue(r.Progress_MenuVariety, true);
            row->Progress_SetCustomText(std::to_string(r.TotalMenuCount) + " / " +
                                        std::to_string(r.TotalMenuCount_Max));
            break;
        case QVStoreRatingFactorType::StoreSize:
            row->Progress_SetValue(r.Progress_StoreSize, true);
            row->Progress_SetCustomText(std::to_string(r.StoreSize) + " / " +
                                        std::to_string(r.StoreSize_Max));
            break;
        case QVStoreRatingFactorType::StoreDecoration:
            row->Progress_SetValue(r.Progress_StoreDecoration, true);
            row->Progress_SetCustomText(std::to_string(r.StoreDecorationCount) + " / " +
                                        std::to_string(r.StoreDecorationCount_Max));
            break;
        default:
            break;
        }
    }
    co_await engine::WaitForSeconds{kWaitAfterRows};
    // Waits until the star bar has finished, so that the character does not comment on a rating
    // still being counted. The bar gets the unrounded score, not the star count.
    if (QVPfUIStarProgress* bar = _progressRating.get())
        co_await bar->startRoutine(bar->CoroutineShowProgress(r.StoreRatingScore, kSecondsPerStar));
    if (_imageCharacterChatDialog) {
        ScaleIn(_imageCharacterChatDialog->transform(), kBubbleDuration);
        // Lasts as long as the bubble's tween, so the button appears only when the bubble has its
        // full size.
        co_await engine::WaitForSeconds{kBubbleDuration};
    }
    _ShowNextDayButton(true);
}

void QVPfUIDailyReport::_ShowNextDayButton(bool withTutorial) {
    if (!_btnStartNextDay) return;
    _btnStartNextDay->ShowObject(true, false);
    // A click turns the button off in _OnButtonStartNextDay, so it has to be turned on again for
    // each showing.
    _btnStartNextDay->SetEnabled(true);
    ScaleIn(_btnStartNextDay->transform(), kButtonDuration);
    if (withTutorial) _TryToShowTutorialHandClick();
}

void QVPfUIDailyReport::_TryToShowTutorialHandClick() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    if (!archive || !pool || !_btnStartNextDay) return;
    ArchiveTutorial& tutorials = archive->Tutorial();
    // The hint is meant for the first report only; a count other than 0 means it has been shown.
    if (tutorials.GetTutorialShowCountForTutorialID(QVTutorialID::DailyReport_CloseButton) != 0) return;
    auto* item = pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUITutorialTap, nullptr);
    auto* tap = dynamic_cast<IQVPfUITutorialTap*>(item);
    if (!tap) return;
    tap->SetIsTargetInWorld(false);
    tap->SetDestroyOnMouseTouch(true);
    tap->SetTapTarget(_btnStartNextDay->GetCenterPoint());
    tap->StartTutorial(0.0f);
    // Counted only after the hint has started, so a failed pool request leaves it for another day.
    tutorials.AddTutorialShowCountForTutorialID(QVTutorialID::DailyReport_CloseButton, 1, true);
}

void QVPfUIDailyReport::_OnButtonStartNextDay() {
    if (_btnStartNextDay) {
        // Turning the button off at the first click keeps a second one from starting another
        // routine, which would pay the energy twice.
        if (!_btnStartNextDay->GetEnabled()) return;
        _btnStartNextDay->SetEnabled(false);
    }
    if (Managers* holder = Managers::Instance())
        if (ADManagerBase* ad = holder->AD()) ad->ShowInterstitial(0);
    startRoutine(_CoroutineNextDay());
}

// Raises just the number on screen by one; the archive gets the whole amount later, in
// _CoroutineNextDay.
void QVPfUIDailyReport::_AddShownEnergy() {
    if (!_uiEnergyOwner) return;
    _uiEnergy->ShowMoneyEarningEffect();
    if (auto* counter = dynamic_cast<QVPfUIMoney*>(_uiEnergy)) counter->SetMoney(counter->Money() + 1.0f);
}

engine::Routine QVPfUIDailyReport::_CoroutineNextDay() {
    // Taken once at the start, so the icons flown and the energy paid use the same count.
    const int stars = _reportResult.StoreRatingFinalStarCount;
    Managers* holder = Managers::Instance();
    ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr;
    // The flight is decoration: without a star bar or an energy counter it is skipped, and the
    // energy is still paid below.
    if (_progressRating && _uiEnergyOwner && stars >= 1) {
        for (int i = 0; i < stars; ++i) {
            auto* icon = pool ? pool->PopupObject<QVPfUIEffectEnergyCollected>(
                                    QVObjectPoolItemType::QVPfUIEffectEnergyCollected, nullptr)
                              : nullptr;
            // An icon that the pool cannot supply costs its flight and its step on the counter,
            // but not the energy itself.
            if (!icon) continue;
            icon->SetPositionInUI(_progressRating->GetImageItemPosition(i));
            // The holder needs no check here, because an icon can only have come from its pool.
            if (AudioManager* audio = holder->Audio()) audio->PlaySfxStarRating(i);
            // The counter is tested again for each icon, since it may have gone away during the
            // wait before.
            const glm::vec3 destination =
                _uiEnergyOwner ? _uiEnergy->GetMoneyIconPosition() : glm::vec3(0.0f);
            const bool last = i == stars - 1;
            if (!last) {
                icon->ShowEffect(true, destination, false, 1, 1.0f, bound([this] { _AddShownEnergy(); }));
                // Spaces out the take-offs without waiting for landings: with 3 stars the icons
                // leave at about 0, 0.2 and 0.4 seconds.
                co_await engine::WaitForSeconds{kSecondsBetweenIcons};
                continue;
            }
            // Cleared before the flight starts, so that a landing reported at once is not lost and
            // the wait below can end.
            _lastFlightLanded = false;
            icon->ShowEffect(true, destination, false, 1, 1.0f, bound([this] { _lastFlightLanded = true; }));
            co_await engine::WaitUntil{[this] { return _lastFlightLanded; }};
            _AddShownEnergy();
        }
    }
    co_await engine::WaitForSeconds{kWaitBeforeExit};
    // A cleanup during the waits empties _onExit; the routine then stops before it pays energy or
    // calls anyone.
    if (!_onExit) co_return;
    if (ArchiveManager* archive = dialog::Archive()) {
        ArchiveItems& items = archive->Items();
        // Pays all stars in one step and saves before the broadcast, so listeners hear of a total
        // that has already been handed to storage.
        items.SetEnergy(items.GetEnergy() + stars);
        items.Save();
        Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_CHANGED, items.GetEnergy());
    }
    // The time scale returns before the callback, which may start the next day and needs running
    // time.
    _pause.Restore(engine());
    // The copy stays valid even if the callback leads to _Cleanup and clears the member.
    const ExitCallback onExit = _onExit;
    onExit(this);
    DestroySelf(0.0f, 0.0f);
}

// Destroys the game object directly and ignores both arguments, so there is no delay or closing
// effect.
void QVPfUIDailyReport::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    engine().destroy(&gameObject());
}

// Stops the tweens of panel, button and bubble. The bubble's scale is set to 0 after its tween is
// stopped, or the tween could overwrite it.
void QVPfUIDailyReport::_KillTweens() {
    dialog::KillTween(_rootScale);
    if (_btnStartNextDay) KillTweensOfObject(_btnStartNextDay->transform());
    if (_imageCharacterChatDialog) {
        KillTweensOfObject(_imageCharacterChatDialog->transform());
        _imageCharacterChatDialog->transform().setLocalScale(glm::vec3(0.0f));
    }
}

void QVPfUIDailyReport::_Cleanup() {
    // Must run before Clear, which drops the saved time scale; otherwise a dialog cleaned up in
    // mid-show would leave the game frozen.
    _pause.Restore(engine());
    _KillTweens();
    _pause.Clear();
    _onExit = nullptr;
    _ShowUI(false, false);
    // The raw pointer and its testable reference are dropped together, so neither can outlast the
    // other.
    _uiEnergy = nullptr;
    _uiEnergyOwner = engine::Ref<engine::Component>();
    _reportResult.Cleanup();
}

} // namespace game
