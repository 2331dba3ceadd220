// Checking out the customer at the counter the player occupies: asking for the payment, opening the cash or
// card screen, judging what the player gave or keyed in and booking a right payment.

#include "game/framework/archivebase/SaveTransaction.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/SpriteManager.h"
#include "game/map/character/QVPaymentJudgement.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/interactable/Counter/QVPfCounterBase.h"
#include "game/map/interactable/Counter/QVPfPosDeviceBase.h"
#include "game/map/npc/NPCServices.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/hud/QVPfUIPaymentErrorMessage.h"
#include "game/ui/hud/QVPfUIWhatToDo.h"
#include "game/ui/tutorial/QVPfUITutorialCheckoutChatDialog.h"
#include "game/ui/tutorial/QVTutorialID.h"

namespace game {

using namespace playerwork;

namespace {

using QVPaymentType = DescriptorElement::QVPaymentType;
using QVMenuType = QVInteractableType::QVMenuType;

// "At most 2 times" before: the first three checkouts get the hint and each payment tutorial.
constexpr int kCheckoutTutorialShowings = 2;

// A dynamic_cast of null gives null, so callers can pass a missing customer and need to test only
// the result. Null also means a customer without this interface.
IQVPfNPCCustomerCheckout* CheckoutSide(IQVPfNPCCustomer* customer) {
    return dynamic_cast<IQVPfNPCCustomerCheckout*>(customer);
}
// Works like CheckoutSide, for the interface that holds the paid mark and the tips.
IQVPfNPCCustomerAtCounter* CounterSide(IQVPfNPCCustomer* customer) {
    return dynamic_cast<IQVPfNPCCustomerAtCounter*>(customer);
}

// Types other than cash and card play nothing, so a call with None is harmless.
void PlayCheckoutSound(QVPaymentType type, bool success) {
    AudioManager* audio = Audio();
    if (!audio) return;
    if (type == QVPaymentType::Cash)
        success ? audio->PlaySfxCashCheckoutSuccess() : audio->PlaySfxCashCheckoutFail();
    else if (type == QVPaymentType::CreditCard)
        success ? audio->PlaySfxCardCheckoutSuccess() : audio->PlaySfxCardCheckoutFail();
}

// An empty text is ignored, so a message already on the screen is not replaced by a blank one.
void ShowCheckoutMessage(const std::string& text) {
    if (text.empty()) return;
    if (QVPfUIPaymentErrorMessage* line = QVPfUIPaymentErrorMessage::Instance()) line->ShowErrorMessage(text);
}

} // namespace

// Gives null when the player is at no counter, or at one that is not of this class. The checkout
// methods look the counter up again each time instead of keeping a pointer between updates.
QVPfCounterBase* QVPfCharacterPlayer::_CheckoutCounter() const {
    return dynamic_cast<QVPfCounterBase*>(_currentCounter.get());
}

// The open screen is stored as a plain component, so it is cast back here. Null means that no
// screen is open.
IQVPfUICheckoutMethodBase* QVPfCharacterPlayer::_PaymentScreen() const {
    return dynamic_cast<IQVPfUICheckoutMethodBase*>(_uiPaymentMethod.get());
}

// Goes back to the first state, so the next update looks at the counter's pending customer afresh.
void QVPfCharacterPlayer::NotifyPaymentComplement() {
    _TransitCheckoutStatusTo(QVPlayerCheckoutStatus::Checkout_WaitCustomer);
}

// Sets the status and nothing else. Closing the screen or clearing the customer is left to the
// caller.
void QVPfCharacterPlayer::_TransitCheckoutStatusTo(QVPlayerCheckoutStatus status) {
    _playerCheckoutStatus = status;
}

// Runs one step of the checkout per update: wait for a customer, wait for the tap on the payment
// item, wait for the player's answer. _BookPayment then leads back to the first state. Without a
// pending customer the status stays as it is. A change made by one handler takes effect in the
// next update, as only one case runs.
void QVPfCharacterPlayer::_UpdateForCheckout(float dt) {
    QVPfCounterBase* counter = _CheckoutCounter();
    if (!counter || !counter->PendingCustomer()) return;
    switch (_playerCheckoutStatus) {
    case QVPlayerCheckoutStatus::Checkout_WaitCustomer:
        _HandleCheckoutWaitCustomer(dt);
        break;
    case QVPlayerCheckoutStatus::Checkout_WaitPayFromCustomer:
        _HandleCheckoutWaitPayFromCustomer(dt);
        break;
    case QVPlayerCheckoutStatus::Checkout_WaitPaymentComplete:
        _HandleCheckoutWaitPaymentComplete(dt);
        break;
    default:
        break;
    }
}

// Asks the customer for payment once. The pending payment type on the counter tells whether that
// has already happened.
void QVPfCharacterPlayer::_HandleCheckoutWaitCustomer(float /*dt*/) {
    QVPfCounterBase* counter = _CheckoutCounter();
    IQVPfNPCCustomer* customer = counter ? counter->PendingCustomer() : nullptr;
    IQVPfNPCCustomerCheckout* payer = CheckoutSide(customer);
    if (!payer) return;
    // A type other than None means that the request was made earlier. RequestPayment is skipped,
    // so the price and the cash already offered stay the same.
    if (counter->PendingPaymentType() != QVPaymentType::None) {
        // Asked before the player left: the item is offered again.
        payer->PaymentMethod_ShowOutline(true);
        payer->PaymentMethod_SetInteractable(true);
        _TransitCheckoutStatusTo(QVPlayerCheckoutStatus::Checkout_WaitPayFromCustomer);
        return;
    }
    // A car paid at the order station already; asking again would book its money twice.
    if (DescriptorElement::IsCustomerTypeCar(customer->CustomerType())) return;
    QVGameManager* manager = GameManager();
    const float total = manager ? manager->UtilCalculateTotalPriceOfMenu(customer->MenuToOrder()) : 0.0f;
    // From here the customer side has to set the pending payment type. The next state does nothing
    // while that type is None.
    payer->RequestPayment(total, counter, true);
    _TransitCheckoutStatusTo(QVPlayerCheckoutStatus::Checkout_WaitPayFromCustomer);
    if (QVPfUIWhatToDo::HasInstance() &&
        TutorialCount(QVTutorialID::TapPaymentMethod) <= kCheckoutTutorialShowings) {
        _ShowWhatToDoKey(QVLocaleHandler::WhatToDoTapPaymentMethod);
        CountTutorial(QVTutorialID::TapPaymentMethod);
    }
    payer->TryToShowTutorialHandClickForPayment();
}

void QVPfCharacterPlayer::_HandleCheckoutWaitPayFromCustomer(float /*dt*/) {
    QVPfCounterBase* counter = _CheckoutCounter();
    IQVPfNPCCustomerCheckout* payer = CheckoutSide(counter ? counter->PendingCustomer() : nullptr);
    const QVPaymentType type = counter ? counter->PendingPaymentType() : QVPaymentType::None;
    // This runs in every update and leaves quietly until a payment was offered and tapped. A
    // customer who has already paid never gets a second screen.
    if (!payer || type == QVPaymentType::None || !payer->PaymentMethod_IsTapped() ||
        payer->DidPaymentComplete())
        return;
    payer->PaymentMethod_ShowOutline(false);
    payer->PaymentMethod_SetInteractable(false);
    payer->PaymentMethod_Hide();
    payer->InvokeAnimWaitInCounter();
    // Only one payment screen may exist. _OnPaymentAccepted and _TryToClearPaymentMethod empty
    // this reference, and until then no new one opens.
    if (_uiPaymentMethod) return;
    ObjectPoolManager* pool = Pool();
    auto* screen = pool ? pool->PopupUIPaymentMethod<IQVPfUICheckoutMethodBase>(type, &transform()) : nullptr;
    // Without a screen the status does not change, so the next update comes back to this handler.
    if (!screen) return;
    _uiPaymentMethod = engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(screen));
    // Both callbacks are attached before StartCheckout, so no input can come in before someone
    // listens.
    screen->SetOnCheckoutChanged(
        _Bound<QVPaymentType, float>([this](QVPaymentType t, float val) { _OnPaymentValueChanged(t, val); }));
    screen->SetOnCheckoutComplete(
        _Bound<QVPaymentType, float>([this](QVPaymentType t, float val) { _OnPaymentComplete(t, val); }));
    // Change is handed out only for cash. A card screen gets null points and a zero range.
    const bool cash = type == QVPaymentType::Cash;
    engine::Transform* from = cash ? counter->GetCashChangePointFrom() : nullptr;
    engine::Transform* to = cash ? counter->GetCashChangePointTo() : nullptr;
    const glm::vec2 range = cash ? counter->GetCashChangeHalfRange() : glm::vec2(0.0f);
    // Price and cash must be on the screen before the tutorial starts, as the tutorial reads both
    // from it to work out the change.
    screen->SetTotalPrice(counter->PendingPaymentTotalPrice());
    screen->SetSubmittedCash(counter->PendingPaymentCash());
    _TryToShowTutorialForCheckout();
    // The guides exclude each other: a card payer is shown the total to key in, a cash payer the
    // change to hand over.
    if (QVPfPosDeviceBase* pos = counter->PosDevice()) {
        pos->ShowMoneyGuide_Total(type == QVPaymentType::CreditCard);
        pos->ShowMoneyGuide_Change(cash);
    }
    screen->StartCheckout(from, to, glm::vec3(range.x, range.y, 0.0f));
    if (QVPfPosDeviceBase* pos = counter->PosDevice())
        pos->SetPaymentMethod(type, counter->PendingPaymentTotalPrice(), counter->PendingPaymentCash(),
                              payer->GetParentHandOfPaymentMethod());
    // Set last, so the early returns above keep the checkout in the state before.
    _TransitCheckoutStatusTo(QVPlayerCheckoutStatus::Checkout_WaitPaymentComplete);
}

// Empty because the screen reports through its callbacks and there is nothing to poll. A wrong
// answer leaves the checkout in this state, so the player can try again.
void QVPfCharacterPlayer::_HandleCheckoutWaitPaymentComplete(float /*dt*/) {
}

// Only cash has a running amount on the device. Card input is ignored until it is complete.
void QVPfCharacterPlayer::_OnPaymentValueChanged(QVPaymentType paymentType, float val) {
    QVPfCounterBase* counter = _CheckoutCounter();
    if (!counter || paymentType != QVPaymentType::Cash) return;
    if (QVPfPosDeviceBase* pos = counter->PosDevice()) pos->SetPaymentCashGiving(val);
}

// Judges the finished answer and passes it on to _OnPaymentRefused or _OnPaymentAccepted. If the
// device or the customer is gone, only the failure sound is played and nothing is booked.
void QVPfCharacterPlayer::_OnPaymentComplete(QVPaymentType paymentType, float val) {
    ArchiveManager* archive = Archive();
    ArchiveCityDataWrapper* city = CityData();
    if (!archive || !city) return;
    QVPfCounterBase* counter = _CheckoutCounter();
    QVPfPosDeviceBase* pos = counter ? counter->PosDevice() : nullptr;
    IQVPfNPCCustomer* customer = counter ? counter->PendingCustomer() : nullptr;
    if (!pos || !customer) {
        PlayCheckoutSound(paymentType, false);
        return;
    }
    // The device shows the final amount before the verdict, for a wrong answer too.
    if (paymentType == QVPaymentType::Cash) pos->SetPaymentCashGiving(val);
    // The verdict carries all that follows needs: whether the answer is right, the message key for
    // a wrong one, the amount overpaid and the amount to book.
    const QVPaymentJudgement verdict =
        JudgePayment(paymentType, counter->PendingPaymentTotalPrice(), counter->PendingPaymentCash(), val,
                     archive->Items().GetMoney());
    if (!verdict.correct) {
        PlayCheckoutSound(paymentType, false);
        _OnPaymentRefused(verdict.failureKey);
        return;
    }
    // A payment can be right and still have an overpaid part, which is reported by itself. The
    // order is read here while the customer still stands at the counter, since accepting the
    // payment clears it.
    if (verdict.overpay > 0.0f)
        city->DailyReport().AddChangeOverpaidInfo(customer->MenuToOrder(), customer->CustomerType(),
                                                  verdict.overpay, true);
    _OnPaymentAccepted(paymentType, verdict);
}

// The customer, the screen and the status all stay, so the same payment can be answered again.
// Only the customer's reaction and the message change.
void QVPfCharacterPlayer::_OnPaymentRefused(const char* messageKey) {
    QVPfCounterBase* counter = _CheckoutCounter();
    if (IQVPfNPCCustomerCheckout* payer = CheckoutSide(counter ? counter->PendingCustomer() : nullptr)) {
        payer->PlaySfxPaymentResult(false);
        payer->InvokeAnim(QVNPCAnimType::Customer_Payment_Fail);
        payer->ShowChatDialogEmojiWith(DescriptorElement::QVNPCEmotionType::Angry);
    }
    // A verdict without a key gives no message, just the sound and the reaction.
    if (messageKey) ShowCheckoutMessage(Localized(messageKey));
    OfferInterstitial();
}

// Counter, device and customer are used without a check because _OnPaymentComplete has just made
// sure of them. Call it only from there or after the same checks. The two customer interfaces may
// still be null and are tested.
void QVPfCharacterPlayer::_OnPaymentAccepted(QVPaymentType paymentType, const QVPaymentJudgement& verdict) {
    // The tip, the report, the money and the waiting order land together or not at all.
    const SaveTransaction booking;
    QVPfCounterBase* counter = _CheckoutCounter();
    QVPfPosDeviceBase* pos = counter->PosDevice();
    IQVPfNPCCustomer* customer = counter->PendingCustomer();
    IQVPfNPCCustomerCheckout* payer = CheckoutSide(customer);
    IQVPfNPCCustomerAtCounter* atCounter = CounterSide(customer);
    // Hidden first, because the message about extra change below uses the same line and would
    // otherwise be wiped out at once.
    if (QVPfUIPaymentErrorMessage* line = QVPfUIPaymentErrorMessage::Instance()) line->HideErrorMessage(0.0f);
    pos->NotifyPaymentCorrect(true);
    if (payer) {
        // Too much change makes the customer extra happy, and the message names the amount. It is
        // shown only if the text has a place for it.
        if (verdict.overpay > 0.0f) {
            payer->PlaySfxPaymentResultWityJoy();
            payer->InvokeAnim(QVNPCAnimType::Customer_Payment_Success_With_Joy);
            const std::string format = Localized("TextPaymentExtraChangeFormat");
            if (Contains(format, "{0}"))
                ShowCheckoutMessage(
                    engine::formatText(engine::DecimalMode::Point, format,
                                       {AfxGlobal::PriceToString(verdict.overpay, false, false, true)}));
        } else {
            payer->PlaySfxPaymentResult(true);
            payer->InvokeAnim(QVNPCAnimType::Customer_Payment_Success);
        }
        payer->ShowChatDialogEmojiWith(DescriptorElement::QVNPCEmotionType::Happy);
    }
    // Has to run before the screen reference is emptied, as it finds the screen through that
    // reference to stop its tutorial.
    _TryToClearCheckoutTutorial();
    if (IQVPfUICheckoutMethodBase* screen = _PaymentScreen()) screen->StopCheckout();
    // Without this, the next customer's tap would find a screen still set and open none.
    _uiPaymentMethod = {};
    if (atCounter) {
        // The tip is left before the booking, since _BookPayment stores the customer's counter and
        // table tips with the order. Called later, the tips would miss the record.
        atCounter->SetDidPaymentComplete(true);
        atCounter->TryToLeaveCounterTip(counter, true);
    }
    pos->NotifyCustomerLeave();
    // Comes last because it removes the customer from the counter, and everything above still
    // works with that customer.
    _BookPayment(paymentType, verdict.received);
}

// The sale, the money and the waiting order, in the order the screens and the save expect.
void QVPfCharacterPlayer::_BookPayment(QVPaymentType paymentType, float received) {
    // The caller has made sure that counter and customer exist. All customer data must be read
    // before ClearCustomer.
    QVPfCounterBase* counter = _CheckoutCounter();
    IQVPfNPCCustomer* customer = counter->PendingCustomer();
    IQVPfNPCCustomerAtCounter* atCounter = CounterSide(customer);
    // A copy of the order, since the task check at the end still needs it after the customer has
    // been cleared.
    const std::vector<QVMenuType> menus = customer->MenuToOrder();
    const DescriptorElement::QVCustomerType customerType = customer->CustomerType();
    QVTaskMyGameMain* task = ParentTask();
    if (task) task->DailyReport_AddCheckout(menus, customerType);

    ArchiveItems& items = Archive()->Items();
    // Adds the received amount, then saves, then tells the listeners. With 50 in hand and 12.5
    // received, the first event carries the new balance of 62.5 and the second only the 12.5 that
    // came in.
    items.SetMoney(items.GetMoney() + received);
    items.Save();
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, items.GetMoney());
    Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, received);
    PlayCheckoutSound(paymentType, true);

    // The paid order now waits to be served at the table that belongs to this kind of counter. A
    // customer without the counter interface is stored with tips of 0.
    CityData()->CustomerWaitingMenu().AddCustomerWaitingMenu(
        QVInteractableType::GetMenuServeTableFor(counter->InteractableType()),
        customer->CurrentCustomerOrderID(), customer->ID(), customerType, received,
        atCounter ? atCounter->TipOnCounter() : 0.0f, atCounter ? atCounter->TipOnTable() : 0.0f, menus,
        true);
    // With the customer gone and the status reset, _UpdateForCheckout stays idle until the next
    // one arrives.
    counter->ClearCustomer();
    _TransitCheckoutStatusTo(QVPlayerCheckoutStatus::Checkout_WaitCustomer);
    if (task && task->CanUseInCheckoutTask(&menus))
        task->UserTask_ProcessComplete(QVTaskType::QVTask::Task_CheckoutCustomer);
    OfferInterstitial();
}

// ---- the checkout tutorial ----

void QVPfCharacterPlayer::_TryToShowTutorialForCheckout() {
    // Needs an open screen that already has its price and cash. Cash and card have separate
    // counters, so learning one does not use up the showings of the other.
    IQVPfUICheckoutMethodBase* screen = _PaymentScreen();
    if (!Managers::HasInstance() || !screen) return;
    const QVPaymentType type = screen->PaymentType();
    const bool cash = type == QVPaymentType::Cash;
    if (!cash && type != QVPaymentType::CreditCard) return;
    const std::int32_t id = cash ? QVTutorialID::Checkout_Cash : QVTutorialID::Checkout_Card;
    if (TutorialCount(id) > kCheckoutTutorialShowings) return;

    engine::Transform* target = nullptr;
    std::string description, price;
    QVPfCounterBase* counter = _CheckoutCounter();
    if (QVPfPosDeviceBase* pos = counter ? counter->PosDevice() : nullptr) {
        if (cash) {
            target = pos->GetMoneyGuidePoint_Change();
            description = Localized("TextTutorialPaymentCash");
            // Rounded because subtracting floats leaves small errors: 20 minus 13.7 comes out as
            // about 6.3000002, and the bubble should show 6.3.
            const float change = AfxGlobal::RoundMoney(screen->SubmittedCash() - screen->TotalPrice());
            price = Localized("TextChangeColon") + " " + AfxGlobal::PriceToString(change, false, true, true);
        } else {
            target = pos->GetMoneyGuidePoint_Total();
            description = Localized("TextTutorialPaymentCard");
            price = Localized("TextTotalPriceColon") + " " +
                    AfxGlobal::PriceToString(screen->TotalPrice(), false, true, true);
        }
    }
    // Removes an older bubble first, so there is never more than one.
    _TryToClearTutorialCheckoutChatDialog();
    ObjectPoolManager* pool = Pool();
    // Without a device there is no target to point at, so no bubble is taken from the pool.
    auto* bubble = target && pool ? pool->PopupObject<QVPfUITutorialCheckoutChatDialog>(
                                        QVObjectPoolItemType::QVPfUITutorialCheckoutChatDialog, &transform())
                                  : nullptr;
    if (bubble) {
        _uiTutorialCheckoutChatDialog = engine::Ref<engine::Component>(bubble);
        if (SpriteManager* sprites = Managers::Instance()->Sprites())
            bubble->SetPaymentIcon(cash ? sprites->IconPaymentTypeCash : sprites->IconPaymentTypeCard);
        bubble->SetDescription(description);
        bubble->SetPriceText(price);
        bubble->ShowDialog(target);
    }
    screen->StartCheckoutTutorial();
    CountTutorial(id);
}

// Undoes the tutorial for both payment types, so it needs no knowledge of which one was shown.
// Each part is tested for null, so it can also run when no tutorial was open.
void QVPfCharacterPlayer::_TryToClearCheckoutTutorial() {
    if (IQVPfUICheckoutMethodBase* screen = _PaymentScreen()) screen->StopCheckoutTutorial();
    QVPfCounterBase* counter = _CheckoutCounter();
    if (QVPfPosDeviceBase* pos = counter ? counter->PosDevice() : nullptr) {
        pos->ShowMoneyGuide_Total(false);
        pos->ShowMoneyGuide_Change(false);
    }
    _TryToClearTutorialCheckoutChatDialog();
}

// The reference is emptied even when there is no bubble, so repeated calls do no harm.
void QVPfCharacterPlayer::_TryToClearTutorialCheckoutChatDialog() {
    if (auto* bubble = dynamic_cast<QVPfUITutorialCheckoutChatDialog*>(_uiTutorialCheckoutChatDialog.get()))
        bubble->DestroySelf(0.0f, 0.0f);
    _uiTutorialCheckoutChatDialog = {};
}

// Destroys the screen outright, while an accepted payment only stops it. The status and the
// pending customer are not touched here.
void QVPfCharacterPlayer::_TryToClearPaymentMethod() {
    if (IQVPfUICheckoutMethodBase* screen = _PaymentScreen()) screen->DestroySelf();
    _uiPaymentMethod = {};
}

} // namespace game
