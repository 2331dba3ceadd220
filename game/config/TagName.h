#pragma once

#include <cstdint>

namespace game {

// Scene-object tag and layer names; the names must exist in the project's tag and layer lists.
class TagName {
public:
    static constexpr const char* TagPlayer = "Player";
    static constexpr const char* TagAcceptInputOnGUI = "TagAcceptInputOnGUI";
    static constexpr const char* TagCameraAngleChanger = "TagCameraAngleChanger";
    static constexpr const char* TagObstacle = "TagObstacle";
    static constexpr const char* TagRoad = "TagRoad";
    static constexpr const char* TagFinishLine = "TagFinishLine";
    static constexpr const char* TagEnemy = "TagEnemy";
    static constexpr const char* TagDrawableFloor = "TagDrawableFloor";
    static constexpr const char* TagBorder = "TagBorder";
    static constexpr const char* TagGround = "TagGround";
    static constexpr const char* TagVehicle = "TagVehicle";
    static constexpr const char* TagWall = "TagWall";
    static constexpr const char* TagDoor = "TagDoor";
    static constexpr const char* LayerTouchByDrag = "LayerTouchByDrag";
    static constexpr const char* LayerInteractable = "LayerInteractable";
    static constexpr const char* LayerContainerBox = "LayerContainerBox";
    static constexpr const char* LayerObstacle = "LayerObstacle";
    static constexpr const char* LayerFurnitureInstallable = "LayerFurnitureInstallable";

    // The layer mask of "LayerObstacle", computed on first use and cached for the run. 0 while no such
    // layer exists, in which case every call looks again.
    static std::uint32_t GetLayerMaskForObstacle();
    // Whether the layer index is that of "LayerObstacle" (looked up once per run).
    static bool IsLayerObstacle(int layer);
};

} // namespace game
