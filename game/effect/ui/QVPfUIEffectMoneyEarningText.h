#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace game {

// A money or energy change floating up (a gain) or down (a loss) from a point of the UI canvas.
class QVPfUIEffectMoneyEarningText : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUIEffectMoneyEarningText>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivotMove", &QVPfUIEffectMoneyEarningText::_pivotMove)
            .field("_text", &QVPfUIEffectMoneyEarningText::_text)
            .field("_moveOffsetRatio", &QVPfUIEffectMoneyEarningText::_moveOffsetRatio)
            .field("_durationMove", &QVPfUIEffectMoneyEarningText::_durationMove)
            .field("_durationFadeOut", &QVPfUIEffectMoneyEarningText::_durationFadeOut);
    }

    void awake() override;
    void onDestroy() override { StopEffect(); }

    void InitializeObjectPool() override { StopEffect(); }
    void CleanupObjectPool() override;
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    // `posInUI` is a canvas world position (screen pixels on a screen-space canvas).
    void StartEffect(const std::string& strText, const glm::vec4& textColor, const glm::vec3& posInUI,
                     bool moveDown);
    void StopEffect();
    void _SetPositionInWorld(const glm::vec3& posInWorld);

private:
    engine::Routine _CoroutineFloat(glm::vec3 posInUI, bool moveDown);

    engine::Ref<engine::RectTransform> _pivotMove;
    engine::Ref<engine::Text> _text;
    glm::vec2 _moveOffsetRatio{0.0f, -0.05f};
    float _durationMove = 1.0f;
    float _durationFadeOut = 0.2f;
};

} // namespace game
