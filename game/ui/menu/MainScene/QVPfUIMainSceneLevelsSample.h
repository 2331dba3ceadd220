#pragma once

#include "game/ui/menu/MainScene/QVPfUIMainSceneUIBase.h"
#include "game/ui/menu/template/QVPfUILevelProgress2.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <glm/vec3.hpp>

namespace game {

// The sample of a levels panel: the next level numbers with their difficulty, and a play button that loads
// the play scene. Starting it empties the whole event bus.
class QVPfUIMainSceneLevelsSample : public QVPfUIMainSceneUIBase {
public:
    static void describe(engine::FieldList<QVPfUIMainSceneLevelsSample>& fields) {
        fields.inherit<QVPfUIMainSceneUIBase>()
            .field("_levelProgress", &QVPfUIMainSceneLevelsSample::_levelProgress)
            .field("_btnPlay", &QVPfUIMainSceneLevelsSample::_btnPlay);
    }

    void EnablePlayButton(bool bEnable) {
        if (_btnPlay) _btnPlay->SetEnabled(bEnable);
    }
    glm::vec3 GetPlayButtonPosition() const {
        return _btnPlay ? _btnPlay->GetCenterPosition() : glm::vec3(0.0f);
    }
    void _OnButtonPlay(QVPfUISimpleButton* button);

protected:
    void _MyAwake() override;
    void _MyStart() override;

private:
    engine::Ref<QVPfUILevelProgress2> _levelProgress;
    engine::Ref<QVPfUISimpleButton> _btnPlay;
};

} // namespace game
