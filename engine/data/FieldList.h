#pragma once

#include "engine/data/FieldConverter.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// One editor-set field of a component or value record, with its C++ type erased: the owner is passed as
// a pointer to the class that described it.
struct FieldInfo {
    std::string name;
    std::string kind;
    std::function<bool(void* owner, const nlohmann::json& value, FieldReader& reader)> read;
    // Assigns the field of `source` to `target`, then points references inside a copied hierarchy at the
    // copy.
    std::function<void(const void* source, void* target, const RemapContext& context)> copy;
    std::function<void(void* owner, const RemapContext& context)> remap;
};

const FieldInfo* findField(const std::vector<FieldInfo>& fields, std::string_view name);

// The editor-set fields of a class T, listed once in its static describe():
//
//     static void describe(engine::FieldList<Mover>& fields) {
//         fields.field("speed", &Mover::speed).field("target", &Mover::target);
//     }
//
// A class that derives from a described class lists the base's fields with inherit<Base>().
template <class T> class FieldList {
public:
    template <class M, class C> FieldList& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the described class or a base");
        static_assert(HasFieldConverter<M>, "no FieldConverter for this field's type");
        m_fields.push_back(makeField(std::move(name), static_cast<M T::*>(member)));
        return *this;
    }

    // A field kept behind a getter and a setter, for a class whose setter keeps other state in step with
    // the value (a document's value goes through the setter, as a copy's does). The getter may return the
    // value or a reference to it; the setter may take it by value or by const reference.
    template <class Getter, class Setter>
    FieldList& property(std::string name, Getter getter, Setter setter) {
        using M = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        static_assert(std::is_invocable_v<Setter, T&, M>, "the setter must take the getter's value");
        static_assert(HasFieldConverter<M>, "no FieldConverter for this field's type");
        m_fields.push_back(makeProperty<M>(std::move(name), getter, setter));
        return *this;
    }

    template <class Base> FieldList& inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        FieldList<Base> base;
        Base::describe(base);
        for (const FieldInfo& inner : base.fields())
            m_fields.push_back(adapt<Base>(inner));
        return *this;
    }

    const std::vector<FieldInfo>& fields() const { return m_fields; }

private:
    template <class M> static FieldInfo makeField(std::string name, M T::*member) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldConverter<M>::kind();
        info.read = [member](void* owner, const nlohmann::json& value, FieldReader& reader) {
            return FieldConverter<M>::read(value, static_cast<T*>(owner)->*member, reader);
        };
        info.copy = [member](const void* source, void* target, const RemapContext& context) {
            M& field = static_cast<T*>(target)->*member;
            field = static_cast<const T*>(source)->*member;
            remapField(field, context);
        };
        info.remap = [member](void* owner, const RemapContext& context) {
            remapField(static_cast<T*>(owner)->*member, context);
        };
        return info;
    }

    template <class M, class Getter, class Setter>
    static FieldInfo makeProperty(std::string name, Getter getter, Setter setter) {
        FieldInfo info;
        info.name = std::move(name);
        info.kind = FieldConverter<M>::kind();
        info.read = [getter, setter](void* owner, const nlohmann::json& value, FieldReader& reader) {
            T& target = *static_cast<T*>(owner);
            M field = std::invoke(getter, std::as_const(target));
            if (!FieldConverter<M>::read(value, field, reader)) return false;
            std::invoke(setter, target, std::move(field));
            return true;
        };
        info.copy = [getter, setter](const void* source, void* target, const RemapContext& context) {
            M field = std::invoke(getter, *static_cast<const T*>(source));
            remapField(field, context);
            std::invoke(setter, *static_cast<T*>(target), std::move(field));
        };
        info.remap = [getter, setter](void* owner, const RemapContext& context) {
            T& target = *static_cast<T*>(owner);
            M field = std::invoke(getter, std::as_const(target));
            remapField(field, context);
            std::invoke(setter, target, std::move(field));
        };
        return info;
    }

    template <class Base> static FieldInfo adapt(const FieldInfo& inner) {
        FieldInfo info;
        info.name = inner.name;
        info.kind = inner.kind;
        auto toBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
        auto toBaseConst = [](const void* p) -> const void* {
            return static_cast<const Base*>(static_cast<const T*>(p));
        };
        info.read = [read = inner.read, toBase](void* owner, const nlohmann::json& value,
                                                FieldReader& reader) {
            return read(toBase(owner), value, reader);
        };
        info.copy = [copy = inner.copy, toBase, toBaseConst](const void* s, void* t, const RemapContext& c) {
            copy(toBaseConst(s), toBase(t), c);
        };
        info.remap = [remap = inner.remap, toBase](void* owner, const RemapContext& c) {
            remap(toBase(owner), c);
        };
        return info;
    }

    std::vector<FieldInfo> m_fields;
};

template <class T>
concept DescribedFields = requires(FieldList<T>& list) {
    T::describe(list);
};

// The described fields of T, gathered once: type metadata, never changed after.
template <DescribedFields T> const std::vector<FieldInfo>& describedFields() {
    static const std::vector<FieldInfo> fields = [] {
        FieldList<T> list;
        T::describe(list);
        return list.fields();
    }();
    return fields;
}

// Reads a value record from an object of its fields; fields left out keep their defaults.
template <class T> bool readRecordFields(const nlohmann::json& value, T& out, FieldReader& reader) {
    if (!value.is_object()) return reader.failKind("an object", value);
    const auto& fields = describedFields<T>();
    for (auto it = value.begin(); it != value.end(); ++it) {
        auto segment = reader.enter(it.key());
        const FieldInfo* field = findField(fields, it.key());
        if (!field) return reader.fail("unknown field '" + it.key() + "'");
        if (!field->read(&out, it.value(), reader)) return false;
    }
    return true;
}

// Value records: a struct with a static describe() reads from an object of its fields.
template <class T>
struct FieldConverter<T, std::enable_if_t<DescribedFields<T> && !std::is_base_of_v<Component, T>>> {
    static std::string kind() { return "record"; }
    static bool read(const nlohmann::json& value, T& out, FieldReader& reader) {
        return readRecordFields(value, out, reader);
    }
    static void remap(T& value, const RemapContext& context) {
        for (const FieldInfo& field : describedFields<T>())
            field.remap(&value, context);
    }
};

} // namespace engine
