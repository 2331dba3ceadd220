/*
 * Counts down a hired character's working time: update turns the label to the camera each frame
 * and rewrites the text once per period from the start and duration set by
 * SetStaffWorkingTimeInfo.
 */
#include "game/map/npc/staff/QVPfStaffRemainedTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/framework/util/AfxGlobal.h"
#include "game/map/gamemanager/QVGameManager.h"

#include <algorithm>

namespace game {

void QVPfStaffRemainedTime::update() {
    _FaceCamera();
    _elapsed += engine().time().deltaTime;
    // Keeps the remainder so the rhythm does not drift: after a 2.5 s frame the text is refreshed
    // twice and 0.5 s carries over.
    while (_elapsed >= _period) {
        _elapsed -= _period;
        _RefreshText();
    }
}

void QVPfStaffRemainedTime::_FaceCamera() {
    engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return;
    glm::vec3 target = camera->transform().position();
    target.y = transform().position().y;
    // With the camera straight above or below, no horizontal direction is left to turn to.
    if (target == transform().position()) return;
    transform().lookAt(target);
}

std::string QVPfStaffRemainedTime::RemainedTimeText() const {
    QVGameManager* manager = QVGameManager::Instance();
    if (!manager || _workingStartDay < 0 || _workingDuration <= 0.0f) return {};
    const float used = manager->ElapsedSecondsForWorkingHour(_workingStartDay, _workingStartSeconds);
    // Overrun shows as zero: 3600 s of duration with 4000 s used gives 0, not -400.
    return AfxGlobal::TimeToStringHourMin(std::max(0.0f, _workingDuration - used));
}

void QVPfStaffRemainedTime::_RefreshText() {
    if (!_textRemainedTime || !QVGameManager::HasInstance()) return;
    _textRemainedTime->text = RemainedTimeText();
}

void QVPfStaffRemainedTime::SetStaffType(DescriptorElement::QVStaffType type) {
    _staffType = type;
    _RefreshText();
}

void QVPfStaffRemainedTime::SetStaffWorkingTimeInfo(int startDay, float startSeconds, float workingDuration) {
    _workingStartDay = startDay;
    _workingStartSeconds = startSeconds;
    _workingDuration = workingDuration;
}

// The start day of -1 marks the time as unset, which makes RemainedTimeText return an empty text.
void QVPfStaffRemainedTime::ClearWorkingTimeInfo() {
    _workingStartDay = -1;
    _workingStartSeconds = 0.0f;
    _workingDuration = 0.0f;
}

void QVPfStaffRemainedTime::Cleanup() {
    ClearWorkingTimeInfo();
    _elapsed = 0.0f;
}

} // namespace game
