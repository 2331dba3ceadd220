/*
 * Reads JSON string tables from the locale folder and answers term lookups in one chosen language.
 * A load gets its language list from a file or the defaults, checks each name, then parses one
 * table per language through the shared JSON reader. The result is built aside and moved into the
 * members at the end, so lookups keep the old tables when a load fails. Until a load succeeds,
 * lookups find nothing and no language can be selected.
 */
#include "engine/locale/LocalizationTables.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// A language names a file in the locale folder, so it must not reach outside it.
bool isSafeLanguageName(const std::string& language) {
    // These names hold no separator, so the character scan below would let them through.
    if (language.empty() || language == "." || language == "..") return false;
    return std::none_of(language.begin(), language.end(),
                        [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    // An empty file leaves this text empty, which the parser rejects by throwing, so it is
    // reported as an error and not taken for an empty table.
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        error = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> readLanguageList(const std::filesystem::path& file,
                                                         std::string& error) {
    auto doc = readJsonFile(file, error);
    if (!doc) return std::nullopt;
    if (!doc->is_array()) {
        error = file.string() + ": the language list is not a JSON array";
        return std::nullopt;
    }
    std::vector<std::string> languages;
    for (const auto& entry : *doc) {
        if (!entry.is_string()) {
            error = file.string() + ": a language name is not a string";
            return std::nullopt;
        }
        languages.push_back(entry.get<std::string>());
    }
    return languages;
}

} // namespace

const std::vector<std::string>& LocalizationTables::defaultLanguages() {
    static const std::vector<std::string> languages{"en"};
    return languages;
}

bool LocalizationTables::loadFromDataDir(const std::filesystem::path& dataDir, std::string& error) {
    const auto listFile = dataDir / "locale" / "languages.json";
    std::error_code ec;
    // With an error code passed in, the check does not throw: a status that cannot be read counts
    // as missing and selects the defaults. A list that exists but is malformed fails the load
    // instead.
    if (!std::filesystem::exists(listFile, ec)) return load(dataDir, defaultLanguages(), error);
    const auto languages = readLanguageList(listFile, error);
    return languages && load(dataDir, *languages, error);
}

bool LocalizationTables::load(const std::filesystem::path& dataDir, const std::vector<std::string>& languages,
                              std::string& error) {
    // Also protects front() below, which needs at least one element.
    if (languages.empty()) {
        error = "no language is enabled";
        return false;
    }
    std::map<std::string, Table, std::less<>> tables;
    for (const std::string& language : languages) {
        if (!isSafeLanguageName(language)) {
            error = "invalid language name \"" + language + "\"";
            return false;
        }
        // Tested before the file is read: for en, de, en the load fails at the third entry.
        if (tables.count(language) != 0) {
            error = "language \"" + language + "\" is listed twice";
            return false;
        }
        auto table = readTable(dataDir / "locale" / (language + ".json"), error);
        if (!table) return false;
        tables.emplace(language, std::move(*table));
    }
    // The members change only from here on. The current language goes back to the first one, even
    // if another was selected before a reload.
    tables_ = std::move(tables);
    languages_ = languages;
    current_ = languages_.front();
    return true;
}

std::optional<LocalizationTables::Table> LocalizationTables::readTable(const std::filesystem::path& file,
                                                                       std::string& error) {
    auto doc = readJsonFile(file, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        error = file.string() + ": the string table is not a JSON object";
        return std::nullopt;
    }
    Table table;
    for (const auto& [key, text] : doc->items()) {
        // Nested objects, numbers and nulls are refused, and one such entry rejects the whole
        // table.
        if (!text.is_string()) {
            error = file.string() + ": the text of \"" + key + "\" is not a string";
            return std::nullopt;
        }
        table.emplace(key, text.get<std::string>());
    }
    return table;
}

bool LocalizationTables::setCurrentLanguage(std::string_view language) {
    if (tables_.find(language) == tables_.end()) return false;
    current_ = std::string(language);
    return true;
}

std::optional<std::string> LocalizationTables::lookup(std::string_view key) const {
    // There is no fallback to another language for a missing term.
    const auto table = tables_.find(current_);
    if (table == tables_.end()) return std::nullopt;
    const auto term = table->second.find(key);
    if (term == table->second.end()) return std::nullopt;
    return term->second;
}

} // namespace engine
