/*
 * Reads transform references and rectangles by passing the JSON to the converters for object
 * references and four-number vectors, then repacking what they return.
 */
#include "engine/data/ExtraFieldConverters.h"

#include "engine/core/GameObject.h"

namespace engine {

bool FieldConverter<Ref<Transform>>::read(const nlohmann::json& value, Ref<Transform>& out,
                                          FieldReader& reader) {
    Ref<GameObject> object;
    if (!FieldConverter<Ref<GameObject>>::read(value, object, reader)) return false;
    // JSON null arrives here as an empty object handle with a successful read, and becomes an
    // empty transform handle.
    GameObject* target = object.get();
    out = target ? Ref<Transform>(&target->transform()) : Ref<Transform>();
    return true;
}

void FieldConverter<Ref<Transform>>::remap(Ref<Transform>& value, const RemapContext& context) {
    if (Transform* target = value.get()) {
        // The remap context works on objects, so the step goes to the transform's owner and back
        // to the transform of the object it returns.
        GameObject* copy = context.remapped(&target->gameObject());
        value = Ref<Transform>(&copy->transform());
    }
}

bool FieldConverter<Rect>::read(const nlohmann::json& value, Rect& out, FieldReader& reader) {
    glm::vec4 numbers{0.0f};
    // Tested ahead of the vector reader so that the message speaks of a rectangle.
    if (!value.is_array()) return reader.failKind("a rectangle [x, y, width, height]", value);
    if (!FieldConverter<glm::vec4>::read(value, numbers, reader)) return false;
    out = Rect(numbers.x, numbers.y, numbers.z, numbers.w);
    return true;
}

} // namespace engine
