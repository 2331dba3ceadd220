/*
 * Reads click listeners from JSON and, on a click, calls the named method on the target component.
 * Reading checks the field names, then resolves the target, then looks the method up on it, so a
 * wrong name fails at load. Only the name is stored, and `invoke` looks it up again each time.
 */
#include "engine/ui/ButtonListener.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldReader.h"

namespace engine {

void ButtonListener::invoke(Engine& engine) const {
    Component* component = target.get();
    if (!component) return;
    // A method that is not found is skipped without an error.
    if (const auto* call = ComponentRegistry::of(engine).findMethod(*component, method)) (*call)(*component);
}

bool FieldConverter<ButtonListener>::read(const nlohmann::json& value, ButtonListener& out,
                                          FieldReader& reader) {
    if (!value.is_object()) return reader.failKind("an object", value);
    // Unknown keys are refused first, so a misspelt "metod" is reported as such and not as a
    // missing method.
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.key() != "target" && it.key() != "method")
            return reader.fail("unknown field '" + it.key() + "'");
    }
    auto methodValue = value.find("method");
    if (methodValue == value.end() || !methodValue->is_string()) {
        auto segment = reader.enter("method");
        return reader.fail("a listener needs a method name");
    }
    auto targetValue = value.find("target");
    if (targetValue == value.end() || targetValue->is_null()) {
        auto segment = reader.enter("target");
        return reader.fail("a listener needs a target component");
    }
    {
        auto segment = reader.enter("target");
        if (!FieldConverter<Ref<Component>>::read(*targetValue, out.target, reader)) return false;
    }
    out.method = methodValue->get<std::string>();
    // The lookup needs the component itself, so the target has to be read before this.
    if (!reader.registry().findMethod(*out.target.get(), out.method)) {
        auto segment = reader.enter("method");
        return reader.fail("unknown method '" + out.method + "' on the target component");
    }
    return true;
}

// Only the target refers to another object; the method name stays as it is.
void FieldConverter<ButtonListener>::remap(ButtonListener& value, const RemapContext& context) {
    FieldConverter<Ref<Component>>::remap(value.target, context);
}

} // namespace engine
