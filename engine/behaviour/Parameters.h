#pragma once

#include "engine/behaviour/SharedVariable.h"

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::bt {

// What a parameter needs from the tree being built: its named variables and readable type names.
class ParameterContext {
public:
    virtual ~ParameterContext() = default;
    virtual std::shared_ptr<SharedVariable> findVariable(std::string_view name) const = 0;
    virtual std::string typeName(const SharedVariable& variable) const = 0;
};

// The parameters a task declares, each tied to one of its fields. A document node sets them by name:
// plain fields take a plain value; variable fields take null (unbound: no variable at all), a reference
// {"var": "Name"} to a tree variable of the field's type, or a plain value, which becomes a new unnamed
// variable holding it. A field the document leaves out keeps what the task's constructor gave it.
class Parameters {
public:
    using Apply =
        std::function<bool(const nlohmann::json& value, const ParameterContext& context, std::string& error)>;
    struct Entry {
        std::string name;
        Apply apply;
    };

    void add(std::string name, bool& field);
    void add(std::string name, int& field);
    void add(std::string name, float& field);
    void add(std::string name, glm::vec2& field);
    void add(std::string name, glm::vec3& field);

    // A variable field of a concrete variable type V (SharedFloat, a game type, or SharedVariable for any).
    template <class V> void add(std::string name, std::shared_ptr<V>& field) {
        static_assert(std::is_base_of_v<SharedVariable, V>,
                      "a variable parameter holds a SharedVariable type");
        m_entries.push_back({std::move(name), [&field](const nlohmann::json& j,
                                                       const ParameterContext& context, std::string& error) {
                                 std::shared_ptr<SharedVariable> variable;
                                 if (!resolve(j, context, makeFor<V>(), variable, error)) return false;
                                 return store(variable, field, context, error);
                             }});
    }
    // A variable field of any type whose plain value, when the document gives one, takes the type of
    // the variable in `typeSource` (declared, and therefore set, before this one).
    void addLike(std::string name, std::shared_ptr<SharedVariable>& field,
                 const std::shared_ptr<SharedVariable>& typeSource);

    const std::vector<Entry>& entries() const { return m_entries; }
    const Entry* find(std::string_view name) const;

private:
    using Maker = std::function<std::shared_ptr<SharedVariable>()>;

    template <class V> static Maker makeFor() {
        if constexpr (std::is_abstract_v<V>)
            return {};
        else
            return [] { return std::make_shared<V>(); };
    }
    // Null, a variable reference or a plain value turned into a new variable by `make`.
    static bool resolve(const nlohmann::json& j, const ParameterContext& context, const Maker& make,
                        std::shared_ptr<SharedVariable>& out, std::string& error);
    template <class V>
    static bool store(const std::shared_ptr<SharedVariable>& variable, std::shared_ptr<V>& field,
                      const ParameterContext& context, std::string& error) {
        if (!variable) {
            field.reset();
            return true;
        }
        auto typed = std::dynamic_pointer_cast<V>(variable);
        if (!typed) {
            error = "variable '" + variable->name() + "' is a " + context.typeName(*variable) +
                    ", which this parameter does not take";
            return false;
        }
        field = std::move(typed);
        return true;
    }
    template <class T> void addPlain(std::string name, T& field);

    std::vector<Entry> m_entries;
};

} // namespace engine::bt
