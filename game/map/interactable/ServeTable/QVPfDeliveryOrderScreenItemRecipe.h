#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/framework/base/ComponentProperty.h"

#include <glm/vec4.hpp>

#include <string>

namespace game {

// A recipe row with a check mark; the screen keeps its colours for it, though nothing fills one yet.
class QVPfDeliveryOrderScreenItemRecipe : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVPfDeliveryOrderScreenItemRecipe>& fields) {
        using T = QVPfDeliveryOrderScreenItemRecipe;
        fields.field("_textRecipeName", &T::_textRecipeName)
            .field("_imageRectangle", &T::_imageRectangle)
            .field("_imageCheckmark", &T::_imageCheckmark);
    }

    void SetRecipeName(const std::string& text) {
        if (_textRecipeName) _textRecipeName->text = text;
    }
    // The name and the rectangle take one colour.
    void SetOverallColor(const glm::vec4& color) {
        if (_textRecipeName) _textRecipeName->color = color;
        if (_imageRectangle) _imageRectangle->color = color;
    }
    void SetCheck(bool check) {
        if (_imageCheckmark && _imageCheckmark->gameObject().activeSelf() != check)
            _imageCheckmark->gameObject().setActive(check);
    }

private:
    engine::Ref<engine::TextMesh> _textRecipeName;
    engine::Ref<engine::SpriteRenderer> _imageRectangle;
    engine::Ref<engine::SpriteRenderer> _imageCheckmark;
};

} // namespace game
