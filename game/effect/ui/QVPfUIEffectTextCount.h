/*
 * Declares a pooled counter pop that a caller places with one of the position methods and starts
 * with a count and a delay. All resetting is done when the item goes back to the pool, so the hook
 * for taking it out is empty. The count is kept in a field because the label is written later,
 * when the delay has passed.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>

namespace game {

// Pops a count written with a plus sign, bobs it and fades it out.
class QVPfUIEffectTextCount : public QVObjectPoolItemBase {
public:
    static void describe(engine::FieldList<QVPfUIEffectTextCount>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &QVPfUIEffectTextCount::_pivot)
            .field("_text", &QVPfUIEffectTextCount::_text)
            .field("_moveOffset", &QVPfUIEffectTextCount::_moveOffset);
    }

    void onDestroy() override { StopEffect(); }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override { Cleanup(); }
    // The arguments are dropped and zeros go to the base, so the return is not delayed.
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    // A negative count shows as 0.
    void StartEffect(int count, float delay);
    void StopEffect();
    void Cleanup();

    void SetPositionInWorld(const glm::vec3& posInWorld);
    void SetPositionInScreen(const glm::vec3& posInScreen);
    void SetPositionInUI(const glm::vec3& posInUI);
    void SetPositionToCenter() { SetPositionInScreen(glm::vec3(0.0f)); }

private:
    engine::Routine _CoroutinePop(float delay);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Text> _text;
    int _count = 0;
    // Local units above the start point. The bob then dips 32, so with this default the text
    // swings between 128 and 96 above where it was placed.
    glm::vec3 _moveOffset{0.0f, 128.0f, 0.0f};
};

} // namespace game
