#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"

#include <glm/vec4.hpp>
#include <vector>

namespace game {

// A row of level dots: one per level, the reached ones in the active colour. Dots are copies of a template
// dot, parked for reuse when the row shrinks.
class QVPfUIDotImageLevelProgress : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIDotImageLevelProgress>& fields) {
        using T = QVPfUIDotImageLevelProgress;
        fields.field("_prefabImage", &T::_prefabImage)
            .field("_rootImage", &T::_rootImage)
            .field("_colorActive", &T::_colorActive)
            .field("_colorNonactive", &T::_colorNonactive);
    }

    void SetLevel(int level, int totalLevel);
    const std::vector<engine::Ref<engine::Image>>& Dots() const { return _allImages; }
    glm::vec4 ColorActive() const { return _colorActive; }
    glm::vec4 ColorNonactive() const { return _colorNonactive; }

    void awake() override {
        if (_prefabImage) _prefabImage->gameObject().setActive(false);
    }

private:
    engine::Image* _TakeDot();

    engine::Ref<engine::Image> _prefabImage;
    engine::Ref<engine::Transform> _rootImage;
    glm::vec4 _colorActive{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 _colorNonactive{0.5f, 0.5f, 0.5f, 1.0f};
    std::vector<engine::Ref<engine::Image>> _allImages;
    std::vector<engine::Ref<engine::Image>> _pool;
};

} // namespace game
