/*
 * Adds a patrol to the advert character: a hire raises the picket and starts a walk that
 * alternates between moving to a waypoint and waiting there. The base update still runs the
 * movement and the working clock, and it ends the patrol by switching the status to going home.
 * Cleanup puts the picket away and rewinds the loop for the next use.
 */
#include "game/map/npc/staff/QVPfNPCADPRStaff.h"

#include "game/framework/random/RandomGenerator.h"

namespace game {

void QVPfNPCADPRStaff::_MyAwake() {
    QVPfNPCADBase::_MyAwake();
    _DrawWaypointWait();
    _ShowPicket(false);
}

bool QVPfNPCADPRStaff::IsPicketShown() const {
    return _holdingPicket && _holdingPicket->activeSelf();
}

void QVPfNPCADPRStaff::_ShowPicket(bool show) {
    if (engine::GameObject* picket = _holdingPicket.get()) picket->setActive(show);
}

void QVPfNPCADPRStaff::_DrawWaypointWait() {
    _currentDurationWaitInWaypoint =
        RandomGenerator::Instance().GetRange(_durationWaitInWaypointRange.x, _durationWaitInWaypointRange.y);
}

// Moves the index on as it hands out a point, so CurrentWaypointIndex already names the following
// one. With three waypoints the indices run 0, 1, 2, 0. An index outside the current list restarts
// at 0.
engine::Transform* QVPfNPCADPRStaff::_NextWaypoint() {
    if (_waypoints.empty()) return nullptr;
    if (_currentWaypointIndex < 0 || _currentWaypointIndex >= static_cast<int>(_waypoints.size()))
        _currentWaypointIndex = 0;
    engine::Transform* point = _waypoints[static_cast<std::size_t>(_currentWaypointIndex)].get();
    _currentWaypointIndex = (_currentWaypointIndex + 1) % static_cast<int>(_waypoints.size());
    return point;
}

void QVPfNPCADPRStaff::SetHired(int startDay, float startSeconds, float workingDuration) {
    _StoreHire(startDay, startSeconds, workingDuration);
    if (_anim) _anim->AnimUpperHoldingCampaignBoard();
    _ShowPicket(true);
    engine::Transform* next = _NextWaypoint();
    if (!next) return;
    MoveStaffTo(next, false);
    if (_uiRemainedTime && startDay >= 0 && workingDuration > 0.0f) {
        _uiRemainedTime->SetStaffWorkingTimeInfo(startDay, startSeconds, workingDuration);
        _uiRemainedTime->ShowObject(true, false);
    }
    _RemoveTalkDialog();
    _SetADStatus(_ADSTAFFStatus::PRStaff_Working_MoveToNextWaypoint);
}

// The base step comes first, so a hire that ends in this frame is seen as going back and no new
// leg begins.
void QVPfNPCADPRStaff::_MyUpdate() {
    QVPfNPCADBase::_MyUpdate();
    if (!IsStandingStill() || _IsGoingBack()) return;
    if (_adStaffStatus == _ADSTAFFStatus::PRStaff_Working_MoveToNextWaypoint) {
        _DrawWaypointWait();
        _SetADStatus(_ADSTAFFStatus::PRStaff_Working_WaitInWaypoint);
        return;
    }
    if (_adStaffStatus != _ADSTAFFStatus::PRStaff_Working_WaitInWaypoint) return;
    _elapsed += _DeltaTime();
    if (_elapsed < _currentDurationWaitInWaypoint) return;
    engine::Transform* next = _NextWaypoint();
    // A null entry leaves status and timer alone; as the index has moved on, the next frame tries
    // the following waypoint.
    if (!next) return;
    MoveStaffTo(next, false);
    _SetADStatus(_ADSTAFFStatus::PRStaff_Working_MoveToNextWaypoint);
}

void QVPfNPCADPRStaff::Cleanup() {
    QVPfNPCADBase::Cleanup();
    _currentWaypointIndex = 0;
    _ShowPicket(false);
    if (_anim) _anim->AnimUpperNone();
}

} // namespace game
