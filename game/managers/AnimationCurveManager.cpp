/*
 * Maps a placement type to the matching curve member. The pointer refers into the manager, so it
 * is valid only while the manager lives and must not be deleted.
 */
#include "game/managers/AnimationCurveManager.h"

namespace game {

const engine::AnimationCurve* AnimationCurveManager::GetAnimationCurveFor(QVAnimationCurveType type) const {
    switch (type) {
    case QVAnimationCurveType::PlacePatternCommon:
        return &_placePatternCommon;
    case QVAnimationCurveType::PlaceStockInPrepTray:
        return &_placeStockInPrepTray;
    case QVAnimationCurveType::PlaceStockInGrill:
        return &_placeStockInGrill;
    case QVAnimationCurveType::PlaceStockInPizzaOven:
        return &_placeStockInPizzaOven;
    case QVAnimationCurveType::PlaceMenuOrBagOnTray:
        return &_placeMenuOrBagOnTray;
    default:
        // None ends here too, so callers must check for null.
        return nullptr;
    }
}

} // namespace game
