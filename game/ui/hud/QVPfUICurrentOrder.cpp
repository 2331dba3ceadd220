/*
 * Polls the delivery at the head of the queue every 0.1 s, slides the panel in or out to match,
 * and redraws the remaining time and the energy price. Both buttons look the head order up afresh
 * when clicked and end in _SpeedUpHeadOrder, one after an energy check, the other after a
 * completed video. awake wires the buttons and the slide, start launches the loop, and onEnable
 * launches it again after the panel was hidden.
 */
#include "game/ui/hud/QVPfUICurrentOrder.h"

#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/datatype/QVDataTypeOrderInfo.h"
#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticData.h"
#include "game/staticdata/QVStaticDataPriceInfo.h"
#include "game/ui/hud/HudSupport.h"
#include "game/ui/tutorial/QVTutorialID.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <algorithm>

namespace game {

namespace {

constexpr float kStartDelay = 1.0f;
constexpr float kLoopPeriod = 0.1f;

// Answers 0 when the price table is missing as well as when the price is nothing; the callers take
// 0 as free of charge.
int EnergyPriceFor(double remained) {
    QVStaticData* tables = hud::Tables();
    return tables && tables->EnergyPriceInfo ? tables->EnergyPriceInfo->EnergyPriceForSpeedUp(remained) : 0;
}

// Null when there is no city data or no delivery waits. Callers ask again each time and keep no
// pointer between passes, since the queue can change.
QVDataTypeOrderInfo* HeadDelivery() {
    ArchiveCityDataWrapper* city = services::CityData();
    return city ? city->Order().GetFirstDeliveryOrder() : nullptr;
}

} // namespace

void QVPfUICurrentOrder::describe(engine::FieldList<QVPfUICurrentOrder>& fields) {
    using T = QVPfUICurrentOrder;
    // The last two values live inside _slide, so they go through a getter and a setter instead of
    // a member pointer.
    fields.field("_pivot", &T::_pivot)
        .field("_btnSpeedUp", &T::_btnSpeedUp)
        .field("_btnSpeedUpByAD", &T::_btnSpeedUpByAD)
        .field("_textRemainedTime", &T::_textRemainedTime)
        .property(
            "_durationShowHide", [](const T& t) { return t._slide.duration; },
            [](T& t, float v) { t._slide.duration = v; })
        .property(
            "_uiWidth", [](const T& t) { return t._slide.width; }, [](T& t, float v) { t._slide.width = v; });
}

void QVPfUICurrentOrder::awake() {
    // The pivot and both buttons are required: without one of them nothing is wired and the slide
    // is not set up. The time text is optional.
    if (!_pivot || !_btnSpeedUp || !_btnSpeedUpByAD) return;
    _btnSpeedUp->OnButtonClicked =
        hud::Bound<QVPfUISimpleButton*>(*this, [this](QVPfUISimpleButton*) { _OnButtonSpeedUp(); });
    _btnSpeedUpByAD->OnButtonClicked =
        hud::Bound<QVPfUISimpleButton*>(*this, [this](QVPfUISimpleButton*) { _OnButtonSpeedUpByAD(); });
    _btnSpeedUpByAD->ShowObject(true, false);
    // The slide needs its pivot and rect before Setup, and Setup comes before the first hide.
    _slide.pivot = _pivot;
    _slide.rect = engine::Ref<engine::RectTransform>(getComponent<engine::RectTransform>());
    if (_slide.rect) _slide.Setup();
    // The panel starts hidden, without a slide effect, until the loop finds a delivery.
    _HideOrder(false, true);
    if (_textRemainedTime) _textRemainedTime->setText(AfxGlobal::TimeToString(_remainedTime, false, true));
}

void QVPfUICurrentOrder::start() {
    // An enable that comes before start finds this false and launches nothing, so the first loop
    // is not started twice.
    _started = true;
    startRoutine(_RunLoop());
}

// Hiding a layout ends the routines under it: the loop comes back with the panel.
void QVPfUICurrentOrder::onEnable() {
    if (_started) startRoutine(_RunLoop());
}

// Real-time waits: the countdown follows the UTC clock, paused game or not.
engine::Routine QVPfUICurrentOrder::_RunLoop() {
    // Each launch begins with this wait, so a panel enabled again also takes a second before its
    // first refresh.
    co_await engine::WaitForSecondsRealtime{kStartDelay};
    while (true) {
        _RefreshOrder();
        co_await engine::WaitForSecondsRealtime{kLoopPeriod};
    }
}

double QVPfUICurrentOrder::_RemainedSecondsOf(const QVDataTypeOrderInfo& order) const {
    const double remained = order.GetDeliveryTime().secondsSince(engine().clock().utcNow());
    return std::max(remained, 0.0);
}

void QVPfUICurrentOrder::_RefreshOrder() {
    // Missing city data leaves the panel as it is; only a city with an empty queue hides it.
    if (!services::CityData()) return;
    QVDataTypeOrderInfo* order = HeadDelivery();
    if (!order) {
        _HideOrder(true, false);
        return;
    }
    _ShowOrder(true);
    const double remained = _RemainedSecondsOf(*order);
    // An overdue order stays clamped at exactly 0, so its time text is not rewritten. The price
    // below is written on each pass.
    if (remained != _remainedTime) _SetRemainedTime(remained);
    if (_btnSpeedUp) _btnSpeedUp->SetMainTitle(std::to_string(EnergyPriceFor(remained)));
}

void QVPfUICurrentOrder::_SetRemainedTime(double remained) {
    _remainedTime = remained;
    if (_textRemainedTime) _textRemainedTime->setText(AfxGlobal::TimeToString(remained, false, true));
}

void QVPfUICurrentOrder::_ShowOrder(bool withEffect) {
    // This switch only blocks showing; _HideOrder does not look at it.
    if (Define::DebugMakeCreatives()) return;
    _slide.Show(*this, withEffect);
}

void QVPfUICurrentOrder::_EnableButtons(bool enabled) {
    if (_btnSpeedUp) _btnSpeedUp->SetEnabled(enabled);
    if (_btnSpeedUpByAD) _btnSpeedUpByAD->SetEnabled(enabled);
}

void QVPfUICurrentOrder::_SpeedUpHeadOrder(std::uint64_t orderID) {
    if (IQVGameManagerOrderSpeedUp* speedUp = IQVGameManagerOrderSpeedUp::Instance())
        speedUp->HandleOrderRightNow(orderID);
}

// A balance equal to the price is enough.
void QVPfUICurrentOrder::_OnButtonSpeedUp() {
    // The delivery hurried and its energy land together or not at all.
    const SaveTransaction purchase;
    ArchiveManager* archive = services::Archive();
    QVDataTypeOrderInfo* order = HeadDelivery();
    if (!archive || !order) return;
    // The price is worked out again at the click, so it may differ from the title drawn up to 0.1
    // s earlier.
    const int price = EnergyPriceFor(_RemainedSecondsOf(*order));
    // With a price of 5, a balance of 4 stops here with the guide, while a balance of 5 goes on
    // and ends at 0.
    if (archive->Items().GetEnergy() < price) {
        // Calling a copy keeps the running handler alive even if it replaces or clears the member.
        const auto handler = OnShowGuideForNotEnoughEnergy;
        if (handler) handler(DescriptorElement::QVReasonNotEnoughEnergy::SpeedUpOrder);
        return;
    }
    // Nothing is charged while no order sub-manager can deliver.
    if (!IQVGameManagerOrderSpeedUp::Instance()) return;
    // The price is already fixed, so hurrying the delivery cannot change the charge. The order
    // pointer is not used after this call, which may take the order out of the queue.
    _SpeedUpHeadOrder(order->OrderID);
    if (price <= 0) return;
    archive->Items().SetEnergy(archive->Items().GetEnergy() - price);
    archive->Items().Save();
    // The first event carries the new balance, the second the signed change: a balance of 20 and a
    // price of 5 send 15, then -5.
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_CHANGED, archive->Items().GetEnergy());
    Messenger::Broadcast<int>(GameEvent::EVENT_ENERGY_EARNING_EFFECT, -price);
}

// The buttons are disabled before the video is asked for, since the wrapper may answer inside the call.
void QVPfUICurrentOrder::_OnButtonSpeedUpByAD() {
    QVDataTypeOrderInfo* order = HeadDelivery();
    if (!order || !Managers::HasInstance()) return;
    // A delivery that costs nothing is hurried at once, without a video.
    if (EnergyPriceFor(_RemainedSecondsOf(*order)) <= 0) {
        _SpeedUpHeadOrder(order->OrderID);
        return;
    }
    _EnableButtons(false);
    // The answer may come after the panel is gone, so the callback checks this reference before it
    // touches a member.
    const engine::Ref<QVPfUICurrentOrder> self(this);
    Managers::Instance()->ShowRewardADWrapper(
        QVRewardElement::QVRewardADType::SpeedUpDelivery, std::any(),
        [self](bool success, bool complete, QVRewardElement::QVRewardADType type, std::any) {
            if (!self) return;
            // The buttons come back before the result is checked, so a failed or cancelled video
            // does not leave them disabled.
            self->_EnableButtons(true);
            if (type != QVRewardElement::QVRewardADType::SpeedUpDelivery || !success || !complete) return;
            // The queue may have moved on while the video played, so the reward goes to the order
            // now at the head, which need not be the one clicked.
            if (QVDataTypeOrderInfo* head = HeadDelivery()) _SpeedUpHeadOrder(head->OrderID);
        });
}

void QVPfUICurrentOrder::TryToShowTutorialHandClick() {
    ArchiveManager* archive = services::Archive();
    ObjectPoolManager* pool = hud::Pool();
    if (!archive || !pool || !_btnSpeedUp) return;
    ArchiveTutorial& tutorials = archive->Tutorial();
    const auto id = static_cast<std::int32_t>(QVTutorialID::TutorialID::CurrentOrder_SpeedUpButton);
    // The hint is for the first time only: a stored count other than zero ends the call.
    if (tutorials.GetTutorialShowCountForTutorialID(id) != 0) return;
    auto* item = pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUITutorialTap, nullptr);
    auto* tap = dynamic_cast<IQVPfUITutorialTap*>(item);
    // A popped item of another type is dismissed here, since nobody else holds it.
    if (!tap) {
        if (item) item->DestroySelf(0.0f, 0.0f);
        return;
    }
    tap->SetIsTargetInWorld(false);
    tap->SetDestroyOnMouseTouch(true);
    tap->SetTapTarget(_btnSpeedUp->GetCenterPoint());
    tap->StartTutorial(0.0f);
    // Counted only once the hint has started, so a failed popup leaves it to be tried again later.
    tutorials.AddTutorialShowCountForTutorialID(id, 1, true);
}

} // namespace game
