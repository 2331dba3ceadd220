/*
 * Holds a world label's text, colour and font size as plain public data, which describe() lists by
 * name as the component's fields.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// A text label placed in the world.
class TextMesh : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f};
    float fontSize = 36.0f;

    static void describe(FieldList<TextMesh>& fields) {
        fields.field("text", &TextMesh::text)
            .field("color", &TextMesh::color)
            .field("fontSize", &TextMesh::fontSize);
    }
};

} // namespace engine
