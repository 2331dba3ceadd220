/*
 * Turns progression, design and advert events into JSON arguments and passes them to send(), which
 * counts the event, writes it to a file when a path is set, and then records it in the call log.
 * The service must be fetched through of(), which supplies the engine pointer that initialising
 * and sending dereference. initialize() opens no connection: it records the call and ends the
 * flagging of early events.
 */
#include "engine/services/AnalyticsService.h"

#include "engine/core/Engine.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/ServiceSettings.h"

#include <fstream>

namespace engine {

namespace {
constexpr const char* kService = "analytics";
} // namespace

const char* toString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "start";
    case ProgressionStatus::Complete:
        return "complete";
    case ProgressionStatus::Fail:
        return "fail";
    case ProgressionStatus::Undefined:
        break;
    }
    // Undefined and values outside the enum both end up here, so the result is never null.
    return "undefined";
}

const char* toString(AdAction action) {
    switch (action) {
    case AdAction::Clicked:
        return "clicked";
    case AdAction::Show:
        return "show";
    case AdAction::FailedShow:
        return "failedShow";
    case AdAction::RewardReceived:
        return "rewardReceived";
    case AdAction::Undefined:
        break;
    }
    return "undefined";
}

const char* toString(AdType type) {
    switch (type) {
    case AdType::Video:
        return "video";
    case AdType::RewardedVideo:
        return "rewardedVideo";
    case AdType::Playable:
        return "playable";
    case AdType::Interstitial:
        return "interstitial";
    case AdType::OfferWall:
        return "offerWall";
    case AdType::Banner:
        return "banner";
    case AdType::Undefined:
        break;
    }
    return "undefined";
}

AnalyticsService& AnalyticsService::of(Engine& engine) {
    AnalyticsService& service = engine.store<AnalyticsService>();
    service.m_engine = &engine;
    return service;
}

void AnalyticsService::initialize() {
    const auto& settings = m_engine->store<ServiceSettings>();
    // Only whether the keys are set goes into the log, not the keys themselves.
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, "initialize",
                                         {{"hasGameKey", !settings.analyticsGameKey.empty()},
                                          {"hasSecretKey", !settings.analyticsSecretKey.empty()}});
    m_initialized = true;
}

void AnalyticsService::progressionEvent(ProgressionStatus status, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03,
                                        std::optional<int> score) {
    nlohmann::json args{{"status", toString(status)},
                        {"progression01", progression01},
                        {"progression02", progression02},
                        {"progression03", progression03}};
    // The "score" key is left out when there is no score, so a score of 0 stays distinguishable
    // from none.
    if (score) args["score"] = *score;
    send("progressionEvent", std::move(args));
}

void AnalyticsService::designEvent(const std::string& eventName, float value) {
    send("designEvent", {{"eventName", eventName}, {"value", value}});
}

void AnalyticsService::adEvent(AdAction action, AdType adType, const std::string& sdkName,
                               const std::string& placement) {
    send("adEvent", {{"action", toString(action)},
                     {"adType", toString(adType)},
                     {"sdkName", sdkName},
                     {"placement", placement}});
}

void AnalyticsService::send(const char* event, nlohmann::json args) {
    if (!m_initialized) {
        m_engine->log().warning("analytics: {} sent before initialisation", event);
        // The flag is set before the arguments are copied below, so it reaches both the file and
        // the call log.
        args["beforeInitialize"] = true;
    }
    ++m_eventCount;
    const std::string& path = m_engine->store<ServiceSettings>().analyticsEventsPath;
    if (!path.empty()) {
        // Works on a copy: event, time and frame are added for the file only, while the call log
        // gets the plain arguments and stamps its own time and frame.
        nlohmann::json line = args;
        line["event"] = event;
        line["time"] = m_engine->time().unscaledTime;
        line["frame"] = m_engine->time().frameCount;
        append(path, line);
    }
    ServiceCallLog::of(*m_engine).record(*m_engine, kService, event, std::move(args));
}

void AnalyticsService::append(const std::string& path, const nlohmann::json& line) {
    // Opened afresh for each event, so a changed path or a file that becomes writable again takes
    // effect at once. Binary mode keeps '\n' as a single byte on Windows too.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << line.dump() << '\n';
    // Pushes the buffered line out now; otherwise a failed write might not show in the stream
    // state tested next.
    out.flush();
    if (out) {
        // A success re-arms the warning, so a later run of failures is reported again.
        m_writeFailed = false;
        return;
    }
    // Warn once per run of failures, not for every event.
    if (!m_writeFailed) m_engine->log().warning("analytics: cannot append events to '{}'", path);
    m_writeFailed = true;
}

} // namespace engine
