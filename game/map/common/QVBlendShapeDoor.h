/*
 * Declares a door whose target state lives in QVDoorBase and whose progress lives here as a begin
 * value, an end value and an elapsed time.
 */
#pragma once

#include "engine/anim/SkinnedMeshRenderer.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "game/map/common/QVDoorBase.h"

namespace game {

// Drives one blend-shape weight of a skinned mesh between a closed and an opened value.
class QVBlendShapeDoor : public QVDoorBase {
public:
    static void describe(engine::FieldList<QVBlendShapeDoor>& fields) {
        using T = QVBlendShapeDoor;
        fields.field("_skinnedMeshRenderer", &T::_skinnedMeshRenderer)
            .field("_blendShapeIndex", &T::_blendShapeIndex)
            .field("_blendShapeValOpened", &T::_blendShapeValOpened)
            .field("_durationOpen", &T::_durationOpen)
            .field("_blendShapeValClosed", &T::_blendShapeValClosed)
            .field("_durationClose", &T::_durationClose);
    }

    void update() override;

    float CurrentValue() const { return _currentValue; }

private:
    void _Verify() override;
    void _Move(bool open, bool withAnimation, Callback onComplete) override;
    void _Write(float value);

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    // A negative index selects no shape: _Verify then stays unfinished and _Write does nothing.
    int _blendShapeIndex = -1;
    float _blendShapeValOpened = 100.0f;
    float _blendShapeValClosed = 0.0f;

    bool _flagOpenClose = false;
    float _elapsed = 0.0f;
    float _duration = 0.5f;
    float _valBegin = 0.0f;
    float _valEnd = 0.0f;
    // Start of the next animated move: a door reversed at 50 on its way to 100 goes back from 50
    // without a jump, over the full close duration.
    float _currentValue = 0.0f;
    // Set only once a renderer and an index are there, so open and close calls retry until then.
    bool _awakeVerified = false;
};

} // namespace game
