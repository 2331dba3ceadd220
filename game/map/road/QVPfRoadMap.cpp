/*
 * Rebuilds a row of road pieces under a root. BuildRoad clears the root before it checks its
 * inputs, so a build refused for a missing prefab or a count of zero still removes the earlier
 * children.
 */
#include "game/map/road/QVPfRoadMap.h"

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "engine/text/TextFormat.h"

#include <vector>

namespace game {

void QVPfRoadMap::_CleanupRoad() {
    engine::Transform* root = _rootRoad.get();
    if (!root) return;
    // Listed first: destroying a child changes the root's list.
    std::vector<engine::Ref<engine::GameObject>> pieces;
    for (engine::Transform* child : root->children())
        pieces.emplace_back(&child->gameObject());
    for (auto& piece : pieces)
        if (engine::GameObject* object = piece.get()) engine().destroyImmediate(object);
}

bool QVPfRoadMap::BuildRoad() {
    _CleanupRoad();
    if (!_prefabRoad || !_rootRoad || _roadPieceCount <= 0) return false;
    for (int i = 0; i < _roadPieceCount; ++i) {
        engine::GameObject* piece = engine::Resources::of(engine()).instantiate(*_prefabRoad, nullptr);
        // Pieces made before a failure stay under the root until the next cleanup.
        if (!piece) return false;
        piece->transform().setParent(_rootRoad.get(), false);
        // Three pieces of the default length 8 sit at z 0, 8 and 16, and their names end in [1],
        // [2] and [3].
        piece->transform().setLocalPosition(glm::vec3(0.0f, 0.0f, _roadPieceLength * static_cast<float>(i)));
        piece->setName(piece->name() + engine::formatText(engine::DecimalMode::Point, "[{0}]", {i + 1}));
    }
    return true;
}

} // namespace game
