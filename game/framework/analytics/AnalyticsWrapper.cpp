/*
 * Routes level, advert and custom events from the game to the analytics adapter, the publisher
 * service or both. One wrapper per run sits in a shared slot, filled either by its wake-up or by
 * the first Instance() call that finds it. Whichever comes first also initialises the adapter,
 * which would otherwise drop the events.
 */
#include "game/framework/analytics/AnalyticsWrapper.h"

#include "engine/core/Engine.h"
#include "engine/services/PublisherService.h"
#include "game/framework/analytics/AnalyticsGameEvents.h"
#include "game/framework/base/PerRun.h"

namespace game {

namespace {

struct AnalyticsWrapperSlot {
    engine::Ref<AnalyticsWrapper> instance;
};

AnalyticsWrapperSlot& Slot() {
    return PerRun<AnalyticsWrapperSlot>();
}

engine::PublisherService& Publisher() {
    return engine::PublisherService::of(engine::Engine::current());
}

// Level 12 with value 3 goes out as "12" and "3"; converting the value selects the two-string
// overload instead of the one with a score.
void SendProgression(engine::ProgressionStatus status, int level, int value) {
    AnalyticsGameEvents::Instance().AddNewProgressionEvent(status, std::to_string(level),
                                                           std::to_string(value));
}

} // namespace

AnalyticsWrapper* AnalyticsWrapper::Instance() {
    if (AnalyticsWrapper* current = Slot().instance.get()) return current;
    engine::Engine* run = engine::Engine::tryCurrent();
    if (!run) return nullptr;
    AnalyticsWrapper* found = run->findFirstObjectOfType<AnalyticsWrapper>();
    if (!found) return nullptr;
    // Stored before initialising, so if this wrapper wakes later, awake() recognises itself and
    // returns without initialising twice.
    Slot().instance = engine::Ref<AnalyticsWrapper>(found);
    found->_Initialize();
    return found;
}

// Looks only at the slot and starts no search, so it can be false while a loaded wrapper has
// neither woken nor been asked for.
bool AnalyticsWrapper::HasInstance() {
    return Slot().instance.get() != nullptr;
}

void AnalyticsWrapper::awake() {
    AnalyticsWrapper* current = Slot().instance.get();
    if (current == this) return;
    if (current) {
        // A later copy leaves before _Initialize(), so it neither touches the adapter nor is kept
        // across scene loads.
        engine().destroy(&gameObject());
        return;
    }
    Slot().instance = engine::Ref<AnalyticsWrapper>(this);
    _Initialize();
}

void AnalyticsWrapper::_Initialize() {
    AnalyticsGameEvents::Instance().Initialize();
    engine().dontDestroyOnLoad(&gameObject());
}

void AnalyticsWrapper::AddLogEventLevelStart(QVLogLevelType, int level, int value, const std::string&) {
    SendProgression(engine::ProgressionStatus::Start, level, value);
    Publisher().gameStarted(level);
}

void AnalyticsWrapper::AddLogEventLevelComplete(QVLogLevelType, int level, int value, const std::string&) {
    SendProgression(engine::ProgressionStatus::Complete, level, value);
    // The publisher gets just the outcome here; the level number went to it with the start event.
    Publisher().gameFinished(true);
}

// The task and failure count are accepted but not sent, like the level type and custom string.
void AnalyticsWrapper::AddLogEventLevelFail(QVLogLevelType, int level, int, int, int value,
                                            const std::string&) {
    SendProgression(engine::ProgressionStatus::Fail, level, value);
    Publisher().gameFinished(false);
}

void AnalyticsWrapper::AddLogEventADInterstitial() {
    AnalyticsGameEvents::Instance().AddNewADEventInterstitial();
}

void AnalyticsWrapper::AddLogEventADRewardVideo(QVRewardElement::QVRewardADType rvType, const std::any&) {
    // For HireStaff the adapter receives the text "HireStaff" and the publisher the number 6 with
    // a count of 1; the reward value is ignored.
    AnalyticsGameEvents::Instance().AddNewADEventReward(QVRewardElement::PlacementNameOf(rvType));
    Publisher().customEvent(static_cast<int>(rvType), 1);
}

void AnalyticsWrapper::AddLogCustomLog(const std::string& strCustomLog) {
    // The only event that goes out whether or not the adapter was initialised.
    engine::AnalyticsService::of(engine()).designEvent(strCustomLog, 0.0f);
}

void AnalyticsWrapper::AddLogEventADRewardMissedAtLevelEnd(const std::function<void()>& onExit) {
    // Sends no event and runs the callback at once, so a caller waiting on it carries on. The test
    // matters because calling an empty std::function throws.
    if (onExit) onExit();
}

} // namespace game
