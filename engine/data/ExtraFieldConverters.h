/*
 * Adds field converters for transform references, rectangles, optional values and fixed-size
 * arrays. The last two are templates that wrap the converter of their element type: they nest its
 * kind name in theirs, read into a copy that is assigned only on success, and pass remapping on to
 * the elements they hold.
 */
#pragma once

#include "engine/core/Transform.h"
#include "engine/data/FieldConverter.h"
#include "engine/render/Rect.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Transforms are referenced as their objects: {"ref": "Root/Child"}, or null for none.
template <> struct FieldConverter<Ref<Transform>> {
    static std::string kind() { return "transform"; }
    static bool read(const nlohmann::json& value, Ref<Transform>& out, FieldReader& reader);
    static void remap(Ref<Transform>& value, const RemapContext& context);
};

// Rectangles as [x, y, width, height].
template <> struct FieldConverter<Rect> {
    static std::string kind() { return "rect"; }
    static bool read(const nlohmann::json& value, Rect& out, FieldReader& reader);
};

// An optional value: null for none, otherwise the value itself.
template <class T> struct FieldConverter<std::optional<T>> {
    // Kind names nest, so an optional array of three rectangles is called
    // "optional<array3<rect>>".
    static std::string kind() { return "optional<" + FieldConverter<T>::kind() + ">"; }
    static bool read(const nlohmann::json& value, std::optional<T>& out, FieldReader& reader) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        // Starts from the value already held, or a default T if there is none, so whatever an
        // element reader does not write keeps its old content. T must therefore be
        // default-constructible and copyable.
        T item = out.value_or(T{});
        if (!FieldConverter<T>::read(value, item, reader)) return false;
        out = std::move(item);
        return true;
    }
    static void remap(std::optional<T>& value, const RemapContext& context) {
        if (value) remapField(*value, context);
    }
};

// A fixed-size array: exactly N values.
template <class T, std::size_t N> struct FieldConverter<std::array<T, N>> {
    static std::string kind() { return "array" + std::to_string(N) + "<" + FieldConverter<T>::kind() + ">"; }
    static bool read(const nlohmann::json& value, std::array<T, N>& out, FieldReader& reader) {
        if (!value.is_array()) return reader.failKind("an array of " + std::to_string(N) + " values", value);
        // The count must match exactly: two values for an array of three fail and do not fill just
        // the first two.
        if (value.size() != N)
            return reader.fail("wrong value kind: expected " + std::to_string(N) + " values, got " +
                               std::to_string(value.size()));
        // Elements are read into a copy, so a bad third value leaves the first two of the field
        // unchanged as well.
        std::array<T, N> items = out;
        for (std::size_t i = 0; i < N; ++i) {
            // Held in a local for one pass of the loop, so that an error from the element reader
            // is placed at this index.
            auto segment = reader.enterIndex(i);
            if (!FieldConverter<T>::read(value[i], items[i], reader)) return false;
        }
        out = std::move(items);
        return true;
    }
    static void remap(std::array<T, N>& value, const RemapContext& context) {
        for (auto& item : value)
            remapField(item, context);
    }
};

} // namespace engine
