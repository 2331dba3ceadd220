/*
 * Copies a source mesh through the shared scratch lists into a mesh the generator keeps, remapping
 * the texture-coordinate channels on the way. Generate first fills the lists from the source, then
 * writes them out, with GetCoords picking the list for each target channel.
 */
#include "game/framework/util/UVGenerator.h"

#include "engine/core/Engine.h"
#include "game/framework/util/UtilMesh.h"

namespace game {

UVGenerator::ScratchLists& UVGenerator::Scratch() {
    if (engine::Engine* run = engine::Engine::tryCurrent()) return run->store<ScratchLists>();
    // Outside a run (editor tooling) the lists live for the program.
    static ScratchLists lists;
    return lists;
}

// Returns a reference into the shared lists, so its contents are those of the latest Generate by
// any generator of the run.
const std::vector<glm::vec4>& UVGenerator::GetCoords(Coord coord) const {
    ScratchLists& s = Scratch();
    switch (coord) {
    case Coord::First:
        return s.coords0;
    case Coord::Second:
        return s.coords1;
    case Coord::Third:
        return s.coords2;
    case Coord::Fourth:
        return s.coords3;
    case Coord::None:
        break;
    }
    return s.coordsNone;
}

std::shared_ptr<engine::Mesh> UVGenerator::Generate() {
    if (!source) return mesh;
    // The same mesh object is refilled on later calls, so holders of an earlier result see it
    // change.
    if (!mesh)
        mesh = std::make_shared<engine::Mesh>();
    else
        mesh->clear();
    mesh->setName(source->name() + " (Copied Coords)");
    mesh->setBindPoses(source->bindPoses());
    mesh->setBounds(source->bounds());
    mesh->setSubMeshCount(source->subMeshCount());

    ScratchLists& s = Scratch();
    s.boneWeights = source->boneWeights();
    s.colors = source->colors();
    s.normals = source->normals();
    s.tangents = source->tangents();
    s.coords0 = source->uvs(0);
    s.coords1 = source->uvs(1);
    s.coords2 = source->uvs(2);
    s.coords3 = source->uvs(3);
    s.positions = source->vertices();

    mesh->setVertices(s.positions);
    for (int sub = 0; sub < source->subMeshCount(); ++sub) {
        s.indices = source->triangles(sub);
        mesh->setTriangles(s.indices, sub);
    }
    mesh->setBoneWeights(s.boneWeights);
    mesh->setColors(s.colors);
    mesh->setNormals(s.normals);
    mesh->setTangents(s.tangents);
    // The coords lists must be filled by now. With the default settings, channel 0 receives the
    // source's channel 1 and the other three receive the empty list.
    mesh->setUVs(0, GetCoords(first));
    mesh->setUVs(1, GetCoords(second));
    mesh->setUVs(2, GetCoords(third));
    mesh->setUVs(3, GetCoords(fourth));
    if (source->blendShapeCount() > 0) UtilMesh::_CopyBlendShapes(*source, *mesh);
    return mesh;
}

} // namespace game
