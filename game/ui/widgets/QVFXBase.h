#pragma once

#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// The base of a button's click effect parts: the button starts and resets every part on its object.
class QVFXBase : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVFXBase>& fields) {
        fields.field("_duration", &QVFXBase::_duration);
    }

    // Starts the effect; how many seconds it runs.
    virtual float StartFX() { return 0.0f; }
    // Stops the effect and puts the object back at rest.
    virtual void ResetFX() {}
    // Stops the effect where it is.
    virtual void StopFX() {}
    // Puts the object back at rest without stopping anything.
    virtual void ResetToOriginal() {}

    void awake() override { _MyAwake(); }
    void start() override { _MyStart(); }
    void update() override { _MyUpdate(); }
    void onDestroy() override { _MyOnDestroy(); }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _MyOnDestroy() {}

    float _duration = 0.1f;
};

} // namespace game
