/*
 * Two separate clocks drive the wait, one for looking at the table and one for swapping the
 * animation. Each tick serves the table clock first, so a prepared order ends the task before
 * another animation can start. The customer is looked up once in onWake and kept in a Ref that is
 * tested again at each use. onStart stamps both clocks, and onPause moves them forward on resume
 * so that paused time does not count.
 */
#include "game/behaviourtree/customer/QVBTCustomerCheckMenuPrepared.h"

#include "game/behaviourtree/customer/CustomerTaskSupport.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/framework/util/UtilShuffler.h"
#include "game/map/interactable/ServeTable/QVPfMenuServeTable.h"
#include "game/map/npc/customer/QVPfNPCCustomer.h"

namespace game {

using engine::bt::TaskStatus;

namespace {
constexpr int kShuffleSwaps = 5;
// Frame times add up in floating point.
constexpr double kSlack = 1e-6;
} // namespace

void QVBTCustomerCheckMenuPrepared::declareParameters(engine::bt::Parameters& params) {
    params.add("_menuCheckPeriod", _menuCheckPeriod);
    params.add("_changeAnimPeriodInitialValue", _changeAnimPeriodInitialValue);
    params.add("_changeAnimPeriodMin", _changeAnimPeriodMin);
    params.add("_changeAnimPeriodMax", _changeAnimPeriodMax);
    params.add("_playIdleAnimationPerEachAnim", _playIdleAnimationPerEachAnim);
    params.add("_playIdleAnimationDurationMin", _playIdleAnimationDurationMin);
    params.add("_playIdleAnimationDurationMax", _playIdleAnimationDurationMax);
}

void QVBTCustomerCheckMenuPrepared::onWake() {
    _customer = customertask::Customer(*this);
}

float QVBTCustomerCheckMenuPrepared::_RandomAnimPeriod() const {
    return RandomGenerator::Instance().GetRange(_changeAnimPeriodMin, _changeAnimPeriodMax);
}

void QVBTCustomerCheckMenuPrepared::onStart() {
    _menuCheckStartTime = time();
    _animStartTime = time();
    // Zero is not negative, so it is taken as it stands and the first swap is due on the first
    // tick.
    _currentAnimWait =
        _changeAnimPeriodInitialValue < 0.0f ? _RandomAnimPeriod() : _changeAnimPeriodInitialValue;
    // No animation is started here. Counting as idle makes the first change pick a waiting
    // animation, even when idles are played in between.
    _isIdleNormalPlaying = true;
}

bool QVBTCustomerCheckMenuPrepared::_IsMenuPrepared() const {
    QVPfNPCCustomer* customer = _customer.get();
    // An order ID of 0 counts as no order, so the table is not asked about it.
    if (!customer || !customertask::GameManager() || customer->CurrentCustomerOrderID() == 0) return false;
    QVPfMenuServeTable* table = customertask::FrontServeTable();
    return table && table->Tray_PeekTrayFor(customer->CurrentCustomerOrderID());
}

QVNPCAnimType QVBTCustomerCheckMenuPrepared::_NextWaitingAnimation() {
    // Neither onStart nor onReset clears the list, so a round cut short goes on in the next run.
    if (_pendingAnims.empty()) {
        _pendingAnims = {QVNPCAnimType::Customer_WaitMenu_Idle1, QVNPCAnimType::Customer_WaitMenu_Idle2,
                         QVNPCAnimType::Customer_WaitMenu_Idle3, QVNPCAnimType::Customer_WaitMenu_Idle4};
        UtilShuffler::ShuffleList(_pendingAnims, kShuffleSwaps);
    }
    const QVNPCAnimType next = _pendingAnims.front();
    _pendingAnims.erase(_pendingAnims.begin());
    return next;
}

void QVBTCustomerCheckMenuPrepared::_ChangeAnimation() {
    QVPfNPCCustomer* customer = _customer.get();
    if (!customer) return;
    QVNPCAnimType anim = QVNPCAnimType::Customer_IdleNormal;
    if (!_playIdleAnimationPerEachAnim || _isIdleNormalPlaying) {
        anim = _NextWaitingAnimation();
        const float length = DescriptorElement::AnimDurationOf(static_cast<std::int32_t>(anim));
        // An animation without a positive length would be due again on the next tick, so the
        // random period replaces it.
        _currentAnimWait = length > 0.0f ? length : _RandomAnimPeriod();
        _isIdleNormalPlaying = false;
    } else {
        _currentAnimWait = RandomGenerator::Instance().GetRange(_playIdleAnimationDurationMin,
                                                                _playIdleAnimationDurationMax);
        _isIdleNormalPlaying = true;
    }
    customer->InvokeAnim(anim);
    _animStartTime = time();
}

TaskStatus QVBTCustomerCheckMenuPrepared::onTick() {
    if (time() - _menuCheckStartTime + kSlack >= _menuCheckPeriod) {
        // Stamped with the current time whether or not the check succeeds, so one long frame leads
        // to one check and not to several in a row.
        _menuCheckStartTime = time();
        if (_IsMenuPrepared()) return TaskStatus::Success;
    }
    if (time() - _animStartTime + kSlack >= _currentAnimWait) _ChangeAnimation();
    return TaskStatus::Running;
}

void QVBTCustomerCheckMenuPrepared::onPause(bool paused) {
    if (paused) {
        _pausedAt = time();
        return;
    }
    // Paused at 12 and resumed at 20, the span is 8: a start time of 10 becomes 18, and the 2
    // seconds already waited still count.
    const double span = time() - _pausedAt;
    _menuCheckStartTime += span;
    _animStartTime += span;
}

void QVBTCustomerCheckMenuPrepared::onReset() {
    _currentAnimWait = 0.0f;
}

} // namespace game
