#pragma once

#include "engine/behaviour/Task.h"
#include "engine/core/Ref.h"
#include "game/datatype/QVNPCAnimType.h"

#include <vector>

namespace game {

class QVPfNPCCustomer;

// Keeps running until the customer's order waits on a tray at the front pick-up table, checking once a
// period and playing the waiting animations meanwhile: all four in a shuffled round before any repeats,
// optionally with the normal idle between them.
class QVBTCustomerCheckMenuPrepared final : public engine::bt::Action {
public:
    float _menuCheckPeriod = 1.0f;
    // Negative: drawn from the period range.
    float _changeAnimPeriodInitialValue = 3.0f;
    float _changeAnimPeriodMin = 7.0f;
    float _changeAnimPeriodMax = 10.0f;
    bool _playIdleAnimationPerEachAnim = false;
    float _playIdleAnimationDurationMin = 3.0f;
    float _playIdleAnimationDurationMax = 5.0f;

    void declareParameters(engine::bt::Parameters& params) override;
    void onWake() override;
    void onStart() override;
    engine::bt::TaskStatus onTick() override;
    void onPause(bool paused) override;
    void onReset() override;

    float CurrentAnimWait() const { return _currentAnimWait; }
    bool IsIdleNormalPlaying() const { return _isIdleNormalPlaying; }

private:
    bool _IsMenuPrepared() const;
    void _ChangeAnimation();
    QVNPCAnimType _NextWaitingAnimation();
    float _RandomAnimPeriod() const;

    engine::Ref<QVPfNPCCustomer> _customer;
    double _menuCheckStartTime = 0.0;
    double _animStartTime = 0.0;
    double _pausedAt = 0.0;
    float _currentAnimWait = 0.0f;
    bool _isIdleNormalPlaying = true;
    std::vector<QVNPCAnimType> _pendingAnims;
};

} // namespace game
