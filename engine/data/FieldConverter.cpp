/*
 * Turns JSON values into rotations, object and component references, templates and text assets.
 * Both kinds of reference go through one check of their JSON shape and are then resolved by the
 * reader from a path; templates, texts and tables come from its resources. JSON null means "none"
 * for all of these except rotations, which refuse it.
 */
#include "engine/data/FieldConverter.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Resources.h"
#include "engine/math/MathUtil.h"

namespace engine {

namespace {

using nlohmann::json;

// The caller must already know that the value is an array of at least `count` elements and that
// `out` has room for them. When an element fails, the ones before it have been written, so pass a
// scratch buffer and not the field itself.
bool readNumbers(const json& value, float* out, std::size_t count, FieldReader& reader) {
    for (std::size_t i = 0; i < count; ++i) {
        auto segment = reader.enterIndex(i);
        if (!FieldConverter<float>::read(value[i], out[i], reader)) return false;
    }
    return true;
}

// {"ref": "Root/Child", ...} with only the keys given; null is "no reference".
const json* refPath(const json& value, FieldReader& reader, std::initializer_list<const char*> keys) {
    // Null is not an object and would be reported as a wrong kind here, so callers deal with it
    // before calling.
    if (!value.is_object()) {
        reader.failKind("a reference {\"ref\": \"Root/Child\"}", value);
        return nullptr;
    }
    // A key off the caller's list fails the read, so {"ref": "A", "comp": "B"} is an error and
    // "comp" is not silently dropped.
    for (auto it = value.begin(); it != value.end(); ++it) {
        bool known = false;
        for (const char* k : keys)
            known = known || it.key() == k;
        if (!known) {
            reader.fail("unknown key '" + it.key() + "' in a reference");
            return nullptr;
        }
    }
    auto path = value.find("ref");
    if (path == value.end() || !path->is_string()) {
        reader.fail("wrong value kind: a reference needs \"ref\" with an object path");
        return nullptr;
    }
    // Points into the caller's JSON and is valid only as long as that value is.
    return &*path;
}

} // namespace

bool FieldConverter<glm::quat>::read(const json& value, glm::quat& out, FieldReader& reader) {
    if (!value.is_array() || (value.size() != 3 && value.size() != 4))
        return reader.failKind("3 Euler degrees or a quaternion [x, y, z, w]", value);
    float numbers[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (!readNumbers(value, numbers, value.size(), reader)) return false;
    // The length alone picks the form: [0, 90, 0] is taken as Euler degrees, [0, 0, 0, 1] as a
    // quaternion.
    if (value.size() == 3) {
        out = eulerDegreesToQuat(glm::vec3(numbers[0], numbers[1], numbers[2]));
        return true;
    }
    // The constructor takes w first while the JSON has it last, so [0, 0, 0, 1] becomes quat(1, 0,
    // 0, 0), the identity.
    const glm::quat q(numbers[3], numbers[0], numbers[1], numbers[2]);
    // The length need not be 1, as the result is normalised: [0, 0, 0, 2] also gives the identity.
    // Four zeros name no rotation, so they fail.
    if (glm::length(q) < 1e-6f) return reader.fail("a rotation quaternion cannot be zero");
    out = glm::normalize(q);
    return true;
}

bool FieldConverter<Ref<GameObject>>::read(const json& value, Ref<GameObject>& out, FieldReader& reader) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    const json* path = refPath(value, reader, {"ref", "component"});
    if (!path) return false;
    // A "component" naming the transform still means the object: transforms are part of their object.
    if (auto component = value.find("component");
        component != value.end() &&
        !(component->is_string() && component->get<std::string>() == "Transform")) {
        // Reached for another type name and for a non-string such as 3. The condition tests
        // is_string() first because get<std::string>() throws on other kinds.
        return reader.fail("a reference to an object takes no \"component\" other than \"Transform\"");
    }
    GameObject* object = reader.resolveObject(path->get<std::string>());
    if (!object) return false;
    out = Ref<GameObject>(object);
    return true;
}

// Works on plain Component pointers and leaves the field's own type to `accepts`. The output is
// cleared first, so it is null both after a failure and for JSON null; only the return value tells
// the two apart.
bool detail::readComponentRef(const json& value, Component*& out, FieldReader& reader,
                              bool (*accepts)(const Component&)) {
    out = nullptr;
    if (value.is_null()) return true;
    const json* path = refPath(value, reader, {"ref", "component"});
    if (!path) return false;
    GameObject* object = reader.resolveObject(path->get<std::string>());
    if (!object) return false;
    // A named type is final: if that component is absent or does not fit, the read fails without
    // trying the object's other components.
    if (auto typeName = value.find("component"); typeName != value.end()) {
        if (!typeName->is_string()) return reader.failKind("a component type name", *typeName);
        Component* found = reader.resolveComponent(*object, typeName->get<std::string>());
        if (!found) return false;
        if (!accepts(*found))
            return reader.fail("wrong value kind: component '" + typeName->get<std::string>() +
                               "' does not fit this field");
        out = found;
        return true;
    }
    // With no type named, the first fitting component in the object's list wins, so reordering
    // components can change what a bare {"ref": "A"} points at.
    for (const auto& c : object->components()) {
        if (accepts(*c)) {
            out = c.get();
            return true;
        }
    }
    return reader.fail("dangling reference: '" + path->get<std::string>() +
                       "' has no component that fits this field");
}

bool FieldConverter<std::shared_ptr<const Template>>::read(const json& value,
                                                           std::shared_ptr<const Template>& out,
                                                           FieldReader& reader) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (!value.is_string()) return reader.failKind("a template's resource path", value);
    // The lookup result goes straight into the field, so an unknown template leaves the field
    // empty when the read fails.
    out = reader.resources().loadTemplate(value.get<std::string>());
    if (!out) return reader.fail("unknown template '" + value.get<std::string>() + "'");
    return true;
}

bool FieldConverter<std::shared_ptr<const TextAsset>>::read(const json& value,
                                                            std::shared_ptr<const TextAsset>& out,
                                                            FieldReader& reader) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    if (value.is_string()) {
        out = reader.resources().loadText(value.get<std::string>());
        if (!out) return reader.fail("missing asset '" + value.get<std::string>() + "'");
        return true;
    }
    // The size test allows no second key, so {"table": "T", "x": 1} is refused. Values of any
    // other kind become end(), which the next test turns into the same error.
    auto table = value.is_object() && value.size() == 1 ? value.find("table") : value.end();
    if (table == value.end() || !table->is_string())
        return reader.failKind("a resource path or {\"table\": \"Name\"}", value);
    out = reader.resources().loadTable(table->get<std::string>());
    if (!out) return reader.fail("missing table '" + table->get<std::string>() + "'");
    return true;
}

} // namespace engine
