#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "game/framework/tasksystem/InputCameraServices.h"

#include <glm/vec3.hpp>

namespace game {

// The older pointer handlers: once per frame they poll mouse button 0 (which touches also drive) or one
// tracked touch and turn it into move-start, moving, move-end and tap steps that subclasses turn into
// events. A press over the UI is ignored unless the element carries "TagAcceptInputOnGUI".
class QVInputHandlerBase : public engine::Component, public IQVInputHandlerBase {
public:
    static void describe(engine::FieldList<QVInputHandlerBase>& fields) {
        using T = QVInputHandlerBase;
        fields.field("_enableAtAwake", &T::_enableAtAwake)
            .field("_trackTouch", &T::_trackTouch)
            .field("_inputSpeed", &T::_inputSpeed)
            .field("_maxTimeForTap", &T::_maxTimeForTap);
    }

    QVInputHandlerBase();

    virtual void Initialize() {}
    void SetEnabled(bool bEnable) override { _enabled = bEnable; }
    virtual bool GetEnabled() const { return _enabled; }
    float MoveScreenDeltaToWorldDelta(float screenDelta) const;
    bool IsTouched() const { return _touched; }

    void awake() override;
    void start() override;
    void update() override;

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyUpdate() {}
    virtual void _OnMoveStart(const glm::vec3& /*position*/) {}
    virtual void _OnMoving(float /*deltaTime*/, bool /*touched*/, const glm::vec3& /*position*/,
                           float /*xDeltaScreen*/, float /*yDeltaScreen*/) {}
    virtual void _OnMoveEnd(const glm::vec3& /*position*/) {}
    virtual void _OnTap(const glm::vec3& /*position*/) {}

    static float ScreenWidth();

    bool _enableAtAwake = false;
    bool _trackTouch = false;
    float _inputRangeMaxInputWidth = 0.0f;
    float _inputSpeed = 7.0f;
    glm::vec3 _inputPreviousPosition{0.0f};
    bool _enabled = false;
    bool _touched = false;
    float _elapsedTimeFromTouch = 0.0f;
    float _maxTimeForTap = 0.5f;
    int _trackTouchIndex = -1;

private:
    // Whether the UI test lets a press at the position through.
    static bool _AcceptsPressAt(const glm::vec3& position);
    // The four cases of one pointer: pressed, held, released this frame, or idle.
    void _Step(float dt, bool pressed, bool held, bool released, const glm::vec3& p);
    void _MouseStep(float dt);
    void _TrackedTouchStep(float dt);
};

} // namespace game
