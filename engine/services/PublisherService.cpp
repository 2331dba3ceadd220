/*
 * Answers the game's publisher calls from settings and a script, recording each in the call log.
 * Interstitials pass two gates, first the interval and then the script, and only a shown one
 * restarts the interval. Rewarded videos take one scripted answer for readiness and a second for
 * the outcome, which reaches the caller later through the service queue. Game and custom events
 * are only recorded.
 */
#include "engine/services/PublisherService.h"

#include "engine/core/Engine.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ServiceSettings.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Every engine time test allows this much.
constexpr double kTimeEpsilon = 1e-6;
constexpr const char* kService = "publisher";
} // namespace

PublisherService& PublisherService::of(Engine& engine) {
    PublisherService& service = engine.store<PublisherService>();
    service.m_engine = &engine;
    return service;
}

bool PublisherService::isInABSample(std::string_view sampleName) {
    const auto& samples = m_engine->store<ServiceSettings>().abSamples;
    // An exact, case-sensitive comparison with each configured name.
    const bool member = std::find(samples.begin(), samples.end(), sampleName) != samples.end();
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "isInABSample",
                                         {{"sample", std::string(sampleName)}, {"member", member}});
    return member;
}

void PublisherService::setInterstitialInterval(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        m_engine->log().warning("publisher: interstitial interval {} refused", seconds);
        // NaN, infinite and negative values fall back to the current interval, so the record below
        // shows the interval in force rather than the refused value. Zero is accepted and lifts
        // the limit.
        seconds = m_interval;
    }
    m_interval = seconds;
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "setInterstitialInterval",
                                         {{"seconds", seconds}});
}

bool PublisherService::showInterstitial(std::function<void()> onClosed, float value, bool flag) {
    const double now = m_engine->time().unscaledTime;
    // The first interstitial has no predecessor and passes at once. With one shown at 100 s and an
    // interval of 120 s, a call at 219 s is blocked and one at 220 s passes; the epsilon keeps
    // rounding from blocking a call right on the boundary.
    const bool intervalPassed =
        !m_anyInterstitialShown || now + kTimeEpsilon >= m_lastInterstitial + m_interval;
    bool shown = false;
    ServiceAnswer answer;
    if (intervalPassed) {
        // Asked only once the interval has passed, so a blocked call uses up no scripted answer.
        answer = m_script.next("showInterstitial");
        shown = answer.success;
    }
    ServiceCallLog::of(*m_engine).record(
        *m_engine, kService, "showInterstitial",
        {{"value", value}, {"flag", flag}, {"hasCallback", static_cast<bool>(onClosed)}, {"shown", shown}});
    // A refusal leaves the time and count untouched, so the next call may try again at once, and
    // `onClosed` is not called.
    if (!shown) return false;
    m_anyInterstitialShown = true;
    // The interval runs from the moment of showing, not from the closing, which may come later by
    // the scripted delay.
    m_lastInterstitial = now;
    ++m_interstitialsShown;
    if (onClosed) ServiceQueue::of(*m_engine).after(answer.delaySeconds, std::move(onClosed));
    return true;
}

bool PublisherService::isRewardedVideoReady() {
    // Asking counts as an attempt of "rewardedReady", the same counter showRewardedVideo() draws
    // on. With failTimes(1), a query that returns false is followed by a show that starts.
    const bool ready = m_script.next("rewardedReady").success;
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "isRewardedVideoReady", {{"ready", ready}});
    return ready;
}

bool PublisherService::showRewardedVideo(std::function<void(bool success)> onComplete) {
    const bool ready = m_script.next("rewardedReady").success;
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "showRewardedVideo", {{"started", ready}});
    if (!ready) return false;
    // A failure here means the video started but wasn't completed: the method still returns true
    // and `onComplete` receives false.
    const ServiceAnswer answer = m_script.next("showRewardedVideo");
    // A local copy lets the callback capture the engine pointer alone, without holding `this`.
    Engine* engine = m_engine;
    ServiceQueue::of(*m_engine).after(answer.delaySeconds, [engine, success = answer.success, onComplete] {
        ServiceCallLog::of(*engine).record(*engine, kService, "rewardedVideoCompleted",
                                           {{"success", success}});
        if (onComplete) onComplete(success);
    });
    return true;
}

void PublisherService::gameStarted(int level) {
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "gameStarted", {{"level", level}});
}

void PublisherService::gameFinished(bool success) {
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "gameFinished", {{"success", success}});
}

void PublisherService::customEvent(int eventId, int count) {
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "customEvent",
                                         {{"eventId", eventId}, {"count", count}});
}

} // namespace engine
