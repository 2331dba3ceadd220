/*
 * Announces a new store level: ShowDialogBox keeps the level and rewards, starts confetti and
 * sound, pauses the game if asked, then shows the panel and fills the list. _RefreshUnlockItems
 * turns the static tables, the archive and the rewards into _allUnlockItems; the scroll list then
 * asks _OnGetItemByIndex for rows, and FillRow writes each from the entry at the same index. The
 * OK button restores the time scale, calls the exit callback and destroys the dialog. _Cleanup
 * resets this state and also ends a pause that is still held.
 */
#include "game/ui/dialog/QVPfUICafeLevelUpgraded.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteAssets.h"
#include "engine/text/TextFormat.h"
#include "game/effect/ui/QVPfUIEffectUIParticleAutoDestroy.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/managers/AudioManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/SpriteManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/staticdata/QVStaticData.h"
#include "game/ui/dialog/DialogServices.h"

#include <cmath>

namespace game {

namespace {

using Kind = QVPfUICafeLevelUpgraded::_QVUnlockItemType;
using Row = QVPfUICafeLevelUpgraded::_QVUnlockInfoData;

// Makes an entry with just its kind set; the caller then fills the one field that belongs to that
// kind, and the others keep their None or zero defaults.
Row RowOf(Kind kind) {
    Row row;
    row.UnlockType = kind;
    return row;
}

// Needs an existing locale handler; FillRow checks HasInstance before it gets here.
std::string Localized(const std::string& key) {
    return QVLocaleHandler::Instance().GetLocalizedString(key);
}

// A yellow heading that ends in a line break, so that the item's name lands on the second line of
// the same text.
std::string UnlockPrefix() {
    return "<#ffff00>" + Localized("TextUNLOCK") + "</color>\r\n";
}

// Gives null for an empty name or when no engine is running, so a row can end up without an icon
// but still get its texts.
std::shared_ptr<const engine::Sprite> SpriteNamed(const std::string& name) {
    engine::Engine* run = engine::Engine::tryCurrent();
    if (name.empty() || !run) return nullptr;
    return engine::SpriteAssets::of(*run).find(name);
}

SpriteManager* Sprites() {
    Managers* holder = Managers::Instance();
    return holder ? holder->Sprites() : nullptr;
}

} // namespace

// A period r means 3600 / r customers per hour, so the gain is the difference between the rates at
// r - f and at r. With a slowest period of 40 seconds and 4 seconds less per level, that is 3600 /
// 36 - 3600 / 40 = 100 - 90, shown as "+10/h".
std::string QVPfUICafeLevelUpgraded::VisitorRateText(float slowestPeriod, float fasterPerLevel) {
    const float r = slowestPeriod;
    const float f = fasterPerLevel;
    // Both periods are divisors below, so each must be above zero; the negated tests also turn
    // away NaN.
    if (!(r > 0.0f) || !(r - f > 0.0f)) return "";
    const double perHour =
        std::fabs((1.0 / static_cast<double>(r - f) - 1.0 / static_cast<double>(r)) * 3600.0);
    return "+" + engine::formatText(engine::DecimalMode::Point, "{0:0.#}", {perHour}) + "/h";
}

void QVPfUICafeLevelUpgraded::awake() {
    // If one of these four references is missing, the OK button stays unbound.
    if (!_pivot || !_rootScale || !_textCafeLevel || !_btnOK) return;
    _btnOK->OnButtonClicked = boundArgs<QVPfUISimpleButton*>(
        QVPfUISimpleButton::Callback([this](QVPfUISimpleButton* b) { _OnButtonOK(b); }));
}

void QVPfUICafeLevelUpgraded::ShowDialogBox(int storeLevel, int rewardEnergy, float rewardMoney,
                                            bool pauseTimer, bool withEffect, ExitCallback onExit) {
    // _OnButtonOK ignores clicks while there is no callback, so a dialog shown without one could
    // not be closed; it is destroyed instead.
    if (!onExit) {
        DestroySelf(0.0f, 0.0f);
        return;
    }
    // These three must be set before _RefreshUnlockItems and _UpdateUI, which read them from the
    // members.
    _storeLevel = storeLevel;
    _rewardEnergy = rewardEnergy;
    _rewardMoney = rewardMoney;
    Managers* holder = Managers::Instance();
    if (ObjectPoolManager* pool = holder ? holder->ObjectPool() : nullptr)
        if (auto* confetti = pool->PopupObject<QVPfUIEffectUIParticleAutoDestroy>(
                QVObjectPoolItemType::QVPfUIEffectConfetti2, nullptr))
            confetti->StartEffect();
    if (AudioManager* audio = holder ? holder->Audio() : nullptr) audio->PlaySfxUpgraded();
    _onExit = std::move(onExit);
    // Begin saves the current time scale and then sets it to 0, so it may run just once per pause:
    // a second call would save 0 as the scale to go back to.
    if (pauseTimer) _pause.Begin(engine());
    _ShowUI(true, withEffect);
    _RefreshUnlockItems();
    _UpdateUI();
}

void QVPfUICafeLevelUpgraded::_ShowUI(bool bShow, bool withEffect) {
    dialog::ShowUI(_pivot ? &_pivot->gameObject() : nullptr, _rootScale, bShow, withEffect);
}

void QVPfUICafeLevelUpgraded::_UpdateUI() {
    if (_textCafeLevel && QVLocaleHandler::HasInstance())
        _textCafeLevel->setText(std::to_string(_storeLevel));
}

void QVPfUICafeLevelUpgraded::_RefreshUnlockItems() {
    QVStaticData* tables = QVStaticData::Instance();
    // Without the tables nothing below runs, so the list and the two root objects stay as they
    // were.
    if (!tables) return;
    _allUnlockItems.clear();
    // The tests here use equality, not "at least": at level 5 an item with unlock level 5 is
    // listed, while those of levels 4 and 6 are not.
    if (tables->TipBox && tables->TipBox->TipBoxUnlockStoreLevel == _storeLevel)
        _allUnlockItems.push_back(RowOf(Kind::UnlockTipBox));
    // Ordinary order app services are passed over; an entry is made just for the expansion packs
    // among them.
    if (tables->OrderAppService)
        for (auto service : DescriptorElement::GetAllOrderAppServiceTypes())
            if (DescriptorElement::IsOrderAppServiceExpansionPack(service) &&
                tables->OrderAppService->UnlockStoreLevelOf(service) == _storeLevel) {
                Row row = RowOf(Kind::UnlockExpansionPack);
                row.UnlockExpansionPackType = service;
                _allUnlockItems.push_back(row);
            }
    if (tables->StaffInfo)
        for (auto staff : DescriptorElement::GetAllStaffTypes())
            if (tables->StaffInfo->UnlockStoreLevelOf(staff) == _storeLevel) {
                Row row = RowOf(Kind::UnlockStaff);
                row.UnlockStaffType = staff;
                _allUnlockItems.push_back(row);
            }
    if (tables->StoreService)
        for (auto service : DescriptorElement::GetAllStoreServiceTypes())
            if (tables->StoreService->GetUnlockLevelOf(service) == _storeLevel) {
                Row row = RowOf(Kind::UnlockStoreService);
                row.UnlockStoreService = service;
                _allUnlockItems.push_back(row);
            }
    if (tables->StoreSection)
        for (int section : tables->StoreSection->GetAllStoreSections())
            if (tables->StoreSection->GetUnlockStoreLevelFor(section) == _storeLevel) {
                Row row = RowOf(Kind::UnlockStoreSection);
                row.UnlockStoreSection = section;
                _allUnlockItems.push_back(row);
            }
    if (const QVStaticDataInventoryItemInfoWrapper* items = tables->InventoryItemInfo())
        for (auto type : QVInteractableType::GetAllInventoryTypes()) {
            // Free ingredients are left out before their data is looked up, whatever unlock level
            // it holds.
            if (QVInteractableType::IsFreeIngredient(type)) continue;
            const auto* item = items->InventoryInfoItemOf(type);
            if (!item || item->UnlockStoreLevel != _storeLevel) continue;
            Row row = RowOf(Kind::UnlockInventory);
            row.UnlockInventory = type;
            _allUnlockItems.push_back(row);
        }
    // Recipes are not listed: a licence is bought, not unlocked by the level.
    ArchiveManager* archive = dialog::Archive();
    // This row depends on the level in the archive, not on _storeLevel. Spawning gets faster only
    // below the maximum level: with a maximum of 20 the row appears at level 19 but not at 20.
    ArchiveCityDataWrapper* city = archive ? archive->CurrentCityData() : nullptr;
    if (city && tables->StoreOption &&
        city->GlobalData().StoreLevel_GetCurrentLevel() < tables->StoreOption->CustomerFasterSpawnMaxLevel)
        _allUnlockItems.push_back(RowOf(Kind::MoreCustomer));
    // A reward of zero or less gets no row. Rewards are added after the unlocks because the list
    // shows entries in the order of this vector.
    if (_rewardEnergy > 0) {
        Row row = RowOf(Kind::Energy);
        row.Energy = _rewardEnergy;
        _allUnlockItems.push_back(row);
    }
    if (_rewardMoney > 0.0f) {
        Row row = RowOf(Kind::Money);
        row.Money = _rewardMoney;
        _allUnlockItems.push_back(row);
    }
    if (_listView) {
        // The list needs its row provider before it is given a count; the call does nothing once
        // that is done.
        _VerifyListViewInit();
        _listView->setListItemCount(static_cast<int>(_allUnlockItems.size()), true);
        // A new count alone says nothing about changed entries, so the rows already on screen are
        // refreshed too.
        _listView->refreshAllShownItems();
    }
    // Reward rows count as entries here, so a level with nothing but an energy reward still shows
    // the list side. The two roots are switched only as a pair, so that one of them is visible at
    // a time.
    if (_rootUnlockService && _rootNoUnlockService) {
        _rootUnlockService->setActive(!_allUnlockItems.empty());
        _rootNoUnlockService->setActive(_allUnlockItems.empty());
    }
}

void QVPfUICafeLevelUpgraded::_VerifyListViewInit() {
    if (_listViewInitialized || !_listView) return;
    // _OnGetItemByIndex asks for rows by _scrollViewPrefabItemName, so this template is used only
    // if its own name matches that string.
    if (_rowTemplate && !_listView->hasTemplate(_rowTemplate->name()))
        _listView->registerTemplate(*_rowTemplate);
    // The provider outlives this call inside the list, so it holds a reference that it can test
    // instead of a bare this pointer.
    const engine::Ref<QVPfUICafeLevelUpgraded> self(this);
    _listView->initListView(0, [self](engine::RecyclingListView& list, int index) -> engine::ListItemView* {
        QVPfUICafeLevelUpgraded* dialog = self.get();
        return dialog ? dialog->_OnGetItemByIndex(list, index) : nullptr;
    });
    _listViewInitialized = true;
}

engine::ListItemView* QVPfUICafeLevelUpgraded::_OnGetItemByIndex(engine::RecyclingListView& listView,
                                                                 int index) {
    // Valid indexes run from 0 to size - 1; with 3 entries, -1 and 3 both give null.
    if (index < 0 || index >= static_cast<int>(_allUnlockItems.size())) return nullptr;
    engine::ListItemView* view = listView.newListItem(_scrollViewPrefabItemName);
    auto* row = view ? view->getComponent<QVPfUILevelUpUnlockItem>() : nullptr;
    if (!row) return nullptr;
    // The flag sits on the view, not on the entry, so a view that is reused for another index is
    // not initialised twice.
    if (!view->initialised) {
        row->InitializeOnce();
        view->initialised = true;
    }
    FillRow(*row, _allUnlockItems[static_cast<std::size_t>(index)]);
    return view;
}

// Each case checks the data it needs before its first setter, so a missing table or item leaves
// the row untouched rather than half filled.
void QVPfUICafeLevelUpgraded::FillRow(QVPfUILevelUpUnlockItem& row, const _QVUnlockInfoData& data) {
    QVStaticData* tables = QVStaticData::Instance();
    SpriteManager* sprites = Sprites();
    if (!QVLocaleHandler::HasInstance()) return;
    const QVLocaleHandler& locale = QVLocaleHandler::Instance();
    switch (data.UnlockType) {
    case Kind::Energy:
        // Energy, money and visitor rate take their icons from the sprite manager; the other kinds
        // look theirs up by name and work without it.
        if (!sprites) return;
        row.SetIcon(sprites->SpriteResourceIconEnergy);
        row.SetTitle(Localized("TextENERGY"));
        row.SetName("+" + std::to_string(data.Energy));
        return;
    case Kind::Money:
        if (!sprites) return;
        row.SetIcon(sprites->SpriteResourceIconMoney);
        row.SetTitle(Localized("TextMONEY"));
        row.SetName("+" + AfxGlobal::PriceToString(data.Money, false, true, true));
        return;
    case Kind::MoreCustomer: {
        if (!sprites || !tables || !tables->StoreOption) return;
        row.SetIcon(sprites->SpriteVisitorRate);
        row.SetTitle(Localized("TextVisitorRate"));
        const QVStaticDataStoreOption& option = *tables->StoreOption;
        // The upper end of the period range is the slowest spawning, which VisitorRateText takes
        // as its starting point.
        row.SetName(VisitorRateText(option.CustomerSpawningPeriodRange.Max,
                                    option.CustomerFasterSpawnPeriodPerLevel));
        return;
    }
    case Kind::UnlockInventory: {
        const QVStaticDataInventoryItemInfoWrapper* items = tables ? tables->InventoryItemInfo() : nullptr;
        const auto* item = items ? items->InventoryInfoItemOf(data.UnlockInventory) : nullptr;
        if (!item) return;
        row.SetIcon(SpriteNamed(item->InventoryIconOf(QVInteractableType::QVCookingStatus::None)));
        row.SetTitle(Localized("TextProduct"));
        row.SetName(UnlockPrefix() + locale.NameOf(data.UnlockInventory));
        return;
    }
    case Kind::UnlockRecipe: {
        const auto* menu =
            tables && tables->MenuInfo ? tables->MenuInfo->MenuInfoOf(data.UnlockRecipe) : nullptr;
        if (!menu) return;
        row.SetIcon(SpriteNamed(menu->MenuIconMain()));
        row.SetTitle(locale.StringOf(QVTabMenuItemType::Manage_License));
        row.SetName(UnlockPrefix() + locale.NameOf(data.UnlockRecipe));
        return;
    }
    case Kind::UnlockStoreSection:
        if (!tables || !tables->StoreSection) return;
        row.SetIcon(SpriteNamed(tables->StoreSection->GetSectionIcon(data.UnlockStoreSection)));
        row.SetTitle(Localized("TextSECTION"));
        row.SetName(UnlockPrefix() + locale.NameOfStoreSection(data.UnlockStoreSection));
        return;
    case Kind::UnlockStoreService:
        if (!tables || !tables->StoreService) return;
        row.SetIcon(SpriteNamed(tables->StoreService->GetServiceIcon(data.UnlockStoreService)));
        row.SetTitle(locale.StringOf(QVTabMenuItemType::Manage_ServiceGrowth));
        row.SetName(UnlockPrefix() + locale.NameOfStoreService(data.UnlockStoreService));
        return;
    case Kind::UnlockStaff:
        if (!tables || !tables->StaffInfo) return;
        row.SetIcon(SpriteNamed(tables->StaffInfo->IconOfStaff(data.UnlockStaffType)));
        row.SetTitle(locale.StringOf(QVTabMenuItemType::Staff));
        row.SetName(UnlockPrefix() + locale.StaffRoleOf(data.UnlockStaffType));
        return;
    case Kind::UnlockExpansionPack:
        if (!tables || !tables->OrderAppService) return;
        row.SetIcon(SpriteNamed(tables->OrderAppService->IconOfService(data.UnlockExpansionPackType)));
        row.SetTitle(Localized("TextExpansionPack"));
        row.SetName(UnlockPrefix() + locale.NameOfOrderAppService(data.UnlockExpansionPackType));
        return;
    case Kind::UnlockTipBox:
        if (!tables || !tables->TipBox) return;
        row.SetIcon(SpriteNamed(tables->TipBox->TipBoxIcon));
        row.SetTitle(Localized("TextTipBox"));
        row.SetName(UnlockPrefix() + Localized("TextTipBox"));
        return;
    }
}

void QVPfUICafeLevelUpgraded::_OnButtonOK(QVPfUISimpleButton* /*btn*/) {
    if (!_onExit) return;
    // Time runs again before the callback, so the opener's code does not start in a frozen game.
    _pause.Restore(engine());
    // Calling a copy keeps the callable valid even if the callback causes _Cleanup to clear
    // _onExit.
    const ExitCallback onExit = _onExit;
    onExit(this);
    // Destruction comes last because the callback receives this dialog and may still use it.
    DestroySelf(0.0f, 0.0f);
}

void QVPfUICafeLevelUpgraded::DestroySelf(float /*delay*/, float /*durationEffect*/) {
    engine().destroy(&gameObject());
}

void QVPfUICafeLevelUpgraded::_Cleanup() {
    // Restore has to come before Clear, which forgets both the saved scale and the fact that a
    // pause is held. It does nothing if this showing never paused.
    _pause.Restore(engine());
    dialog::KillTween(_rootScale);
    _pause.Clear();
    _onExit = nullptr;
    _ShowUI(false, false);
    _rewardMoney = 0.0f;
    _storeLevel = 1;
    _rewardEnergy = 0;
    _allUnlockItems.clear();
    // The list is emptied along with its entries, but _listViewInitialized stays true, so the row
    // provider is not installed again.
    if (_listViewInitialized && _listView) _listView->setListItemCount(0, true);
}

} // namespace game
