/*
 * Runs the main menu scene: it switches tabs and their screens together, keeps the energy, money
 * and gem displays in step with the archive, and plays the collection effects. Awake connects the
 * buttons, each enable refreshes the displays, and start opens the store tab and launches two
 * routines, one for a pending unlock popup and one that redraws the energy display every second.
 * The amounts shown are read from the archive rather than tracked here, so whoever changes a
 * balance must update the archive before asking for a refresh.
 */
#include "game/controller/ControllerGameMainScene.h"

#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveManager.h"
#include "game/controller/InStoreScreenServices.h"
#include "game/effect/fly/QVPfUIEffectCoinCollectedBend.h"
#include "game/effect/fly/QVPfUIEffectGemCollected.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneBattle.h"
#include "game/ui/menu/MainScene/QVPfUIMainSceneShop.h"
#include "game/ui/menu/MainScene/QVPfUIUnlockSpecialItem.h"
#include "game/ui/menu/MenuSupport.h"
#include "game/ui/tabmenu/QVPfUIMyGameTabMenuHandler.h"
#include "game/ui/tabmenu/QVPfUITabMenuItem.h"
#include "game/ui/widgets/QVPfUIMoney.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

namespace game {

namespace {

using UIMode = ControllerUIMainScene::UIMode;
constexpr float kHeartRefreshSeconds = 1.0f;
// Only the second number of the label, as in "12/30". Whether the hearts are full is decided by
// the archive, so a change here alters the text and not the refill.
constexpr int kMaxHearts = 30;

} // namespace

void ControllerGameMainScene::describe(engine::FieldList<ControllerGameMainScene>& fields) {
    using T = ControllerGameMainScene;
    fields.field("_tabMainMenu", &T::_tabMainMenu)
        .field("_uiEnergy", &T::_uiEnergy)
        .field("_uiMoney", &T::_uiMoney)
        .field("_uiGem", &T::_uiGem)
        .field("_btnSetting", &T::_btnSetting);
}

// Connects in steps and stops at the first missing field, so a missing settings button still
// leaves the tabs clickable. The UI controller is fetched last; if one of the five fields is
// missing, _ui stays empty and tab clicks move the highlight without changing the screen.
void ControllerGameMainScene::awake() {
    if (!_tabMainMenu) return;
    _tabMainMenu->OnTabMenuButtonClicked = [this](QVPfUITabMenuItem* item) { _OnTabMainMenuClicked(item); };
    if (!_btnSetting) return;
    _btnSetting->OnButtonClicked = [this](QVPfUISimpleButton* button) { _OnButtonClickSetting(button); };
    if (!_uiEnergy || !_uiMoney || !_uiGem) return;
    _ui = engine::Ref<ControllerUIMainScene>(getComponent<ControllerUIMainScene>());
    if (_ui) _ui->SetController(this);
}

void ControllerGameMainScene::start() {
    // Opens without the effect, because this sets the first screen and is not a reaction to a
    // click.
    _InvokeTabMenuStore(false);
    startRoutine(_CoroutineTryToShowInitialNotificationUI());
    startRoutine(_CoroutineForUpdateUIEnergy());
}

void ControllerGameMainScene::onEnable() {
    // Asked for, not only looked up: a holder that has not woken yet becomes the run's instance here, so
    // the menu's first refresh finds its archive.
    Managers::Instance();
    RefreshEnergyMoneyGem();
    RefreshTabMenuBadge();
}

void ControllerGameMainScene::_OnTabMainMenuClicked(QVPfUITabMenuItem* item) {
    if (item) _InvokeTabMenu(item->TabMenuItemType(), true);
}

void ControllerGameMainScene::_InvokeTabMenu(QVTabMenuItemType menu, bool withEffect) {
    switch (menu) {
    case QVTabMenuItemType::Store:
        _InvokeTabMenuStore(withEffect);
        break;
    case QVTabMenuItemType::Manage:
        _InvokeTabMenuManage(withEffect);
        break;
    case QVTabMenuItemType::Staff:
        _InvokeTabMenuStaff(withEffect);
        break;
    case QVTabMenuItemType::Service:
        _InvokeTabMenuService(withEffect);
        break;
    case QVTabMenuItemType::Bank:
        _InvokeTabMenuBank(withEffect);
        break;
    // A tab type without a screen of its own is ignored.
    default:
        break;
    }
}

// Screen and tab highlight change in one place so that they cannot drift apart. Each half is
// skipped if its object is missing.
void ControllerGameMainScene::_InvokeTab(UIMode mode, QVTabMenuItemType tab, bool withEffect) {
    if (_ui) _ui->SetActiveUI(mode, withEffect);
    if (_tabMainMenu) _tabMainMenu->SetActiveTabMenuItem(tab, withEffect);
}

// The tab names and the screen names differ: Store opens Shop, Manage opens Character, Staff opens
// Battle, Service opens Challenge and Bank opens Equipment. These five methods are the only place
// that holds the pairing.
void ControllerGameMainScene::_InvokeTabMenuStore(bool withEffect) {
    _InvokeTab(UIMode::Shop, QVTabMenuItemType::Store, withEffect);
}
void ControllerGameMainScene::_InvokeTabMenuManage(bool withEffect) {
    _InvokeTab(UIMode::Character, QVTabMenuItemType::Manage, withEffect);
}
void ControllerGameMainScene::_InvokeTabMenuStaff(bool withEffect) {
    _InvokeTab(UIMode::Battle, QVTabMenuItemType::Staff, withEffect);
}
void ControllerGameMainScene::_InvokeTabMenuService(bool withEffect) {
    _InvokeTab(UIMode::Challenge, QVTabMenuItemType::Service, withEffect);
}
void ControllerGameMainScene::_InvokeTabMenuBank(bool withEffect) {
    _InvokeTab(UIMode::Equipment, QVTabMenuItemType::Bank, withEffect);
}

void ControllerGameMainScene::SetActiveTabMenu(QVTabMenuItemType menu, bool withEffect) {
    // For the five known tabs _InvokeTab sets the highlight again; this line matters for other
    // types, which _InvokeTabMenu ignores.
    if (_tabMainMenu) _tabMainMenu->SetActiveTabMenuItem(menu, withEffect);
    _InvokeTabMenu(menu, withEffect);
}

void ControllerGameMainScene::RefreshEnergyMoneyGem() {
    // Comes before the check on the items because energy is read from the archive's heart part and
    // has its own null checks.
    _RefreshUIEnergy(true);
    ArchiveItems* items = menu::Items();
    if (!items) return;
    if (_uiMoney) _uiMoney->SetMoney(items->GetMoney());
    if (_uiGem) _uiGem->SetMoney(static_cast<float>(items->GetGem()));
}

void ControllerGameMainScene::RefreshTabMenuBadge() {
    if (_tabMainMenu) _tabMainMenu->RefreshBadge();
}

// The flag is passed on to the heart count: the full refresh passes true, the one-second routine
// and the test button pass false.
void ControllerGameMainScene::_RefreshUIEnergy(bool forceUpdateRemainedEnergy) {
    ArchiveManager* archive = services::Archive();
    if (!archive || !_uiEnergy) return;
    const int hearts = archive->LifeHeart().GetRemainedHeartCount(forceUpdateRemainedEnergy);
    _uiEnergy->SetMoneyText(engine::formatText(engine::DecimalMode::Point, "{0}/{1}", {hearts, kMaxHearts}));
}

// The amount passed in is ignored and the balance is read from the archive, so the display shows
// what is stored there.
void ControllerGameMainScene::_OnMoneyChanged(float /*money*/) {
    if (ArchiveItems* items = menu::Items(); items && _uiMoney) _uiMoney->SetMoney(items->GetMoney());
}

void ControllerGameMainScene::_OnGemChanged(float /*gem*/) {
    if (ArchiveItems* items = menu::Items(); items && _uiGem)
        _uiGem->SetMoney(static_cast<float>(items->GetGem()));
}

void ControllerGameMainScene::_OnButtonClickSetting(QVPfUISimpleButton* /*button*/) {
    if (_uiSetting) return;
    ObjectPoolManager* pool = menu::Pool();
    // Without a pool or a pooled dialog the cast below yields null and the click has no effect.
    auto* item = pool ? pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfUISetting, nullptr)
                      : nullptr;
    auto* dialog = dynamic_cast<IQVPfUISetting*>(item);
    if (!dialog) return;
    // Set before ShowUI, since the closing callback empties it again; while it is set, further
    // clicks are ignored.
    _uiSetting = engine::Ref<engine::Component>(item);
    dialog->SetModeMain();
    dialog->ShowUI(true, true, bound([this] { _uiSetting = engine::Ref<engine::Component>(); }));
}

void ControllerGameMainScene::_OnButtonTestOnSetting() {
    ArchiveManager* archive = services::Archive();
    if (!archive) return;
    archive->LifeHeart().AddRemainedHeart(5, true);
    archive->LifeHeart().Save();
    _RefreshUIEnergy(false);
}

void ControllerGameMainScene::_OnUIMenuCharacter_CharacterClicked(
    DescriptorElement::QVCharacterType /*type*/) {
    if (_tabMainMenu) _tabMainMenu->RefreshBadge();
}

engine::Routine ControllerGameMainScene::_CoroutineForUpdateUIEnergy() {
    for (;;) {
        // Fetched anew in each round, so the display starts working as soon as an archive exists.
        ArchiveManager* archive = services::Archive();
        if (_uiEnergy && archive) {
            ArchiveLifeHeart& hearts = archive->LifeHeart();
            // The forced check comes first in each round; the remaining time and the count that
            // follow are read with false. Full hearts blank the countdown, otherwise it shows the
            // time to the next refill.
            if (hearts.IsHeartFull(true))
                _uiEnergy->SetCustomText("");
            else
                _uiEnergy->SetCustomText(
                    AfxGlobal::TimeToString(hearts.GetRemainedSecondsToNextRefill(false), false, true));
            _RefreshUIEnergy(false);
        }
        // Stands outside the condition on purpose: if it ran only with an archive present, a
        // missing one would make the loop spin without ever giving the frame back.
        co_await engine::WaitForSeconds{kHeartRefreshSeconds};
    }
}

// The value passed in feeds only the flying effect. The number shown afterwards is the archive's
// balance, so the reward must already be stored there to appear. If the pool has no effect to
// give, the display is updated at once.
engine::Routine ControllerGameMainScene::CoroutineShowCoinCollection(float val) {
    if (!_uiMoney) co_return;
    ObjectPoolManager* pool = menu::Pool();
    if (auto* fly = pool ? pool->PopupObject<QVPfUIEffectCoinCollectedBend>(
                               QVObjectPoolItemType::QVPfUIEffectCoinCollectedBend, nullptr)
                         : nullptr) {
        fly->ShowEffect(true, _uiMoney->GetMoneyIconPosition(), true, 0, val, {}, nullptr);
        // The condition runs in later frames, so it captures a reference instead of the raw
        // pointer.
        engine::Ref<QVObjectPoolItemBase> flight(fly);
        // A named awaiter: g++ 12 destroys a temporary in a co_await expression twice.
        engine::WaitUntil parked{[flight] { return menu::IsParked(flight); }};
        co_await parked;
    }
    // Tested a second time because the widget may have gone while the routine was waiting for the
    // effect.
    if (!_uiMoney) co_return;
    if (ArchiveItems* items = menu::Items()) _uiMoney->SetMoney(items->GetMoney());
    _uiMoney->ShowMoneyEarningEffect();
}

// Follows the same path as the coins, with the same effect class taken from the pool under its
// energy type.
engine::Routine ControllerGameMainScene::CoroutineShowEnergyCollection(float val) {
    if (!_uiEnergy) co_return;
    ObjectPoolManager* pool = menu::Pool();
    if (auto* fly = pool ? pool->PopupObject<QVPfUIEffectCoinCollectedBend>(
                               QVObjectPoolItemType::QVPfUIEffectEnergyCollectedBend, nullptr)
                         : nullptr) {
        fly->ShowEffect(true, _uiEnergy->GetMoneyIconPosition(), true, 0, val, {}, nullptr);
        engine::Ref<QVObjectPoolItemBase> flight(fly);
        // A named awaiter: g++ 12 destroys a temporary in a co_await expression twice.
        engine::WaitUntil parked{[flight] { return menu::IsParked(flight); }};
        co_await parked;
    }
    if (!_uiEnergy) co_return;
    if (ArchiveItems* items = menu::Items()) _uiEnergy->SetMoney(static_cast<float>(items->GetEnergy()));
    _uiEnergy->ShowMoneyEarningEffect();
}

// The gem effect brings its own routine, so this one awaits that directly instead of polling until
// the object is parked.
engine::Routine ControllerGameMainScene::CoroutineShowGoldCollection(float val) {
    if (!_uiGem) co_return;
    ObjectPoolManager* pool = menu::Pool();
    if (auto* fly = pool ? pool->PopupObject<QVPfUIEffectGemCollected>(
                               QVObjectPoolItemType::QVPfUIEffectGemCollected, nullptr)
                         : nullptr)
        co_await fly->startRoutine(
            fly->CoroutineShowEffect(true, _uiGem->GetMoneyIconPosition(), true, val, {}));
    // As with the coins, the widget is checked again after the wait.
    if (!_uiGem) co_return;
    if (ArchiveItems* items = menu::Items()) _uiGem->SetMoney(static_cast<float>(items->GetGem()));
    _uiGem->ShowMoneyEarningEffect();
}

engine::Routine ControllerGameMainScene::_CoroutineRefreshShopUI() {
    co_await engine::WaitForEndOfFrame{};
    // Looked up only after the wait, so a UI controller or shop screen that is missing by then is
    // skipped.
    if (_ui && _ui->MenuShop()) _ui->MenuShop()->RefreshUIShop();
}

engine::Routine ControllerGameMainScene::_CoroutineTryToShowInitialNotificationUI() {
    co_await startRoutine(_CoroutineShowUnlockSpecialItem());
}

engine::Routine ControllerGameMainScene::_CoroutineShowUnlockSpecialItem() {
    ArchiveManager* archive = services::Archive();
    if (!archive) co_return;
    ArchiveBoosterStatus& booster = archive->BoosterStatus();
    // Copied before the field is reset, because the dialog further down still needs the type.
    const auto item = booster.PendingShowUnlockSpecialItem;
    if (item == DescriptorElement::QVSpecialItemType::None) co_return;
    // Cleared and saved before anything shows, so the popup appears once.
    booster.PendingShowUnlockSpecialItem = DescriptorElement::QVSpecialItemType::None;
    booster.Save();
    ObjectPoolManager* pool = menu::Pool();
    auto* dialog = pool ? pool->CreateObject<QVPfUIUnlockSpecialItem>(
                              QVObjectPoolItemType::QVPfUIUnlockSpecialItem, nullptr)
                        : nullptr;
    // The pending mark is already cleared and saved at this point, so leaving here means the popup
    // is not offered again for this item.
    if (!dialog) co_return;
    dialog->SetSpecialItemType(item);
    // Without a battle screen the popup gets the origin instead of the play button's position.
    const glm::vec3 position =
        _ui && _ui->MenuBattle() ? _ui->MenuBattle()->GetPlayButtonPosition() : glm::vec3(0.0f);
    co_await dialog->startRoutine(dialog->CoroutineShowUI(position));
}

} // namespace game
