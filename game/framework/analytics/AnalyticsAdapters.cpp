/*
 * Gives access to the per-run adapter objects, keeps a single social host alive across scene
 * loads, and manages the consent listeners. The host can be registered by its own wake-up or by an
 * earlier lookup, and both paths fill the same slot.
 */
#include "game/framework/analytics/AnalyticsAdapters.h"

#include "engine/core/Engine.h"
#include "game/framework/base/PerRun.h"

#include <algorithm>

namespace game {

namespace {

struct SocialHostSlot {
    engine::Ref<QVPfSocialHost> instance;
};

} // namespace

AnalyticsAttribution& AnalyticsAttribution::Instance() {
    return PerRun<AnalyticsAttribution>();
}

AnalyticsInstallTracking& AnalyticsInstallTracking::Instance() {
    return PerRun<AnalyticsInstallTracking>();
}

AnalyticsSocial& AnalyticsSocial::Instance() {
    return PerRun<AnalyticsSocial>();
}

QVPfSocialHost* QVPfSocialHost::Instance() {
    auto& slot = PerRun<SocialHostSlot>();
    if (QVPfSocialHost* current = slot.instance.get()) return current;
    engine::Engine* run = engine::Engine::tryCurrent();
    QVPfSocialHost* found = run ? run->findFirstObjectOfType<QVPfSocialHost>() : nullptr;
    if (found) {
        slot.instance = engine::Ref<QVPfSocialHost>(found);
        run->dontDestroyOnLoad(&found->gameObject());
    }
    // A failed search is not remembered, so the next call looks again.
    return found;
}

void QVPfSocialHost::awake() {
    auto& slot = PerRun<SocialHostSlot>();
    QVPfSocialHost* current = slot.instance.get();
    // True when Instance() found this host before it woke; without this test it would destroy its
    // own object below.
    if (current == this) return;
    if (current) {
        engine().destroy(&gameObject());
        return;
    }
    slot.instance = engine::Ref<QVPfSocialHost>(this);
    engine().dontDestroyOnLoad(&gameObject());
}

int QVPfTrackingConsentRequest::AddOnSentTrackingAuthorizationRequest(std::function<void()> listener) {
    _listeners.push_back(Listener{_nextId, std::move(listener)});
    // Ids count up from 1 and are not reused: after 1 and 2 are handed out and 1 is removed, the
    // next is 3.
    return _nextId++;
}

void QVPfTrackingConsentRequest::RemoveOnSentTrackingAuthorizationRequest(int id) {
    std::erase_if(_listeners, [id](const Listener& l) { return l.id == id; });
}

} // namespace game
