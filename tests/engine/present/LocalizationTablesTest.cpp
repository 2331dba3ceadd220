/*
 * Feeds small JSON files to LocalizationTables and checks its lookups, its current language and
 * its error reports. The fixture provides a temporary data folder; a test writes tables into the
 * locale subfolder and then calls load with a list of languages, or loadFromDataDir to take the
 * list from languages.json. Files have to be written before the load that reads them.
 */
#include "engine/locale/LocalizationTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A data folder of its own per test, removed afterwards.
class LocalizationTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep parallel runs apart. A folder left under the same name
        // by an aborted run is removed before use.
        dataDir_ = fs::temp_directory_path() /
                   ("pizzeria-locale-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_ / "locale");
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    // Replaces an existing file of that name. Binary mode keeps the bytes as given, and the
    // temporary stream closes at the end of the statement, so a load that follows sees the whole
    // text.
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dataDir_ / "locale" / file, std::ios::binary) << text;
    }

    fs::path dataDir_;
    LocalizationTables tables_;
    std::string error_;
};

TEST_F(LocalizationTablesTest, LooksUpInTheCurrentLanguage) {
    write("en.json", R"({"TextYES":"Yes","TextNO":"No"})");
    write("ko.json", R"({"TextYES":"Ne"})");
    ASSERT_TRUE(tables_.load(dataDir_, {"en", "ko"}, error_)) << error_;
    EXPECT_EQ(tables_.languages(), (std::vector<std::string>{"en", "ko"}));
    // The first language in the list becomes the current one.
    EXPECT_EQ(tables_.currentLanguage(), "en");
    EXPECT_EQ(tables_.lookup("TextYES"), "Yes");

    ASSERT_TRUE(tables_.setCurrentLanguage("ko"));
    EXPECT_EQ(tables_.currentLanguage(), "ko");
    EXPECT_EQ(tables_.lookup("TextYES"), "Ne");
    // A term one language lacks is missing there, not borrowed from another.
    EXPECT_EQ(tables_.lookup("TextNO"), std::nullopt);
    EXPECT_EQ(tables_.lookup("NoSuchKey"), std::nullopt);
    EXPECT_EQ(tables_.lookup(""), std::nullopt);
}

TEST_F(LocalizationTablesTest, UnknownLanguageIsRefused) {
    write("en.json", R"({"TextYES":"Yes"})");
    ASSERT_TRUE(tables_.load(dataDir_, {"en"}, error_)) << error_;
    EXPECT_FALSE(tables_.setCurrentLanguage("fr"));
    EXPECT_FALSE(tables_.setCurrentLanguage(""));
    // A refused switch leaves the earlier choice in force.
    EXPECT_EQ(tables_.currentLanguage(), "en");
    EXPECT_EQ(tables_.lookup("TextYES"), "Yes");
}

TEST_F(LocalizationTablesTest, NothingLoadedFindsNothing) {
    EXPECT_TRUE(tables_.languages().empty());
    // Before a load the current language is an empty name, and lookups find nothing rather than
    // fail.
    EXPECT_EQ(tables_.currentLanguage(), "");
    EXPECT_EQ(tables_.lookup("TextYES"), std::nullopt);
    EXPECT_FALSE(tables_.setCurrentLanguage("en"));
}

TEST_F(LocalizationTablesTest, DataFolderListsItsLanguages) {
    write("en.json", R"({"A":"a"})");
    write("de.json", R"({"A":"ä"})");
    write("languages.json", R"(["de","en"])");
    ASSERT_TRUE(tables_.loadFromDataDir(dataDir_, error_)) << error_;
    EXPECT_EQ(tables_.languages(), (std::vector<std::string>{"de", "en"}));
    // de comes first in languages.json and is therefore current.
    EXPECT_EQ(tables_.lookup("A"), "ä");
}

TEST_F(LocalizationTablesTest, WithoutALanguageListEnglishIsEnabled) {
    write("en.json", R"({"A":"a"})");
    ASSERT_TRUE(tables_.loadFromDataDir(dataDir_, error_)) << error_;
    EXPECT_EQ(tables_.languages(), LocalizationTables::defaultLanguages());
    EXPECT_EQ(tables_.languages(), (std::vector<std::string>{"en"}));
}

TEST_F(LocalizationTablesTest, BadTablesAreReportedAndLeaveTheLoadedOnesInPlace) {
    write("en.json", R"({"A":"a"})");
    ASSERT_TRUE(tables_.load(dataDir_, {"en"}, error_)) << error_;

    // A case holds the file to write, its text, the languages passed to load and a fragment of the
    // expected error. Where the language argument itself is at fault, unused.json is mere filler;
    // the languages.json cases ignore the languages column.
    const struct {
        const char* file;
        const char* text;
        std::vector<std::string> languages;
        const char* expected;
    } cases[] = {
        {"xx.json", R"({"A":"a",)", {"en", "xx"}, "xx.json: [json.exception.parse_error"},
        {"xx.json", R"(["a"])", {"xx"}, "not a JSON object"},
        {"xx.json", R"({"A":1})", {"xx"}, "the text of \"A\" is not a string"},
        {"xx.json", "\xff\xfe", {"xx"}, "parse_error"},
        {"unused.json", "{}", {"missing"}, "cannot open"},
        {"unused.json", "{}", {}, "no language is enabled"},
        {"unused.json", "{}", {"en", "en"}, "listed twice"},
        {"unused.json", "{}", {"../en"}, "invalid language name"},
        {"languages.json", R"({"en":1})", {}, "language list is not a JSON array"},
        {"languages.json", R"(["en",3])", {}, "not a string"},
        {"languages.json", R"(["en")", {}, "parse_error"},
    };
    for (const auto& c : cases) {
        write(c.file, c.text);
        std::string error;
        const bool fromList = std::string(c.file) == "languages.json";
        const bool loaded =
            fromList ? tables_.loadFromDataDir(dataDir_, error) : tables_.load(dataDir_, c.languages, error);
        EXPECT_FALSE(loaded) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
        // In the first case en.json loads well and xx.json is cut short. The new tables may
        // replace the old ones after all files have been read, not one by one.
        EXPECT_EQ(tables_.languages(), (std::vector<std::string>{"en"}));
        EXPECT_EQ(tables_.lookup("A"), "a");
        // Removed so that a broken file cannot affect the cases after it.
        fs::remove(dataDir_ / "locale" / c.file);
    }
}

} // namespace
} // namespace engine
