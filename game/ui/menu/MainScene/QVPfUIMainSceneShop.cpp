/*
 * Handles two shop packs that are earned through a rewarded video. A click checks the pack's
 * waiting time, reads its amount and asks for the video; _OnRewardVideoComplete then picks the
 * grant by ad type. A grant saves the new balance, then the time of the next claim, and shows a
 * dialog last. The packs have separate balances and waiting times, so claiming one does not hold
 * up the other.
 */
#include "game/ui/menu/MainScene/QVPfUIMainSceneShop.h"

#include "engine/text/TextFormat.h"
#include "game/archive/ArchiveManager.h"
#include "game/config/Define.h"
#include "game/controller/ControllerGameMainScene.h"
#include "game/effect/ui/QVPfUIConfirmCollect.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/ui/menu/MenuSupport.h"

namespace game {

namespace {

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Gives a pointer into the archive, or null while the managers or the archive do not exist.
ArchiveRVStatus* RVStatus() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    return archive ? &archive->RVStatus() : nullptr;
}

// The whole-number amount a reward value carries; 0 without one.
int WholeAmount(const std::any& value) {
    // The cast drops any fraction: 2.9 becomes 2.
    return static_cast<int>(menu::RewardFloat(value, 0.0f));
}

QVPfUIConfirmCollect* PopCollectDialog() {
    ObjectPoolManager* pool = menu::Pool();
    return pool ? pool->PopupObject<QVPfUIConfirmCollect>(QVObjectPoolItemType::QVPfUIConfirmCollect, nullptr)
                : nullptr;
}

} // namespace

void QVPfUIMainSceneShop::_MyAwake() {
    if (_shop) _shop->MainSceneShopRef = engine::Ref<engine::Component>(this);
}

void QVPfUIMainSceneShop::RefreshUIShop() {
    if (_shop) _shop->RefreshUI();
}

// Shop items other than these two packs are ignored.
void QVPfUIMainSceneShop::_OnShopItemRVClicked(DescriptorElement::QVShopItem shopItem) {
    if (shopItem == DescriptorElement::QVShopItem::EnergyPackRV)
        _HandleEnergyPackRV();
    else if (shopItem == DescriptorElement::QVShopItem::MoneyPackRV)
        _HandleMoneyPackRV();
}

void QVPfUIMainSceneShop::_HandleMoneyPackRV() {
    ArchiveRVStatus* status = RVStatus();
    // The wait is over once the current time equals the stored one; a click before that does
    // nothing.
    if (status && ArchiveClock::UtcNow() < status->NextRewardGoldInShop) return;
    float money = 0.0f;
    int energy = 0;
    // One call serves both packs through two output values; this pack uses money and ignores
    // energy.
    DescriptorElement::GetValueOfShopItem(DescriptorElement::QVShopItem::MoneyPackRV, money, energy);
    // The value holds a float here and an int for the energy pack; both grants read it back
    // through WholeAmount.
    _ShowRewardAD(_MoneyPackADType(), std::any(money));
}

void QVPfUIMainSceneShop::_HandleEnergyPackRV() {
    ArchiveRVStatus* status = RVStatus();
    // The energy pack waits on the coin time because _GrantCoins pays it out and sets that time.
    // The names differ, but the two belong together.
    if (status && ArchiveClock::UtcNow() < status->NextRewardCoinInShop) return;
    float money = 0.0f;
    int energy = 0;
    DescriptorElement::GetValueOfShopItem(DescriptorElement::QVShopItem::EnergyPackRV, money, energy);
    _ShowRewardAD(_EnergyPackADType(), std::any(energy));
}

void QVPfUIMainSceneShop::_ShowRewardAD(QVRewardADType adType, std::any rewardValue) {
    // The amount goes along with the request, and the grant works from the value handed to the
    // callback, not from a new lookup.
    menu::ShowRewardADOrTicket(*this, adType, std::move(rewardValue), true,
                               [this](bool success, bool complete, QVRewardADType type, std::any value) {
                                   _OnRewardVideoComplete(success, complete, type, std::move(value));
                               });
}

void QVPfUIMainSceneShop::_OnRewardVideoComplete(bool bSuccess, bool bComplete, QVRewardADType adType,
                                                 std::any rewardValue) {
    // Both flags have to be true; one alone pays nothing and shows the toast.
    if (!bSuccess || !bComplete) {
        menu::ShowToast(Define::TextMsgFailedToShowVideoAD, kRed);
        return;
    }
    if (adType == _EnergyPackADType())
        _GrantCoins(rewardValue);
    else if (adType == _MoneyPackADType())
        _GrantGolds(rewardValue);
}

void QVPfUIMainSceneShop::_GrantCoins(const std::any& rewardValue) {
    const int collected = WholeAmount(rewardValue);
    if (ArchiveItems* items = menu::Items()) {
        // The energy pack's amount ends up in the money balance, which is a float, hence the cast.
        items->SetMoney(items->GetMoney() + static_cast<float>(collected));
        items->Save();
    }
    if (ArchiveRVStatus* status = RVStatus()) {
        // The period is in minutes and addSeconds takes seconds, so 5 minutes would become 300.
        // The wait runs from the grant, not from the click.
        status->NextRewardCoinInShop =
            ArchiveClock::UtcNow().addSeconds(Define::CoinPackRVPeriodInMinute * 60.0);
        status->Save();
    }
    QVPfUIConfirmCollect* dialog = PopCollectDialog();
    // The balance and the wait have been dealt with above, so without a dialog just the message
    // and the collection display are skipped.
    if (!dialog) return;
    dialog->SetCollectItemCoin();
    dialog->SetTitle(
        engine::formatText(engine::DecimalMode::Point, Define::TextCollectedTitleCoin, {collected}));
    dialog->SetDescription("");
    // The amount is copied into the callback, which can then run after this method has returned.
    dialog->ShowUI(bound([this, collected] {
        if (ControllerGameMainScene* controller = Controller())
            startRoutine(controller->CoroutineShowCoinCollection(static_cast<float>(collected)));
    }));
}

// Takes the same steps as _GrantCoins for the money pack, whose amount goes to the gem balance as
// a whole number.
void QVPfUIMainSceneShop::_GrantGolds(const std::any& rewardValue) {
    const int collected = WholeAmount(rewardValue);
    if (ArchiveItems* items = menu::Items()) {
        items->SetGem(items->GetGem() + collected);
        items->Save();
    }
    if (ArchiveRVStatus* status = RVStatus()) {
        // Kept apart from the coin time, so a claim here leaves the energy pack's wait as it was.
        status->NextRewardGoldInShop =
            ArchiveClock::UtcNow().addSeconds(Define::GoldPackRVPeriodInMinute * 60.0);
        status->Save();
    }
    QVPfUIConfirmCollect* dialog = PopCollectDialog();
    if (!dialog) return;
    dialog->SetCollectItemGold();
    dialog->SetTitle(
        engine::formatText(engine::DecimalMode::Point, Define::TextCollectedTitleGold, {collected}));
    dialog->SetDescription("");
    // The controller is looked up when the callback runs, and without one no collection is shown.
    dialog->ShowUI(bound([this, collected] {
        if (ControllerGameMainScene* controller = Controller())
            startRoutine(controller->CoroutineShowGoldCollection(static_cast<float>(collected)));
    }));
}

} // namespace game
