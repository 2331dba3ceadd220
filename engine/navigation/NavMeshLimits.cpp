/*
 * Checks settings, boxes and gathered geometry against fixed ranges. Each check stops at the first
 * failure, writes a message to `error` and returns false; on success `error` is left untouched.
 * checkData() runs the settings and box checks, gathers the boxes into a NavMeshGeometry and hands
 * it to checkGeometry(), which tests the points as they lie after rotation and counts the tiles.
 */
#include "engine/navigation/NavMeshLimits.h"

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshGeometry.h"

#include <fmt/format.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace engine {

namespace {

// False (also for NaN) unless lo <= v <= hi.
bool within(float v, float lo, float hi) {
    return v >= lo && v <= hi;
}

// Returns false so that a check can report and leave in one statement.
bool fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

bool pointsWithinExtent(const std::vector<float>& coordinates) {
    for (float c : coordinates)
        if (!within(c, -NavMeshLimits::MaxExtent, NavMeshLimits::MaxExtent)) return false;
    return true;
}

} // namespace

bool NavMeshLimits::checkSettings(const NavMeshBuildSettings& s, std::string& error) {
    // Must come before the agent's radius is divided by the cell size below; this range rules out
    // zero and NaN.
    if (!within(s.cellSize, MinCellSize, MaxCellSize))
        return fail(error,
                    fmt::format("cellSize {} is outside {} to {}", s.cellSize, MinCellSize, MaxCellSize));
    if (!within(s.cellHeight, MinCellHeight, MaxCellHeight))
        return fail(error, fmt::format("cellHeight {} is outside {} to {}", s.cellHeight, MinCellHeight,
                                       MaxCellHeight));
    // With cells 0.02 m high this is 5.1 m.
    const float maxUp = MaxCellsUp * s.cellHeight;
    // The negated comparisons refuse NaN, which a plain `<= 0` test would let through.
    if (!(s.agentHeight > 0.0f) || !(s.agentHeight <= maxUp))
        return fail(error, fmt::format("agentHeight {} must be above 0 and at most {} (255 cells of height)",
                                       s.agentHeight, maxUp));
    if (!within(s.maxStepHeight, 0.0f, maxUp))
        return fail(error, fmt::format("maxStepHeight {} is outside 0 to {} (255 cells of height)",
                                       s.maxStepHeight, maxUp));
    if (!within(s.maxSlope, 0.0f, MaxSlope))
        return fail(error, fmt::format("maxSlope {} is outside 0 to {} degrees", s.maxSlope, MaxSlope));
    // A layer row is one byte wide: the tile and the agent's border on both sides.
    const float border = std::ceil(s.agentRadius / s.cellSize) + 3.0f;
    // With the default settings the border is ceil(0.5 / 0.1) + 3 = 8 cells, so a tile takes 64 +
    // 2 * 8 = 80 of the 255.
    if (!(s.agentRadius >= 0.0f) || !(static_cast<float>(s.tileSize) + 2.0f * border <= 255.0f) ||
        s.tileSize < 8)
        return fail(error,
                    fmt::format("tileSize {} and agentRadius {} do not fit a tile: at least 8 cells, and "
                                "with the agent's radius on both sides at most 255",
                                s.tileSize, s.agentRadius));
    return true;
}

bool NavMeshLimits::checkBox(const NavMeshBox& box, std::string& error) {
    // A negative size within the range passes, as corners() takes its absolute value.
    for (const float v : {box.position.x, box.position.y, box.position.z, box.size.x, box.size.y, box.size.z})
        if (!within(v, -MaxExtent, MaxExtent))
            return fail(error, fmt::format("a box's position and size must lie within {} m", MaxExtent));
    for (const float q : {box.rotation.x, box.rotation.y, box.rotation.z, box.rotation.w})
        if (!std::isfinite(q)) return fail(error, "a box's rotation must be finite");
    return true;
}

bool NavMeshLimits::checkData(const NavMeshData& data, std::string& error) {
    if (!checkSettings(data.settings, error)) return false;
    NavMeshGeometry geometry;
    for (const NavMeshBox& box : data.walkables) {
        if (!checkBox(box, error)) return false;
        geometry.addWalkable(box);
    }
    for (const NavMeshBox& box : data.obstacles) {
        if (!checkBox(box, error)) return false;
        geometry.addObstacle(box);
    }
    // Without walkables there is no floor to count tiles for, so obstacles alone pass once their
    // boxes do.
    return !geometry.hasWalkables() || checkGeometry(geometry, data.settings, error);
}

bool NavMeshLimits::checkGeometry(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                                  std::string& error) {
    // Repeated for callers that come here directly; the tile width divides below and must be above
    // zero.
    if (!checkSettings(settings, error)) return false;
    // Boxes that passed checkBox() can still reach too far: centred at 9999 with size 10, one ends
    // at 10004.
    bool inside = pointsWithinExtent(geometry.vertices());
    for (const ObstacleFootprint& obstacle : geometry.obstacles())
        inside = inside && pointsWithinExtent(obstacle.outline) &&
                 pointsWithinExtent({obstacle.minY, obstacle.maxY});
    if (!inside)
        return fail(error, fmt::format("the walkables and obstacles must lie within {} m", MaxExtent));
    // As the build lays its tiles: the bounds grown by a cell on each side.
    const double tileWidth = static_cast<double>(settings.tileSize) * settings.cellSize;
    const double width =
        static_cast<double>(geometry.boundsMax().x) - geometry.boundsMin().x + 2.0 * settings.cellSize;
    const double depth =
        static_cast<double>(geometry.boundsMax().z) - geometry.boundsMin().z + 2.0 * settings.cellSize;
    // With tiles 6.4 m wide (64 cells of 0.1 m), a floor of 100 m by 50 m spans 100.2 by 50.2 m
    // and needs 16 * 8 = 128 tiles.
    const double tiles =
        std::max(1.0, std::ceil(width / tileWidth)) * std::max(1.0, std::ceil(depth / tileWidth));
    if (!(tiles <= MaxTiles))
        return fail(error, fmt::format("the walkables need {:.0f} tiles, more than {:.0f}; raise tileSize or "
                                       "cellSize",
                                       tiles, MaxTiles));
    return true;
}

} // namespace engine
