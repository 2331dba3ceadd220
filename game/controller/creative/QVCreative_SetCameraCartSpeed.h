/*
 * Hands each listed camera cart its configured speed in a single pass, checked for on every update
 * until it has happened.
 */
#pragma once

#include "engine/camera/CameraCart.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <vector>

namespace game {

// Staging: gives camera carts their speeds once, on the first frame `_start` is set.
class QVCreative_SetCameraCartSpeed : public engine::Component {
public:
    // One row of the list: a cart and the speed it is to get.
    struct _QVCreativeCameraCartSpeedInfo {
        static void describe(engine::FieldList<_QVCreativeCameraCartSpeedInfo>& fields) {
            fields.field("Cart", &_QVCreativeCameraCartSpeedInfo::Cart)
                .field("Speed", &_QVCreativeCameraCartSpeedInfo::Speed);
        }
        engine::Ref<engine::CameraCart> Cart;
        float Speed = 0.0f;
    };

    static void describe(engine::FieldList<QVCreative_SetCameraCartSpeed>& fields) {
        fields.field("_carts", &QVCreative_SetCameraCartSpeed::_carts)
            .field("_start", &QVCreative_SetCameraCartSpeed::_start);
    }

    void update() override { _UpdateForCheckStart(); }
    void _UpdateForCheckStart() {
        // An empty list returns before `_started` is set, so the pass can still happen later if
        // the list is filled.
        if (!_start || _carts.empty() || _started) return;
        for (auto& entry : _carts)
            if (entry.Cart) entry.Cart->setSpeed(entry.Speed);
        // Set even when some rows had no cart. Those rows are skipped for good, and calling
        // `SetStart` again does not repeat the pass.
        _started = true;
    }
    void SetStart(bool start) { _start = start; }

private:
    std::vector<_QVCreativeCameraCartSpeedInfo> _carts;
    bool _start = false;
    bool _started = false;
};

} // namespace game
