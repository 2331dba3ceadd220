#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace game {

// One member of an enumeration whose names are data (resource paths, text keys, object names).
struct EnumName {
    std::int32_t value;
    std::string_view name;
};

// The (value, name) table of one enumeration, in declaration order.
class EnumNameTable {
public:
    constexpr explicit EnumNameTable(std::span<const EnumName> entries) : m_entries(entries) {}

    // The member's name; empty when no member has the value.
    std::string_view Find(std::int32_t value) const {
        for (const EnumName& entry : m_entries)
            if (entry.value == value) return entry.name;
        return {};
    }
    // The member's name, or the number's digits when no member has it.
    std::string NameOf(std::int32_t value) const {
        const std::string_view name = Find(value);
        return name.empty() ? std::to_string(value) : std::string(name);
    }
    std::span<const EnumName> Entries() const { return m_entries; }

private:
    std::span<const EnumName> m_entries;
};

} // namespace game

// Builds an EnumName of a scoped enumeration member from its spelling, so names cannot drift from members.
#define PIZZERIA_ENUM_NAME(Enum, member)                                                                     \
    ::game::EnumName {                                                                                       \
        static_cast<std::int32_t>(Enum::member), #member                                                     \
    }
