#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with its material slots, one per sub-mesh.
class MeshRenderer : public Renderer {
public:
    static void describe(FieldList<MeshRenderer>& fields) { fields.inherit<Renderer>(); }
};

} // namespace engine
