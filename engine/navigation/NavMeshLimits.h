#pragma once

#include "engine/data/FieldList.h"

#include <string>

namespace engine {

struct NavMeshBox;
struct NavMeshBuildSettings;
struct NavMeshData;
class NavMeshGeometry;

// The ranges a navigation build accepts. Recast takes its configuration on trust: a cell far smaller than
// the agent, a radius of many tiles or a floor of millions of tiles makes it read outside its grids or run
// for hours, so everything it is given is checked here first, both when a document is read (the error then
// names the document and field) and before each build.
class NavMeshLimits {
public:
    static constexpr float MinCellSize = 0.01f;
    static constexpr float MaxCellSize = 10.0f;
    static constexpr float MinCellHeight = 0.001f;
    static constexpr float MaxCellHeight = 10.0f;
    // Agent height and step height, in cells of height: a compact span holds eight bits of height.
    static constexpr float MaxCellsUp = 255.0f;
    static constexpr float MaxSlope = 90.0f;
    // How far from the origin a walkable or obstacle may reach, in metres.
    static constexpr float MaxExtent = 10000.0f;
    // Tiles of one mesh: Detour's polygon references leave 14 bits to the tiles, 8 layers each.
    static constexpr double MaxTiles = 2048.0;

    static bool checkSettings(const NavMeshBuildSettings& settings, std::string& error);
    static bool checkBox(const NavMeshBox& box, std::string& error);
    // The data set's own boxes under its own settings, tile count included.
    static bool checkData(const NavMeshData& data, std::string& error);
    // What one build is handed: every point within the extent and a bounded number of tiles.
    static bool checkGeometry(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                              std::string& error);
};

// Navigation records read from a document as every value record is, field by field, and are then checked,
// so a value out of range fails the document at that record, naming the document and the field.
template <class T> struct CheckedNavRecord {
    static std::string kind() { return "record"; }
    static bool read(const nlohmann::json& value, T& out, FieldReader& reader) {
        if (!readRecordFields(value, out, reader)) return false;
        std::string error;
        return T::check(out, error) || reader.fail(std::move(error));
    }
};

} // namespace engine
