/*
 * Declares a reusable UI bubble that pairs emoji types with scene objects and can carry a text.
 * Its state is the current type, the display time and references to scene objects, exposed by name
 * through describe. Two coroutines are declared for the timed work, one for the display and one
 * for placement; _Placement tells the second which coordinate space its point is in.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/base/ComponentProperty.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

enum class QVEmojiType : std::int32_t { Smile = 0, Angry = 1 };

// A UI bubble with one of a set of emoji pictures and an optional text, shown for a set time. An owner keeps
// it and starts it again and again; it is not pooled.
class QVPfUIEffectEmoji : public ComponentProperty {
public:
    struct _QVEmojiObjct {
        QVEmojiType EmojiType = QVEmojiType::Smile;
        engine::Ref<engine::GameObject> EmojiObject;

        static void describe(engine::FieldList<_QVEmojiObjct>& fields) {
            fields.field("EmojiType", &_QVEmojiObjct::EmojiType)
                .field("EmojiObject", &_QVEmojiObjct::EmojiObject);
        }
    };

    static void describe(engine::FieldList<QVPfUIEffectEmoji>& fields) {
        fields.field("_pivot", &QVPfUIEffectEmoji::_pivot)
            .field("_moveObject", &QVPfUIEffectEmoji::_moveObject)
            .field("_duration", &QVPfUIEffectEmoji::_duration)
            .field("_allEmojis", &QVPfUIEffectEmoji::_allEmojis)
            .field("_textChatBubble", &QVPfUIEffectEmoji::_textChatBubble)
            .field("_textEmojiText", &QVPfUIEffectEmoji::_textEmojiText)
            .field("_currentEmojiType", &QVPfUIEffectEmoji::_currentEmojiType);
    }

    void awake() override;

    using ComponentProperty::ShowObject;
    // Declaring this override alone would hide the other base overloads of the name; the
    // using-declaration keeps them callable on this type.
    void ShowObject(bool bShow, bool withEffect) override;
    void ShowEmojiText(bool bShow);
    void SetEmojiType(QVEmojiType type);
    void SetEmojiText(const std::string& text);

    // Each placement applies one frame later; StartEffect cancels the pending ones.
    void SetPositionInWorld(const glm::vec3& posInWorld);
    void SetPositionInScreen(const glm::vec3& posInScreen);
    void SetPositionInUI(const glm::vec3& posInUI);
    void SetPositionToCenter() { SetPositionInScreen(glm::vec3(0.0f)); }

    // Since this call cancels pending placements, ask for a new position after it, not just
    // before.
    void StartEffect(float delay);
    void Cleanup();

private:
    enum class _Placement { World, Screen, UI };
    void _ShowEmoji(bool bShow);
    void _ApplyEmojiType();
    engine::Routine _CoroutineDisplay(float delay);
    // The point is taken by value because a coroutine can outlive the call that starts it; a
    // reference could dangle after a suspension.
    engine::Routine _CoroutinePlace(glm::vec3 pos, _Placement placement);

    engine::Ref<engine::RectTransform> _pivot;
    engine::Ref<engine::RectTransform> _moveObject;
    float _duration = 2.0f;
    // The list itself does not enforce one entry per type: a type may have none or several.
    std::vector<_QVEmojiObjct> _allEmojis;
    engine::Ref<engine::Image> _textChatBubble;
    engine::Ref<engine::Text> _textEmojiText;
    QVEmojiType _currentEmojiType = QVEmojiType::Smile;
};

} // namespace game
