/*
 * Holds what the advert characters share: a ready clock, a working clock, a talk bubble and a
 * status machine. The staff base class supplies walking and calls back on arrival. Subclasses
 * change the outcome of a hire through SetHired and add their own statuses by extending _MyUpdate,
 * as the promoter does. _SetADStatus is the way to change status, since it also restarts the
 * shared timer.
 */
#pragma once

#include "game/map/npc/staff/QVPfNPCStaffBase.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace game {

// A rewarded-advert character: walks to its ready point, offers its deal there for three store-clock
// hours with a talk bubble every 15 to 20 s, and goes back into the pool when its time is over, at closing
// time or when hired. The investor uses this class as it is; it leaves at once when hired.
class QVPfNPCADBase : public QVPfNPCStaffBase, public IQVPfNPCADBase {
public:
    // The Common values are handled by this class; the PRStaff values are set and handled by the
    // promoter alone.
    enum class _ADSTAFFStatus : int {
        None = 0,
        Common_GoBackToHome = 1,
        Common_MoveToReady = 2,
        Common_WaitInReadyStatus = 3,
        PRStaff_Working_MoveToNextWaypoint = 4,
        PRStaff_Working_WaitInWaypoint = 5,
    };
    // Three hours in store-clock seconds: 3 * 3600 = 10800.
    static constexpr float _defaultReadyDuration = 10800.0f;

    static void describe(engine::FieldList<QVPfNPCADBase>& fields) {
        fields.inherit<QVPfNPCStaffBase>()
            .field("_talkPeriodRange", &QVPfNPCADBase::_talkPeriodRange)
            .field("_talkDialogDuration", &QVPfNPCADBase::_talkDialogDuration)
            .field("_staffReadyDurationInGameWorld", &QVPfNPCADBase::_staffReadyDurationInGameWorld);
    }

    void StartWork() override;
    void StopWork() override;
    void SetCanInteract(bool canInteract) { _canInteract = canInteract; }
    bool CanInteract() const { return _canInteract; }
    bool CanInteractWithPlayer() const override { return _canInteract && !_isHired; }
    bool IsHired() const { return _isHired; }
    void SetWaypoints(const std::vector<engine::Transform*>& waypoints) override;
    void SetHired(int startDay, float startSeconds, float workingDuration) override;
    _ADSTAFFStatus ADStaffStatus() const { return _adStaffStatus; }
    bool IsTalkDialogShowing() const { return _talkDialogHandle.get() != nullptr; }
    int ReadyStartDay() const { return _staffReadyStartDayInGameWorld; }

    void Cleanup() override;

protected:
    void _MyAwake() override { QVPfNPCStaffBase::_MyAwake(); }
    void _MyStart() override {}
    void _MyUpdate() override;
    void _OnMoveOnArrival() override;
    // Returns the character's own field instead of the staff table's speed, so SetActionSpeed,
    // which stores this result back into the field, leaves the configured value unchanged.
    float _GetStaffBaseSpeed() const override { return _staffBaseMoveSpeed; }
    // An empty result suppresses the bubble.
    virtual std::string _GetRandomTalkInReadyStatus() const;

    void _SetADStatus(_ADSTAFFStatus status);
    void _UpdateReadyTime();
    void _UpdateWorkingTime();
    void _UpdateClosing();
    void _UpdateState();
    void _DrawNextTalkPeriod();
    void _ShowTalkDialog();
    void _RemoveTalkDialog();
    void _GoBack();
    bool _IsGoingBack() const { return _adStaffStatus == _ADSTAFFStatus::Common_GoBackToHome; }
    // Records a hire without deciding what follows, so that both versions of SetHired can share
    // it.
    void _StoreHire(int startDay, float startSeconds, float workingDuration);

    glm::vec2 _talkPeriodRange{15.0f, 20.0f};
    float _talkDialogDuration = 6.0f;
    float _nextTalkPeriod = 15.0f;
    _ADSTAFFStatus _adStaffStatus = _ADSTAFFStatus::None;
    // Frame seconds spent in the current status, or since the last bubble was due while waiting at
    // the ready point.
    float _elapsed = 0.0f;
    int _staffReadyStartDayInGameWorld = -1;
    float _staffReadyStartSecondsInGameWorld = 0.0f;
    float _staffReadyDurationInGameWorld = _defaultReadyDuration;
    bool _canInteract = false;
    bool _isHired = false;
    int _staffWorkingStartDayInGameWorld = -1;
    float _staffWorkingStartSecondsInGameWorld = 0.0f;
    float _staffWorkingDurationInGameWorld = 0.0f;
    // Usable only while _talkDialogHandle is set; the two are set and cleared together.
    IQVPfCustomerChatDialog* _talkDialog = nullptr;
    engine::Ref<engine::Component> _talkDialogHandle;
    // Stored here but walked only by the promoter.
    std::vector<engine::Ref<engine::Transform>> _waypoints;
};

} // namespace game
