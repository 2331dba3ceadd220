#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <typeindex>

namespace engine::bt {

// A typed cell that belongs to one tree instance (or, unnamed, to the one task parameter that converted a
// plain value into it). Every task whose parameter refers to the variable reads and writes the same value.
// The typed interface is TypedVariable<T>; this base is what the document loader and the generic tasks
// (compare, set) work with.
class SharedVariable {
public:
    virtual ~SharedVariable() = default;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // False for a variable that was never given a value, that holds an empty handle, or whose bound
    // property's owner is gone.
    virtual bool hasValue() const = 0;
    virtual bool isBoundToProperty() const = 0;
    // The type of the value the variable carries.
    virtual std::type_index valueType() const = 0;
    // A new unnamed variable of the same type, as a new one of that type starts.
    virtual std::shared_ptr<SharedVariable> makeEmpty() const = 0;
    // Sets the value from a plain document value; false with a reason when the value does not fit.
    virtual bool readJson(const nlohmann::json& value, std::string& error) = 0;
    // Both of the same type, both holding values, and the values equal.
    virtual bool equals(const SharedVariable& other) const = 0;
    // Copies the other's value; false when the types differ or the other holds no value.
    virtual bool assign(const SharedVariable& other) = 0;
    // Leaves the variable without a value (a property-bound one writes its type's empty value, such as a
    // null handle, through the setter).
    virtual void clear() = 0;

    bool sameType(const SharedVariable& other) const;

protected:
    SharedVariable() = default;
    SharedVariable(const SharedVariable&) = default;
    SharedVariable& operator=(const SharedVariable&) = default;

private:
    std::string m_name;
};

} // namespace engine::bt
