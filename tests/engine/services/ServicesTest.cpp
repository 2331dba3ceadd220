#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/MediationService.h"
#include "engine/services/PublisherService.h"
#include "engine/services/ServiceCallLog.h"
#include "engine/services/ServiceQueue.h"
#include "engine/services/ServiceSettings.h"
#include "tests/support/RunSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    // Gives the names of the operations logged for one service, oldest first, so a test can
    // compare a whole sequence at once.
    std::vector<std::string> ops(const char* service) {
        return ServiceCallLog::of(engine).operations(service);
    }

    // The engine must be declared before the log, because members are initialised in declaration
    // order and the log is fetched from the engine.
    Engine engine{testsupport::quietSettings()};
    ServiceCallLog& log = ServiceCallLog::of(engine);
};

using Ops = std::vector<std::string>;

// Counts every mediation notification into one list, the way an advert adapter listens.
struct MediationProbe {
    // The handlers capture this, so a probe has to stay where it is for as long as the service may
    // still raise events.
    explicit MediationProbe(MediationService& m) {
        m.interstitialLoaded.add([this](const std::string&) { seen.push_back("interstitialLoaded"); });
        m.interstitialLoadFailed.add(
            [this](const std::string&, int) { seen.push_back("interstitialLoadFailed"); });
        m.interstitialDisplayFailed.add(
            [this](const std::string&, int) { seen.push_back("interstitialDisplayFailed"); });
        m.interstitialHidden.add([this](const std::string&) { seen.push_back("interstitialHidden"); });
        m.rewardedLoaded.add([this](const std::string&) { seen.push_back("rewardedLoaded"); });
        m.rewardedLoadFailed.add([this](const std::string&, int) { seen.push_back("rewardedLoadFailed"); });
        m.rewardedDisplayFailed.add(
            [this](const std::string&, int) { seen.push_back("rewardedDisplayFailed"); });
        m.rewardReceived.add([this](const std::string&) { seen.push_back("rewardReceived"); });
        m.rewardedRevenuePaid.add(
            [this](const std::string&, double) { seen.push_back("rewardedRevenuePaid"); });
        m.rewardedHidden.add([this](const std::string&) { seen.push_back("rewardedHidden"); });
    }
    std::vector<std::string> seen;
};

// Has no behaviour of its own; it only serves as the owner whose lifetime a handler is tied to.
class Listener : public Component {};

} // namespace

TEST_F(ServicesTest, MediationSuccessPathArrivesInLaterFrames) {
    MediationService& m = MediationService::of(engine);
    MediationProbe probe(m);
    bool ready = false;
    m.initialize([&] { ready = true; });
    EXPECT_FALSE(ready); // never inside the call
    engine.runFrame();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(m.isInitialized());

    m.loadRewardedAd("rv");
    EXPECT_FALSE(m.isRewardedAdReady("rv"));
    engine.runFrame();
    EXPECT_TRUE(m.isRewardedAdReady("rv"));
    m.showRewardedAd("rv");
    // Showing uses up the loaded ad at once, before the frame that brings the reward and the
    // closing events.
    EXPECT_FALSE(m.isRewardedAdReady("rv"));
    engine.runFrame();
    EXPECT_EQ(probe.seen, (Ops{"rewardedLoaded", "rewardReceived", "rewardedRevenuePaid", "rewardedHidden"}));
    // Readiness queries are logged too, so the three checks above appear in this list. Another
    // query in the test would need another entry here.
    EXPECT_EQ(ops("mediation"),
              (Ops{"initialize", "initialized", "loadRewardedAd", "isRewardedAdReady", "rewardedLoaded",
                   "isRewardedAdReady", "showRewardedAd", "isRewardedAdReady", "rewardReceived",
                   "rewardedRevenuePaid", "rewardedHidden"}));
}

TEST_F(ServicesTest, MediationFailureAndRetryPaths) {
    MediationService& m = MediationService::of(engine);
    MediationProbe probe(m);
    // The first two attempts fail and the third succeeds, which gives two failure events and then
    // one loaded event. The frame run in each pass delivers that attempt's outcome before the next
    // one starts.
    m.script().set("loadInterstitial", ServiceBehaviour::failTimes(2));
    for (int i = 0; i < 3; ++i) {
        m.loadInterstitial("int");
        engine.runFrame();
    }
    EXPECT_EQ(probe.seen, (Ops{"interstitialLoadFailed", "interstitialLoadFailed", "interstitialLoaded"}));
    EXPECT_EQ(m.script().attempts("loadInterstitial"), 3);

    m.script().set("showInterstitial", ServiceBehaviour::fail());
    m.showInterstitial("int");
    engine.runFrame();
    m.showInterstitial("int"); // not ready any more: display fails without asking the script
    engine.runFrame();
    EXPECT_EQ(probe.seen.back(), "interstitialDisplayFailed");
    EXPECT_EQ(log.count("mediation", "interstitialDisplayFailed"), 2);
    // Two failures were logged but the script was asked only once, since the second call stopped
    // at the readiness check.
    EXPECT_EQ(m.script().attempts("showInterstitial"), 1);

    // The default covers operations without an entry of their own, here initialize. When it fails,
    // the ready callback is not called, even after several frames.
    m.script().setDefault(ServiceBehaviour::fail());
    bool ready = false;
    m.initialize([&] { ready = true; });
    engine.runFrames(3);
    EXPECT_FALSE(ready);
}

TEST_F(ServicesTest, DelayedCompletionCountsUnscaledTime) {
    MediationService& m = MediationService::of(engine);
    MediationProbe probe(m);
    // The script's key is loadRewarded, although the method and the logged operation are called
    // loadRewardedAd.
    m.script().set("loadRewarded", ServiceBehaviour::after(0.5));
    // With a time scale of 0 the scaled clock stands still, so the delay can only end if it counts
    // unscaled time. At 1/60 second a frame, 29 frames reach about 0.483 s and the 30th reaches
    // 0.5 s.
    engine.setTimeScale(0.0f);
    m.loadRewardedAd("rv");
    engine.runFrames(29);
    EXPECT_TRUE(probe.seen.empty());
    engine.runFrame();
    EXPECT_EQ(probe.seen, (Ops{"rewardedLoaded"}));
    const auto calls = log.callsOf("mediation");
    EXPECT_NEAR(calls.back().unscaledTime, 0.5, 1e-6);
    EXPECT_EQ(calls.back().frame, 30);
}

TEST_F(ServicesTest, ListenerOfAGoneComponentIsSkipped) {
    MediationService& m = MediationService::of(engine);
    auto* owner = engine.createObject("adapter")->addComponent<Listener>();
    int loaded = 0;
    // The second argument ties the handler to a component. Once that component is gone the handler
    // must not run, and it is dropped from the event's list.
    m.interstitialLoaded.add([&](const std::string&) { ++loaded; }, owner);
    m.loadInterstitial("int");
    engine.runFrame();
    engine.destroy(owner);
    // This frame lets the destruction finish before the next ad is loaded.
    engine.runFrame();
    m.loadInterstitial("int");
    engine.runFrame();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(m.interstitialLoaded.size(), 0u);
}

TEST_F(ServicesTest, BannerCalls) {
    MediationService& m = MediationService::of(engine);
    // Showing a banner that was not created logs a warning, yet the call is still recorded.
    m.showBanner("ban");
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "never created"));
    m.createBanner("ban", BannerPosition::BottomCenter);
    m.setBannerExtraParameter("ban", "adaptive_banner", "true");
    m.setBannerBackgroundColor("ban", glm::vec4(0.0f));
    m.showBanner("ban");
    EXPECT_TRUE(m.isBannerShown("ban"));
    m.hideBanner("ban");
    EXPECT_FALSE(m.isBannerShown("ban"));
    EXPECT_TRUE(m.bannerExists("ban"));
    // Index 2 is the extra parameter: the early showBanner is call 0 and createBanner is call 1.
    EXPECT_EQ(log.calls()[2].args["key"], "adaptive_banner");
}

// Uses its own engine and not the fixture's, because the record limit has to be part of the
// settings the engine is built with.
TEST(ServiceRecordsTest, LogsKeepOnlyTheLatestCallsUpToTheSetting) {
    EngineSettings s;
    s.echoLog = false;
    s.callRecordLimit = 3;
    Engine e(s);
    MediationService& m = MediationService::of(e);
    m.createBanner("ban", BannerPosition::BottomCenter);
    for (int i = 0; i < 10; ++i)
        m.showBanner("ban");
    m.hideBanner("ban");
    const auto& calls = ServiceCallLog::of(e).calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back().operation, "hideBanner");
    // One create, ten shows and one hide make 12 calls. Only the last three are kept, but total()
    // still counts the dropped ones.
    EXPECT_EQ(calls.total(), 12u);
    EXPECT_FALSE(m.isBannerShown("ban")) << "state is kept whole";
    EXPECT_TRUE(m.bannerExists("ban"));
    // The same limit holds for haptics: five calls leave three records.
    for (int i = 0; i < 5; ++i)
        Haptics::of(e).heavy();
    EXPECT_EQ(Haptics::of(e).records().size(), 3u);
}

TEST_F(ServicesTest, PublisherRewardedPathsAndInterstitialInterval) {
    engine.store<ServiceSettings>().abSamples = {"interval180"};
    PublisherService& p = PublisherService::of(engine);
    EXPECT_TRUE(p.isInABSample("interval180"));
    EXPECT_FALSE(p.isInABSample("other"));

    p.setInterstitialInterval(180.0f);
    // The first interstitial starts the interval. At 179 s the next is refused, and one second
    // later, at 180 s, it is allowed, so the refused attempt did not restart the wait. Only the
    // two that were shown are counted.
    EXPECT_TRUE(p.showInterstitial(nullptr, -1.0f, false));
    engine.runFor(179.0);
    EXPECT_FALSE(p.showInterstitial(nullptr, -1.0f, false));
    engine.runFor(1.0);
    EXPECT_TRUE(p.showInterstitial(nullptr, -1.0f, false));
    EXPECT_EQ(p.interstitialsShown(), 2);

    std::vector<bool> results;
    auto onDone = [&](bool success) { results.push_back(success); };
    // Only the first readiness check fails, so the next showRewardedVideo call can start.
    p.script().set("rewardedReady", ServiceBehaviour::failTimes(1));
    EXPECT_FALSE(p.showRewardedVideo(onDone)); // not ready: nothing starts or completes
    engine.runFrame();
    EXPECT_TRUE(results.empty());

    // The call returns true because the video started; the result follows after 2 s. Nothing has
    // arrived at 1.9 s, and the last 0.1 s brings it.
    p.script().set("showRewardedVideo", ServiceBehaviour::after(2.0));
    EXPECT_TRUE(p.showRewardedVideo(onDone));
    engine.runFor(1.9);
    EXPECT_TRUE(results.empty());
    engine.runFor(0.1);
    EXPECT_EQ(results, (std::vector<bool>{true}));

    // A failing show still starts and returns true. The failure reaches the callback as false in
    // the next frame.
    p.script().set("showRewardedVideo", ServiceBehaviour::fail());
    EXPECT_TRUE(p.showRewardedVideo(onDone));
    engine.runFrame();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));

    p.gameStarted(1);
    p.gameFinished(true);
    p.customEvent(6, 1);
    const auto calls = log.callsOf("publisher");
    EXPECT_EQ(calls.back().args["eventId"], 6);
    EXPECT_EQ(calls.back().args["count"], 1);
    // The successful and the failed video both count as completed. The one that was not ready does
    // not, since it never started.
    EXPECT_EQ(log.count("publisher", "rewardedVideoCompleted"), 2);
}

TEST_F(ServicesTest, AnalyticsEventsAreRecordedAndAppendedAsJsonLines) {
    const auto path = std::filesystem::temp_directory_path() / "pizzeria_analytics_test.jsonl";
    // Events are appended, so lines left by an earlier run would spoil the count below. The
    // removal at the end is skipped when an ASSERT stops the test early, which makes this one
    // necessary.
    std::filesystem::remove(path);
    engine.store<ServiceSettings>().analyticsEventsPath = path.string();
    AnalyticsService& a = AnalyticsService::of(engine);
    // An event sent before initialize() draws a warning but is still logged and written, marked
    // with beforeInitialize.
    a.designEvent("early", 1.0f);
    EXPECT_TRUE(engine.log().contains(LogLevel::Warning, "before initialisation"));
    a.initialize();
    a.progressionEvent(ProgressionStatus::Start, "1", "0");
    a.adEvent(AdAction::Show, AdType::RewardedVideo, "mediation", "HireStaff");

    EXPECT_EQ(ops("analytics"), (Ops{"designEvent", "initialize", "progressionEvent", "adEvent"}));
    const auto calls = log.callsOf("analytics");
    EXPECT_EQ(calls[2].args["status"], "start");
    EXPECT_EQ(calls[2].args["progression01"], "1");
    // No score was passed, so the key is left out altogether instead of holding a zero or null.
    EXPECT_FALSE(calls[2].args.contains("score"));
    EXPECT_EQ(calls[3].args["placement"], "HireStaff");

    // The file is read while the engine is still alive, so the events must already be on disk and
    // not wait for shutdown.
    std::ifstream in(path);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "designEvent");
    EXPECT_EQ(lines[0]["beforeInitialize"], true);
    EXPECT_EQ(lines[2]["adType"], "rewardedVideo");
    std::filesystem::remove(path);
}

TEST_F(ServicesTest, DispatcherRunsQueuedActionsInTheNextFramesUpdates) {
    auto* dispatcher = engine.createObject("dispatcher")->addComponent<MainThreadDispatcher>();
    std::vector<std::int64_t> ranIn;
    dispatcher->enqueue([&] {
        ranIn.push_back(engine.time().frameCount);
        // Queued while the first action is running, so it must wait for the next frame. Otherwise
        // an action that queues itself again could keep one frame from ending.
        dispatcher->enqueue([&] { ranIn.push_back(engine.time().frameCount); });
    });
    engine.runFrame();
    engine.runFrame();
    // The outer action runs in frame 1 and the inner one in frame 2, after which nothing is
    // pending.
    EXPECT_EQ(ranIn, (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(dispatcher->pending(), 0u);
}
