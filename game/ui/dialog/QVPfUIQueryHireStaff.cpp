/*
 * Sells a staff hire in one of three ways: for energy, for a completed video, or as a video that
 * pays money. ShowDialogBox picks the section for the candidate, and the card or an offer button
 * then starts the matching handler. A successful handler records its result in the archive, tells
 * the opener's hire handler and finishes through _ProcessExit, which restores time, runs the exit
 * callback and returns the dialog. A video that is not completed changes nothing and leaves the
 * dialog open for another try.
 */
#include "game/ui/dialog/QVPfUIQueryHireStaff.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/dialog/DialogButtons.h"
#include "game/ui/orderapp/OrderAppSupport.h"

namespace game {

namespace {

using Staff = DescriptorElement::QVStaffType;
using ADType = QVRewardElement::QVRewardADType;

// Sections are optional references, so a missing one is skipped.
void Show(const engine::Ref<engine::Transform>& root, bool bShow) {
    if (root) root->gameObject().setActive(bShow);
}

void PlayUpgradeSound() {
    if (!Managers::HasInstance()) return;
    if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxUpgraded();
}

// Spends energy: saved, then the new total and the change broadcast.
void SpendEnergy(int price) {
    // AddEnergy takes a change, not a total: a price of 30 is passed as -30, and the broadcast
    // carries the same -30.
    orderapp::AddEnergy(-price);
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_EARNING_EFFECT, -price);
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

void QVPfUIQueryHireStaff::awake() {
    if (!_pivot || !_rootScale || !_textTitle || !_rootStaffNormal || !_staffItem) return;
    // The card does no hiring itself; it reports the press with itself as argument, and the staff
    // type is read from it at that moment.
    _staffItem->OnButtonHirePermanantly =
        boundArgs<QVPfUIOrderAppPageStaffItem*>(QVPfUIOrderAppPageStaffItem::CardCallback(
            [this](QVPfUIOrderAppPageStaffItem* c) { _OnButtonHirePermanantly(c); }));
    _staffItem->OnButtonHireTemporarily = boundArgs<QVPfUIOrderAppPageStaffItem*, QVItemPurchaseMethod>(
        std::function<void(QVPfUIOrderAppPageStaffItem*, QVItemPurchaseMethod)>(
            [this](QVPfUIOrderAppPageStaffItem* c, QVItemPurchaseMethod m) {
                _OnButtonHireTemporarily(c, m);
            }));
    // Training belongs to the order app.
    _staffItem->OnButtonUpgrade = [](QVPfUIOrderAppPageStaffItem*) {};
    if (!_rootPRStaff || !_btnHirePRStaff) return;
    dialog::Bind(*this, _btnHirePRStaff, [this] { _OnButtonHirePRStaff(); });
    if (!_rootInvestor) return;
    dialog::Bind(*this, _btnGetInvestment, [this] { _OnButtonGetInvestment(); });
    dialog::BindExitButtons(*this, _btnExit, _btnExitForBorder,
                            [this] { _ProcessExit(false, _failedByNotEnoughEnergy); });
}

void QVPfUIQueryHireStaff::start() {
    QVStaticData* tables = orderapp::Tables();
    if (_textDescriptionPRStaff) {
        const std::string format = orderapp::Localized("MessageRVPRStaffDescFormat");
        std::string text;
        // Both placeholders must be in the localized format before it is filled in. Without them,
        // or without the option table, the text is set to empty rather than showing a raw pattern.
        if (QVLocaleHandler::HasInstance() && tables && tables->StoreOption && Contains(format, "{0}") &&
            Contains(format, "{1}")) {
            // The ratio is turned round into "every how many": 0.4 gives 1 / 0.4 = 2.5 and 0.25
            // gives 4. A ratio of zero or less cannot be divided by and shows 2.
            const float ratio = tables->StoreOption->PRStaff_CustomerSpawnRatio;
            const std::string often =
                ratio <= 0.0f ? "2"
                              : engine::formatText(engine::DecimalMode::Point, "{0:0.#}", {1.0f / ratio});
            // The duration is kept in seconds and shown in hours with at most one decimal: 5400 /
            // 3600 gives 1.5, and 7200 gives 2.
            const std::string hours =
                engine::formatText(engine::DecimalMode::Point, "{0:0.#}",
                                   {tables->StoreOption->PRStaff_WorkingDuration / 3600.0f});
            text = engine::formatText(engine::DecimalMode::Locale, format, {often, hours});
        }
        _textDescriptionPRStaff->setText(text);
    }
    if (_textDescriptionInvestor) {
        const std::string format = orderapp::Localized("MessageRVInvestorDescFormat");
        _textDescriptionInvestor->setText(
            QVLocaleHandler::HasInstance() && Contains(format, "{0}")
                ? engine::formatText(engine::DecimalMode::Locale, format,
                                     {AfxGlobal::PriceToString(InvestmentReward, false, true, true)})
                : std::string());
    }
}

void QVPfUIQueryHireStaff::ShowDialogBox(QVStaffType staff, bool pauseTimer, bool withEffect,
                                         ExitCallback onExit) {
    // The exit callback is required, since it is how the opener learns that the dialog has ended.
    // Without it, or without the card, the dialog returns to the pool unshown and time is not
    // paused.
    if (!_staffItem || !onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    _failedByNotEnoughEnergy = false;
    _OnExit = std::move(onExit);
    if (pauseTimer) _pause.Begin(engine());
    _currentStaffType = staff;
    // Needs _currentStaffType, and runs before _ShowUI so that the dialog does not open with the
    // sections of an earlier candidate.
    _LayOutSections();
    _ShowUI(true, withEffect);
}

void QVPfUIQueryHireStaff::_LayOutSections() {
    const int type = static_cast<int>(_currentStaffType);
    auto title = [this](const char* key) {
        if (_textTitle) _textTitle->setText(QVLocaleHandler::HasInstance() ? orderapp::Localized(key) : "");
    };
    // The investor and the promoter are tested before the number range, so the range catches just
    // the remaining values from 501 to 998; both of its bounds are exclusive.
    if (_currentStaffType == Staff::ADStaff_Investor) {
        Show(_rootStaffNormal, false);
        Show(_rootPRStaff, false);
        Show(_rootInvestor, true);
        title("TextINVESTMENTOFFER");
    } else if (_currentStaffType == Staff::ADStaff_PRStaff) {
        Show(_rootStaffNormal, false);
        Show(_rootPRStaff, true);
        Show(_rootInvestor, false);
        title("TextTIMETOPROMOTE");
    } else if (type > 500 && type < 999) {
        Show(_rootStaffNormal, false);
        if (_textTitle) _textTitle->setText("");
    } else {
        Show(_rootStaffNormal, true);
        Show(_rootPRStaff, false);
        Show(_rootInvestor, false);
        title("TextHIRESTAFF");
        // The card is given its staff type in this branch alone, because the video offers do not
        // use it.
        _staffItem->SetStaffType(_currentStaffType);
    }
}

void QVPfUIQueryHireStaff::_OnButtonHirePermanantly(QVPfUIOrderAppPageStaffItem* card) {
    // The hire and its price land together or not at all.
    const SaveTransaction purchase;
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!card || card->StaffType() == Staff::None || !tables || !tables->StaffInfo ||
        !Managers::HasInstance() || !city)
        return;
    const Staff staff = card->StaffType();
    // A repeated press on a member already hired for good must not charge again; the dialog stays
    // open.
    if (city->Staff().IsStaffHiredPermanantly(staff)) return;
    const int price = tables->StaffInfo->PermanantHirePriceOf(staff);
    // Having exactly the price is enough: with a price of 50, a saved 50 goes on and 49 closes the
    // dialog with the energy failure reported.
    if (orderapp::SavedEnergy() < price) {
        _failedByNotEnoughEnergy = true;
        _ProcessExit(false, true);
        return;
    }
    city->Staff().HireStaffPermanantly(staff, true);
    // Refreshed after the hire is recorded, so the card shows the new state.
    card->RefreshUI();
    PlayUpgradeSound();
    SpendEnergy(price);
    // Runs before _ProcessExit, because cleanup empties this handler.
    if (OnStaffHiredPermanantly) OnStaffHiredPermanantly(staff);
    _ProcessExit(true, false);
}

void QVPfUIQueryHireStaff::_OnButtonHireTemporarily(QVPfUIOrderAppPageStaffItem* card,
                                                    QVItemPurchaseMethod method) {
    ArchiveCityDataWrapper* city = services::CityData();
    if (!card || card->StaffType() == Staff::None || !Managers::HasInstance() || !city) return;
    if (city->Staff().IsStaffHired(card->StaffType())) return;
    // Only the video path has to wait for a result; other methods settle at once and close the
    // dialog whether or not the hire succeeded.
    if (method != QVItemPurchaseMethod::ByAD) {
        const bool hired = _HireStaffTemporarily(city, card->StaffType(), card, method);
        _ProcessExit(hired, _failedByNotEnoughEnergy);
        return;
    }
    // The card is held through a Ref while the video plays, and _HireStaffTemporarily checks the
    // pointer it gets from it.
    engine::Ref<QVPfUIOrderAppPageStaffItem> cardRef(card);
    // The staff type travels with the video request and comes back as the callback's value, so the
    // hire does not depend on what the card shows by then.
    Managers::Instance()->ShowRewardADWrapper(
        ADType::HireStaff, card->StaffType(),
        boundArgs<bool, bool, ADType, std::any>(
            RewardADCallback([this, city, cardRef](bool success, bool complete, ADType type, std::any value) {
                // A video that failed, was cut short or belongs to another offer gives nothing.
                if (!success || !complete || type != ADType::HireStaff) return;
                // A value that does not hold a staff type falls back to None and ends the callback
                // without a hire.
                const Staff staff = orderapp::ParamOr<Staff>(value, Staff::None);
                if (staff == Staff::None) return;
                // The video was the payment, so the hire is made with the Free method and no
                // energy is checked or spent.
                const bool hired =
                    _HireStaffTemporarily(city, staff, cardRef.get(), QVItemPurchaseMethod::Free);
                _ProcessExit(hired, _failedByNotEnoughEnergy);
            })));
}

// Returns whether the hire was made and leaves closing to the caller. When energy is short it also
// sets _failedByNotEnoughEnergy, which the caller passes on to _ProcessExit; that is how the
// opener can tell this failure from others.
bool QVPfUIQueryHireStaff::_HireStaffTemporarily(ArchiveCityDataWrapper* city, Staff staff,
                                                 QVPfUIOrderAppPageStaffItem* card,
                                                 QVItemPurchaseMethod method) {
    // The hire and its price land together or not at all.
    const SaveTransaction purchase;
    QVStaticData* tables = orderapp::Tables();
    if (!city || staff == Staff::None || !card || !Managers::HasInstance()) return false;
    const bool free = method == QVItemPurchaseMethod::Free;
    if (!free) {
        const int price = tables && tables->StaffInfo ? tables->StaffInfo->TemporaryHirePriceOf(staff) : 0;
        if (orderapp::SavedEnergy() < price) {
            _failedByNotEnoughEnergy = true;
            return false;
        }
        // The energy goes before the hire here, the reverse of the permanent hire; the transaction
        // around both makes the order unimportant for what is saved.
        SpendEnergy(price);
    }
    // A hire after a video counts as a free hire.
    city->Staff().HireStaffTemporarily(staff, free, true);
    card->RefreshUI();
    PlayUpgradeSound();
    // Also called for hires paid with energy; the second argument is false for those and true for
    // free ones.
    if (OnStaffHiredByAD) OnStaffHiredByAD(staff, free);
    return true;
}

void QVPfUIQueryHireStaff::_OnButtonHirePRStaff() {
    // Checked before the video starts, so the player does not watch one that cannot be turned into
    // a hire.
    if (!Managers::HasInstance() || !QVGameManager::HasInstance() || !services::CityData()) return;
    Managers::Instance()->ShowRewardADWrapper(
        ADType::HirePRStaff, std::any(),
        boundArgs<bool, bool, ADType, std::any>(
            RewardADCallback([this](bool success, bool complete, ADType type, std::any) {
                if (!success || !complete || type != ADType::HirePRStaff) return;
                // Fetched again rather than captured, since the city or the game manager may have
                // gone while the video played; the exit then reports no hire.
                ArchiveCityDataWrapper* city = services::CityData();
                bool hired = false;
                if (QVGameManager::HasInstance() && city) {
                    const QVGameManager* manager = QVGameManager::Instance();
                    // The promoter has no card or staff record here: the hire is the game day and
                    // second at which the work starts.
                    city->GlobalData().PRStaff_SetWorkingDayAndTime(manager->GetCurrentDay(),
                                                                    manager->GetCurrentSeconds(), true);
                    if (OnStaffHiredByAD) OnStaffHiredByAD(Staff::ADStaff_PRStaff, true);
                    hired = true;
                }
                _ProcessExit(hired, false);
            })));
}

void QVPfUIQueryHireStaff::_OnButtonGetInvestment() {
    if (!Managers::HasInstance()) return;
    Managers::Instance()->ShowRewardADWrapper(
        ADType::GetInvestment, InvestmentReward,
        boundArgs<bool, bool, ADType, std::any>(
            RewardADCallback([this](bool success, bool complete, ADType type, std::any value) {
                if (!success || !complete || type != ADType::GetInvestment) return;
                // A value of another type becomes 0, and the check below then pays nothing.
                const float reward = orderapp::ParamOr<float>(value, 0.0f);
                if (Managers::HasInstance() && reward > 0.0f) {
                    // SetMoney takes a total, so the reward is added first: 250 saved plus 100 is
                    // stored as 350.
                    services::Archive()->Items().SetMoney(orderapp::SavedMoney() + reward);
                    services::Archive()->Items().Save();
                    Managers::Instance()->UtilShowInformMessageForCollectingMoneyEnergy(reward, 0.0f);
                    // The two events carry different amounts: with 350 now saved after a reward of
                    // 100, the first sends 350 and the second 100. Both follow the save, so
                    // listeners find the new total in the archive.
                    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, orderapp::SavedMoney());
                    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, reward);
                    if (OnStaffHiredByAD) OnStaffHiredByAD(Staff::ADStaff_Investor, true);
                }
                _ProcessExit(true, false);
            })));
}

void QVPfUIQueryHireStaff::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUIQueryHireStaff::_ProcessExit(bool staffHired, bool failedByNotEnoughEnergy) {
    // Time is restored before the callback, so the opener does not run its follow-up under this
    // dialog's pause.
    _pause.Restore(engine());
    if (_OnExit) {
        // A copy keeps the callback alive during its own call, even if the opener returns the
        // dialog to the pool from inside it and _Cleanup empties the member.
        const ExitCallback onExit = _OnExit;
        onExit(staffHired, failedByNotEnoughEnergy);
    }
    DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryHireStaff::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f);
}

void QVPfUIQueryHireStaff::_Cleanup() {
    // Covers a dialog returned to the pool without passing through _ProcessExit, which would
    // otherwise leave time paused. It has to come before _pause.Clear.
    _pause.Restore(engine());
    dialog::KillTween(_rootScale);
    _OnExit = nullptr;
    _failedByNotEnoughEnergy = false;
    _currentStaffType = Staff::None;
    OnStaffHiredPermanantly = nullptr;
    OnStaffHiredByAD = nullptr;
    _pause.Clear();
    // Hidden without an effect, so no new tween starts on a pooled instance.
    _ShowUI(false, false);
}

} // namespace game
