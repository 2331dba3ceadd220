/*
 * Keeps the rows of rating factors and a lazily built map over them; the getters are not const
 * because the first lookup fills that map.
 */
#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace game {

// The value range of each factor of the daily report's star rating.
class QVStaticDataStoreRating : public QVStaticDataBase {
public:
    using QVStoreRatingFactorType = DescriptorElement::QVStoreRatingFactorType;

    struct _QVStoreRatingFactorInfo {
        QVStoreRatingFactorType RatingFactor = QVStoreRatingFactorType::None;
        float MinValue = 0.0f;
        float MaxValue = 1.0f;
    };

    std::vector<_QVStoreRatingFactorInfo> _ratingFactor;

    float GetMinValueOf(QVStoreRatingFactorType ratingType);
    float GetMaxValueOf(QVStoreRatingFactorType ratingType);

private:
    const _QVStoreRatingFactorInfo* rowOf(QVStoreRatingFactorType ratingType);

    // Unset until the first lookup with rows present, and not refreshed afterwards. Its pointers
    // lead into _ratingFactor, so that list must stay unchanged from then on.
    std::optional<std::unordered_map<QVStoreRatingFactorType, const _QVStoreRatingFactorInfo*>>
        _ratingFactorCache;
};

} // namespace game
