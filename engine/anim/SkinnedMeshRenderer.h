#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A skinned mesh's blend shapes as data: named shapes, each with a weight on 0..100. Weights outside
// that range are clamped (NaN reads as 0).
class SkinnedMeshRenderer : public Component {
public:
    static constexpr float kMaxWeight = 100.0f;

    static void describe(FieldList<SkinnedMeshRenderer>& fields) {
        fields.property("blendShapeNames", &SkinnedMeshRenderer::blendShapeNames,
                        &SkinnedMeshRenderer::setBlendShapeNames);
    }

    // Replaces the shapes; every weight starts at 0.
    void setBlendShapeNames(std::vector<std::string> names);
    const std::vector<std::string>& blendShapeNames() const { return m_names; }
    int blendShapeCount() const { return static_cast<int>(m_names.size()); }
    // -1 when the mesh has no shape of that name.
    int getBlendShapeIndex(std::string_view name) const;

    // An index out of range is reported and ignored (and reads as 0).
    void setBlendShapeWeight(int index, float weight);
    float getBlendShapeWeight(int index) const;

private:
    bool checkIndex(int index) const;

    std::vector<std::string> m_names;
    std::vector<float> m_weights;
};

} // namespace engine
