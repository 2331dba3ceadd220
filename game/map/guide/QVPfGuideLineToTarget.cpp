#include "game/map/guide/QVPfGuideLineToTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/Material.h"
#include "game/framework/util/AfxGlobal.h"

#include <glm/geometric.hpp>

namespace game {

void QVPfGuideLineToTarget::awake() {
    QVObjectPoolItemBase::awake();
    if (_lineForeground) _matLine = _lineForeground->sharedMaterial();
}

void QVPfGuideLineToTarget::update() {
    if (_baseObject && _targetObject && _EndsMoved()) _DrawPath(_radius);
    if (!_matLine) return;
    glm::vec2 offset = _matLine->getTextureOffset(_textureBaseMapName);
    offset.x -= _speedMaterialOffsetFlow * engine().time().deltaTime;
    _matLine->setTextureOffset(_textureBaseMapName, offset);
}

void QVPfGuideLineToTarget::CleanupObjectPool() {
    if (_lineForeground) _lineForeground->setPositionCount(0);
    _baseObject = engine::Ref<engine::Transform>();
    _targetObject = engine::Ref<engine::Transform>();
    _points.clear();
    _lastBasePosition = glm::vec3(0.0f);
    _lastTargetObject = glm::vec3(0.0f);
    _radius = DefaultRadius;
}

void QVPfGuideLineToTarget::DestroySelf(float delay, float durationEffect) {
    QVObjectPoolItemBase::DestroySelf(delay, durationEffect);
}

bool QVPfGuideLineToTarget::SetLine(engine::Transform* baseObject, engine::Transform* target, float radius) {
    if (!baseObject || !_lineForeground) return false;
    _baseObject = engine::Ref<engine::Transform>(baseObject);
    _targetObject = engine::Ref<engine::Transform>(target);
    if (_matLine) _matLine->setTextureOffset(_textureBaseMapName, glm::vec2(0.0f));
    if (!_DrawPath(radius)) return false;
    _radius = radius;
    return true;
}

// The remembered end carries the base's height, so a target at another height reads as moved every frame.
bool QVPfGuideLineToTarget::_EndsMoved() const {
    return glm::distance(_baseObject->position(), _lastBasePosition) >= _recalculateDistance ||
           glm::distance(_targetObject->position(), _lastTargetObject) >= _recalculateDistance;
}

bool QVPfGuideLineToTarget::_DrawPath(float radius) {
    if (!_baseObject || !_targetObject) return false;
    const glm::vec3 start = _baseObject->position();
    const glm::vec3 target = _targetObject->position();
    const glm::vec3 end(target.x, start.y, target.z);
    glm::vec3 onMesh(0.0f);
    if (!AfxGlobal::NavMesh_GetAgentDestination(end, radius, onMesh)) return false;
    engine::NavMeshPath path;
    if (!engine::Navigation::of(engine()).calculatePath(start, onMesh, path) || path.corners.empty())
        return false;
    _points.clear();
    for (const glm::vec3& corner : path.corners)
        _points.emplace_back(corner.x, _lineHeight, corner.z);
    _lineForeground->setPositions(_points);
    _lastBasePosition = start;
    _lastTargetObject = end;
    return true;
}

} // namespace game
