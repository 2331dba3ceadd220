#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "game/framework/tasksystem/InputCameraServices.h"
#include "game/input/QVGestureRecords.h"

#include <cstdint>
#include <functional>

namespace game {

// Reports a quick tap on a 3D collider: a finger that comes down on a collider (not over the UI) and is
// lifted over the same collider within 0.25 s of unscaled time. Every active handler sees every finger, so
// the collider reported need not be the owner's: owners compare it with their own. Disabled at wake until
// its owner enables it.
class QVInputHandler3DClick : public engine::Component, public IQVInputHandler3DClick {
public:
    static void describe(engine::FieldList<QVInputHandler3DClick>& fields) {
        fields.field("_layerMask", &QVInputHandler3DClick::_layerMask);
    }

    static constexpr float _thresholdForTouch = 0.25f;

    std::function<void(engine::Collider* collider)> OnClickObject;

    bool GetEnabled() const { return _enabled; }
    void SetEnabled(bool bEnable) override { _enabled = bEnable; }
    void SetOnClickObject(std::function<void(engine::Collider* collider)> handler) override {
        OnClickObject = std::move(handler);
    }
    // Listener for gesture tap records: reports the collider under the release position.
    void _OnTapped(const QVTapInput& input);

    void awake() override { _enabled = false; }
    void onEnable() override;
    void onDisable() override;

private:
    void _OnTouchFingerDown(engine::Finger& f);
    void _OnTouchFingerUp(engine::Finger& f);

    // Kept for scenes; the tap test always casts on the default raycast layers.
    std::uint32_t _layerMask = engine::Layers::AllLayers;
    bool _enabled = false;
    engine::Ref<engine::Collider> _touchCollider;
    double _timeToTouch = 0.0;
    engine::Finger* _touchFinger = nullptr;
};

} // namespace game
