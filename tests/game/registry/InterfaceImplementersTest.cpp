#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The game reaches its neighbours through small interfaces (`IQV...`): a cast or a lookup that no shipped
// class answers fails silently in play while the neighbour's own tests pass on doubles. This scan of the
// game's sources and shipped documents keeps every interface answered by a class the shipped content
// creates.

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text with comments and string literals blanked, so that neither counts as a declaration.
std::string codeOnly(const std::string& text) {
    std::string out = text;
    enum class State { Code, Line, Block, String, Char } state = State::Code;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case State::Code:
            if (c == '/' && next == '/')
                state = State::Line;
            else if (c == '/' && next == '*')
                state = State::Block;
            else if (c == '"')
                state = State::String;
            else if (c == '\'')
                state = State::Char;
            else
                continue;
            out[i] = ' ';
            break;
        case State::Line:
            if (c == '\n')
                state = State::Code;
            else
                out[i] = ' ';
            break;
        case State::Block:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                ++i;
                state = State::Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        case State::String:
        case State::Char:
            if (c == '\\') {
                out[i] = ' ';
                if (i + 1 < out.size()) out[++i] = ' ';
            } else {
                if (c == (state == State::String ? '"' : '\'')) state = State::Code;
                out[i] = ' ';
            }
            break;
        }
    }
    return out;
}

bool isInterfaceName(const std::string& name) {
    return name.size() > 2 && name[0] == 'I' && std::isupper(static_cast<unsigned char>(name[1]));
}

struct Sources {
    std::map<std::string, std::string> interfaces;        // name -> declaring file
    std::map<std::string, std::set<std::string>> derived; // base name -> classes deriving from it
};

// Every class or struct definition of one source text with its bases.
void scanCode(const std::string& text, const std::string& file, Sources& sources) {
    static const std::regex definition(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?(:[^{;()]*)?\{)");
    static const std::regex access(R"(\b(?:public|protected|private|virtual)\b)");
    static const std::regex baseName(R"((?:\w+::)*(\w+)\s*(?:<[^<>]*>)?\s*(?:,|$))");
    const std::string code = codeOnly(text);
    for (std::sregex_iterator it(code.begin(), code.end(), definition), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (isInterfaceName(name)) sources.interfaces.emplace(name, file);
        const std::string list = (*it)[2];
        if (list.empty()) continue;
        const std::string bases = std::regex_replace(list.substr(1), access, " ");
        for (std::sregex_iterator b(bases.begin(), bases.end(), baseName), bend; b != bend; ++b)
            sources.derived[(*b)[1]].insert(name);
    }
}

// Every class or struct definition of the game's sources with its bases.
Sources scanSources(const fs::path& root) {
    Sources sources;
    for (const char* folder : {"game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".h" || ext == ".cpp")
                scanCode(readText(entry.path()), fs::relative(entry.path(), root).string(), sources);
        }
    }
    return sources;
}

// Every component type named in the shipped documents (scenes, templates, trees).
std::set<std::string> shippedTypes(const fs::path& root) {
    std::set<std::string> types;
    const std::regex type(R"re("type"\s*:\s*"(\w+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(root / "data")) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = readText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it)
            types.insert((*it)[1]);
    }
    return types;
}

std::set<std::string> implementersOf(const Sources& sources, const std::string& interface) {
    std::set<std::string> found;
    std::vector<std::string> pending{interface};
    while (!pending.empty()) {
        const std::string base = pending.back();
        pending.pop_back();
        const auto it = sources.derived.find(base);
        if (it == sources.derived.end()) continue;
        for (const std::string& cls : it->second)
            if (found.insert(cls).second) pending.push_back(cls);
    }
    return found;
}

// Implementers that are not components, so no document names them: each is created by the code, as said.
const std::map<std::string, std::string>& plainImplementers() {
    static const std::map<std::string, std::string> plain = {
        {"QVStoreTreeQueries", "one copy per run, installed by the game manager"},
        {"ArchiveCityDataMenuPrice", "the menu-price part of the city save"},
        {"StaticDataTexts", "the balance tables' texts, set up with the static data"},
        {"HudButtonLink", "a member of the in-play HUD, standing for its phone button"},
    };
    return plain;
}

// Interfaces whose implementers the shipped content leaves out on purpose, each with why.
const std::map<std::string, std::string>& unplacedByShippedContent() {
    static const std::map<std::string, std::string> unplaced = {
        {"IQVCMHandlerFreeLook",
         "the task framework's optional camera presets: the shipped gameplay task leaves them unset (the "
         "stations' and staff members' player cameras are free-look cameras, not presets)"},
    };
    return unplaced;
}

TEST(InterfaceImplementersTest, EveryInterfaceIsAnsweredByAClassTheShippedContentCreates) {
    const fs::path root = PIZZERIA_SOURCE_DIR;
    const Sources sources = scanSources(root);
    const std::set<std::string> shipped = shippedTypes(root);
    ASSERT_GT(sources.interfaces.size(), 50u) << "the scan found the interfaces";
    ASSERT_TRUE(shipped.count("QVPfSignBoardOpen")) << "the scan found the shipped documents";

    for (const auto& [interface, file] : sources.interfaces) {
        if (unplacedByShippedContent().count(interface)) continue;
        const std::set<std::string> implementers = implementersOf(sources, interface);
        bool created = false;
        for (const std::string& cls : implementers)
            created = created || shipped.count(cls) || plainImplementers().count(cls);
        EXPECT_FALSE(implementers.empty()) << interface << " (" << file << ") has no implementer in the game";
        EXPECT_TRUE(implementers.empty() || created)
            << interface << " (" << file << ") is implemented only by classes no shipped document creates";
    }
}

// The scan itself: a class behind a namespace, a template base or a second base is still seen as an
// implementer, and a class named only in a comment or a string is not.
TEST(InterfaceImplementersTest, TheScanReadsBasesAndSkipsCommentsAndStrings) {
    Sources sources;
    scanCode("// class IGone {};\nclass IReal {\n  virtual void f() = 0;\n};\n"
             "class A : public game::Base<int>,\n          public IReal {};\n"
             "struct B final : A { const char* s = \"class IFake {\"; };\n",
             "test.h", sources);
    EXPECT_EQ(sources.interfaces.size(), 1u);
    EXPECT_TRUE(sources.interfaces.count("IReal"));
    EXPECT_EQ(implementersOf(sources, "IReal"), (std::set<std::string>{"A", "B"}));
    EXPECT_EQ(implementersOf(sources, "Base"), (std::set<std::string>{"A", "B"}));
}

} // namespace
