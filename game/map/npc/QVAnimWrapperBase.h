#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// What every animator wrapper shares: the controller of its own object, taken once when it wakes, and
// writes that do nothing without one. Parameter ids are hashed once per class by the wrappers.
class QVAnimWrapperBase : public engine::Component {
public:
    void awake() override { _VerifyAwake(); }
    engine::Animator* Controller() const { return _animator.get(); }

protected:
    void _VerifyAwake() {
        if (_awakeVerified) return;
        _awakeVerified = true;
        _animator = getComponent<engine::Animator>();
        _InitializeParameterID();
    }
    // The ids are class-wide, so there is nothing to do per object.
    void _InitializeParameterID() {}
    void SetInt(int id, int value) {
        if (engine::Animator* a = _animator.get()) a->setInteger(id, value);
    }
    void SetFloat(int id, float value) {
        if (engine::Animator* a = _animator.get()) a->setFloat(id, value);
    }

    engine::Ref<engine::Animator> _animator;
    bool _awakeVerified = false;
};

} // namespace game
