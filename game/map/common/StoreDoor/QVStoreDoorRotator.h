#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

#include <functional>
#include <glm/vec3.hpp>

namespace game {

// Turns one door leaf between its closed and open angles at a fixed angular speed.
class QVStoreDoorRotator : public engine::Component {
public:
    static void describe(engine::FieldList<QVStoreDoorRotator>& fields);

    void awake() override { _VerifyAwake(); }
    void update() override;

    // Each first calls and drops the callback of an unfinished swing. With animation the leaf swings from
    // where it stands and `onComplete` runs at the end; without, it jumps and `onComplete` runs at once.
    void OpenDoor(bool withAnimation, std::function<void()> onComplete);
    void CloseDoor(bool withAnimation, std::function<void()> onComplete);
    // Drops the pending callback and closes the leaf at once.
    void Cleanup();

    bool IsRotating() const { return _flagRotate; }
    float Duration() const { return _duration; }
    const glm::vec3& CurrentAngle() const { return _currentAngle; }
    // Seconds a swing between two sets of Euler angles takes at `speed` degrees per second.
    static float SwingDuration(const glm::vec3& from, const glm::vec3& to, float speed);

protected:
    engine::Ref<engine::Transform> _doorRoot;
    glm::vec3 _angleClosed{0.0f, 0.0f, 0.0f};
    glm::vec3 _angleOpened{0.0f, 120.0f, 0.0f};
    float _rotateSpeed = 360.0f;

private:
    void _VerifyAwake();
    void _RotateTo(const glm::vec3& target, bool withAnimation, std::function<void()> onComplete);
    void _SetAngle(const glm::vec3& angle);
    void _CallPendingComplete();

    bool _flagRotate = false;
    float _elapsed = 0.0f;
    float _duration = 0.5f;
    glm::vec3 _angleBegin{0.0f};
    glm::vec3 _angleEnd{0.0f};
    glm::vec3 _currentAngle{0.0f};
    std::function<void()> _onComplete;
    bool _awakeVerified = false;
};

} // namespace game
