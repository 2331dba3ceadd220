#pragma once

#include "game/framework/ads/QVRewardElement.h"

#include <any>
#include <functional>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace game {

class ArchiveItems;
class ObjectPoolManager;
class QVObjectPoolItemBase;

// What the level-game shell's screens share. Each answers null (or does nothing) while the service it needs
// is missing, so a screen tested without the service holder stays quiet.
namespace menu {

using RewardCallback = std::function<void(bool success, bool complete, QVRewardElement::QVRewardADType adType,
                                          std::any rewardValue)>;

ArchiveItems* Items();
ObjectPoolManager* Pool();
// Resumes once a pooled effect has gone back to the pool (or is gone). A fly effect parks itself from its own
// routine, so its caller waits for that instead of awaiting the routine.
bool IsParked(const engine::Ref<QVObjectPoolItemBase>& item);
// Parks the item in the pool; nothing without the pool.
void ReturnToPool(QVObjectPoolItemBase* item);
void PlayButtonClick();
void PlayMoneyObtained();
void PlayUpgraded();
void HapticLight();
// Asks for an interstitial advert; the answer is not used.
void ShowInterstitial(int currentLevelIndex);

// A centred toast (pool 36001) with that text at font size 48, started at once.
void ShowToast(const std::string& message, const glm::vec4& color);
void ShowToast(const std::string& message);

// A video ticket stands in for the video: one is spent, the items file saved, the ticket event raised and
// `onComplete(ticketSuccess, true, ...)` called at once. Otherwise the advert module is asked directly;
// without one, `onComplete(false, false, ...)` is called at once.
void ShowRewardADOrTicket(const engine::Component& owner, QVRewardElement::QVRewardADType adType,
                          std::any value, bool ticketSuccess, RewardCallback onComplete);
// The advert module alone, bound to `owner`; tickets are not consulted.
void ShowRewardVideo(const engine::Component& owner, QVRewardElement::QVRewardADType adType, std::any value,
                     RewardCallback onComplete);

// A float carried in an advert's reward value (float, double or int); `fallback` for anything else.
float RewardFloat(const std::any& value, float fallback);

} // namespace menu
} // namespace game
