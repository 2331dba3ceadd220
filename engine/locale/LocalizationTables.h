#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The string tables of the enabled languages and the language in use. Each language's table is a flat
// JSON object of term key to text in "<dataDir>/locale/<language>.json".
class LocalizationTables {
public:
    // The list of enabled languages when the data folder names none.
    static const std::vector<std::string>& defaultLanguages();

    // Reads "<dataDir>/locale/languages.json" (a JSON array of language names; when the file is missing
    // the languages are `defaultLanguages()`) and loads those languages.
    bool loadFromDataDir(const std::filesystem::path& dataDir, std::string& error);

    // Loads the table of every language in `languages` (in that order); the first becomes the current
    // language. All or nothing: on any missing or malformed table, or an empty or repeated language list,
    // returns false with the reason in `error` and leaves the tables as they were.
    bool load(const std::filesystem::path& dataDir, const std::vector<std::string>& languages,
              std::string& error);

    // The enabled languages, in load order; empty before a load.
    const std::vector<std::string>& languages() const { return languages_; }
    // The language lookups use; empty before a load.
    const std::string& currentLanguage() const { return current_; }
    // Switches every later lookup to `language`; false (nothing changes) for a language not enabled.
    bool setCurrentLanguage(std::string_view language);

    // The text of `key` in the current language; std::nullopt when that table has no such term.
    std::optional<std::string> lookup(std::string_view key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static std::optional<Table> readTable(const std::filesystem::path& file, std::string& error);

    std::vector<std::string> languages_;
    std::map<std::string, Table, std::less<>> tables_;
    std::string current_;
};

} // namespace engine
