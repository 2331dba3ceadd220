#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/managers/ManagerModule.h"

#include <cstdint>

namespace game {

// The curves that shape placement movements, one per kind of placement. Until the scene assigns them
// every curve is 0 at any time.
class AnimationCurveManager : public PassiveManagerModule {
public:
    enum class QVAnimationCurveType : std::int32_t {
        None = 0,
        PlacePatternCommon = 1,
        PlaceStockInPrepTray = 101,
        PlaceStockInGrill = 201,
        PlaceStockInPizzaOven = 202,
        PlaceMenuOrBagOnTray = 301,
    };

    static void describe(engine::FieldList<AnimationCurveManager>& fields) {
        fields.field("_placePatternCommon", &AnimationCurveManager::_placePatternCommon)
            .field("_placeStockInPrepTray", &AnimationCurveManager::_placeStockInPrepTray)
            .field("_placeStockInGrill", &AnimationCurveManager::_placeStockInGrill)
            .field("_placeStockInPizzaOven", &AnimationCurveManager::_placeStockInPizzaOven)
            .field("_placeMenuOrBagOnTray", &AnimationCurveManager::_placeMenuOrBagOnTray);
    }

    // The module's own curve, shared by every caller; null for None and unknown values.
    const engine::AnimationCurve* GetAnimationCurveFor(QVAnimationCurveType type) const;

private:
    static engine::AnimationCurve Flat() { return engine::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 0.0f); }

    engine::AnimationCurve _placePatternCommon = Flat();
    engine::AnimationCurve _placeStockInPrepTray = Flat();
    engine::AnimationCurve _placeStockInGrill = Flat();
    engine::AnimationCurve _placeStockInPizzaOven = Flat();
    engine::AnimationCurve _placeMenuOrBagOnTray = Flat();
};

} // namespace game
