/*
 * Converts points between world, screen and canvas space, tells whether a screen point lies over
 * the UI, and offers small layout, path and mesh helpers. One state record per run holds the
 * cached camera and the scratch objects of the UI tests. The UI tests go through RaycastAllGui,
 * which refills a single shared vector, so the reference it returns holds its hits only until the
 * next UI test. Camera-based conversions go through GetCamera and fall back to zero or to the
 * position passed in when there is no camera.
 */
#include "game/framework/util/MyHelper.h"

#include "game/framework/base/PerRun.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/math/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

namespace {

// The camera cache and the scratch objects the per-touch UI tests reuse instead of allocating.
struct MyHelperState {
    // Room for ten hits up front keeps the usual test from growing the vector.
    MyHelperState() { tempRaycastResults.reserve(10); }

    engine::Ref<engine::Camera> _camera;
    std::vector<engine::RaycastResult> tempRaycastResults;
    engine::Ref<engine::EventSystem> tempEventSystem;
    // Empty until the first UI test that finds an event system.
    std::optional<engine::PointerEventData> tempPointerEventData;
};

MyHelperState& State() {
    return PerRun<MyHelperState>();
}

// Returned as floats so that the ratios built from it are not cut by integer division.
glm::vec2 ScreenSize() {
    const engine::Screen& screen = PerRun<engine::Screen>();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

bool LayerInMask(int layer, std::uint32_t mask) {
    // The range is tested before the shift because shifting by a negative or too large count is
    // undefined. Layer 5 tests the bit of value 32.
    return layer >= 0 && layer < engine::Layers::Count && (mask & (1u << layer)) != 0;
}

// Keeps the pointer record for the current event system, reset rather than recreated when it changes.
void PreparePointerRecord(MyHelperState& state, engine::EventSystem* eventSystem) {
    // eventSystem must not be null: on a first call, null would equal the empty reference and
    // return with no record made. A real event system differs from the empty reference, so after
    // this call the record exists and the caller can dereference it.
    if (state.tempEventSystem.get() == eventSystem) return;
    state.tempEventSystem = eventSystem;
    if (state.tempPointerEventData)
        *state.tempPointerEventData = engine::PointerEventData{};
    else
        state.tempPointerEventData.emplace();
}

} // namespace

// The lookup runs only while the cached reference is empty. If another camera becomes the main one
// while the cached one lives on, the old one is still returned until ResetCamera is called.
engine::Camera* MyHelper::GetCamera() {
    MyHelperState& state = State();
    if (!state._camera) {
        engine::Engine* run = engine::Engine::tryCurrent();
        if (!run) return nullptr;
        state._camera = engine::Camera::main(*run);
    }
    return state._camera.get();
}

void MyHelper::ResetCamera() {
    State()._camera.reset();
}

glm::vec3 MyHelper::WorldToScreenPoint(const glm::vec3& worldPoint) {
    const engine::Camera* camera = GetCamera();
    return camera ? camera->worldToScreenPoint(worldPoint) : glm::vec3(0.0f);
}

const std::vector<engine::RaycastResult>& MyHelper::RaycastAllGui(const glm::vec2& screenPosition) {
    return RaycastAllGui(screenPosition, kUiLayerMask);
}

const std::vector<engine::RaycastResult>& MyHelper::RaycastAllGui(const glm::vec2& screenPosition,
                                                                  std::uint32_t layerMask) {
    MyHelperState& state = State();
    std::vector<engine::RaycastResult>& results = state.tempRaycastResults;
    // Cleared before the early return below, so that a call without a run or event system hands
    // out no hits from an earlier test.
    results.clear();
    engine::Engine* run = engine::Engine::tryCurrent();
    engine::EventSystem* eventSystem = run ? engine::EventSystem::current(*run) : nullptr;
    if (!eventSystem) return results;
    PreparePointerRecord(state, eventSystem);
    state.tempPointerEventData->position = screenPosition;
    eventSystem->raycastAll(screenPosition, results);
    // erase_if keeps the remaining hits in the order raycastAll gave them, which RaycastGui relies
    // on when it takes the first.
    std::erase_if(results,
                  [layerMask](const engine::RaycastResult& r) { return !LayerInMask(r.layer(), layerMask); });
    return results;
}

bool MyHelper::PointOverGui(const glm::vec2& screenPosition) {
    return !RaycastAllGui(screenPosition).empty();
}

bool MyHelper::PointOverGui(const glm::vec2& screenPosition, const engine::GameObject* targetGui) {
    // Besides saving the raycast, this stops a null target from matching a hit whose object
    // reference is empty.
    if (!targetGui) return false;
    const auto& hits = RaycastAllGui(screenPosition);
    // Only the object itself counts; a hit on one of its children does not match.
    return std::ranges::any_of(
        hits, [targetGui](const engine::RaycastResult& r) { return r.gameObject.get() == targetGui; });
}

bool MyHelper::PointOverGui(const glm::vec2& mousePosition,
                            const engine::OrderedDictionary<engine::GameObject*, bool>* targetGui) {
    if (!targetGui || targetGui->empty()) return false;
    const auto& hits = RaycastAllGui(mousePosition);
    return std::ranges::any_of(hits, [targetGui](const engine::RaycastResult& r) {
        engine::GameObject* object = r.gameObject.get();
        return object && targetGui->contains(object);
    });
}

// True when some hit object lacks the tag, even if a tagged one is hit at the same point. An empty
// tag ignores nothing, so the plain test answers.
bool MyHelper::PointOverGuiExclude(const glm::vec2& screenPosition, const std::string& ignoreTag) {
    if (ignoreTag.empty()) return PointOverGui(screenPosition);
    const auto& hits = RaycastAllGui(screenPosition);
    return std::ranges::any_of(hits, [&ignoreTag](const engine::RaycastResult& r) {
        const engine::GameObject* object = r.gameObject.get();
        return object && !object->compareTag(ignoreTag);
    });
}

bool MyHelper::PointOverGuiExclude(const glm::vec2& screenPosition, const engine::GameObject* exclude) {
    if (!exclude) return PointOverGui(screenPosition);
    const auto& hits = RaycastAllGui(screenPosition);
    // One hit on another object is enough, whether it comes before or after the excluded one. Hits
    // with an empty object reference do not count.
    return std::ranges::any_of(hits, [exclude](const engine::RaycastResult& r) {
        const engine::GameObject* object = r.gameObject.get();
        return object && object != exclude;
    });
}

bool MyHelper::PointOverGuiExclude(const glm::vec2& screenPosition,
                                   const std::vector<engine::GameObject*>* exclude) {
    if (!exclude || exclude->empty()) return PointOverGui(screenPosition);
    return std::ranges::any_of(*exclude, [&screenPosition](const engine::GameObject* object) {
        return PointOverGuiExclude(screenPosition, object);
    });
}

bool MyHelper::RaycastGui(const glm::vec2& screenPosition, engine::RaycastResult& result) {
    // Reset first, so a miss leaves the caller with an empty result and not the one from its last
    // call.
    result = engine::RaycastResult{};
    const auto& hits = RaycastAllGui(screenPosition);
    if (hits.empty()) return false;
    result = hits.front();
    return true;
}

engine::GameObject* MyHelper::PointOverGuiRaycastObject(const glm::vec2& screenPosition) {
    engine::RaycastResult hit;
    return RaycastGui(screenPosition, hit) ? hit.gameObject.get() : nullptr;
}

// The search starts at the object itself and climbs, so with nested canvases the nearest one wins.
engine::Canvas* MyHelper::FindCanvasOf(const engine::Transform* transform) {
    for (const engine::Transform* t = transform; t; t = t->parent())
        if (auto* canvas = t->gameObject().getComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

glm::vec2 MyHelper::GetCanvasSize(engine::Canvas* canvas) {
    if (!canvas) return glm::vec2(0.0f);
    // A screen-space canvas follows the screen: bring it up to date with a resize first.
    canvas->refreshScreenGeometry();
    return canvas->canvasSize();
}

glm::vec3 MyHelper::ScreenToUIPoint(const glm::vec3& screenPoint, const engine::Transform* guiObject) {
    engine::Canvas* canvas = FindCanvasOf(guiObject);
    if (!canvas) return glm::vec3(0.0f);
    // With a 960 by 540 canvas on a 1920 by 1080 screen the scale is 0.5, so the screen point
    // (1000, 500) becomes (500, 250). z passes through unchanged.
    const glm::vec2 scale = GetCanvasSize(canvas) / ScreenSize();
    return {screenPoint.x * scale.x, screenPoint.y * scale.y, screenPoint.z};
}

glm::vec3 MyHelper::UIToScreenPoint(const glm::vec3& uiPointInWorld, const engine::RectTransform* rect) {
    const glm::vec2 screen = ScreenSize();
    // Without a rect or a canvas above it the extent stays that of the screen, both factors are 1
    // and the point comes back as it was.
    glm::vec2 canvasExtent = screen;
    if (engine::Canvas* canvas = FindCanvasOf(rect ? &rect->transform() : nullptr)) {
        const glm::vec3 canvasScale = canvas->transform().localScale();
        // The canvas size is in its own units, so its local scale is applied to get the extent
        // that positions are measured in. On a 1920 wide screen, a 960 wide canvas at scale 2
        // covers 1920 and gives factor 1; at scale 1 it gives factor 2.
        canvasExtent = GetCanvasSize(canvas) * glm::vec2(canvasScale.x, canvasScale.y);
    }
    // A collapsed canvas has no scale to undo: leave that axis as it is rather than divide by zero.
    const float factorX = canvasExtent.x != 0.0f ? screen.x / canvasExtent.x : 1.0f;
    const float factorY = canvasExtent.y != 0.0f ? screen.y / canvasExtent.y : 1.0f;
    return {uiPointInWorld.x * factorX, uiPointInWorld.y * factorY, uiPointInWorld.z};
}

glm::vec3 MyHelper::UIToWorldPoint(const engine::RectTransform* uiElement,
                                   const glm::vec3& basePositionInWorld) {
    const engine::Camera* camera = GetCamera();
    if (!uiElement || !camera) return basePositionInWorld;
    const auto corners = uiElement->worldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre, also for a turned
    // element.
    const glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const glm::vec3 screen = UIToScreenPoint(centre, uiElement);
    // The screen position of the element fixes only a line of sight. The depth of the base
    // position picks the point on it, so the result is as deep in the view as that position.
    const float depth = camera->worldToScreenPoint(basePositionInWorld).z;
    return camera->screenToWorldPoint({screen.x, screen.y, depth});
}

glm::vec3 MyHelper::WorldToUIPoint(const glm::vec3& worldPoint, const engine::Transform* /*guiObject*/) {
    return WorldToScreenPoint(worldPoint);
}

glm::vec3 MyHelper::WorldToCanvasPoint(const glm::vec3& worldPoint,
                                       const engine::RectTransform* rectUnderCanvas) {
    const engine::Camera* camera = GetCamera();
    if (!camera || !rectUnderCanvas) return glm::vec3(0.0f);
    const glm::vec3 viewport = camera->worldToViewportPoint(worldPoint);
    const glm::vec2 size = rectUnderCanvas->size();
    // The viewport point is a fraction of the view: (0.5, 0.25) on an 800 by 600 rect gives (400,
    // 150). Depth is dropped, so it cannot be told from the result.
    return {viewport.x * size.x, viewport.y * size.y, 0.0f};
}

glm::vec3 MyHelper::GetWorldPositionFromCamera(const glm::vec2& posInScreen, float distanceFromCamera) {
    const engine::Camera* camera = GetCamera();
    if (!camera) return glm::vec3(0.0f);
    return camera->screenToWorldPoint({posInScreen.x, posInScreen.y, distanceFromCamera});
}

// Forward and Backward follow the camera ray through the point. The other four shift the point by
// 100 pixels on the screen, bring it back to world space and take the direction of that step, so
// they follow the camera's view and not the world axes.
glm::vec3 MyHelper::GetDirectionFromPositionByCamera(const glm::vec3& posInWorld, MyDirection direction) {
    const engine::Camera* camera = GetCamera();
    if (!camera) return glm::vec3(0.0f);
    const glm::vec3 screen = camera->worldToScreenPoint(posInWorld);
    glm::vec3 offset(0.0f);
    switch (direction) {
    case MyDirection::Forward:
        return camera->screenPointToRay(screen).direction;
    case MyDirection::Backward:
        return -camera->screenPointToRay(screen).direction;
    case MyDirection::Left:
        offset.x = -100.0f;
        break;
    case MyDirection::Right:
        offset.x = 100.0f;
        break;
    case MyDirection::Top:
        offset.y = 100.0f;
        break;
    case MyDirection::Bottom:
        offset.y = -100.0f;
        break;
    }
    // The offset has no z, so the shifted point keeps its depth and the step runs across the view.
    const glm::vec3 step = camera->screenToWorldPoint(screen + offset) - posInWorld;
    const float length = glm::length(step);
    // A step of almost no length has no direction; dividing by it would give NaN or huge values.
    return length < 0.00001f ? glm::vec3(0.0f) : step / length;
}

glm::vec3 MyHelper::GetSmallSuccessEffectPosition(const glm::vec3& posEffectObjectInWorld) {
    const engine::Camera* camera = GetCamera();
    if (!camera) return posEffectObjectInWorld;
    const engine::Ray ray = camera->screenPointToRay(camera->worldToScreenPoint(posEffectObjectInWorld));
    // Moving back against the ray brings the effect 0.65 units nearer to the camera while it stays
    // on the same line of sight, and so at the same place on the screen.
    return posEffectObjectInWorld - ray.direction * 0.65f;
}

bool MyHelper::IsValidMouseInput(const glm::vec3& mousePosition) {
    const glm::vec2 screen = ScreenSize();
    // There is a margin of 100 pixels past the right and top edges but none at the left and
    // bottom. The x limit itself passes and the y limit does not: on 1920 by 1080, x = 2020 is
    // accepted and y = 1180 is refused. NaN gets past this line and fails the next one.
    if (mousePosition.x > screen.x + 100.0f || mousePosition.y >= screen.y + 100.0f) return false;
    return mousePosition.x >= 0.0f && mousePosition.y >= 0.0f;
}

// The share of the remaining distance to cover in this step, 1 - e^(-dampening * elapsed):
// dampening 2 over 0.5 s gives about 0.63. What is left after several short steps multiplies to
// the same as after one long step, so the motion does not depend on the frame rate. Negative
// dampening covers the whole distance at once.
float MyHelper::DampenFactor(float dampening, float elapsed) {
    if (dampening < 0.0f) return 1.0f;
    constexpr float kE = 2.7182817f;
    const float remaining =
        static_cast<float>(std::pow(static_cast<double>(kE), static_cast<double>(-dampening * elapsed)));
    return engine::clamp01(1.0f - remaining);
}

glm::vec3 MyHelper::Layout_GetLocalPositionInGrid(int index, int countX, int countY, float width,
                                                  float height) {
    // Also guards the division and remainder by countX below.
    if (countX < 1 || countY < 1) return glm::vec3(0.0f);
    // The grid is centred on the origin and filled left to right, then downwards. With 3 by 2
    // cells of 10 by 20, index 4 is column 1 of row 1: x = 5 - 15 + 10 = 0 and y = 20 - 10 - 20 =
    // -10. An index past the last cell carries on in further rows below.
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
    // When both ends coincide there is no line to project on, and the division below would be by
    // zero.
    if (lengthSquared == 0.0f) return start;
    // The projection is not limited to the segment: for a line from (0, 0, 0) to (10, 0, 0), the
    // point (15, 3, 0) has ratio 1.5 and gives (15, 0, 0), beyond the end.
    return start + line * (glm::dot(point - start, line) / lengthSquared);
}

std::string MyHelper::NameWithRoot(const engine::Transform* obj) {
    if (!obj) return "[Invalid Object]";
    std::vector<const engine::Transform*> chain;
    // Collected from the object up to the root, then read backwards so that the path starts at the
    // root.
    for (const engine::Transform* t = obj; t; t = t->parent())
        chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        // Every part adds some text, even a nameless object, so the path is empty only before the
        // first part and each later one gets its slash.
        if (!path.empty()) path += "/";
        const std::string& name = (*it)->gameObject().name();
        path += name.empty() ? "[No Name]" : name;
    }
    return path;
}

glm::vec3 MyHelper::TranslateScaleAgainst(const glm::vec3& myScale, const glm::vec3& parentScale) {
    // The local scale that shows as myScale under such a parent: 2 under a parent of 4 gives 0.5.
    // No component of parentScale may be 0.
    return myScale / parentScale;
}

void MyHelper::CalculateMeshBounds(const engine::Mesh* mesh, glm::vec3& meshMin, glm::vec3& meshMax,
                                   glm::vec3& meshSize) {
    meshMin = meshMax = meshSize = glm::vec3(0.0f);
    if (!mesh || mesh->vertices().empty()) return;
    // Starting from a real vertex matters: starting from zero would pull the origin into the
    // bounds, so a mesh from 5 to 7 would be measured as 0 to 7.
    meshMin = meshMax = mesh->vertices().front();
    for (const glm::vec3& v : mesh->vertices()) {
        meshMin = glm::min(meshMin, v);
        meshMax = glm::max(meshMax, v);
    }
    meshSize = meshMax - meshMin;
}

// The y offset uses the mesh's height: measuring it in half widths, as x does, would put the pivot of any
// mesh that is not square off its bounds. The object moves in its parent's space, turned and scaled as
// its own, so that the vertices keep their world positions also for a turned object.
bool MyHelper::ChangeMeshPivot(engine::Transform* meshObject, const glm::vec3& pivot) {
    if (!meshObject) return false;
    auto* filter = meshObject->gameObject().getComponent<engine::MeshFilter>();
    if (!filter) return false;
    // The vertices are changed in the shared mesh itself, but only this object is moved to make up
    // for it. Another object that uses the same mesh would appear shifted.
    const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh();
    if (!mesh || mesh->vertices().empty()) return false;

    glm::vec3 meshMin, meshMax, meshSize;
    CalculateMeshBounds(mesh.get(), meshMin, meshMax, meshSize);
    const glm::vec3 centre = (meshMin + meshMax) * 0.5f;
    // The pivot is given in half extents, with 0 for the centre. For a mesh from 2 to 6 in x,
    // pivot.x = 1 gives 2 - 4 = -2 and moves it to 0..4, so the origin lies on its lower edge. In
    // z the mesh is simply centred and pivot.z is not used.
    const glm::vec3 offset(pivot.x * meshSize.x * 0.5f - centre.x, pivot.y * meshSize.y * 0.5f - centre.y,
                           -centre.z);

    std::vector<glm::vec3> vertices = mesh->vertices();
    for (glm::vec3& v : vertices)
        v += offset;
    // The bounds and normals are computed from the mesh's stored vertices, so the moved ones have
    // to be set first.
    mesh->setVertices(std::move(vertices));
    mesh->recalculateBounds();
    // Tangents are kept: a translation leaves them as they are.
    mesh->recalculateNormals();

    // Scale is applied before rotation, the same order in which a vertex reaches the parent's
    // space. An offset of -2 at scale 3 without rotation gives -6, so the object moves by +6 and
    // each vertex stays where it was.
    const glm::vec3 moved = meshObject->localRotation() * (offset * meshObject->localScale());
    meshObject->setLocalPosition(meshObject->localPosition() - moved);
    return true;
}

} // namespace game
