#pragma once

#include "engine/camera/FreeLookCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <vector>

namespace game {

// Debug: the digit keys 1 to 9 make the matching free-look camera live.
class QVTest : public engine::Component {
public:
    static void describe(engine::FieldList<QVTest>& fields) { fields.field("_cam", &QVTest::_cam); }

    void update() override;
    // Priority 10 for the camera at `index`, 0 for every other one.
    void _TestKey(int index);

private:
    std::vector<engine::Ref<engine::FreeLookCamera>> _cam;
};

} // namespace game
