#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/controller/InStoreScreenServices.h"

#include <functional>

namespace game {

// The first-run welcome (template 41102): scales in after a delay and closes at the first press once it
// has fully shown.
class QVPfUIInitialIntroductionScreen : public engine::Component, public IQVPfUIInitialIntroductionScreen {
public:
    static constexpr float kShowUpDuration = 0.75f;

    static void describe(engine::FieldList<QVPfUIInitialIntroductionScreen>& fields) {
        fields.field("_scaleObject", &QVPfUIInitialIntroductionScreen::_scaleObject);
    }

    // Without an exit callback the screen destroys itself.
    void ShowScreen(float delay, std::function<void()> onExit) override;

    void update() override;

private:
    engine::Ref<engine::Transform> _scaleObject;
    std::function<void()> _onExit;
    float _elapsed = 0.0f;
    float _delayTime = 0.0f;
};

} // namespace game
