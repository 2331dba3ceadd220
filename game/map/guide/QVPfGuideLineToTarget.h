#pragma once

#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/LineRenderer.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace game {

// A line of scrolling arrows on the floor from one end (the player) to the other (where the current quest
// task wants the player to go), along the walkable paths of the navigation mesh. Once bound it follows its
// two ends by itself, recomputing the path only when an end has moved, until it goes back to the pool.
class QVPfGuideLineToTarget : public QVObjectPoolItemBase {
public:
    static constexpr float _recalculateDistance = 0.01f;
    static constexpr float _speedMaterialOffsetFlow = 0.5f;
    static constexpr std::string_view _textureBaseMapName = "_BaseMap";
    static constexpr float DefaultRadius = 0.3f;

    static void describe(engine::FieldList<QVPfGuideLineToTarget>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_lineForeground", &QVPfGuideLineToTarget::_lineForeground)
            .field("_lineHeight", &QVPfGuideLineToTarget::_lineHeight);
    }

    void awake() override;
    void update() override;

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override;
    void DestroySelf(float delay, float durationEffect) override;

    // Binds the line to its ends and draws the first path; false without a base or a renderer, or when no
    // path is found (the ends stay bound, so later frames keep trying).
    bool SetLine(engine::Transform* baseObject, engine::Transform* target, float radius);

    const std::vector<glm::vec3>& Points() const { return _points; }
    engine::LineRenderer* LineForeground() const { return _lineForeground.get(); }
    float Radius() const { return _radius; }

private:
    bool _DrawPath(float radius);
    bool _EndsMoved() const;

    engine::Ref<engine::LineRenderer> _lineForeground;
    float _lineHeight = 0.15f;
    std::shared_ptr<engine::Material> _matLine;
    engine::Ref<engine::Transform> _baseObject;
    engine::Ref<engine::Transform> _targetObject;
    glm::vec3 _lastBasePosition{0.0f};
    glm::vec3 _lastTargetObject{0.0f};
    std::vector<glm::vec3> _points;
    float _radius = DefaultRadius;
};

} // namespace game
