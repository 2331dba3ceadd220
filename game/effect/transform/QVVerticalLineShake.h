#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/FieldList.h"

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>

namespace game {

enum class QVUpdateMethod : std::int32_t {
    Update = 0,
    FixedUpdate = 1,
};

// Measures how fast its object moves in x and y so that a line hanging from it can trail behind: the
// owner samples GetShakePosition along the line from OnUpdateVerticalLine.
class QVVerticalLineShake : public engine::Component {
public:
    static void describe(engine::FieldList<QVVerticalLineShake>& fields) {
        fields.field("_updateMethod", &QVVerticalLineShake::_updateMethod)
            .field("_verticalCurveMin", &QVVerticalLineShake::_verticalCurveMin)
            .field("_verticalCurveMax", &QVVerticalLineShake::_verticalCurveMax)
            .field("_maxDeltaDistance", &QVVerticalLineShake::_maxDeltaDistance);
    }

    void awake() override;
    void update() override;
    void fixedUpdate() override;

    // The displacement at `val` (0..1) along the line.
    glm::vec2 GetShakePosition(float val) const;

    float CurrentMoveFactor() const { return _currentMoveFactor; }
    glm::vec2 CurrentDirection() const { return _currentDirection; }

    std::function<void(float)> OnUpdateVerticalLine;

private:
    void _Measure(float dt);
    glm::vec2 _WorldXY() const;

    QVUpdateMethod _updateMethod = QVUpdateMethod::Update;
    engine::AnimationCurve _verticalCurveMin = engine::AnimationCurve::constant(0.0f, 1.0f, 0.0f);
    engine::AnimationCurve _verticalCurveMax = engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _maxDeltaDistance = 0.05f;
    glm::vec2 _previousPosition{0.0f};
    float _currentMoveFactor = 0.0f;
    glm::vec2 _currentDirection{0.0f};
};

} // namespace game
