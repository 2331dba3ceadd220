#pragma once

#include "engine/core/Ref.h"
#include "engine/data/FieldConverter.h"

#include <string>

namespace engine {

class Component;

// A click listener bound in a document: a component of the same document and the name of one of its
// registered methods (ComponentRegistry::addMethod), written {"target": {"ref": "Path", "component":
// "Type"}, "method": "Name"}. The method is checked when the document is read; a target that is gone by
// the click is skipped.
struct ButtonListener {
    Ref<Component> target;
    std::string method;

    void invoke(Engine& engine) const;
};

template <> struct FieldConverter<ButtonListener> {
    static std::string kind() { return "listener"; }
    static bool read(const nlohmann::json& value, ButtonListener& out, FieldReader& reader);
    static void remap(ButtonListener& value, const RemapContext& context);
};

} // namespace engine
