#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/widgets/QVPfUIStarProgress.h"

#include <string>

namespace game {

// One rating row of the daily report: a factor's name and its 1-to-5 star bar.
class QVPfUIDailyReportReviewItem : public engine::Component {
public:
    using QVStoreRatingFactorType = DescriptorElement::QVStoreRatingFactorType;
    static constexpr float SecondsPerStar = 0.5f;

    static void describe(engine::FieldList<QVPfUIDailyReportReviewItem>& fields) {
        using T = QVPfUIDailyReportReviewItem;
        fields.field("_pivot", &T::_pivot)
            .field("_storeRatingFactorType", &T::_storeRatingFactorType)
            .field("_textRatingFactorName", &T::_textRatingFactorName)
            .field("_progressStar", &T::_progressStar);
    }

    QVStoreRatingFactorType StoreRatingFactorType() const { return _storeRatingFactorType; }
    // 1 + 4 x clamp(progress, 0, 1) stars, at SecondsPerStar per star when smoothly.
    void Progress_SetValue(float progressValue, bool smoothly);
    // Rows show no caption.
    void Progress_SetCustomText(const std::string& /*text*/) {}

    void start() override;

private:
    engine::Ref<engine::Transform> _pivot;
    QVStoreRatingFactorType _storeRatingFactorType = QVStoreRatingFactorType::None;
    engine::Ref<engine::Text> _textRatingFactorName;
    engine::Ref<QVPfUIStarProgress> _progressStar;
};

// A marker the report's template may carry on its overall rating; it does nothing.
class QVPfUIDailyReportReviewItemFinalRating : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIDailyReportReviewItemFinalRating>&) {}
};

} // namespace game
