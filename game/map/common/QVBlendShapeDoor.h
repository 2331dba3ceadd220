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

    void awake() override { _Verify(); }
    void update() override;

    void Cleanup() override;
    bool IsOpened() const override { return _isOpened; }
    void OpenDoor(bool withAnimation, Callback onComplete) override;
    void CloseDoor(bool withAnimation, Callback onComplete) override;

    float DurationOpen() const { return _durationOpen; }
    void SetDurationOpen(float duration) { _durationOpen = duration; }
    float DurationClose() const { return _durationClose; }
    void SetDurationClose(float duration) { _durationClose = duration; }
    float CurrentValue() const { return _currentValue; }

private:
    void _Verify();
    void _Move(bool open, bool withAnimation, Callback onComplete);
    void _Write(float value);
    void _RunPending();

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
    int _blendShapeIndex = -1;
    float _blendShapeValOpened = 100.0f;
    float _durationOpen = 0.5f;
    float _blendShapeValClosed = 0.0f;
    float _durationClose = 0.5f;

    bool _flagOpenClose = false;
    float _elapsed = 0.0f;
    float _duration = 0.5f;
    float _valBegin = 0.0f;
    float _valEnd = 0.0f;
    Callback _onComplete;
    float _currentValue = 0.0f;
    bool _isOpened = false;
    bool _awakeVerified = false;
};

} // namespace game
