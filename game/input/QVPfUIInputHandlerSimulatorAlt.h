#pragma once

#include "game/input/QVGestureRecords.h"
#include "game/input/QVPfUIInputHandlerSimulator.h"

namespace game {

// The touch input kept for scenes that attach it in the editor. It differs from its base: enabling and
// disabling clear nothing, any finger's move may cancel a hold, a release keeps the previous finger
// position, it can feed an automatic horizontal look, and it has listeners for gesture records.
class QVPfUIInputHandlerSimulatorAlt : public QVPfUIInputHandlerSimulator {
public:
    static void describe(engine::FieldList<QVPfUIInputHandlerSimulatorAlt>& fields) {
        using T = QVPfUIInputHandlerSimulatorAlt;
        fields.inherit<QVPfUIInputHandlerSimulator>()
            .field("_flagSimulateInput", &T::_flagSimulateInput)
            .field("_simulateTotalDeltaH", &T::_simulateTotalDeltaH)
            .field("_simulateHSpeed", &T::_simulateHSpeed);
    }

    void SetEnabled(bool bEnable) override;
    // Kept as a no-op: the automatic look is only ever started from editor values.
    void SimulateInput(float /*totalDeltaH*/, float /*horizontalSpeed*/) {}

    // Gesture listeners; they act on the record's end position without tracking a finger.
    void _OnTouchPressed(const QVSwipeInput& input);
    void _OnTouchDrag(const QVSwipeInput& input);
    void _OnTouchReleased(const QVSwipeInput& input);
    void _OnTouchTapped(const QVTapInput& /*input*/) {}

    void update() override;

protected:
    void _OnTouchFingerDown(engine::Finger& f) override;
    void _OnTouchFingerMove(engine::Finger& f) override;
    void _OnTouchFingerUp(engine::Finger& f) override;

private:
    void _SimulateStep(float dt);

    bool _flagLook = false;
    bool _flagSimulateInput = false;
    float _simulateTotalDeltaH = 0.0f;
    float _simulateHSpeed = 180.0f;
    bool _isTouchBeginOnUI = false;
};

} // namespace game
