#pragma once

#include "game/ui/widgets/QVFXBase.h"

#include <glm/vec3.hpp>

namespace game {

// A short scale pulse out and back, on unscaled time so that it plays under a pausing dialog.
class QVFXScaleUpDown : public QVFXBase {
public:
    static void describe(engine::FieldList<QVFXScaleUpDown>& fields) {
        fields.inherit<QVFXBase>()
            .field("_scaleUp", &QVFXScaleUpDown::_scaleUp)
            .field("_useCurrentScaleAsStart", &QVFXScaleUpDown::_useCurrentScaleAsStart)
            .field("_scaleDown", &QVFXScaleUpDown::_scaleDown);
    }

    float StartFX() override;
    void ResetFX() override;
    void StopFX() override;
    void ResetToOriginal() override;

protected:
    void _MyAwake() override;
    void _MyOnDestroy() override;

private:
    void KillTweens();

    glm::vec3 _scaleUp{1.05f};
    bool _useCurrentScaleAsStart = true;
    glm::vec3 _scaleDown{1.0f};
    glm::vec3 _scaleFrom{1.0f};
    glm::vec3 _scaleTo{1.2f};
    glm::vec3 _originalScale{1.0f};
};

} // namespace game
