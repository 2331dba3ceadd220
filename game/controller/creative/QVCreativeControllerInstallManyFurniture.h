/*
 * Declares the component that collects furniture pieces when it wakes and reveals them over time
 * once started. `_FindAllFurnitures` fills the list, and `_UpdateForShowing` walks it with a
 * single counter that only grows, so the sequence runs once.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/tween/Easing.h"

#include <vector>

namespace game {

// Staging: pops the root's furniture pieces in one after another, at most one a frame.
class QVCreativeControllerInstallManyFurniture : public engine::Component {
public:
    static void describe(engine::FieldList<QVCreativeControllerInstallManyFurniture>& fields) {
        using T = QVCreativeControllerInstallManyFurniture;
        fields.field("_rootFurnitures", &T::_rootFurnitures)
            .field("_scaleEffectDuration", &T::_scaleEffectDuration)
            .field("_scaleEffectPattern", &T::_scaleEffectPattern)
            .field("_showingPeriod", &T::_showingPeriod)
            .field("_start", &T::_start);
    }

    void awake() override { _FindAllFurnitures(_rootFurnitures.get()); }
    void update() override;
    void _UpdateForShowing(float deltaTime);
    // Passing false pauses the sequence: the timer and the counter keep their values and go on
    // from there when it is set again.
    void SetStart(bool start) { _start = start; }
    int CurrentShownCount() const { return _currentShownCount; }

private:
    void _FindAllFurnitures(engine::Transform* root);

    engine::Ref<engine::Transform> _rootFurnitures;
    float _scaleEffectDuration = 0.25f;
    engine::Ease _scaleEffectPattern = engine::Ease::OutBack;
    // This wait also comes before the first piece, not just between pieces.
    float _showingPeriod = 1.0f;
    bool _start = false;
    std::vector<engine::Ref<engine::Transform>> _furnitures;
    float _elapsed = 0.0f;
    // Serves both as the number of pieces shown and as the index of the next one; the sequence
    // ends when it reaches the list's size.
    int _currentShownCount = 0;
};

} // namespace game
