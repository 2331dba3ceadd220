/*
 * Fills one rating row: start looks up the factor's localized name, and each progress value
 * becomes a star count for the bar.
 */
#include "game/ui/dialog/QVPfUIDailyReportReviewItem.h"

#include "game/managers/locale/QVLocaleHandler.h"

#include <algorithm>

namespace game {

void QVPfUIDailyReportReviewItem::start() {
    if (_textRatingFactorName && QVLocaleHandler::HasInstance())
        _textRatingFactorName->setText(
            QVLocaleHandler::Instance().NameOfStoreRatingFactor(_storeRatingFactorType));
}

void QVPfUIDailyReportReviewItem::Progress_SetValue(float progressValue, bool smoothly) {
    if (!_progressStar) return;
    // The clamp keeps the count within 1 to 5: 0.5 gives 3 stars, and 1.7 still gives 5.
    const float stars = 1.0f + 4.0f * std::clamp(progressValue, 0.0f, 1.0f);
    _progressStar->ShowProgress(stars, smoothly ? SecondsPerStar : 0.0f);
}

} // namespace game
