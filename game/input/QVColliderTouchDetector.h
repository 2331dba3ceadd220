#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/physics/Collider.h"

#include <functional>

namespace game {

// Reports a quick press and release of mouse button 0 on one collider, outside the UI. The press mark is
// never cleared: only the time since the last marked press separates later releases.
class QVColliderTouchDetector : public engine::Component {
public:
    static void describe(engine::FieldList<QVColliderTouchDetector>& fields) {
        fields.field("_touchCollider", &QVColliderTouchDetector::_touchCollider)
            .field("_maxTimeForClick", &QVColliderTouchDetector::_maxTimeForClick);
    }

    std::function<void(QVColliderTouchDetector* detector, engine::Collider* collider)> OnColliderClicked;

    void update() override;

private:
    bool _PointerOnCollider() const;

    engine::Ref<engine::Collider> _touchCollider;
    float _maxTimeForClick = 0.15f;
    bool _clickTouched = false;
    float _clickElapsed = 0.0f;
};

} // namespace game
