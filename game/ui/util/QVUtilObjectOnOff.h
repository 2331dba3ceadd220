/*
 * Keeps two objects in opposite active states from a single flag. SetIsOn() and awake() both go
 * through _Apply(), the one place that touches the objects.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"

namespace game {

// Shows one of two objects by a flag.
class QVUtilObjectOnOff : public engine::Component {
public:
    static void describe(engine::FieldList<QVUtilObjectOnOff>& fields) {
        fields.field("_on", &QVUtilObjectOnOff::_on)
            .field("_off", &QVUtilObjectOnOff::_off)
            .field("_isOn", &QVUtilObjectOnOff::_isOn);
    }

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) {
        // Setting the same value again leaves both objects untouched.
        if (on == _isOn) return;
        _isOn = on;
        _Apply();
    }

    void awake() override {
        // Here both objects must be set, while SetIsOn() also works with one.
        if (_on && _off) _Apply();
    }

private:
    void _Apply() {
        if (_on) _on->setActive(_isOn);
        if (_off) _off->setActive(!_isOn);
    }

    engine::Ref<engine::GameObject> _on;
    engine::Ref<engine::GameObject> _off;
    bool _isOn = true;
};

} // namespace game
