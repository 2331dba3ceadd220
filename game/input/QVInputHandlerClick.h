#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "game/input/QVInputHandlerBase.h"

#include <functional>

namespace game {

// A press and release on a collider (or only on `_checkCollider` when set) within 0.2 s of game time.
// It polls the pointer itself and makes no UI test.
class QVInputHandlerClick : public QVInputHandlerBase {
public:
    static void describe(engine::FieldList<QVInputHandlerClick>& fields) {
        fields.inherit<QVInputHandlerBase>()
            .field("_checkCollider", &QVInputHandlerClick::_checkCollider)
            .field("_clickTimeThreshold", &QVInputHandlerClick::_clickTimeThreshold);
    }

    std::function<void(engine::Collider* collider)> OnClicked;

protected:
    void _MyUpdate() override;

private:
    engine::Collider* _ColliderUnderPointer() const;

    engine::Ref<engine::Collider> _checkCollider;
    bool _touchedForClick = false;
    double _touchTimeForClick = 0.0;
    float _clickTimeThreshold = 0.2f;
};

} // namespace game
