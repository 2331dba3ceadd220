#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

// The row of rating stars, filled one after another up to a score.
class QVPfUIStarProgress : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIStarProgress>& fields) {
        fields.field("_images", &QVPfUIStarProgress::_images);
    }

    // speedPerOneStar is the time one full star takes; 0 or less fills each star at once. A fill started
    // while another runs does not stop it: both run, the later having emptied every star.
    void ShowProgress(float ratingScore, float speedPerOneStar);
    // The same fill as a routine to await; start it on this component.
    engine::Routine CoroutineShowProgress(float ratingScore, float speedPerOneStar) {
        return _Fill(ratingScore, speedPerOneStar);
    }
    glm::vec3 GetImageItemPosition(int index) const;

private:
    engine::Routine _Fill(float ratingScore, float speedPerOneStar);

    std::vector<engine::Ref<engine::Image>> _images;
};

} // namespace game
