/*
 * Gives the menu screens shared access to the managers and one route for rewarded videos. Services
 * are looked up through Managers::Instance() at call time and nothing is cached, so a service that
 * appears or goes away later is handled at the next call. For a reward, ShowRewardADOrTicket
 * settles the request with a ticket if there is one, and otherwise hands it to ShowRewardVideo,
 * which binds the callback to its owner and asks the advert module.
 */
#include "game/ui/menu/MenuSupport.h"

#include "engine/core/Component.h"
#include "game/archive/ArchiveManager.h"
#include "game/effect/ui/QVPfUIEffectToastMessage.h"
#include "game/framework/eventsystem/GameEvent.h"
#include "game/framework/eventsystem/Messenger.h"
#include "game/managers/ADManagerBase.h"
#include "game/managers/AudioManager.h"
#include "game/managers/HapticManager.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"

namespace game::menu {

namespace {

constexpr float kToastFontSize = 48.0f;

} // namespace

ArchiveItems* Items() {
    Managers* holder = Managers::Instance();
    ArchiveManager* archive = holder ? holder->Archive() : nullptr;
    // Points at the archive manager's own object, so fetch it when needed instead of storing it.
    return archive ? &archive->Items() : nullptr;
}

ObjectPoolManager* Pool() {
    Managers* holder = Managers::Instance();
    return holder ? holder->ObjectPool() : nullptr;
}

bool IsParked(const engine::Ref<QVObjectPoolItemBase>& item) {
    // An empty reference counts as parked, so a caller polling this also stops waiting when the
    // effect was never obtained.
    return !item || item->IsObjectPooled();
}

void ReturnToPool(QVObjectPoolItemBase* item) {
    if (ObjectPoolManager* pool = Pool()) pool->ReturnObject(item);
}

void PlayButtonClick() {
    if (Managers* holder = Managers::Instance(); holder && holder->Audio())
        holder->Audio()->PlaySfxButtonClick();
}

void PlayMoneyObtained() {
    if (Managers* holder = Managers::Instance(); holder && holder->Audio())
        holder->Audio()->PlaySfxMoneyObtained();
}

void PlayUpgraded() {
    if (Managers* holder = Managers::Instance(); holder && holder->Audio())
        holder->Audio()->PlaySfxUpgraded();
}

void HapticLight() {
    if (Managers* holder = Managers::Instance(); holder && holder->Haptic())
        holder->Haptic()->HapticsLightImpact();
}

void ShowInterstitial(int currentLevelIndex) {
    if (Managers* holder = Managers::Instance(); holder && holder->AD())
        holder->AD()->ShowInterstitial(currentLevelIndex);
}

void ShowToast(const std::string& message, const glm::vec4& color) {
    ObjectPoolManager* pool = Pool();
    auto* toast = pool ? pool->PopupObject<QVPfUIEffectToastMessage>(
                             QVObjectPoolItemType::QVPfUIEffectToastMessage, nullptr)
                       : nullptr;
    if (!toast) return;
    // Position, text, size and colour are all set before StartEffect, since a pooled toast may
    // still carry those of its last use.
    toast->SetPositionToCenter();
    toast->SetMessage(message);
    toast->SetFontSize(kToastFontSize);
    toast->SetTextColor(color);
    toast->StartEffect(0.0f);
}

void ShowToast(const std::string& message) {
    // All four components are 1, which gives opaque white.
    ShowToast(message, glm::vec4(1.0f));
}

void ShowRewardVideo(const engine::Component& owner, QVRewardElement::QVRewardADType adType, std::any value,
                     RewardCallback onComplete) {
    // The callback is moved into the bound one, so only `bound` may be used from here on.
    RewardCallback bound =
        owner.boundArgs<bool, bool, QVRewardElement::QVRewardADType, std::any>(std::move(onComplete));
    Managers* holder = Managers::Instance();
    if (holder && holder->AD()) {
        holder->AD()->ShowRewardVideo(QVRewardElement::PlacementNameOf(adType), adType, std::move(value),
                                      std::move(bound));
        // This return is essential: `value` and `bound` have been moved from, and the fallback
        // below would use them again.
        return;
    }
    // Without an advert module no video can run: the caller hears of it as it would from the module.
    bound(false, false, adType, value);
}

void ShowRewardADOrTicket(const engine::Component& owner, QVRewardElement::QVRewardADType adType,
                          std::any value, bool ticketSuccess, RewardCallback onComplete) {
    ArchiveItems* items = Items();
    if (items && items->GetVideoTicket() > 0) {
        // With 2 tickets, 1 is stored and saved before the event goes out, so listeners read the
        // new count. The ticket is spent even when ticketSuccess is false.
        items->SetVideoTicket(items->GetVideoTicket() - 1);
        items->Save();
        Messenger::Broadcast<>(GameEvent::EVENT_VIDEOTICKET_CHANGED);
        // Runs before this function returns, so the caller must have its own state ready before
        // asking.
        if (onComplete) onComplete(ticketSuccess, true, adType, value);
        return;
    }
    ShowRewardVideo(owner, adType, std::move(value), std::move(onComplete));
}

float RewardFloat(const std::any& value, float fallback) {
    // The pointer form of any_cast needs the exact type and yields null instead of throwing. An
    // int 5 becomes 5.0f, while a long, a string or an empty value ends at the fallback.
    if (const float* f = std::any_cast<float>(&value)) return *f;
    if (const double* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
    if (const int* i = std::any_cast<int>(&value)) return static_cast<float>(*i);
    return fallback;
}

} // namespace game::menu
