/*
 * Simulates full-screen adverts and banners without a network. A load or show records the call,
 * takes an answer from the script and queues a callback; that callback updates the state, records
 * the notification and raises the matching event. Interstitial and rewarded units share load(),
 * isReady() and show(), with the kind choosing the ready map, the names and the events. The ready
 * flag links the steps: a successful load sets it and a show uses it up. Banners skip the script
 * and the queue and change their stored state directly.
 */
#include "engine/services/MediationService.h"

#include "engine/core/Engine.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/ServiceQueue.h"

namespace engine {

namespace {
constexpr const char* kService = "mediation";
} // namespace

MediationService& MediationService::of(Engine& engine) {
    MediationService& service = engine.store<MediationService>();
    // Set on each access, because the methods below dereference m_engine without a check.
    service.m_engine = &engine;
    return service;
}

void MediationService::note(const char* operation, nlohmann::json args) {
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, operation, std::move(args));
}

void MediationService::later(double seconds, std::function<void()> action) {
    ServiceQueue::of(*m_engine).after(seconds, std::move(action));
}

void MediationService::initialize(std::function<void()> onReady) {
    note("initialize", nlohmann::json::object());
    const ServiceAnswer answer = m_script.next("initialize");
    // Nothing is queued on failure, so `onReady` is dropped without a call and only the
    // "initialize" record remains.
    if (!answer.success) return;
    later(answer.delaySeconds, [this, onReady = std::move(onReady)] {
        // Set before `onReady` runs, so the callback already sees isInitialized() return true.
        m_initialized = true;
        note("initialized", nlohmann::json::object());
        if (onReady) onReady();
    });
}

// ---- full-screen units ---------------------------------------------------------------------------------

void MediationService::load(Kind kind, const std::string& adUnitId) {
    const bool interstitial = kind == Kind::Interstitial;
    note(interstitial ? "loadInterstitial" : "loadRewardedAd", {{"adUnitId", adUnitId}});
    // The script's names differ from the recorded ones for rewarded units: "loadRewarded" here,
    // "loadRewardedAd" in the log. A behaviour set under the recorded name would not be found.
    ServiceAnswer answer = m_script.next(interstitial ? "loadInterstitial" : "loadRewarded");
    // The attempt has already been counted, so a load without an id also uses up one scripted
    // answer; its result is then forced to a failure that arrives after the scripted delay.
    if (adUnitId.empty()) {
        m_engine->log().warning("mediation: load without an ad unit id");
        answer.success = false;
    }
    // The id is captured by value, since the caller's string may be gone when the queue runs this.
    // `this` is captured too, so the service has to outlive the queued callback.
    later(answer.delaySeconds, [this, kind, adUnitId, success = answer.success] {
        const bool inter = kind == Kind::Interstitial;
        // The unit is marked ready before the event is raised, so a handler can show it straight
        // away. The notification is recorded first as well, which keeps it ahead of any calls the
        // handler makes.
        if (success) {
            (inter ? m_readyInterstitials : m_readyRewarded)[adUnitId] = true;
            note(inter ? "interstitialLoaded" : "rewardedLoaded", {{"adUnitId", adUnitId}});
            (inter ? interstitialLoaded : rewardedLoaded).raise(adUnitId);
        } else {
            note(inter ? "interstitialLoadFailed" : "rewardedLoadFailed",
                 {{"adUnitId", adUnitId}, {"errorCode", kNoFill}});
            (inter ? interstitialLoadFailed : rewardedLoadFailed).raise(adUnitId, kNoFill);
        }
    });
}

bool MediationService::isReady(Kind kind, const std::string& adUnitId) {
    const auto& ready = kind == Kind::Interstitial ? m_readyInterstitials : m_readyRewarded;
    // Uses find() so that asking about an unknown unit adds no entry to the map. The script isn't
    // consulted, so polling uses up no scripted answers.
    auto it = ready.find(adUnitId);
    const bool result = it != ready.end() && it->second;
    note(kind == Kind::Interstitial ? "isInterstitialReady" : "isRewardedAdReady",
         {{"adUnitId", adUnitId}, {"ready", result}});
    return result;
}

void MediationService::show(Kind kind, const std::string& adUnitId, const std::string& placement,
                            const std::string& customData) {
    const bool interstitial = kind == Kind::Interstitial;
    auto& ready = interstitial ? m_readyInterstitials : m_readyRewarded;
    // An unknown unit gets a false entry here and is treated as not ready.
    const bool wasReady = ready[adUnitId];
    note(interstitial ? "showInterstitial" : "showRewardedAd",
         {{"adUnitId", adUnitId}, {"placement", placement}, {"customData", customData}, {"ready", wasReady}});
    // The answer for a unit that isn't ready: failure without delay. The script is asked only for
    // ready units, so its attempt count leaves out shows that could not have started.
    ServiceAnswer answer{false, 0.0};
    if (wasReady) answer = m_script.next(interstitial ? "showInterstitial" : "showRewarded");
    // Readiness is spent at the call, even if the script refuses the show. A second show before
    // another load succeeds therefore ends in display-failed with code -23.
    ready[adUnitId] = false;
    later(answer.delaySeconds, [this, kind, adUnitId, success = answer.success] {
        const bool inter = kind == Kind::Interstitial;
        if (!success) {
            note(inter ? "interstitialDisplayFailed" : "rewardedDisplayFailed",
                 {{"adUnitId", adUnitId}, {"errorCode", kDisplayFailed}});
            (inter ? interstitialDisplayFailed : rewardedDisplayFailed).raise(adUnitId, kDisplayFailed);
            return;
        }
        // Only rewarded units pay out, and they do so before the hidden event, so a handler for
        // closing can already rely on the reward having been raised.
        if (!inter) {
            note("rewardReceived", {{"adUnitId", adUnitId}});
            rewardReceived.raise(adUnitId);
            note("rewardedRevenuePaid", {{"adUnitId", adUnitId}, {"revenue", kImpressionRevenue}});
            rewardedRevenuePaid.raise(adUnitId, kImpressionRevenue);
        }
        note(inter ? "interstitialHidden" : "rewardedHidden", {{"adUnitId", adUnitId}});
        (inter ? interstitialHidden : rewardedHidden).raise(adUnitId);
    });
}

void MediationService::loadInterstitial(const std::string& adUnitId) {
    load(Kind::Interstitial, adUnitId);
}
bool MediationService::isInterstitialReady(const std::string& adUnitId) {
    return isReady(Kind::Interstitial, adUnitId);
}
void MediationService::showInterstitial(const std::string& adUnitId, const std::string& placement,
                                        const std::string& customData) {
    show(Kind::Interstitial, adUnitId, placement, customData);
}

void MediationService::loadRewardedAd(const std::string& adUnitId) {
    load(Kind::Rewarded, adUnitId);
}
bool MediationService::isRewardedAdReady(const std::string& adUnitId) {
    return isReady(Kind::Rewarded, adUnitId);
}
void MediationService::showRewardedAd(const std::string& adUnitId, const std::string& placement,
                                      const std::string& customData) {
    show(Kind::Rewarded, adUnitId, placement, customData);
}

// ---- banner --------------------------------------------------------------------------------------------

MediationService::Banner* MediationService::banner(const std::string& adUnitId, const char* operation) {
    // Shared lookup for the banner setters: it warns and returns null for an unknown id instead of
    // creating a banner. The pointer stays valid while other banners are added, as std::map
    // doesn't move its elements.
    auto it = m_banners.find(adUnitId);
    if (it != m_banners.end()) return &it->second;
    m_engine->log().warning("mediation: {} for banner '{}', which was never created", operation, adUnitId);
    return nullptr;
}

void MediationService::createBanner(const std::string& adUnitId, BannerPosition position) {
    note("createBanner", {{"adUnitId", adUnitId}, {"position", static_cast<int>(position)}});
    // Creating an existing banner again changes only its position; its shown state, background and
    // extras are kept. A new one starts hidden.
    m_banners[adUnitId].position = position;
}

void MediationService::setBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    // Recorded before the lookup, so the log also holds calls for banners that don't exist; those
    // calls change nothing else.
    note("setBannerExtraParameter", {{"adUnitId", adUnitId}, {"key", key}, {"value", value}});
    if (Banner* b = banner(adUnitId, "extra parameter")) b->extras[key] = value;
}

void MediationService::setBannerBackgroundColor(const std::string& adUnitId, const glm::vec4& color) {
    note("setBannerBackgroundColor",
         {{"adUnitId", adUnitId}, {"color", {color.x, color.y, color.z, color.w}}});
    if (Banner* b = banner(adUnitId, "background colour")) b->background = color;
}

void MediationService::showBanner(const std::string& adUnitId) {
    note("showBanner", {{"adUnitId", adUnitId}});
    if (Banner* b = banner(adUnitId, "show")) b->shown = true;
}

void MediationService::hideBanner(const std::string& adUnitId) {
    note("hideBanner", {{"adUnitId", adUnitId}});
    if (Banner* b = banner(adUnitId, "hide")) b->shown = false;
}

bool MediationService::bannerExists(const std::string& adUnitId) const {
    // Unlike the readiness queries, the two banner queries leave no record in the call log.
    return m_banners.count(adUnitId) != 0;
}

bool MediationService::isBannerShown(const std::string& adUnitId) const {
    auto it = m_banners.find(adUnitId);
    return it != m_banners.end() && it->second.shown;
}

} // namespace engine
