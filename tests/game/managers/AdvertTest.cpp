/*
 * Exercises the advert module's show, load and reward rules through a scripted subclass, then runs
 * three concrete adapters through the same public calls. A test sets the limits on the module,
 * puts the script in a given state, moves game time on with the engine and compares return values,
 * counters and the service call log. Rewarded requests answer through a callback, which the
 * fixtures append to a list, so the list's size also shows how often a request was answered. The
 * last test covers the analytics wrapper without any advert module being scripted.
 */
#include "tests/game/managers/ManagersTestSupport.h"

#include "engine/services/AnalyticsService.h"
#include "engine/services/MediationService.h"
#include "engine/services/PublisherService.h"
#include "engine/services/ServiceCallLog.h"
#include "game/framework/analytics/AnalyticsWrapper.h"
#include "game/managers/ADManagerMediation.h"
#include "game/managers/ADManagerStubs.h"

namespace managerstest {
namespace {

using RV = game::QVRewardElement::QVRewardADType;

// An adapter whose SDK is a script: what is loaded, whether a show works, and which loads were made.
class ScriptedAD : public game::ADManagerBase {
public:
    bool interstitialLoaded = true;
    bool showWorks = true;
    bool rewardLoaded = true;
    int interstitialLoads = 0;
    int rewardLoads = 0;
    int interstitialsShown = 0;

    // Plays the SDK's part when a rewarded video closes: the base class handler is called
    // directly, and it answers the pending callback.
    void Close(bool success, bool complete) { _OnBaseRewardAdClosed(success, complete); }
    // Writes the base class's running count, so a test can stand anywhere in the interstitial
    // period without running frames.
    void SetElapsed(float seconds) { _elapsedFromInterstitialShown = seconds; }

protected:
    bool _IsIntestitialLoaded() override { return interstitialLoaded; }
    // The count is raised before the comparison, so even the first load returns true (1 > 0).
    // Loading never changes interstitialLoaded; an advert becomes available only when a test says
    // so.
    bool _LoadIntestitial() override { return ++interstitialLoads > 0; }
    bool _ShowInterstitial() override {
        // Refused shows are not counted, so interstitialsShown stays at 0 when showWorks is false.
        if (showWorks) ++interstitialsShown;
        return showWorks;
    }
    bool _IsRewardLoaded() override { return rewardLoaded; }
    bool _LoadReward() override { return ++rewardLoads > 0; }
    bool _ShowReward(const std::string&) override { return showWorks; }
};

class AdvertTest : public ManagersTest {
protected:
    void SetUp() override {
        ManagersTest::SetUp();
        engine::GameObject* object = buildHolder(true, false);
        // The scripted adapter replaces the publisher one as the holder's advert module.
        engine().destroyImmediate(object->getComponent<game::ADManagerBREVIK>());
        ad = object->addComponent<ScriptedAD>();
        // Finishing the build comes last, when the scripted adapter is already on the holder.
        engine().finishBuild(*object);
        auto* analytics = engine().createObject("Analytics")->addComponent<game::AnalyticsWrapper>();
        (void)analytics;
    }

    struct Result {
        bool success;
        bool complete;
        RV type;
    };
    // The callback captures the fixture, so it must not be called after the test ends. The fourth
    // argument is dropped.
    game::RewardADCallback recorder() {
        return [this](bool s, bool c, RV t, std::any) { results.push_back({s, c, t}); };
    }

    ScriptedAD* ad = nullptr;
    std::vector<Result> results;
};

// The result and the show count say different things. An advert held back by the period or the
// level still returns true with nothing shown: with a period of 30 and 10 s elapsed the row
// expects true and 0. False means the gate was passed but no advert could be shown, because the
// SDK refused or none was loaded.
TEST_F(AdvertTest, InterstitialGateInOrder) {
    struct Case {
        const char* name;
        float period;
        int minLevel;
        float elapsed;
        int level;
        bool loaded;
        bool showWorks;
        bool expectedResult;
        int expectedShown;
    };
    const Case cases[] = {
        {"period not passed", 30, -1, 10, 0, true, true, true, 0},
        {"period passed", 30, -1, 31, 0, true, true, true, 1},
        {"period off", 0, -1, 0, 0, true, true, true, 1},
        {"below the minimum level", 0, 2, 0, 1, true, true, true, 0},
        {"at the minimum level", 0, 2, 0, 2, true, true, true, 1},
        {"refused by the SDK", 0, -1, 0, 0, true, false, false, 0},
        {"none loaded", 0, -1, 0, 0, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ad->_minimumInterstitalPeriod = c.period;
        ad->_minimumLevelIndexForShowingInterstitial = c.minLevel;
        // Set again for each row, because a shown advert restarts the period. No frame runs
        // between rows, so the value reaches the gate unchanged.
        ad->SetElapsed(c.elapsed);
        ad->interstitialLoaded = c.loaded;
        ad->showWorks = c.showWorks;
        // One adapter serves every row, so without this reset the advert from "period passed"
        // would be counted in later rows too.
        ad->interstitialsShown = 0;
        EXPECT_EQ(ad->ShowInterstitial(c.level), c.expectedResult);
        EXPECT_EQ(ad->interstitialsShown, c.expectedShown);
    }
}

// The limit is inclusive: 59 s of 60 holds the advert back while still returning true, and 60 s
// lets it through. The period is 0 so that it cannot be what blocks the first call.
TEST_F(AdvertTest, PlayTimeSinceInstallGatesInterstitials) {
    ad->_minimumInterstitalPeriod = 0;
    ad->_minimumPlayTimeSinceInstallFromAppInstall = 60;
    archive().AppInfo().TotalSecondsSinceAppInstall = 59;
    EXPECT_TRUE(ad->ShowInterstitial(0));
    EXPECT_EQ(ad->interstitialsShown, 0);
    archive().AppInfo().TotalSecondsSinceAppInstall = 60;
    EXPECT_TRUE(ad->ShowInterstitial(0));
    EXPECT_EQ(ad->interstitialsShown, 1);
}

TEST_F(AdvertTest, OnDemandLoadsAtMostEveryFiveSecondsOfGameTime) {
    ad->_minimumInterstitalPeriod = 0;
    ad->interstitialLoaded = false;
    // Loads made while the holder was set up are left out by comparing against this baseline.
    const int loadsAtStart = ad->interstitialLoads;
    engine().runFor(3.0);
    EXPECT_FALSE(ad->ShowInterstitial(0));
    EXPECT_EQ(ad->interstitialLoads, loadsAtStart);
    // Now about 6 s have passed, more than the five the guard asks for, so the next request makes
    // one load. It still returns false, because the load does not make an advert available at
    // once.
    engine().runFor(3.0);
    EXPECT_FALSE(ad->ShowInterstitial(0));
    EXPECT_EQ(ad->interstitialLoads, loadsAtStart + 1);
    // Repeated without a frame in between: the load just made has restarted the guard.
    EXPECT_FALSE(ad->ShowInterstitial(0));
    EXPECT_EQ(ad->interstitialLoads, loadsAtStart + 1);
    // Game time: the guard stands still while the time scale is 0.
    engine().setTimeScale(0.0f);
    engine().runFor(10.0);
    EXPECT_FALSE(ad->ShowInterstitial(0));
    EXPECT_EQ(ad->interstitialLoads, loadsAtStart + 1);
}

// With automatic interstitials on, the module shows one each period of game time by itself, each with its
// analytics event; off, or with the clock stopped, none comes.
TEST_F(AdvertTest, TimerShowsInterstitialsEachPeriodWithTheirEvent) {
    // Reads the log anew at each call, so the results are running totals for the whole test.
    const auto interstitialEvents = [this] {
        int count = 0;
        // The && binds tighter than the conditional operator, so 1 is added only if both the
        // operation and the placement match. Events for rewarded videos carry another placement
        // and are left out.
        for (const auto& call : engine::ServiceCallLog::of(engine()).callsOf("analytics"))
            count += call.operation == "adEvent" && call.args["placement"] == "interstitial" ? 1 : 0;
        return count;
    };
    ad->_minimumInterstitalPeriod = 20;
    ad->SetElapsed(0);
    engine().runFor(25.0);
    EXPECT_EQ(ad->interstitialsShown, 0) << "automatic showing is off";

    ad->_showInterstitalAutomatically = true;
    // Starts the period again, since the 25 s run above exceed the 20 s period and could bring an
    // advert at once.
    ad->SetElapsed(0);
    engine().runFor(19.5);
    EXPECT_EQ(ad->interstitialsShown, 0);
    EXPECT_EQ(interstitialEvents(), 0);
    engine().runFor(1.0);
    EXPECT_EQ(ad->interstitialsShown, 1);
    EXPECT_EQ(interstitialEvents(), 1);
    // The first advert came at about 20 s, so the second is due at about 40 s. This run ends at
    // 39.5 s and the next at 41 s, one on each side of it.
    engine().runFor(19.0);
    EXPECT_EQ(ad->interstitialsShown, 1) << "the period starts again at each advert";
    engine().runFor(1.5);
    EXPECT_EQ(ad->interstitialsShown, 2);
    EXPECT_EQ(interstitialEvents(), 2);

    engine().setTimeScale(0.0f);
    engine().runFor(60.0);
    EXPECT_EQ(ad->interstitialsShown, 2) << "game time stands still";
}

// These refusals return false without ever calling the callback, unlike a request for a video that
// is not loaded.
TEST_F(AdvertTest, RewardedRequestsWithoutTypeOrCallbackAreRefused) {
    EXPECT_FALSE(ad->ShowRewardVideo("None", RV::None, 1.0f, recorder()));
    EXPECT_FALSE(ad->ShowRewardVideo("HireStaff", RV::HireStaff, 1.0f, nullptr));
    EXPECT_TRUE(results.empty());
}

// No frame runs here, so the callback must have been called inside ShowRewardVideo. A caller gets
// both the false result and a failure callback and must not handle the failure twice.
TEST_F(AdvertTest, RewardedVideoNotLoadedFailsBeforeReturning) {
    ad->rewardLoaded = false;
    EXPECT_FALSE(ad->ShowRewardVideo("CollectTipBox", RV::CollectTipBox, 1.0f, recorder()));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].success);
    EXPECT_FALSE(results[0].complete);
    EXPECT_EQ(results[0].type, RV::CollectTipBox);
}

TEST_F(AdvertTest, RewardedSuccessIsReportedOnceAndResetsTheInterstitialPeriod) {
    ASSERT_TRUE(ad->ShowRewardVideo("HireStaff", RV::HireStaff, 1.0f, recorder()));
    EXPECT_TRUE(results.empty());
    // Far beyond the period of 30 used below, so only a reset by the closing video can explain why
    // no interstitial follows: 0 + 10 s is too early, 100 + 10 s would not be.
    ad->SetElapsed(100);
    ad->Close(true, true);
    // The second close finds no pending request, so it adds neither a callback nor a publisher
    // event.
    ad->Close(true, true);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success && results[0].complete);
    EXPECT_FALSE(ad->HasPendingRewardRequest());
    const auto& calls = engine::ServiceCallLog::of(engine());
    EXPECT_EQ(calls.count("publisher", "customEvent"), 1);
    const auto analytics = calls.callsOf("analytics");
    ASSERT_FALSE(analytics.empty());
    EXPECT_EQ(analytics.back().args["placement"], "HireStaff");
    // A completed video restarts the interstitial period: 10 s later none is shown.
    engine().runFor(10.0);
    ad->_minimumInterstitalPeriod = 30;
    ad->interstitialsShown = 0;
    EXPECT_TRUE(ad->ShowInterstitial(0));
    EXPECT_EQ(ad->interstitialsShown, 0);
}

// A failed close still answers the request once; only the publisher event is left out.
TEST_F(AdvertTest, FailedRewardedVideoSendsNoEvent) {
    ASSERT_TRUE(ad->ShowRewardVideo("HireStaff", RV::HireStaff, 1.0f, recorder()));
    ad->Close(false, false);
    EXPECT_EQ(engine::ServiceCallLog::of(engine()).count("publisher", "customEvent"), 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].success);
}

// The wait doubles with each failure in a row, from 2 s up to a cap of 64 s, so the sixth and
// seventh failures wait equally long.
TEST_F(AdvertTest, FailedLoadsRetryWithBackOff) {
    const int loadsAtStart = ad->interstitialLoads;
    std::vector<double> retryTimes;
    for (int failure = 0; failure < 7; ++failure) {
        ad->_OnBaseInterstitalLoadFailed();
        const double start = engine().time().time;
        const int before = ad->interstitialLoads;
        // The 100 s limit, above the longest wait of 64 s, ends the loop if no retry comes, and
        // the recorded time then fails the check.
        while (ad->interstitialLoads == before && engine().time().time - start < 100.0)
            engine().runFrame();
        retryTimes.push_back(engine().time().time - start);
    }
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // A retry can only happen on a frame, so the tolerance is one and a half frames at 60 frames
    // per second.
    for (std::size_t i = 0; i < retryTimes.size(); ++i)
        EXPECT_NEAR(retryTimes[i], expected[i], 1.5 / 60.0) << "failure " << i + 1;
    EXPECT_EQ(ad->interstitialLoads, loadsAtStart + 7);
    // A successful load clears the attempt count, so a later failure starts the back-off from the
    // beginning.
    ad->_OnBaseInterstitalLoaded();
    EXPECT_EQ(ad->AttemptInterstitial(), 0);
}

class AdapterTest : public ManagersTest {
protected:
    // Puts the given adapter on the holder in place of the publisher one, which must go first so
    // that the holder has a single advert module.
    template <class Adapter> Adapter* holderWith() {
        engine::GameObject* object = buildHolder(true, false);
        engine().destroyImmediate(object->getComponent<game::ADManagerBREVIK>());
        auto* adapter = object->addComponent<Adapter>();
        engine().finishBuild(*object);
        return adapter;
    }
    std::vector<std::pair<bool, bool>> results;
    game::RewardADCallback recorder() {
        return [this](bool s, bool c, RV, std::any) { results.emplace_back(s, c); };
    }
};

TEST_F(AdapterTest, StubAdapterEndsRewardedRequestsWithFailure) {
    auto* stub = holderWith<game::ADManagerPalvo>();
    EXPECT_FALSE(stub->ShowRewardVideo("HireStaff", RV::HireStaff, 1.0f, recorder()));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(false, false));
    stub->_minimumInterstitalPeriod = 0;
    EXPECT_TRUE(stub->ShowInterstitial(0));
}

TEST_F(AdapterTest, PublisherAdapterGrantsOnlyAWatchedVideo) {
    auto* brevik = holderWith<game::ADManagerBREVIK>();
    ASSERT_TRUE(brevik->ShowRewardVideo("FreeMoneyInBank", RV::FreeMoneyInBank, 20.0f, recorder()));
    // Nothing is raised by hand here: the result comes while the engine runs, and 40 s is enough
    // for the video to end.
    engine().runFor(40.0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(true, true));
}

TEST_F(AdapterTest, MediationVideoClosedBeforeItsRewardIsNotComplete) {
    auto* mediation = holderWith<game::ADManagerMediation>();
    // Gives the mediation service time to load a rewarded video; the next check confirms that it
    // did.
    engine().runFor(1.0);
    ASSERT_TRUE(mediation->IsRewardLoaded());
    ASSERT_TRUE(mediation->ShowRewardVideo("HireStaff", RV::HireStaff, 1.0f, recorder()));
    // The SDK reports revenue for the impression and closes without granting the reward.
    auto& sdk = engine::MediationService::of(engine());
    sdk.rewardedRevenuePaid.raise(mediation->_adUnitIdRewardVideo, 0.01);
    // Hidden without a reward event before it, so the adapter reports failure even though revenue
    // was paid.
    sdk.rewardedHidden.raise(mediation->_adUnitIdRewardVideo);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(false, false));
}

TEST_F(AdapterTest, MediationWatchedVideoCompletesAndDisplayFailureEndsTheRequest) {
    auto* mediation = holderWith<game::ADManagerMediation>();
    engine().runFor(1.0);
    ASSERT_TRUE(mediation->ShowRewardVideo("HireStaff", RV::HireStaff, 1.0f, recorder()));
    engine().runFor(40.0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(true, true));

    // Time for the next video to load after the first was used up.
    engine().runFor(1.0);
    ASSERT_TRUE(mediation->ShowRewardVideo("HireStaff", RV::HireStaff, 1.0f, recorder()));
    engine::MediationService::of(engine()).rewardedDisplayFailed.raise(mediation->_adUnitIdRewardVideo, -23);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1], std::make_pair(false, false));
}

} // namespace
} // namespace managerstest

namespace managerstest {
namespace {

TEST_F(ManagersTest, LevelProgressionGoesToBothServicesAndASecondWrapperLeaves) {
    auto* wrapper = engine().createObject("Analytics")->addComponent<game::AnalyticsWrapper>();
    // The reference reads as null once its object is destroyed, so the check after the frame does
    // not touch a dangling pointer.
    engine::Ref<engine::GameObject> second(engine().createObject("Analytics2"));
    second->addComponent<game::AnalyticsWrapper>();
    engine().runFrame();
    EXPECT_EQ(second.get(), nullptr);
    ASSERT_EQ(game::AnalyticsWrapper::Instance(), wrapper);

    using Level = game::AnalyticsWrapper::QVLogLevelType;
    wrapper->AddLogEventLevelStart(Level::Regular, 1, 0, "");
    wrapper->AddLogEventLevelComplete(Level::Regular, 1, 0, "");
    const auto& calls = engine::ServiceCallLog::of(engine());
    const auto analytics = calls.callsOf("analytics");
    ASSERT_GE(analytics.size(), 2u);
    // The completion is the last entry and the start the one before it. The size check above keeps
    // the unsigned subtraction from wrapping.
    const auto& start = analytics[analytics.size() - 2];
    EXPECT_EQ(start.args["progression01"], "1");
    EXPECT_EQ(start.args["progression02"], "0");
    EXPECT_EQ(calls.count("publisher", "gameStarted"), 1);
    EXPECT_EQ(calls.count("publisher", "gameFinished"), 1);
}

} // namespace
} // namespace managerstest
