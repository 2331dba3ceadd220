/*
 * Builds tweens from a getter, a setter, an end value and a duration, handed to the engine's
 * TweenManager. The lambdas read and write the live material or sprite renderer, and the owner
 * passed along ties the tween to an object's life.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenHandle tweenMaterialColor(Engine& engine, std::shared_ptr<Material> material, int propertyId,
                               const glm::vec4& end, float duration, const Object* owner) {
    if (!material) return {};
    return TweenManager::of(engine).tweenValue<glm::vec4>(
        owner, [material, propertyId] { return material->getColor(propertyId); },
        [material, propertyId](const glm::vec4& color) { material->setColor(propertyId, color); }, end,
        duration);
}

TweenHandle tweenMaterialColor(Renderer& renderer, int propertyId, const glm::vec4& end, float duration) {
    // Called for its effect as well as its result: it puts the renderer's own copy in the first
    // slot, so sharedMaterial() below returns that copy and not the material others use.
    if (!renderer.material()) return {};
    return tweenMaterialColor(renderer.engine(), renderer.sharedMaterial(), propertyId, end, duration,
                              &renderer);
}

TweenHandle tweenColor(SpriteRenderer& renderer, const glm::vec4& end, float duration) {
    SpriteRenderer* target = &renderer;
    return TweenManager::of(renderer.engine())
        .tweenValue<glm::vec4>(
            target, [target] { return target->color; },
            [target](const glm::vec4& color) { target->color = color; }, end, duration);
}

// Writes w alone, so red, green and blue set elsewhere while it runs are kept.
TweenHandle tweenAlpha(SpriteRenderer& renderer, float endAlpha, float duration) {
    SpriteRenderer* target = &renderer;
    return TweenManager::of(renderer.engine())
        .tweenValue<float>(
            target, [target] { return target->color.w; },
            [target](const float& alpha) { target->color.w = alpha; }, endAlpha, duration);
}

} // namespace engine
