#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/render/TextMesh.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/base/ComponentProperty.h"

#include <string>

namespace game {

// The label above a temporarily hired staff member (and an advert character) that counts down its
// remaining working hours in store-opening time. It faces the camera around the vertical axis only.
class QVPfStaffRemainedTime : public ComponentProperty {
public:
    static constexpr float _period = 1.0f;

    static void describe(engine::FieldList<QVPfStaffRemainedTime>& fields) {
        fields.field("_textRemainedTime", &QVPfStaffRemainedTime::_textRemainedTime);
    }

    void update() override;

    void SetStaffType(DescriptorElement::QVStaffType type);
    void SetStaffWorkingTimeInfo(int startDay, float startSeconds, float workingDuration);
    void ClearWorkingTimeInfo();
    void Cleanup();

    int WorkingStartDay() const { return _workingStartDay; }
    float WorkingDuration() const { return _workingDuration; }
    // The text the next refresh writes: hours and minutes left, empty without a valid start.
    std::string RemainedTimeText() const;

protected:
    void _FaceCamera();
    void _RefreshText();

    engine::Ref<engine::TextMesh> _textRemainedTime;
    DescriptorElement::QVStaffType _staffType{};
    float _elapsed = 0.0f;
    int _workingStartDay = -1;
    float _workingStartSeconds = 0.0f;
    float _workingDuration = 0.0f;
};

} // namespace game
