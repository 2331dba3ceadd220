#pragma once

#include "engine/core/GameObject.h"
#include "game/map/npc/staff/QVPfNPCADBase.h"

namespace game {

// The promoter: once hired it carries a campaign picket round the city's waypoints, pausing 2 to 5 s at
// each, until its working time is over.
class QVPfNPCADPRStaff : public QVPfNPCADBase {
public:
    static void describe(engine::FieldList<QVPfNPCADPRStaff>& fields) {
        fields.inherit<QVPfNPCADBase>()
            .field("_holdingPicket", &QVPfNPCADPRStaff::_holdingPicket)
            .field("_durationWaitInWaypointRange", &QVPfNPCADPRStaff::_durationWaitInWaypointRange);
    }

    void StartWork() override { QVPfNPCADBase::StartWork(); }
    void StopWork() override { QVPfNPCADBase::StopWork(); }
    void SetHired(int startDay, float startSeconds, float workingDuration) override;
    int CurrentWaypointIndex() const { return _currentWaypointIndex; }
    float CurrentWaitInWaypoint() const { return _currentDurationWaitInWaypoint; }
    bool IsPicketShown() const;

    void Cleanup() override;

protected:
    void _MyAwake() override;
    void _MyStart() override { QVPfNPCADBase::_MyStart(); }
    void _MyUpdate() override;
    void _DrawWaypointWait();
    // The next waypoint of the loop; null without waypoints.
    engine::Transform* _NextWaypoint();
    void _ShowPicket(bool show);

    engine::Ref<engine::GameObject> _holdingPicket;
    glm::vec2 _durationWaitInWaypointRange{2.0f, 5.0f};
    int _currentWaypointIndex = 0;
    float _currentDurationWaitInWaypoint = 0.0f;
};

} // namespace game
