#include "game/framework/util/MyHelper.h"

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

float MyHelper::DampenFactor(float dampening, float elapsed) {
    if (dampening < 0.0f) return 1.0f;
    constexpr float kE = 2.7182817f;
    const float remaining =
        static_cast<float>(std::pow(static_cast<double>(kE), static_cast<double>(-dampening * elapsed)));
    return engine::clamp01(1.0f - remaining);
}

glm::vec3 MyHelper::Layout_GetLocalPositionInGrid(int index, int countX, int countY, float width,
                                                  float height) {
    if (countX < 1 || countY < 1) return glm::vec3(0.0f);
    const float x =
        width / 2.0f - static_cast<float>(countX) * width / 2.0f + static_cast<float>(index % countX) * width;
    const float y = static_cast<float>(countY) * height / 2.0f - height / 2.0f -
                    static_cast<float>(index / countX) * height;
    return {x, y, 0.0f};
}

glm::vec3 MyHelper::GetClosestOnLineFromPoint(const glm::vec3& start, const glm::vec3& end,
                                              const glm::vec3& point) {
    const glm::vec3 line = end - start;
    const float lengthSquared = glm::dot(line, line);
    if (lengthSquared == 0.0f) return start;
    return start + line * (glm::dot(point - start, line) / lengthSquared);
}

std::string MyHelper::NameWithRoot(const engine::Transform* obj) {
    if (!obj) return "[Invalid Object]";
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = obj; t; t = t->parent())
        chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += "/";
        const std::string& name = (*it)->gameObject().name();
        path += name.empty() ? "[No Name]" : name;
    }
    return path;
}

glm::vec3 MyHelper::TranslateScaleAgainst(const glm::vec3& myScale, const glm::vec3& parentScale) {
    return myScale / parentScale;
}

void MyHelper::CalculateMeshBounds(const engine::Mesh* mesh, glm::vec3& meshMin, glm::vec3& meshMax,
                                   glm::vec3& meshSize) {
    meshMin = meshMax = meshSize = glm::vec3(0.0f);
    if (!mesh || mesh->vertices().empty()) return;
    meshMin = meshMax = mesh->vertices().front();
    for (const glm::vec3& v : mesh->vertices()) {
        meshMin = glm::min(meshMin, v);
        meshMax = glm::max(meshMax, v);
    }
    meshSize = meshMax - meshMin;
}

} // namespace game
