#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename T>
inline constexpr bool kIsCharacterType =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <typename T>
concept FormatCharType = kIsCharacterType<std::remove_cv_t<T>>;

template <typename T>
concept FormatIntegerType =
    std::integral<T> && !std::is_same_v<std::remove_cv_t<T>, bool> && !FormatCharType<T>;

// One argument of a composite or numeric format, made implicitly from the value. It keeps the kind of the
// C++ value it was made from, because float and double turn into different digit strings (7 and 15
// significant digits).
//
// Text arguments are held as a view: a FormatArg is meant to live only for the formatting call it is
// made for (as the elements of the braced list passed to formatText), never to be stored.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    template <FormatIntegerType T> FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Float), double_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text != nullptr ? text : "") {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}

    // A character would silently print as its code, and any other pointer as "True".
    template <FormatCharType T> FormatArg(T) = delete;
    template <typename T> FormatArg(const T*) = delete;

    Kind kind() const { return kind_; }
    bool isInteger() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    bool isFloatingPoint() const { return kind_ == Kind::Float || kind_ == Kind::Double; }

    std::int64_t signedValue() const { return signed_; }
    std::uint64_t unsignedValue() const { return unsigned_; }
    // A float argument is kept widened to double, which is exact.
    double floatingValue() const { return double_; }
    bool boolValue() const { return bool_; }
    std::string_view textValue() const { return text_; }

private:
    Kind kind_ = Kind::Signed;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0.0;
    bool bool_ = false;
    std::string_view text_;
};

} // namespace engine
