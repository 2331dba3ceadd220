#pragma once

#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

// Builds a copy of a source mesh whose four texture-coordinate channels come from chosen source channels.
// Its scratch lists are shared by every generator of the run: generations never run at the same time.
class UVGenerator {
public:
    enum class Coord : std::int32_t { First = 0, Second = 1, Third = 2, Fourth = 3, None = 4 };

    // The lists every generation of the run reuses.
    struct ScratchLists {
        std::vector<engine::BoneWeight> boneWeights;
        std::vector<glm::vec4> colors;
        std::vector<glm::vec3> positions;
        std::vector<glm::vec3> normals;
        std::vector<glm::vec4> tangents;
        std::vector<glm::vec4> coords0, coords1, coords2, coords3;
        // Never filled: a None channel is set from it, which clears that channel.
        std::vector<glm::vec4> coordsNone;
        std::vector<int> indices;
    };

    std::shared_ptr<engine::Mesh> Source() const { return source; }
    void SetSource(std::shared_ptr<engine::Mesh> mesh) { source = std::move(mesh); }
    Coord First() const { return first; }
    void SetFirst(Coord c) { first = c; }
    Coord Second() const { return second; }
    void SetSecond(Coord c) { second = c; }
    Coord Third() const { return third; }
    void SetThird(Coord c) { third = c; }
    Coord Fourth() const { return fourth; }
    void SetFourth(Coord c) { fourth = c; }

    // The generated mesh; without a source, the current one (possibly none).
    std::shared_ptr<engine::Mesh> Generate();
    const std::vector<glm::vec4>& GetCoords(Coord coord) const;
    std::shared_ptr<engine::Mesh> GeneratedMesh() const { return mesh; }

    // The run's shared lists.
    static ScratchLists& Scratch();

private:
    std::shared_ptr<engine::Mesh> source;
    Coord first = Coord::Second;
    Coord second = Coord::None;
    Coord third = Coord::None;
    Coord fourth = Coord::None;
    // Owned by the generator and gone with it.
    std::shared_ptr<engine::Mesh> mesh;
};

} // namespace game
