/*
 * Declares two references that are listed through describe but read by no method here, and two
 * calls with empty bodies.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/render/Renderer.h"
#include "game/datatype/DescriptorElement.h"

namespace game {

// A leftover: a character shown in a menu; it shows nothing yet.
class QVPfCharacterInUI : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfCharacterInUI>& fields) {
        fields.field("_parentCharacter", &QVPfCharacterInUI::_parentCharacter)
            .field("_rendererBackpack", &QVPfCharacterInUI::_rendererBackpack);
    }

    // Accepts any type and stores nothing, so calling it changes neither the parent nor the
    // backpack renderer.
    void SetCharacterType(DescriptorElement::QVCharacterType /*characterType*/) {}
    void _CleanupCharacter() {}

private:
    engine::Ref<engine::Transform> _parentCharacter;
    engine::Ref<engine::Renderer> _rendererBackpack;
};

} // namespace game
