#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine {

class Engine;
class Material;
class Object;
class Renderer;
class SpriteRenderer;

// Tweens of rendering state, made with the run's TweenManager.

// A colour property of a material; the tween holds the material, so it never outlives it. With an owner,
// the tween ends quietly once the owner is gone.
TweenHandle tweenMaterialColor(Engine& engine, std::shared_ptr<Material> material, int propertyId,
                               const glm::vec4& end, float duration, const Object* owner = nullptr);
// A colour property of the renderer's own copy of its first material (see Renderer::material), bound to
// the renderer. Does nothing (an empty handle) when the renderer has no material.
TweenHandle tweenMaterialColor(Renderer& renderer, int propertyId, const glm::vec4& end, float duration);

// A sprite renderer's colour, or only its alpha; bound to the renderer.
TweenHandle tweenColor(SpriteRenderer& renderer, const glm::vec4& end, float duration);
TweenHandle tweenAlpha(SpriteRenderer& renderer, float endAlpha, float duration);

} // namespace engine
