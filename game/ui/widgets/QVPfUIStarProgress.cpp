/*
 * Runs a routine that empties all stars and then fills them in index order, one frame step at a
 * time, until the score is used up.
 */
#include "game/ui/widgets/QVPfUIStarProgress.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace game {

void QVPfUIStarProgress::ShowProgress(float ratingScore, float speedPerOneStar) {
    startRoutine(_Fill(ratingScore, speedPerOneStar));
}

engine::Routine QVPfUIStarProgress::_Fill(float ratingScore, float speedPerOneStar) {
    if (_images.empty()) co_return;
    for (auto& star : _images)
        if (star) star->setFillAmount(0.0f);
    for (std::size_t i = 0; i < _images.size(); ++i) {
        // A score of 2.5 gives the targets 1, 1 and 0.5 for the first three stars.
        const float target = std::min(ratingScore - static_cast<float>(i), 1.0f);
        for (;;) {
            // Fetched anew after each wait, since the star may be gone by the next frame; a
            // missing star is skipped.
            engine::Image* star = _images[i].get();
            if (!star || star->fillAmount() >= target) break;
            const float step = speedPerOneStar > 0.0f ? engine().time().deltaTime / speedPerOneStar : target;
            star->setFillAmount(std::min(star->fillAmount() + step, target));
            co_await engine::NextFrame{};
        }
        // Stops after the last star the score reaches: with 2.0 the second star ends it, as 2 is
        // not above 2.
        if (!(ratingScore > static_cast<float>(i + 1))) co_return;
    }
}

glm::vec3 QVPfUIStarProgress::GetImageItemPosition(int index) const {
    if (_images.empty()) return glm::vec3(0.0f);
    // With five stars, index 7 gives the last one and -1 the first.
    const int clamped = std::clamp(index, 0, static_cast<int>(_images.size()) - 1);
    const engine::Image* star = _images[static_cast<std::size_t>(clamped)].get();
    return star ? star->transform().position() : glm::vec3(0.0f);
}

} // namespace game
