#pragma once

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Mesh.h"
#include "engine/util/OrderedDictionary.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
} // namespace engine

namespace game {

// Helpers that screens, effects and input handlers share: the main camera, whether a touch lies on the UI,
// conversions between world, screen and canvas points, smoothing, layout and small geometry utilities.
// The camera and the UI-raycast scratch objects are kept per run.
class MyHelper {
public:
    // Only hits on the UI layer count in the plain UI tests.
    static constexpr std::uint32_t kUiLayerMask = 1u << engine::Layers::UI;

    enum class MyDirection : std::int32_t {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3,
        Forward = 4,
        Backward = 5,
    };

    // Camera.
    // The cached main camera, fetched again once it is gone; null when the scene has none.
    static engine::Camera* GetCamera();
    // Forgets the cached camera, so that the next GetCamera finds the new scene's.
    static void ResetCamera();
    // Pixels, z the distance in front of the camera; zero without a camera.
    static glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint);

    // UI hit tests, on screen positions in pixels.
    // The UI elements under the position, topmost first, on the layers of the mask. The returned list is
    // shared: the next call overwrites it.
    static const std::vector<engine::RaycastResult>& RaycastAllGui(const glm::vec2& screenPosition);
    static const std::vector<engine::RaycastResult>& RaycastAllGui(const glm::vec2& screenPosition,
                                                                   std::uint32_t layerMask);
    static bool PointOverGui(const glm::vec2& screenPosition);
    // Whether the target is among the elements under the position; false without a target.
    static bool PointOverGui(const glm::vec2& screenPosition, const engine::GameObject* targetGui);
    // Whether any element under the position is a key of the dictionary; false for none or an empty one.
    static bool PointOverGui(const glm::vec2& mousePosition,
                             const engine::OrderedDictionary<engine::GameObject*, bool>* targetGui);
    // Elements carrying the tag are transparent to the test; an empty tag excludes nothing.
    static bool PointOverGuiExclude(const glm::vec2& screenPosition, const std::string& ignoreTag);
    static bool PointOverGuiExclude(const glm::vec2& screenPosition, const engine::GameObject* exclude);
    // True as soon as the test that excludes one listed object passes, in list order.
    static bool PointOverGuiExclude(const glm::vec2& screenPosition,
                                    const std::vector<engine::GameObject*>* exclude);
    // The topmost element under the position; `result` is cleared when there is none.
    static bool RaycastGui(const glm::vec2& screenPosition, engine::RaycastResult& result);
    static engine::GameObject* PointOverGuiRaycastObject(const glm::vec2& screenPosition);

    // Coordinate conversions.
    // The first canvas on the transform or above it.
    static engine::Canvas* FindCanvasOf(const engine::Transform* transform);
    static glm::vec2 GetCanvasSize(engine::Canvas* canvas);
    // A screen point scaled into the canvas of guiObject; zero outside any canvas.
    static glm::vec3 ScreenToUIPoint(const glm::vec3& screenPoint, const engine::Transform* guiObject);
    // A world point of a UI rectangle scaled back to screen pixels (factor 1 outside any canvas).
    static glm::vec3 UIToScreenPoint(const glm::vec3& uiPointInWorld, const engine::RectTransform* rect);
    // The world point behind the centre of a UI rectangle, at the screen depth of basePositionInWorld;
    // basePositionInWorld itself without a rectangle or a camera.
    static glm::vec3 UIToWorldPoint(const engine::RectTransform* uiElement,
                                    const glm::vec3& basePositionInWorld);
    static glm::vec3 WorldToUIPoint(const glm::vec3& worldPoint, const engine::Transform* guiObject);
    // The camera's viewport point of a world point times the rectangle's size, z 0.
    static glm::vec3 WorldToCanvasPoint(const glm::vec3& worldPoint,
                                        const engine::RectTransform* rectUnderCanvas);
    // The world point at a screen position, distanceFromCamera in front of the camera; zero without one.
    static glm::vec3 GetWorldPositionFromCamera(const glm::vec2& posInScreen, float distanceFromCamera);
    // The camera's view direction through the position (Forward, Backward), or the unit world direction
    // to the point 100 pixels beside it on screen at the same depth; zero without a camera.
    static glm::vec3 GetDirectionFromPositionByCamera(const glm::vec3& posInWorld, MyDirection direction);
    // The position moved 0.65 units toward the camera, so that a small effect draws in front of its object.
    static glm::vec3 GetSmallSuccessEffectPosition(const glm::vec3& posEffectObjectInWorld);
    // False for positions left of or below the screen, or well beyond its right or top edge.
    static bool IsValidMouseInput(const glm::vec3& mousePosition);

    // The share of the remaining distance to cover this frame in exponential smoothing, in [0, 1]; 1 (no
    // smoothing) for a negative dampening.
    static float DampenFactor(float dampening, float elapsed);
    // The centre of cell `index` of a countX x countY grid centred on the origin, filled row by row from
    // the top left; zero for an empty grid.
    static glm::vec3 Layout_GetLocalPositionInGrid(int index, int countX, int countY, float width,
                                                   float height);
    // Each distinct value with its number of occurrences, in order of first appearance; none for an empty
    // list.
    template <class T>
    static std::optional<engine::OrderedDictionary<T, int>>
    ListToDictionaryCount(const std::vector<T>* data) {
        if (!data || data->empty()) return std::nullopt;
        engine::OrderedDictionary<T, int> counts;
        for (const T& value : *data)
            ++counts[value];
        return counts;
    }

    // The projection of the point on the infinite line through start and end; start when they coincide.
    static glm::vec3 GetClosestOnLineFromPoint(const glm::vec3& start, const glm::vec3& end,
                                               const glm::vec3& point);
    // The names from the root down to the object, joined with "/".
    static std::string NameWithRoot(const engine::Transform* obj);
    static glm::vec3 TranslateScaleAgainst(const glm::vec3& myScale, const glm::vec3& parentScale);
    // The component-wise extremes of the mesh's vertices and their difference; zero without vertices.
    static void CalculateMeshBounds(const engine::Mesh* mesh, glm::vec3& meshMin, glm::vec3& meshMax,
                                    glm::vec3& meshSize);
    // Moves the vertices of the object's shared mesh so that the mesh's origin sits at `pivot` (x and y
    // in half-sizes from the bounds' centre, z at the centre), and moves the object the other way so that
    // it stays where it was. Every object sharing the mesh sees the moved vertices. False when the
    // object, its mesh filter, the mesh or its vertices are missing.
    static bool ChangeMeshPivot(engine::Transform* meshObject, const glm::vec3& pivot);
};

} // namespace game
