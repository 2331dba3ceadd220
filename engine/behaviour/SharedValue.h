#pragma once

#include "engine/behaviour/SharedVariable.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::bt {

// How a value type behaves inside a variable: whether a value counts as "no value" (an empty handle, a
// missing list) and how two values compare.
template <class T> struct ValueTraits {
    static bool isEmpty(const T&) { return false; }
    static bool equal(const T& a, const T& b) { return a == b; }
};
template <class T> struct ValueTraits<Ref<T>> {
    static bool isEmpty(const Ref<T>& ref) { return ref.isNull(); }
    static bool equal(const Ref<T>& a, const Ref<T>& b) { return a == b; }
};
// Lists are held by shared pointer so that a variable can share its caller's list.
template <class E> struct ValueTraits<std::shared_ptr<std::vector<E>>> {
    static bool isEmpty(const std::shared_ptr<std::vector<E>>& list) { return !list; }
    static bool equal(const std::shared_ptr<std::vector<E>>& a, const std::shared_ptr<std::vector<E>>& b) {
        if (!a || !b) return a == b;
        return *a == *b;
    }
};

template <class T> struct IsList : std::false_type {};
template <class E> struct IsList<std::shared_ptr<std::vector<E>>> : std::true_type {};

inline bool failWith(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// Reads a plain document value: booleans, integers, numbers, [x, y] and [x, y, z] vectors, enumerations as
// their numbers, lists as arrays. Handles to scene objects have no plain form.
template <class T> bool readJsonValue(const nlohmann::json& j, T& out, std::string& error) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return failWith(error, "expected true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Int = std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>;
        using I = typename Int::type;
        if (!j.is_number_integer()) return failWith(error, "expected an integer");
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
                return failWith(error, "integer out of range");
            out = static_cast<T>(static_cast<I>(u));
            return true;
        }
        const auto v = j.get<std::int64_t>();
        if (v < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            v > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
            return failWith(error, "integer out of range");
        out = static_cast<T>(static_cast<I>(v));
        return true;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return failWith(error, "expected a number");
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return failWith(error, "number out of range");
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3>) {
        constexpr int n = T::length();
        if (!j.is_array() || static_cast<int>(j.size()) != n)
            return failWith(error, "expected an array of " + std::to_string(n) + " numbers");
        for (int i = 0; i < n; ++i) {
            float c = 0.0f;
            if (!readJsonValue(j[static_cast<std::size_t>(i)], c, error)) return false;
            out[i] = c;
        }
        return true;
    } else if constexpr (IsList<T>::value) {
        using E = typename T::element_type::value_type;
        if (!j.is_array()) return failWith(error, "expected an array");
        auto list = std::make_shared<std::vector<E>>();
        for (const auto& item : j) {
            E e{};
            if (!readJsonValue(item, e, error)) return false;
            list->push_back(std::move(e));
        }
        out = std::move(list);
        return true;
    } else {
        (void)j;
        (void)out;
        error = "this type has no plain value; refer to a variable instead";
        return false;
    }
}

// A variable holding values of type T, either in its own cell or, once bound to an owner's property,
// through that property's getter and setter (so the setter's side effects run on every write).
template <class T> class TypedVariable : public SharedVariable {
public:
    using ValueType = T;
    using Getter = std::function<std::optional<T>()>;
    using Setter = std::function<void(const T&)>;

    bool hasValue() const override {
        if (m_get) {
            const std::optional<T> v = m_get();
            return v && !ValueTraits<T>::isEmpty(*v);
        }
        return m_value && !ValueTraits<T>::isEmpty(*m_value);
    }
    // The value, or a default-made T when there is none.
    T value() const {
        if (m_get) {
            std::optional<T> v = m_get();
            return v ? std::move(*v) : T{};
        }
        return m_value ? *m_value : T{};
    }
    void setValue(T value) {
        if (m_get) {
            m_set(value);
            return;
        }
        m_value = std::move(value);
    }

    // From now on the variable reads through the getter and writes through the setter; the getter
    // answers nothing once the property's owner is gone.
    void bindProperty(Getter get, Setter set) {
        m_get = std::move(get);
        m_set = std::move(set);
        m_value.reset();
    }
    bool isBoundToProperty() const override { return static_cast<bool>(m_get); }
    std::type_index valueType() const override { return typeid(T); }

    bool readJson(const nlohmann::json& j, std::string& error) override {
        T v{};
        if (!readJsonValue(j, v, error)) return false;
        setValue(std::move(v));
        return true;
    }
    bool equals(const SharedVariable& other) const override {
        const auto* o = dynamic_cast<const TypedVariable<T>*>(&other);
        if (!o || !sameType(other) || !hasValue() || !o->hasValue()) return false;
        return ValueTraits<T>::equal(value(), o->value());
    }
    bool assign(const SharedVariable& other) override {
        const auto* o = dynamic_cast<const TypedVariable<T>*>(&other);
        if (!o || !sameType(other) || !o->hasValue()) return false;
        setValue(o->value());
        return true;
    }

    void clear() override {
        if (m_get) {
            m_set(T{});
            return;
        }
        m_value.reset();
    }

protected:
    std::optional<T> m_value;

private:
    Getter m_get;
    Setter m_set;
};

// The base of every concrete variable type: `class SharedFloat : public SharedValue<SharedFloat, float>`.
// A new variable holds no value; from() is the conversion from a plain value (a new unnamed variable
// holding it) that task constructors and reset hooks use for parameter defaults.
template <class Self, class T> class SharedValue : public TypedVariable<T> {
public:
    static std::shared_ptr<Self> from(T value) {
        auto variable = std::make_shared<Self>();
        variable->setValue(std::move(value));
        return variable;
    }
    std::shared_ptr<SharedVariable> makeEmpty() const override { return std::make_shared<Self>(); }
};

// A variable carrying a list. Unlike the others a new one starts with a new empty list, and from() stores
// the caller's very list (no copy), so the variable and the caller share it; from(nullptr) leaves the
// variable without a list.
template <class Self, class E> class SharedList : public SharedValue<Self, std::shared_ptr<std::vector<E>>> {
public:
    using List = std::vector<E>;
    SharedList() { this->m_value = std::make_shared<List>(); }
};

} // namespace engine::bt
