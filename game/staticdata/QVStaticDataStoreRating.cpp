/*
 * Finds the value range of a rating factor through a map that the first lookup builds from the
 * loaded rows; an unknown factor reads as 0 to 0.
 */
#include "game/staticdata/QVStaticDataStoreRating.h"

namespace game {

const QVStaticDataStoreRating::_QVStoreRatingFactorInfo*
QVStaticDataStoreRating::rowOf(QVStoreRatingFactorType ratingType) {
    // An empty list leaves the map unbuilt, so a lookup made before loading does not fix an empty
    // result. Of two rows with the same factor, the later one is used.
    if (!_ratingFactorCache && !_ratingFactor.empty()) {
        _ratingFactorCache.emplace();
        for (const _QVStoreRatingFactorInfo& row : _ratingFactor)
            if (row.RatingFactor != QVStoreRatingFactorType::None)
                (*_ratingFactorCache)[row.RatingFactor] = &row;
    }
    if (!_ratingFactorCache) return nullptr;
    const auto it = _ratingFactorCache->find(ratingType);
    return it == _ratingFactorCache->end() ? nullptr : it->second;
}

float QVStaticDataStoreRating::GetMinValueOf(QVStoreRatingFactorType ratingType) {
    const _QVStoreRatingFactorInfo* row = rowOf(ratingType);
    return row ? row->MinValue : 0.0f;
}

float QVStaticDataStoreRating::GetMaxValueOf(QVStoreRatingFactorType ratingType) {
    const _QVStoreRatingFactorInfo* row = rowOf(ratingType);
    return row ? row->MaxValue : 0.0f;
}

} // namespace game
