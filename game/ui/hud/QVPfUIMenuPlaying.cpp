/*
 * Runs the play-scene display: it wires the buttons, listens for currency events and slides the
 * side layouts in and out. awake records where the layouts rest and binds the buttons, onEnable
 * joins the message bus and onDisable leaves it. A change event makes the matching counter read
 * its total from the save, while an earning event only floats a text beside the counter. Clicks
 * leave through handler slots, except for settings, which goes straight to the controller.
 */
#include "game/ui/hud/QVPfUIMenuPlaying.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/controller/ControllerGame.h"
#include "game/effect/ui/QVPfUIEffectMoneyEarningText.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/ui/hud/HudSupport.h"
#include "game/ui/hud/QVPfUICurrentOrder.h"
#include "game/ui/hud/QVPfUIDayAndTime.h"
#include "game/ui/hud/QVPfUIGameTip.h"
#include "game/ui/hud/QVPfUIMoveCount.h"
#include "game/ui/hud/QVPfUINextTask.h"
#include "game/ui/hud/QVPfUIPendingCustomerOrder.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

namespace {

// How far each layout slides out of the screen.
constexpr float kLayoutOutDistance = 512.0f;
// How far from the counter's text a floating earning text starts.
constexpr float kEarningTextOffset = 8.0f;

// Widens the anchored position to three components with z at 0, the form in which the resting
// positions are stored.
glm::vec3 AnchoredOf(const engine::RectTransform& layout) {
    const glm::vec2 p = layout.anchoredPosition();
    return {p.x, p.y, 0.0f};
}

// Moves a layout from where it is now to the target over the given duration. Only x and y of the
// target are used.
void SlideLayout(engine::RectTransform* layout, const glm::vec3& to, float duration) {
    if (!layout) return;
    // The callbacks hold this Ref instead of the raw pointer and test it on each call, because
    // they run after this function has returned.
    const engine::Ref<engine::RectTransform> rect(layout);
    engine::TweenManager::of(layout->engine())
        .tweenValue<glm::vec2>(
            layout, [rect] { return rect ? rect->anchoredPosition() : glm::vec2(0.0f); },
            [rect](const glm::vec2& v) {
                if (rect) rect->setAnchoredPosition(v);
            },
            glm::vec2(to.x, to.y), duration)
        .setMovesObject(layout->gameObject());
}

// Switches the whole object on or off at once, without a slide; the anchored position is not
// touched.
void ShowLayout(engine::RectTransform* layout, bool bShow) {
    if (layout) layout->gameObject().setActive(bShow);
}

} // namespace

void QVPfUIMenuPlaying::describe(engine::FieldList<QVPfUIMenuPlaying>& fields) {
    using T = QVPfUIMenuPlaying;
    fields.field("_layoutTop", &T::_layoutTop)
        .field("_layoutLeft", &T::_layoutLeft)
        .field("_layoutRight", &T::_layoutRight)
        .field("_layoutBottom", &T::_layoutBottom)
        .field("_btnSettings", &T::_btnSettings)
        .field("_btnPhoneForOrder", &T::_btnPhoneForOrder)
        .field("_uiPendingCustomerOrder", &T::_uiPendingCustomerOrder)
        .field("_uiCurrentOrder", &T::_uiCurrentOrder)
        .field("_uiNextTask", &T::_uiNextTask)
        .field("_uiDayAndTime", &T::_uiDayAndTime)
        .field("_uiMoney", &T::_uiMoney)
        .field("_uiGem", &T::_uiGem)
        .field("_uiEnergy", &T::_uiEnergy)
        .field("_uiGameTip", &T::_uiGameTip)
        .field("_textLevel", &T::_textLevel)
        .field("_moveCount", &T::_moveCount);
}

// Must run while the layouts are at rest, since their current positions become the ones that
// ShowUIForSpecialItem returns to.
void QVPfUIMenuPlaying::awake() {
    // All four layouts are needed: with one missing, no position is stored and no button is bound.
    if (!_layoutTop || !_layoutLeft || !_layoutRight || !_layoutBottom) return;
    _layoutOriginalPosLeft = AnchoredOf(*_layoutLeft);
    _layoutOriginalPosTop = AnchoredOf(*_layoutTop);
    _layoutOriginalPosRight = AnchoredOf(*_layoutRight);
    _layoutOriginalPosBottom = AnchoredOf(*_layoutBottom);
    // Each layout leaves through its own side. A left layout resting at x = 40 goes to 40 - 512 =
    // -472, and a top layout at y = -20 goes to 492.
    _layoutOriginalPosLeftOut = _layoutOriginalPosLeft + glm::vec3(-kLayoutOutDistance, 0.0f, 0.0f);
    _layoutOriginalPosTopOut = _layoutOriginalPosTop + glm::vec3(0.0f, kLayoutOutDistance, 0.0f);
    _layoutOriginalPosRightOut = _layoutOriginalPosRight + glm::vec3(kLayoutOutDistance, 0.0f, 0.0f);
    _layoutOriginalPosBottomOut = _layoutOriginalPosBottom + glm::vec3(0.0f, -kLayoutOutDistance, 0.0f);
    _BindButtons();
}

// Each binding needs the pieces before it: the first missing one ends the wiring.
void QVPfUIMenuPlaying::_BindButtons() {
    // Settings stands outside the chain: without this button the wiring still goes on.
    if (_btnSettings)
        _btnSettings->OnButtonClicked =
            hud::Bound<QVPfUISimpleButton*>(*this, [this](QVPfUISimpleButton*) { _OnButtonSetting(); });
    if (!_btnPhoneForOrder) return;
    _btnPhoneForOrder->OnButtonClicked =
        hud::Bound<QVPfUISimpleButton*>(*this, [this](QVPfUISimpleButton*) { _OnButtonOrder(); });
    if (!_uiPendingCustomerOrder || !_uiCurrentOrder) return;
    // The order panel's own event is passed on through a method here, so a handler set later on
    // this class is still found when the event fires.
    _uiCurrentOrder->OnShowGuideForNotEnoughEnergy = hud::Bound<DescriptorElement::QVReasonNotEnoughEnergy>(
        *this, [this](DescriptorElement::QVReasonNotEnoughEnergy reason) {
            _OnShowGuideForNotEnoughEnergy(reason);
        });
    if (!_uiNextTask || !_uiDayAndTime || !_uiMoney) return;
    // The slot is read at click time, not now, so handlers may be set or replaced after the
    // wiring.
    _uiMoney->OnButtonAdd = bound([this] { _Raise(OnButtonAddMoney); });
    if (!_uiEnergy) return;
    _uiEnergy->OnButtonAdd = bound([this] { _Raise(OnButtonAddEnergy); });
    if (!_textLevel) return;
    // Placeholder values until the game supplies real ones. These lines are reached only when all
    // the pieces tested above exist; the gem counter is not among them.
    SetLevelNumber(1);
    MoveCount_SetCount(0, 0, false);
}

// Each listener added here has its counterpart in onDisable. A new event must be added in both
// places, with the same payload type and method.
void QVPfUIMenuPlaying::onEnable() {
    // Every enable starts with the layouts hidden, so ShowAllUI(true) has to follow before the
    // player sees them.
    ShowAllUI(false);
    Messenger::AddListener<float>(GameEvent::EVENT_MONEY_CHANGED, this, &QVPfUIMenuPlaying::_OnMoneyChanged);
    Messenger::AddListener<float>(GameEvent::EVENT_GEM_CHANGED, this, &QVPfUIMenuPlaying::_OnGemChanged);
    Messenger::AddListener<int>(GameEvent::EVENT_ENERGY_CHANGED, this, &QVPfUIMenuPlaying::_OnEnergyChanged);
    Messenger::AddListener<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, this,
                                  &QVPfUIMenuPlaying::_OnMoneyEarningEffect);
    Messenger::AddListener<int>(GameEvent::EVENT_ENERGY_EARNING_EFFECT, this,
                                &QVPfUIMenuPlaying::_OnEnergyEarningEffect);
}

// Stops this component's routines and takes back the five listeners, so that no event is delivered
// to a disabled display.
void QVPfUIMenuPlaying::onDisable() {
    stopAllRoutines();
    Messenger::RemoveListener<float>(GameEvent::EVENT_MONEY_CHANGED, this,
                                     &QVPfUIMenuPlaying::_OnMoneyChanged);
    Messenger::RemoveListener<float>(GameEvent::EVENT_GEM_CHANGED, this, &QVPfUIMenuPlaying::_OnGemChanged);
    Messenger::RemoveListener<int>(GameEvent::EVENT_ENERGY_CHANGED, this,
                                   &QVPfUIMenuPlaying::_OnEnergyChanged);
    Messenger::RemoveListener<float>(GameEvent::EVENT_MONEY_EARNING_EFFECT, this,
                                     &QVPfUIMenuPlaying::_OnMoneyEarningEffect);
    Messenger::RemoveListener<int>(GameEvent::EVENT_ENERGY_EARNING_EFFECT, this,
                                   &QVPfUIMenuPlaying::_OnEnergyEarningEffect);
}

// A null controller is ignored and the former one stays.
void QVPfUIMenuPlaying::SetController(ControllerGame* c) {
    if (!c) return;
    _controller = engine::Ref<ControllerGame>(c);
    if (!Managers::HasInstance()) return;
    // No change event has to arrive first: calling the listeners directly fills the counters from
    // the save. The zeros are dummy payloads. This also plays each counter's earning effect once.
    _OnMoneyChanged(0.0f);
    _OnGemChanged(0.0f);
    _OnEnergyChanged(0);
}

// Independent of the slide: a layout that was slid out and is then shown is still off screen.
void QVPfUIMenuPlaying::ShowAllUI(bool bShow) {
    ShowLayout(_layoutTop.get(), bShow);
    ShowLayout(_layoutLeft.get(), bShow);
    ShowLayout(_layoutRight.get(), bShow);
    ShowLayout(_layoutBottom.get(), bShow);
}

// True slides all four layouts out, false brings them back. The targets are the positions stored
// by awake, so awake must have completed before this is called.
void QVPfUIMenuPlaying::ShowUIForSpecialItem(bool showForSpecialItem, float duration) {
    SlideLayout(_layoutLeft.get(), showForSpecialItem ? _layoutOriginalPosLeftOut : _layoutOriginalPosLeft,
                duration);
    SlideLayout(_layoutTop.get(), showForSpecialItem ? _layoutOriginalPosTopOut : _layoutOriginalPosTop,
                duration);
    SlideLayout(_layoutRight.get(), showForSpecialItem ? _layoutOriginalPosRightOut : _layoutOriginalPosRight,
                duration);
    SlideLayout(_layoutBottom.get(),
                showForSpecialItem ? _layoutOriginalPosBottomOut : _layoutOriginalPosBottom, duration);
}

void QVPfUIMenuPlaying::SetLevelNumber(int level) {
    if (_textLevel) _textLevel->setText(AfxGlobal::LevelNumberToLevelText(level));
}

// The numbers are set before the effect starts, so the effect plays on the new count.
void QVPfUIMenuPlaying::MoveCount_SetCount(int currentCount, int totalCount, bool withEffect) {
    if (!_moveCount) return;
    _moveCount->SetMoveCount(currentCount, totalCount);
    if (withEffect) _moveCount->ShowMoveCountEffect();
}

void QVPfUIMenuPlaying::MoveCount_SetTitle(const std::string& title) {
    if (_moveCount) _moveCount->SetTitle(title);
}

// Without the button the result is the zero vector, which a caller cannot tell from a button at
// the origin.
glm::vec3 QVPfUIMenuPlaying::OrderApp_GetButtonPos() const {
    return _btnPhoneForOrder ? _btnPhoneForOrder->GetCenterPosition() : glm::vec3(0.0f);
}

// The debug switch blocks new tips only; the two removal methods work regardless of it.
void QVPfUIMenuPlaying::GameTip_SetCurrentTip(QVGameTipType::QVTipType type) {
    if (Define::DebugMakeCreatives()) return;
    if (_uiGameTip) _uiGameTip->SetCurrentGameTipType(type);
}

void QVPfUIMenuPlaying::GameTip_RemoveTip(QVGameTipType::QVTipType type) {
    if (_uiGameTip) _uiGameTip->RemoveGameTip(type);
}

void QVPfUIMenuPlaying::GameTip_RemoveAllTips() {
    if (_uiGameTip) _uiGameTip->RemoveAllTips();
}

// Clears the pending customer order only. Listeners, handlers and the other panels keep their
// state.
void QVPfUIMenuPlaying::Cleanup() {
    if (_uiPendingCustomerOrder) _uiPendingCustomerOrder->Cleanup();
}

// Reachable before the HUD wakes: the gameplay task shows or hides the button while the HUD is parked.
IQVPfUISimpleButton* QVPfUIMenuPlaying::PhoneForOrderButton() const {
    if (!_btnPhoneForOrder) return nullptr;
    // Refreshed at each call, so the link follows the current reference. The returned pointer is
    // to a member and must not outlive this object.
    _phoneLink.button = _btnPhoneForOrder;
    return &_phoneLink;
}

IQVPfUINextTask* QVPfUIMenuPlaying::NextTask() const {
    return _uiNextTask.get();
}

IQVPfUIDayAndTime* QVPfUIMenuPlaying::DayAndTime() const {
    return _uiDayAndTime.get();
}

IQVPfUIPendingCustomerOrder* QVPfUIMenuPlaying::PendingCustomerOrder() const {
    return _uiPendingCustomerOrder.get();
}

IQVPfUIMoney* QVPfUIMenuPlaying::Money() const {
    return _uiMoney.get();
}

IQVPfUIMoney* QVPfUIMenuPlaying::Energy() const {
    return _uiEnergy.get();
}

IQVPfUICurrentOrder* QVPfUIMenuPlaying::CurrentOrder() const {
    return _uiCurrentOrder.get();
}

// The total comes from the archive, so a missed or repeated event cannot make the counter drift.
// Without an archive the old number stays.
void QVPfUIMenuPlaying::_OnMoneyChanged(float) {
    ArchiveManager* archive = services::Archive();
    if (!_uiMoney || !archive) return;
    _uiMoney->SetMoney(archive->Items().GetMoney());
    _uiMoney->ShowMoneyEarningEffect();
}

void QVPfUIMenuPlaying::_OnGemChanged(float) {
    ArchiveManager* archive = services::Archive();
    if (!_uiGem || !archive) return;
    // The counter takes a float, so whole numbers above 16,777,216 may be rounded. The same holds
    // for energy below.
    _uiGem->SetMoney(static_cast<float>(archive->Items().GetGem()));
    _uiGem->ShowMoneyEarningEffect();
}

void QVPfUIMenuPlaying::_OnEnergyChanged(int) {
    ArchiveManager* archive = services::Archive();
    if (!_uiEnergy || !archive) return;
    _uiEnergy->SetMoney(static_cast<float>(archive->Items().GetEnergy()));
    _uiEnergy->ShowMoneyEarningEffect();
}

// Zero counts as a gain here and is shown, unlike in the energy version.
void QVPfUIMenuPlaying::_OnMoneyEarningEffect(float amount) {
    _ShowEarningText(_uiMoney.get(), AfxGlobal::PriceToString(amount, true, true, true), amount >= 0.0f);
}

void QVPfUIMenuPlaying::_OnEnergyEarningEffect(int amount) {
    if (amount == 0) return;
    // to_string already writes the minus sign, so only gains need one added: 5 gives "+5" and -3
    // gives "-3".
    const std::string text = amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount);
    _ShowEarningText(_uiEnergy.get(), text, amount > 0);
}

// Gains float up in green from just above the counter's text, losses down in red from just below it.
void QVPfUIMenuPlaying::_ShowEarningText(QVPfUIMoney* counter, const std::string& text, bool gain) {
    // A hidden counter gets no floating text, which would otherwise appear beside nothing.
    if (!counter || !counter->IsVisible()) return;
    const glm::vec3 anchor = counter->GetMoneyTextPosition();
    ObjectPoolManager* pool = hud::Pool();
    auto* effect = pool ? pool->PopupObject<QVPfUIEffectMoneyEarningText>(
                              QVObjectPoolItemType::QVPfUIEffectMoneyEarningText, nullptr)
                        : nullptr;
    // With no pool or no item the text is skipped; the counter itself does not depend on it.
    if (!effect) return;
    const glm::vec4 colour = gain ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f) : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    // With the counter's text at y = 100, a gain starts at 108 and a loss at 92.
    const glm::vec3 offset(0.0f, gain ? kEarningTextOffset : -kEarningTextOffset, 0.0f);
    effect->StartEffect(text, colour, anchor + offset, !gain);
}

// Without a controller the click does nothing, not even a sound. A missing audio manager only
// drops the sound.
void QVPfUIMenuPlaying::_OnButtonSetting() {
    ControllerGame* controller = _controller.get();
    if (!controller) return;
    if (Managers::HasInstance())
        if (AudioManager* audio = Managers::Instance()->Audio()) audio->PlaySfxButtonClick();
    controller->OnButtonSettingFromPlay();
}

// The controller serves only as a gate here: until it is set, the phone button raises nothing.
void QVPfUIMenuPlaying::_OnButtonOrder() {
    if (_controller) _Raise(OnButtonLaunchOrderApp);
}

void QVPfUIMenuPlaying::_OnShowGuideForNotEnoughEnergy(DescriptorElement::QVReasonNotEnoughEnergy reason) {
    // Copied before the call, so a handler that replaces this slot does not destroy itself while
    // running.
    const ReasonHandler handler = OnShowGuideForNotEnoughEnergy;
    // The cast carries the number across unchanged, so both enums must give the same value to the
    // same reason.
    if (handler) handler(static_cast<QVNotEnoughEnergyReason>(reason));
}

// A copy, so a handler that replaces itself finishes running.
void QVPfUIMenuPlaying::_Raise(const std::function<void()>& action) {
    const std::function<void()> current = action;
    if (current) current();
}

} // namespace game
