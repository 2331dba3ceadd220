/*
 * Runs the order app's root panel: it slides the phone in and out, keeps the money and energy bars
 * in step with the save, and reacts to what the pages report. Page events reach the opener first,
 * and then some of them lead to floating text or a change of tab here. The bars are read afresh
 * from the archive when the app is enabled and on each change message. Closing notifies the pages,
 * starts the slide, calls the opener and returns the object only when the slide is done.
 */
#include "game/ui/orderapp/QVPfUIOrderApp.h"

#include "engine/tween/TweenManager.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/GameState.h"
#include "game/effect/ui/QVPfUIEffectMoneyEarningText.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/staticdata/QVStaticDataTaskInfo.h"
#include "game/ui/orderapp/OrderAppSupport.h"

#include <string>

namespace game {

using QVTask = QVTaskType::QVTask;

void QVPfUIOrderApp::_MyAwake() {
    if (!_uiMoney || !_uiEnergy || !_btnExit) return;
    _btnExit->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonExit(b); }));
}

void QVPfUIOrderApp::_MyStart() {
    _UpdateUIMoney(false);
    _UpdateUIEnergy(false);
}

void QVPfUIOrderApp::_MyOnEnable() {
    // Changes made while the app was disabled were not heard, so both bars are read again, without
    // the earning effect.
    _UpdateUIMoney(false);
    _UpdateUIEnergy(false);
    Messenger::AddListener<float>(GameEvent::EVENT_MONEY_CHANGED, this, &QVPfUIOrderApp::_OnMoneyChanged);
    Messenger::AddListener<int>(GameEvent::EVENT_ENERGY_CHANGED, this, &QVPfUIOrderApp::_OnEnergyChanged);
}

void QVPfUIOrderApp::_MyOnDisable() {
    // Must mirror the registrations in _MyOnEnable, or the messenger would keep calling a disabled
    // app.
    Messenger::RemoveListener<float>(GameEvent::EVENT_MONEY_CHANGED, this, &QVPfUIOrderApp::_OnMoneyChanged);
    Messenger::RemoveListener<int>(GameEvent::EVENT_ENERGY_CHANGED, this, &QVPfUIOrderApp::_OnEnergyChanged);
}

void QVPfUIOrderApp::ShowDialog(std::function<void(IQVPfUIOrderApp* app)> onExit) {
    if (_isShowing) return;
    _VerifyAwake();
    // The pivot stays active until the slide-out ends, so a call during that slide is refused. The
    // new onExit is stored only after this check, which leaves the earlier one untouched by a
    // refused call.
    if (!_pivotShow || !_pivotMove || _pivotShow->gameObject().activeSelf()) return;
    _onExit = std::move(onExit);
    _KillTween();
    _pivotShow->gameObject().setActive(true);
    OnShowPage();
    _pivotMove->setLocalPosition(_pivotMoveOrigianlLocalPos + _mainUIHidePosition);
    engine::TweenManager::of(engine())
        .tweenLocalPosition(*_pivotMove, _pivotMoveOrigianlLocalPos, SlideDuration)
        .setEase(engine::Ease::OutBack);
    _isShowing = true;
}

void QVPfUIOrderApp::HideDialog() {
    if (!_isShowing) return;
    _VerifyAwake();
    // Ends the ingredient hint that _TutorialArrow_GetTabToShow reads. It comes before the pivot
    // checks, so the hint is dropped even if they stop the slide.
    GameState::Current().TempTutorial_OrderApp_IngredientToOrder = 0;
    if (!_pivotShow || !_pivotMove || !_pivotShow->gameObject().activeSelf()) return;
    // The pages are told before OnHidePage and the slide, while the panel is still active.
    for (const auto& page : _TabPages())
        if (page) page->NotifyOnOrderAppClosing();
    _KillTween();
    OnHidePage();
    engine::TweenManager::of(engine())
        .tweenLocalPosition(*_pivotMove, _pivotMoveOrigianlLocalPos + _mainUIHidePosition, SlideDuration)
        .setEase(engine::Ease::InBack)
        .onComplete(
            [this] {
                if (_pivotShow) _pivotShow->gameObject().setActive(false);
                DestroySelf(0.0f, 0.0f);
            },
            this);
    // The opener forgets the app as the slide starts, so a launch meanwhile takes another root.
    if (_onExit) _onExit(this);
    _isShowing = false;
}

void QVPfUIOrderApp::DestroySelf(float delay, float durationEffect) {
    QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
}

void QVPfUIOrderApp::Cleanup() {
    _isShowing = false;
    _onExit = nullptr;
    OnEventAppClosing = nullptr;
    OnEventCityChanged = nullptr;
}

void QVPfUIOrderApp::_OnButtonExit(QVPfUISimpleButton*) {
    _CloseByPlayer();
}

void QVPfUIOrderApp::_OnEventForceAppClose(QVPfUIOrderAppPageBase*) {
    _CloseByPlayer();
}

// A second press during the slide-out does not hide again but still tells the opener.
void QVPfUIOrderApp::_CloseByPlayer() {
    HideDialog();
    if (OnEventAppClosing) OnEventAppClosing();
}

void QVPfUIOrderApp::_OnEventCityChanged(QVPfUIOrderAppPageBase* page, QVCityChangeEventType type,
                                         const std::any& param1, const std::any& param2,
                                         const std::any& param3) {
    // The opener hears of every event, including the types not handled below. A null page is
    // reported as None.
    if (OnEventCityChanged)
        OnEventCityChanged(page ? page->TabPageType() : QVTabMenuItemType::None, type, param1, param2,
                           param3);
    switch (type) {
    case QVCityChangeEventType::OrderApp_EnergyEarning: {
        const int energy = orderapp::ParamOr<int>(param1, 0);
        if (energy != 0)
            _ShowFloatingText(_uiEnergy.get(), (energy > 0 ? "+" : "") + std::to_string(energy), energy > 0);
        break;
    }
    case QVCityChangeEventType::OrderApp_MoneyEarning: {
        // The parameter must hold exactly a float: an int or a double is ignored, as any_cast does
        // not convert between types.
        if (!param1.has_value() || param1.type() != typeid(float)) break;
        // Rounding comes before the zero test, so an amount that rounds to nothing shows no text.
        const float money = AfxGlobal::RoundMoney(std::any_cast<float>(param1));
        if (money != 0.0f)
            _ShowFloatingText(_uiMoney.get(), AfxGlobal::PriceToString(money, true, true, true),
                              money >= 0.0f);
        break;
    }
    case QVCityChangeEventType::OrderApp_MoveMainTab: {
        const auto tab = orderapp::ParamOr<QVTabMenuItemType>(param1, QVTabMenuItemType::None);
        // An empty parameter must not switch the app to the None tab.
        if (param1.has_value()) QVPfUIOrderAppPageBase::SetActiveTabMenu(tab);
        break;
    }
    default:
        break;
    }
}

void QVPfUIOrderApp::_ShowFloatingText(QVPfUIMoney* bar, const std::string& text, bool gain) {
    ObjectPoolManager* pool = orderapp::Pool();
    if (!bar || !pool) return;
    auto* effect = pool->PopupObject<QVPfUIEffectMoneyEarningText>(
        QVObjectPoolItemType::QVPfUIEffectMoneyEarningText, nullptr);
    if (!effect) return;
    // With the offset of 8, a gain is placed at y + 8 and a loss at y - 8 from the bar's text.
    const glm::vec3 position =
        bar->GetMoneyTextPosition() + glm::vec3(0.0f, gain ? FloatingTextOffset : -FloatingTextOffset, 0.0f);
    const glm::vec4 colour = gain ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f) : glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    effect->StartEffect(text, colour, position, !gain);
}

// The value in the message is not used; the bar shows what the archive holds. Energy works the
// same way.
void QVPfUIOrderApp::_OnMoneyChanged(float) {
    _UpdateUIMoney(true);
}

void QVPfUIOrderApp::_OnEnergyChanged(int) {
    _UpdateUIEnergy(true);
}

void QVPfUIOrderApp::_UpdateUIMoney(bool withEffect) {
    ArchiveManager* archive = services::Archive();
    if (!_uiMoney || !archive) return;
    _uiMoney->SetMoney(archive->Items().GetMoney());
    if (withEffect) _uiMoney->ShowMoneyEarningEffect();
}

void QVPfUIOrderApp::_UpdateUIEnergy(bool withEffect) {
    ArchiveManager* archive = services::Archive();
    if (!_uiEnergy || !archive) return;
    // Energy is a whole number shown by the same kind of bar as money, hence the conversion.
    _uiEnergy->SetMoney(static_cast<float>(archive->Items().GetEnergy()));
    if (withEffect) _uiEnergy->ShowMoneyEarningEffect();
}

// Picks the tab the tutorial arrow should point to. A staff task gives Staff with isByTask true. A
// task type not listed sets isByTask to false and falls back to the ingredient hint, which gives
// Store when it is nonzero. With no task at all the hint is not consulted, and the result is None
// with isByTask still true.
QVTabMenuItemType QVPfUIOrderApp::_TutorialArrow_GetTabToShow(const QVStaticTaskInfoData* taskInfo,
                                                              bool& isByTask) {
    isByTask = true;
    if (!taskInfo) return QVTabMenuItemType::None;
    switch (taskInfo->TaskType) {
    case QVTask::Task_OrderInventory:
        return QVTabMenuItemType::Store;
    case QVTask::Task_SetPriceOfMenuInApp:
    case QVTask::Task_AcquireLicence:
    case QVTask::Task_ExpandStore:
    case QVTask::Task_OpenDriveThru:
    case QVTask::Task_OpenDelivery:
        return QVTabMenuItemType::Manage;
    case QVTask::Task_HireStaffPermanantly:
    case QVTask::Task_HireStaffTemporarily:
    case QVTask::Task_UpgradeStaff:
        return QVTabMenuItemType::Staff;
    case QVTask::Task_UnlockServicePack:
        return QVTabMenuItemType::Service;
    default:
        isByTask = false;
        return GameState::Current().TempTutorial_OrderApp_IngredientToOrder != 0 ? QVTabMenuItemType::Store
                                                                                 : QVTabMenuItemType::None;
    }
}

} // namespace game
