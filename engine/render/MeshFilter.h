#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"
#include "engine/render/RenderFieldConverters.h"

#include <memory>

namespace engine {

// The mesh a mesh renderer on the same object draws. The mesh is shared: changing it changes it for every
// filter that holds it.
class MeshFilter : public Component {
public:
    static void describe(FieldList<MeshFilter>& fields) {
        fields.field("sharedMesh", &MeshFilter::m_sharedMesh);
    }

    const std::shared_ptr<Mesh>& sharedMesh() const { return m_sharedMesh; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { m_sharedMesh = std::move(mesh); }

private:
    std::shared_ptr<Mesh> m_sharedMesh;
};

} // namespace engine
