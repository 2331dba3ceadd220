/*
 * Takes an advert character through arrival, waiting, hire and departure with one status and one
 * timer. StartWork sends it to its first ready point; the frame update then moves it, tests the
 * reasons for leaving and advances the status. Ready and working time run on the store clock,
 * while the pauses between talk bubbles count frame time. The departures decided here go through
 * _GoBack, whose walk ends in _OnMoveOnArrival and the object pool.
 */
#include "game/map/npc/staff/QVPfNPCADBase.h"

#include "engine/core/Engine.h"
#include "game/framework/random/RandomGenerator.h"
#include "game/managers/Managers.h"
#include "game/managers/ObjectPoolManager.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/npc/staff/StaffSupport.h"

namespace game {

// The base call sets _isWorkStarted, without which _UpdateReadyTime does nothing. The walk to the
// ready point ends with a turn to that point's rotation.
void QVPfNPCADBase::StartWork() {
    QVPfNPCStaffBase::StartWork();
    _canInteract = true;
    if (engine::Transform* ready = _readyPoints.empty() ? nullptr : _readyPoints.front().get()) {
        MoveStaffTo(ready, true);
        _SetADStatus(_ADSTAFFStatus::Common_MoveToReady);
    }
    SetStaffInteractable(true);
}

void QVPfNPCADBase::StopWork() {
    QVPfNPCStaffBase::StopWork();
    _canInteract = false;
    SetStaffInteractable(false);
}

void QVPfNPCADBase::SetWaypoints(const std::vector<engine::Transform*>& waypoints) {
    _waypoints.clear();
    for (engine::Transform* point : waypoints)
        _waypoints.emplace_back(point);
}

void QVPfNPCADBase::_StoreHire(int startDay, float startSeconds, float workingDuration) {
    _staffWorkingStartDayInGameWorld = startDay;
    _staffWorkingStartSecondsInGameWorld = startSeconds;
    _staffWorkingDurationInGameWorld = workingDuration;
    _isHired = true;
    SetStaffInteractable(false);
}

// A plain advert character does no work of its own, so the hire is recorded and it heads home in
// the same call.
void QVPfNPCADBase::SetHired(int startDay, float startSeconds, float workingDuration) {
    _StoreHire(startDay, startSeconds, workingDuration);
    _RemoveTalkDialog();
    _GoBack();
}

// Restarts _elapsed, so a new status never inherits seconds counted in the one before.
void QVPfNPCADBase::_SetADStatus(_ADSTAFFStatus status) {
    _adStaffStatus = status;
    _elapsed = 0.0f;
}

// Movement runs first so that the later steps see this frame's arrival. The leaving tests precede
// _UpdateState: after _GoBack the status has no case there, so no bubble pops up on a departing
// character.
void QVPfNPCADBase::_MyUpdate() {
    _UpdateMove();
    _UpdateReadyTime();
    _UpdateWorkingTime();
    _UpdateClosing();
    _UpdateState();
}

// A start day below 1, such as the -1 left by Cleanup, means that no ready clock runs. With the
// default length, 10799 elapsed store seconds keep the character waiting and 10800 send it home.
void QVPfNPCADBase::_UpdateReadyTime() {
    if (!_isWorkStarted || _staffReadyStartDayInGameWorld < 1) return;
    if (_adStaffStatus != _ADSTAFFStatus::Common_WaitInReadyStatus || !IsStandingStill()) return;
    QVGameManager* manager = QVGameManager::Instance();
    if (!manager) return;
    const float used = manager->ElapsedSecondsForWorkingHour(_staffReadyStartDayInGameWorld,
                                                             _staffReadyStartSecondsInGameWorld);
    if (used < _staffReadyDurationInGameWorld) return;
    if (_uiRemainedTime) _uiRemainedTime->ShowObject(false, false);
    // While the hire dialog is open the test repeats every frame; the character leaves once it closes.
    if (!_isTalkingWithPlayer) _GoBack();
}

// A hire of zero or negative length ends at once. Unlike the ready and closing tests, this one
// does not hold back during a conversation with the player.
void QVPfNPCADBase::_UpdateWorkingTime() {
    if (!_isHired || _IsGoingBack()) return;
    if (_staffWorkingDurationInGameWorld <= 0.0f) {
        _GoBack();
        return;
    }
    QVGameManager* manager = QVGameManager::Instance();
    if (!manager) return;
    const float used = manager->ElapsedSecondsForWorkingHour(_staffWorkingStartDayInGameWorld,
                                                             _staffWorkingStartSecondsInGameWorld);
    if (used >= _staffWorkingDurationInGameWorld) _GoBack();
}

void QVPfNPCADBase::_UpdateClosing() {
    if (_IsGoingBack() || _isTalkingWithPlayer) return;
    if (staffsupport::IsStoreClosingTime()) _GoBack();
}

void QVPfNPCADBase::_UpdateState() {
    if (!IsStandingStill()) return;
    switch (_adStaffStatus) {
    // Standing still in this status means the ready point is reached. Without a game manager the
    // status stays, so the step is tried again next frame.
    case _ADSTAFFStatus::Common_MoveToReady: {
        if (_hiringStatus != QVHiringStatus::JobSeeking) SetHiringStatus(QVHiringStatus::JobSeeking);
        QVGameManager* manager = QVGameManager::Instance();
        if (!manager) return;
        _staffReadyStartDayInGameWorld = manager->GetCurrentDay();
        _staffReadyStartSecondsInGameWorld = manager->GetCurrentSeconds();
        // Must follow SetHiringStatus: the switch to JobSeeking refreshes the visuals, which hides
        // this display for any status but a temporary hire.
        if (_uiRemainedTime) {
            _uiRemainedTime->SetStaffWorkingTimeInfo(_staffReadyStartDayInGameWorld,
                                                     _staffReadyStartSecondsInGameWorld,
                                                     _staffReadyDurationInGameWorld);
            _uiRemainedTime->ShowObject(true, false);
        }
        _DrawNextTalkPeriod();
        _SetADStatus(_ADSTAFFStatus::Common_WaitInReadyStatus);
        break;
    }
    case _ADSTAFFStatus::Common_WaitInReadyStatus:
        if (_isHired) return;
        _elapsed += _DeltaTime();
        if (_elapsed < _nextTalkPeriod) return;
        _elapsed = 0.0f;
        _ShowTalkDialog();
        _DrawNextTalkPeriod();
        break;
    default:
        break;
    }
}

void QVPfNPCADBase::_DrawNextTalkPeriod() {
    _nextTalkPeriod = RandomGenerator::Instance().GetRange(_talkPeriodRange.x, _talkPeriodRange.y);
}

std::string QVPfNPCADBase::_GetRandomTalkInReadyStatus() const {
    if (!QVLocaleHandler::HasInstance()) return {};
    if (_staffType == QVStaffType::ADStaff_PRStaff)
        return QVLocaleHandler::Instance().GetLocalizedString("ChatRVPRStaff");
    if (_staffType == QVStaffType::ADStaff_Investor)
        return QVLocaleHandler::Instance().GetLocalizedString("ChatRVInvestor");
    return {};
}

// Shows one bubble at a time, and none when the staff type has no text.
void QVPfNPCADBase::_ShowTalkDialog() {
    if (_talkDialogHandle || !Managers::HasInstance()) return;
    const std::string text = _GetRandomTalkInReadyStatus();
    if (text.empty()) return;
    ObjectPoolManager* pool = Managers::Instance()->ObjectPool();
    auto* item = pool ? pool->PopupObject<QVObjectPoolItemBase>(QVObjectPoolItemType::QVPfCustomerChatDialog,
                                                                &transform())
                      : nullptr;
    auto* dialog = item ? item->gameObject().getComponent<IQVPfCustomerChatDialog>() : nullptr;
    if (!dialog) {
        if (item) item->DestroySelf(0.0f, 0.0f);
        return;
    }
    item->transform().setLocalPosition(_localPosChatDialogTalk);
    // Both members are set before the dialog starts because its end callback clears them; in the
    // other order a callback that ran at once would leave them pointing at a finished dialog.
    _talkDialog = dialog;
    _talkDialogHandle = engine::Ref<engine::Component>(item);
    // The callback may run after the character is gone, so it tests this reference before touching
    // a member.
    engine::Ref<engine::Component> self(this);
    dialog->ShowChatDialogTalk(
        text, nullptr,
        [self, this] {
            if (!self) return;
            _talkDialog = nullptr;
            _talkDialogHandle = nullptr;
        },
        _talkDialogDuration);
}

// The raw interface pointer is followed only while the handle still holds the pooled item.
void QVPfNPCADBase::_RemoveTalkDialog() {
    if (_talkDialogHandle && _talkDialog) _talkDialog->DestroySelf(0.0f, 0.0f);
    _talkDialog = nullptr;
    _talkDialogHandle = nullptr;
}

// The status is set while the walk has only begun: it tells _OnMoveOnArrival to pool the character
// and keeps the working and closing tests from calling this again.
void QVPfNPCADBase::_GoBack() {
    if (_uiRemainedTime) _uiRemainedTime->ShowObject(false, false);
    _RemoveTalkDialog();
    StopWork();
    MoveStaffTo(_spawnPosition.get(), false);
    _SetADStatus(_ADSTAFFStatus::Common_GoBackToHome);
}

// The move machine calls this after other walks too, so the status has to single out the way home.
void QVPfNPCADBase::_OnMoveOnArrival() {
    if (_adStaffStatus == _ADSTAFFStatus::Common_GoBackToHome) DestroySelf(0.0f, 0.0f);
}

void QVPfNPCADBase::Cleanup() {
    _RemoveTalkDialog();
    QVPfNPCStaffBase::Cleanup();
    _elapsed = 0.0f;
    _staffReadyStartDayInGameWorld = -1;
    _staffWorkingStartDayInGameWorld = -1;
    _staffReadyStartSecondsInGameWorld = 0.0f;
    _staffWorkingStartSecondsInGameWorld = 0.0f;
    _staffReadyDurationInGameWorld = _defaultReadyDuration;
    _staffWorkingDurationInGameWorld = 0.0f;
    _canInteract = false;
    _isHired = false;
    _waypoints.clear();
}

} // namespace game
