#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/Assets.h"
#include "engine/data/FieldReader.h"
#include "engine/data/RemapContext.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

// How a field of C++ type T is read from a document. Every field kind is one specialisation:
//
//     template <> struct FieldConverter<MyCurve> {
//         static std::string kind() { return "curve"; }
//         static bool read(const nlohmann::json& value, MyCurve& out, FieldReader& reader);
//         // Optional: called after a live copy, to point references inside the copy at the copy.
//         static void remap(MyCurve& value, const RemapContext& context);
//     };
//
// read() reports a bad value through reader.fail()/failKind() and returns false; it never throws.
template <class T, class Enable = void> struct FieldConverter;

template <class T>
concept HasFieldConverter = requires(const nlohmann::json& value, T& out, FieldReader& reader) {
    { FieldConverter<T>::read(value, out, reader) } -> std::same_as<bool>;
    { FieldConverter<T>::kind() } -> std::convertible_to<std::string>;
};

template <class T> void remapField(T& value, const RemapContext& context) {
    if constexpr (requires { FieldConverter<T>::remap(value, context); })
        FieldConverter<T>::remap(value, context);
}

template <> struct FieldConverter<bool> {
    static std::string kind() { return "bool"; }
    static bool read(const nlohmann::json& value, bool& out, FieldReader& reader) {
        if (!value.is_boolean()) return reader.failKind("a boolean", value);
        out = value.get<bool>();
        return true;
    }
};

namespace detail {

template <class T> bool readInteger(const nlohmann::json& value, T& out, FieldReader& reader) {
    using Limits = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) return reader.fail("value out of range");
        out = static_cast<T>(v);
        return true;
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0) return reader.fail("value out of range");
        } else {
            if (v < static_cast<std::int64_t>(Limits::min())) return reader.fail("value out of range");
        }
        if (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
            return reader.fail("value out of range");
        out = static_cast<T>(v);
        return true;
    }
    return reader.failKind("an integer", value);
}

} // namespace detail

template <class T>
struct FieldConverter<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string kind() {
        return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(sizeof(T) * 8);
    }
    static bool read(const nlohmann::json& value, T& out, FieldReader& reader) {
        return detail::readInteger(value, out, reader);
    }
};

// Enumerations are stored as their numbers.
template <class T> struct FieldConverter<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string kind() { return "enum"; }
    static bool read(const nlohmann::json& value, T& out, FieldReader& reader) {
        std::underlying_type_t<T> number{};
        if (!detail::readInteger(value, number, reader)) return false;
        out = static_cast<T>(number);
        return true;
    }
};

template <class T> struct FieldConverter<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string kind() { return sizeof(T) == sizeof(float) ? "float" : "double"; }
    static bool read(const nlohmann::json& value, T& out, FieldReader& reader) {
        if (!value.is_number()) return reader.failKind("a number", value);
        out = static_cast<T>(value.get<double>());
        return true;
    }
};

template <> struct FieldConverter<std::string> {
    static std::string kind() { return "string"; }
    static bool read(const nlohmann::json& value, std::string& out, FieldReader& reader) {
        if (!value.is_string()) return reader.failKind("a string", value);
        out = value.get<std::string>();
        return true;
    }
};

// Vectors: an array of N numbers, or an object with the components by name ("x", "y", "z", "w", or for
// colours "r", "g", "b", "a"; a missing component is 0, a missing alpha 1).
template <glm::length_t N, class V, glm::qualifier Q> struct FieldConverter<glm::vec<N, V, Q>> {
    using Vec = glm::vec<N, V, Q>;
    static std::string kind() { return "vector" + std::to_string(N); }
    static bool read(const nlohmann::json& value, Vec& out, FieldReader& reader) {
        if (value.is_array()) return readArray(value, out, reader);
        if (value.is_object()) return readObject(value, out, reader);
        return reader.failKind("an array of " + std::to_string(N) + " numbers", value);
    }

private:
    static bool readArray(const nlohmann::json& value, Vec& out, FieldReader& reader) {
        if (value.size() != static_cast<std::size_t>(N))
            return reader.fail("wrong value kind: expected " + std::to_string(N) + " numbers, got " +
                               std::to_string(value.size()));
        for (glm::length_t i = 0; i < N; ++i) {
            auto segment = reader.enterIndex(static_cast<std::size_t>(i));
            if (!FieldConverter<V>::read(value[static_cast<std::size_t>(i)], out[i], reader)) return false;
        }
        return true;
    }
    static bool readObject(const nlohmann::json& value, Vec& out, FieldReader& reader) {
        static constexpr const char* kAxes[] = {"x", "y", "z", "w"};
        static constexpr const char* kChannels[] = {"r", "g", "b", "a"};
        out = Vec(V(0));
        if constexpr (N == 4) out[3] = V(1);
        for (auto it = value.begin(); it != value.end(); ++it) {
            int index = -1;
            for (int i = 0; i < N; ++i) {
                if (it.key() == kAxes[i] || it.key() == kChannels[i]) index = i;
            }
            auto segment = reader.enter(it.key());
            if (index < 0) return reader.fail("unknown field '" + it.key() + "'");
            if (!FieldConverter<V>::read(it.value(), out[index], reader)) return false;
        }
        return true;
    }
};

// Rotations: three numbers are Euler degrees [x, y, z] (applied z, then x, then y); four are a quaternion
// [x, y, z, w].
template <> struct FieldConverter<glm::quat> {
    static std::string kind() { return "rotation"; }
    static bool read(const nlohmann::json& value, glm::quat& out, FieldReader& reader);
};

template <class T> struct FieldConverter<std::vector<T>> {
    static std::string kind() { return "list<" + FieldConverter<T>::kind() + ">"; }
    static bool read(const nlohmann::json& value, std::vector<T>& out, FieldReader& reader) {
        if (!value.is_array()) return reader.failKind("an array", value);
        std::vector<T> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto segment = reader.enterIndex(i);
            T item{};
            if (!FieldConverter<T>::read(value[i], item, reader)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    }
    static void remap(std::vector<T>& value, const RemapContext& context) {
        if constexpr (!std::is_same_v<T, bool>) {
            for (auto& item : value)
                remapField(item, context);
        }
    }
};

// References to objects of the same document: {"ref": "Root/Child"}, or null for none.
template <> struct FieldConverter<Ref<GameObject>> {
    static std::string kind() { return "object"; }
    static bool read(const nlohmann::json& value, Ref<GameObject>& out, FieldReader& reader);
    static void remap(Ref<GameObject>& value, const RemapContext& context) {
        if (GameObject* target = value.get()) value = context.remapped(target);
    }
};

namespace detail {
// Reads {"ref": path, "component": "TypeName"} (the component name optional) into a component pointer;
// `accepts` says whether a candidate has the field's C++ type.
bool readComponentRef(const nlohmann::json& value, Component*& out, FieldReader& reader,
                      bool (*accepts)(const Component&));
} // namespace detail

// References to components of the same document: {"ref": "Root/Child", "component": "TypeName"}; without
// "component", the first component on the object that has the field's type.
template <class T> struct FieldConverter<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string kind() { return "component"; }
    static bool read(const nlohmann::json& value, Ref<T>& out, FieldReader& reader) {
        Component* found = nullptr;
        auto accepts = [](const Component& c) {
            if constexpr (std::is_same_v<T, Component>)
                return true; // every component is one; the cast below would compare a reference to null
            else
                return dynamic_cast<const T*>(&c) != nullptr;
        };
        if (!detail::readComponentRef(value, found, reader, accepts)) return false;
        out = Ref<T>(dynamic_cast<T*>(found));
        return true;
    }
    static void remap(Ref<T>& value, const RemapContext& context) {
        if (T* target = value.get()) value = Ref<T>(context.remapped(target));
    }
};

// Asset references by resource path ("Levels/Level1"); null for none.
template <> struct FieldConverter<std::shared_ptr<const Template>> {
    static std::string kind() { return "template"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<const Template>& out, FieldReader& reader);
};

// Text assets by resource path ("LevelAssetData/LevelAsset_1"), or a balance table as {"table": "Name"}
// (data/tables/Name.json); null for none.
template <> struct FieldConverter<std::shared_ptr<const TextAsset>> {
    static std::string kind() { return "text"; }
    static bool read(const nlohmann::json& value, std::shared_ptr<const TextAsset>& out, FieldReader& reader);
};

} // namespace engine
