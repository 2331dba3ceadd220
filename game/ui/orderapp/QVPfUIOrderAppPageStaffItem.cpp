/*
 * Shows one staff member on a reusable card and passes button presses to the owning page. awake()
 * wires the buttons once; SetStaffType() then points the card at a person and redraws it, as often
 * as the list reuses the row. _UpdateUI() picks one of three layers, locked, hired for good or
 * open for hire, from the tables and the city archive. The card changes no saved data itself: the
 * page does that and asks for a redraw. Each wired button also clears the tutorial hand.
 */
#include "game/ui/orderapp/QVPfUIOrderAppPageStaffItem.h"

#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ServiceAccess.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"
#include "game/ui/orderapp/StaffHiring.h"

#include <array>
#include <charconv>
#include <map>

namespace game {

namespace {

// The shortest text that reads back as the same float.
std::string ShortestFloat(float value) {
    // to_chars() writes no terminator, so the text ends at result.ptr. 32 characters are enough
    // for the shortest form of any float.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// Expects a value already in percent: 12.5 gives +12.5%, and 0 gives +0%.
std::string Percent(float value) {
    return "+" + ShortestFloat(value) + "%";
}

void Show(const engine::Ref<engine::Transform>& root, bool bShow) {
    if (root) root->gameObject().setActive(bShow);
}

} // namespace

// The staff type counts as a required part. awake() tests this too, so a card needs a type other
// than None by then to get its buttons wired; SetStaffType() does not wire them later.
// _btnForLocked and _posCenter are optional and tested where they are used.
bool QVPfUIOrderAppPageStaffItem::_HasRequiredParts() const {
    return _pivot && _staffType != QVStaffType::None && _textStaffRole && _textStaffName &&
           _textStaffDescription && _iconStaff && _textUnlockCondition && _rootNotPurchased &&
           _rootPurchased && _rootLocked && _textPermanantHiringCost && _textTemopraryHiringCost &&
           _textPartTimeWorking && _textFullTimeWorking && _rootButtonHireTemporiry && _btnHirePermanantly &&
           _btnHireTemporarilyByAD && _btnHireForFree && _textStaffLevel && _textCurrentSpeed &&
           _textAdditionalSpeedOnUpgrade && _textUpgradeCost && _levelProgress && _btnUpgrade &&
           _rootWorkPlace && _textWorkPlace && _btnChangeWorkPlace && _parentArrowTutorial &&
           _btnHireTemporarilyByEnergy;
}

// Puts the same first step in front of every action: the hand goes, then the action runs. The
// button must not be null, which awake() makes sure of before each call.
void QVPfUIOrderAppPageStaffItem::_Bind(const engine::Ref<QVPfUISimpleButton>& button,
                                        std::function<void()> action) {
    button->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this, action = std::move(action)](QVPfUISimpleButton*) {
            _RemoveHand();
            action();
        }));
}

void QVPfUIOrderAppPageStaffItem::awake() {
    if (!_HasRequiredParts()) return;
    // The callback is looked up when the button is pressed, not when it is wired, so the page can
    // set it after awake(). An empty callback is ignored.
    auto hireTemporarily = [this](QVItemPurchaseMethod method) {
        return [this, method] {
            if (OnButtonHireTemporarily) OnButtonHireTemporarily(this, method);
        };
    };
    // Takes a pointer to the callback member instead of a copy of the callback. A copy made now
    // would stay empty when the page assigns the member later.
    auto forward = [this](CardCallback QVPfUIOrderAppPageStaffItem::*callback) {
        return [this, callback] {
            if (this->*callback) (this->*callback)(this);
        };
    };
    _Bind(_btnHirePermanantly, forward(&QVPfUIOrderAppPageStaffItem::OnButtonHirePermanantly));
    _Bind(_btnHireTemporarilyByAD, hireTemporarily(QVItemPurchaseMethod::ByAD));
    // The energy button pays with energy; every method but Free and ByAD is an energy payment.
    _Bind(_btnHireTemporarilyByEnergy, hireTemporarily(QVItemPurchaseMethod::ByMoney));
    _Bind(_btnHireForFree, hireTemporarily(QVItemPurchaseMethod::Free));
    _Bind(_btnUpgrade, forward(&QVPfUIOrderAppPageStaffItem::OnButtonUpgrade));
    _Bind(_btnChangeWorkPlace, forward(&QVPfUIOrderAppPageStaffItem::OnButtonChangeWorkPlace));
    // A press on a locked card is answered by the card itself and does not reach the page.
    if (_btnForLocked) _Bind(_btnForLocked, [this] { _OnButtonForLocked(); });
}

void QVPfUIOrderAppPageStaffItem::onDisable() {
    _RemoveHand();
}

void QVPfUIOrderAppPageStaffItem::_RemoveHand() {
    orderapp::RemoveHand(_handClick);
}

// The type must be stored first, since both the redraw and the tutorial check read it. The list
// calls this whenever it hands the row to a staff member.
void QVPfUIOrderAppPageStaffItem::SetStaffType(QVStaffType type) {
    _staffType = type;
    _UpdateUI();
    _TryToShowArrowTutorial();
}

glm::vec3 QVPfUIOrderAppPageStaffItem::GetCenterPosition() const {
    return _posCenter ? _posCenter->position() : transform().position();
}

// Looks up a label by its field name and returns null for a name not in the table. The description
// text is not among them.
const engine::Text* QVPfUIOrderAppPageStaffItem::TextOf(const std::string& field) const {
    const std::map<std::string, const engine::Ref<engine::Text>*> texts{
        {"_textStaffRole", &_textStaffRole},
        {"_textStaffName", &_textStaffName},
        {"_textUnlockCondition", &_textUnlockCondition},
        {"_textPermanantHiringCost", &_textPermanantHiringCost},
        {"_textTemopraryHiringCost", &_textTemopraryHiringCost},
        {"_textPartTimeWorking", &_textPartTimeWorking},
        {"_textFullTimeWorking", &_textFullTimeWorking},
        {"_textStaffLevel", &_textStaffLevel},
        {"_textCurrentSpeed", &_textCurrentSpeed},
        {"_textAdditionalSpeedOnUpgrade", &_textAdditionalSpeedOnUpgrade},
        {"_textUpgradeCost", &_textUpgradeCost},
        {"_textWorkPlace", &_textWorkPlace}};
    auto found = texts.find(field);
    return found == texts.end() ? nullptr : found->second->get();
}

void QVPfUIOrderAppPageStaffItem::_UpdateUI() {
    if (!_HasRequiredParts()) return;
    QVStaticData* tables = orderapp::Tables();
    if (!Managers::HasInstance() || !QVLocaleHandler::HasInstance() || !tables ||
        !QVGameManager::HasInstance()) {
        // Without the managers, locale, tables or game manager nothing can be worked out, so the
        // card falls back to the bare locked layer. A missing city archive, checked next, leaves
        // the card as it was.
        Show(_rootLocked, true);
        Show(_rootPurchased, false);
        Show(_rootNotPurchased, false);
        return;
    }
    ArchiveCityDataWrapper* city = services::CityData();
    if (!city) return;
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    _textStaffRole->setText(locale.StaffRoleOf(_staffType));
    _textStaffName->setText(locale.StaffNameOf(_staffType));
    _textStaffDescription->setText(locale.StaffDescriptionOf(_staffType));
    if (tables->StaffInfo)
        _iconStaff->sprite = orderapp::SpriteNamed(tables->StaffInfo->IconOfStaff(_staffType));
    const staffhiring::StaffAvailability availability =
        staffhiring::AvailabilityOf(*city, *tables, _staffType);
    // The locked layer is set both ways, because a reused row may still show the lock of the
    // previous staff member.
    Show(_rootLocked, !availability.available);
    if (!availability.available) {
        Show(_rootPurchased, false);
        Show(_rootNotPurchased, false);
        _textUnlockCondition->setText(staffhiring::UnlockConditionText(availability));
        return;
    }
    // Only a permanent hire gets the training layer. Someone hired for a while stays on the hiring
    // layer, where the permanent offer is still open.
    if (availability.hiredPermanently)
        _UpdateUIPurchased();
    else
        _UpdateUINotPurchased();
    // Only cashiers have a counter to show. For other roles the row is hidden, which matters when
    // the card was last used for a cashier.
    const bool cashier = DescriptorElement::Staff_IsTypeCashier(_staffType);
    Show(_rootWorkPlace, cashier);
    if (cashier) {
        const QVInteractableType::QVType counter = city->Staff().Cashier_GetWorkingCounter(_staffType);
        const std::string place = counter == QVInteractableType::QVType::None
                                      ? orderapp::Localized("TextNone")
                                      : locale.NameOfCounter(counter);
        _textWorkPlace->setText(orderapp::Localized("TextWorkPlace") + ": " + place);
    }
}

// Relies on _UpdateUI() having checked the tables, the city and the parts, and uses them without
// testing again.
void QVPfUIOrderAppPageStaffItem::_UpdateUIPurchased() {
    ArchiveCityDataWrapper* city = services::CityData();
    const QVStaticDataStaffInfo* info = orderapp::Tables()->StaffInfo.get();
    Show(_rootPurchased, true);
    Show(_rootNotPurchased, false);
    const int level = city->Staff().GetStaffLevel(_staffType);
    // Without staff data the maximum is 0, so any level from 0 up takes the branch that does not
    // touch info.
    const int max = info ? info->GetMaxUpgradeLevelOf(_staffType) : 0;
    _textStaffLevel->setText("Level " + std::to_string(level));
    _levelProgress->SetLevel(level, max);
    // The table holds speed as a fraction, so 0.25 is shown as +25%.
    _textCurrentSpeed->setText(Percent(info ? info->GetActionSpeedOf(_staffType, level) * 100.0f : 0.0f));
    if (level < max) {
        _textUpgradeCost->setText(
            AfxGlobal::PriceToString(info->UpgradingPriceOf(_staffType, level + 1), false, true, true));
        // Rounded before formatting, because the shortest float text would otherwise print
        // whatever stray digits the multiplication leaves.
        _textAdditionalSpeedOnUpgrade->setText(
            Percent(AfxGlobal::RoundMoney(info->GetSpeedDeltaOf(_staffType, level + 1) * 100.0f)));
        _btnUpgrade->SetMainTitle(orderapp::Localized("TextTRAIN"));
        _btnUpgrade->SetEnabled(true);
    } else {
        // At the top level there is no next price to look up. The button stays visible with the
        // MAX title but is disabled.
        _textUpgradeCost->setText("$0");
        _textAdditionalSpeedOnUpgrade->setText("");
        _btnUpgrade->SetMainTitle(orderapp::Localized("TextMAX"));
        _btnUpgrade->SetEnabled(false);
    }
}

// Like the purchased layer, meant to be called from _UpdateUI() after its checks. It sets each
// hire button in every case, as a reused card may carry the state of someone else.
void QVPfUIOrderAppPageStaffItem::_UpdateUINotPurchased() {
    ArchiveCityDataWrapper* city = services::CityData();
    QVStaticData* tables = orderapp::Tables();
    const QVStaticDataStaffInfo* info = tables->StaffInfo.get();
    Show(_rootPurchased, false);
    Show(_rootNotPurchased, true);
    _textTemopraryHiringCost->setText(std::to_string(info ? info->TemporaryHirePriceOf(_staffType) : 0));
    // A running temporary hire comes first: the ad and energy buttons stay visible but disabled,
    // and the free button is hidden even if free hires are left.
    if (staffhiring::IsTemporaryHireInForce(*city, _staffType)) {
        Show(_rootButtonHireTemporiry, true);
        _btnHireTemporarilyByAD->SetEnabled(false);
        _btnHireTemporarilyByEnergy->SetEnabled(false);
        _btnHireForFree->ShowObject(false, false);
    } else if (info && city->Staff().GetTemporaryHireFreeCount(_staffType) <
                           info->GetStaffMaxFreeHireCount(_staffType)) {
        // While free hires remain, the free button replaces the ad and energy pair. With a limit
        // of 1, a count of 0 offers the free hire, and a count of 1 brings the pair back.
        Show(_rootButtonHireTemporiry, false);
        _btnHireForFree->ShowObject(true, false);
    } else {
        Show(_rootButtonHireTemporiry, true);
        _btnHireTemporarilyByAD->SetEnabled(true);
        _btnHireTemporarilyByEnergy->SetEnabled(true);
        _btnHireForFree->ShowObject(false, false);
    }
    _textStaffLevel->setText("");
    _textPermanantHiringCost->setText(std::to_string(info ? info->PermanantHirePriceOf(_staffType) : 0));
    // Seconds become whole hours and the rest is cut off: 7200 gives 2, and 5400 gives 1.
    const int hours = info ? static_cast<int>(info->HiringDurationOnRewardAD() / 3600.0f) : 0;
    _textPartTimeWorking->setText(
        orderapp::LocalizedFormat("TextPartTimeWorkingFormat", std::to_string(hours)));
    const int opening = tables->StoreOption ? tables->StoreOption->OpeningHour : 0;
    const int closing = tables->StoreOption ? tables->StoreOption->ClosingHour : 0;
    const std::string format = orderapp::Localized("TextFullTimeWorkingFormat");
    // The search is for the opening "{0" without the closing brace, so a placeholder with a format
    // such as {0:00} is accepted too. A text without one is shown unchanged.
    _textFullTimeWorking->setText(
        format.find("{0") == std::string::npos
            ? format
            : engine::formatText(engine::DecimalMode::Locale, format, {opening, closing}));
}

// Puts the hand on this card when the current task asks for an arrow and names this staff member.
// Other cards on the page leave here.
void QVPfUIOrderAppPageStaffItem::_TryToShowArrowTutorial() {
    const QVStaticTaskInfoData* task = Managers::HasInstance() ? orderapp::CurrentWorkingTask() : nullptr;
    ArchiveCityDataWrapper* city = services::CityData();
    if (!task || !city || !task->ShowArrowIndicator || task->TargetStaffType != _staffType) return;
    using QVTask = QVTaskType::QVTask;
    const bool hirePermanently = task->TaskType == QVTask::Task_HireStaffPermanantly;
    // The hint for a temporary hire is given only while the free hire count is 0, so it stops once
    // that count has risen. The permanent hire hint has no such limit.
    const bool hireTemporarily = task->TaskType == QVTask::Task_HireStaffTemporarily &&
                                 city->Staff().GetTemporaryHireFreeCount(_staffType) == 0;
    if (!hirePermanently && !hireTemporarily) return;
    // The old hand goes before _handClick is overwritten, or repeated redraws of the row would
    // lose track of it.
    _RemoveHand();
    _handClick = orderapp::ShowHand(_parentArrowTutorial ? _parentArrowTutorial.get() : &transform());
}

// The availability is worked out again at the press, so the message reflects the present state and
// not that of the last redraw.
void QVPfUIOrderAppPageStaffItem::_OnButtonForLocked() {
    QVStaticData* tables = orderapp::Tables();
    ArchiveCityDataWrapper* city = services::CityData();
    if (!Managers::HasInstance() || !tables || !city) return;
    staffhiring::ShowLockedMessage(staffhiring::AvailabilityOf(*city, *tables, _staffType));
}

} // namespace game
