/*
 * Declares a pooled floating number whose whole showing is set up by one StartEffect call with
 * colour, amount and world point. The pool hooks forward to private methods that hide the item and
 * stop its tweens. A font size set by a caller lasts until the item is cleaned up for the pool.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace game {

// A floating number at the screen point of a world position: it drifts up, fades and returns to the pool.
class QVPfUIEffectLifeDecreased : public QVObjectPoolItemBase {
public:
    static constexpr float DEFAULT_FONT_SIZE = 48.0f;

    // The base class fields are added first, then this class's own references and font size.
    static void describe(engine::FieldList<QVPfUIEffectLifeDecreased>& fields) {
        fields.inherit<QVObjectPoolItemBase>()
            .field("_pivot", &QVPfUIEffectLifeDecreased::_pivot)
            .field("_text", &QVPfUIEffectLifeDecreased::_text)
            .field("_fontSize", &QVPfUIEffectLifeDecreased::_fontSize);
    }

    void awake() override;
    void onDestroy() override;

    void InitializeObjectPool() override { _InitializeObjectPool(); }
    void CleanupObjectPool() override { _CleanupObjectPool(); }
    // Both arguments are ignored: a caller that passes a delay still gets an immediate return.
    void DestroySelf(float, float) override { QVObjectPoolItemBase::DestroySelf(0.0f, 0.0f); }

    void StartEffect(const glm::vec4& color, float decreaseLife, const glm::vec3& posInWorld);
    void StopEffect();
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);

private:
    void _InitializeObjectPool();
    void _CleanupObjectPool();
    void _ShowObject(bool bShow);
    void _DOKill();
    void _SetPositionInWorld(const glm::vec3& posInWorld);
    // The point is copied into the coroutine, since StartEffect's reference may be gone by the end
    // of the frame.
    engine::Routine _CoroutineStartEffect(float delay, glm::vec3 posInWord);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::Text> _text;
    float _fontSize = DEFAULT_FONT_SIZE;
};

} // namespace game
