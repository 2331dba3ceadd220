/*
 * Feeds faulty documents to the loader and checks that each fails as a whole, with an error that
 * names the document, object and field. Most faults are rows of one table run through a
 * parameterised test, while waking, nesting depth and unreadable files have tests of their own. A
 * failed load must leave the engine's objects as they were before.
 */
#include "engine/data/DocumentBuilder.h"
#include "tests/engine/data/DataTest.h"

#include <cctype>

using namespace engine;
using namespace datatest;

namespace {

struct ErrorCase {
    // Also becomes the test's name, so labels must stay distinct after every character that is not
    // a letter or digit has turned into an underscore.
    const char* label;
    // Has to be well-formed JSON, since the fixture parses it before the loader sees it; only its
    // content may be wrong.
    const char* document;
    const char* documentName; // where the error is, "inline" for the document itself
    // Names joined by slashes from the root down, as in "A/B"; empty when the fault belongs to no
    // named object.
    const char* objectPath;
    // Written as component and member, with an index for a list element: in "Holder.others[1]" the
    // null at index 0 is accepted and the second element is at fault. Faults outside a component's
    // fields give the bare key, such as "layer".
    const char* field;
    const char* message; // a fragment
};

// Faults inside a template are reported against the template's own file and object names, so
// "Bad/Inner" appears and not the name "X" given by the user of the template. Faults in overrides
// belong to the document that wrote them. An empty override key means the template's root object,
// and component indices count from zero: "Mover[2]" asks for a third Mover, hence "not 3" in the
// message.
const ErrorCase kCases[] = {
    {"unknown component", R"({"objects":[{"name":"A","components":[{"type":"Nope"}]}]})", "inline", "A",
     "components[0]", "unknown component 'Nope'"},
    {"unknown field", R"({"objects":[{"name":"A","components":[{"type":"Mover","fields":{"sped":2}}]}]})",
     "inline", "A", "Mover.sped", "unknown field 'sped'"},
    {"wrong value kind",
     R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Mover","fields":{"speed":"fast"}}]}]}]})",
     "inline", "A/B", "Mover.speed", "wrong value kind: expected a number, got a string"},
    {"dangling reference",
     R"({"objects":[{"name":"A","components":[{"type":"Mover","fields":{"target":{"ref":"A/Missing"}}}]}]})",
     "inline", "A", "Mover.target", "dangling reference: no object 'A/Missing'"},
    {"dangling element of a list",
     R"({"objects":[{"name":"A","components":[{"type":"Holder","fields":{"others":[null,{"ref":"B"}]}}]}]})",
     "inline", "A", "Holder.others[1]", "dangling reference"},
    {"component reference to a component that is missing",
     R"({"objects":[{"name":"A","components":[{"type":"Holder","fields":{"mover":{"ref":"A"}}}]}]})",
     "inline", "A", "Holder.mover", "has no component that fits"},
    {"component reference of the wrong class",
     R"({"objects":[{"name":"A","components":[{"type":"Recorder"},{"type":"Holder","fields":{"mover":{"ref":"A","component":"Recorder"}}}]}]})",
     "inline", "A", "Holder.mover", "does not fit this field"},
    {"unknown template", R"({"objects":[{"name":"A","children":[{"template":"Props/Nowhere"}]}]})", "inline",
     "A", "template", "unknown template 'Props/Nowhere'"},
    {"a text file is not a template", R"({"objects":[{"template":"LevelAssetData/LevelAsset_1"}]})", "inline",
     "", "template", "unknown template"},
    {"template containing itself", R"({"objects":[{"template":"Props/Loop"}]})", "resources/Props/Loop.json",
     "Loop", "template", "contains itself"},
    {"error inside a template", R"({"objects":[{"template":"Props/BadField","name":"X"}]})",
     "resources/Props/BadField.json", "Bad/Inner", "Mover.speed", "wrong value kind"},
    {"override of a missing child", R"({"objects":[{"template":"Props/Crate","overrides":{"Nope":{}}}]})",
     "inline", "Crate", "overrides", "no object 'Nope'"},
    {"override of a missing component",
     R"({"objects":[{"template":"Props/Crate","overrides":{"Lid":{"Recorder":{"label":"x"}}}}]})", "inline",
     "Crate/Lid", "Recorder", "no component 'Recorder'"},
    {"override of a component index past the last",
     R"({"objects":[{"template":"Props/Pair","overrides":{"":{"Mover[2]":{"speed":1}}}}]})", "inline", "Pair",
     "Mover[2]", "has 2 component(s) 'Mover', not 3"},
    {"override with a malformed component index",
     R"({"objects":[{"template":"Props/Pair","overrides":{"":{"Mover[x]":{"speed":1}}}}]})", "inline", "Pair",
     "Mover[x]", "optionally with an index"},
    {"override of an object flag with the wrong kind",
     R"({"objects":[{"template":"Props/Pair","overrides":{"Light":{"active":1}}}]})", "inline", "Pair/Light",
     "active", "expected a boolean"},
    {"override of an unknown field",
     R"({"objects":[{"template":"Props/Crate","overrides":{"Lid":{"Mover":{"colour":1}}}}]})", "inline",
     "Crate/Lid", "Mover.colour", "unknown field 'colour'"},
    {"unknown key on an object", R"({"objects":[{"name":"A","colour":"red"}]})", "inline", "A", "colour",
     "unknown key 'colour'"},
    {"integer out of range", R"({"objects":[{"name":"A","layer":40}]})", "inline", "A", "layer", "layer"},
    {"vector of the wrong size", R"({"objects":[{"name":"A","position":[1,2]}]})", "inline", "A", "position",
     "expected 3 numbers"},
    {"a document without objects", R"({"things":[]})", "inline", "", "things", "unknown key"},
};

// GoogleTest finds this overload through the namespace of ErrorCase, so it must stay beside that
// type; failures then show the label instead of raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.label;
}

// Adds the table row to the common fixture, so every row runs on a fresh engine.
class DocumentErrorsTest : public DataTest, public ::testing::WithParamInterface<ErrorCase> {};
using DocumentFailureTest = DataTest;

} // namespace

TEST_P(DocumentErrorsTest, FailsWholeAndNamesTheDocumentObjectAndField) {
    const ErrorCase& c = GetParam();
    // Stands in the engine before the load, so the clean-up is shown to remove only what the
    // document created.
    GameObject* bystander = engine.createObject("Bystander");
    // Counted after the bystander is made, so the count to return to is not zero.
    const std::size_t before = engine.objectCount();

    DocumentResult result = load(c.document);

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error->document, c.documentName);
    EXPECT_EQ(result.error->objectPath, c.objectPath);
    EXPECT_EQ(result.error->field, c.field);
    // Searches for a fragment, so the wording around it can change without breaking the row.
    EXPECT_NE(result.error->message.find(c.message), std::string::npos) << result.error->message;
    EXPECT_TRUE(result.roots.empty());
    EXPECT_EQ(engine.objectCount(), before) << "nothing half-built is left";
    EXPECT_EQ(engine.roots().size(), 1u);
    EXPECT_EQ(&engine.roots().front()->gameObject(), bystander);
    // The failure must also reach the log, with the same text the caller can get from the error.
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, result.error->text()));
}

// The generator builds each name from the label, since GoogleTest accepts only letters, digits and
// underscores: "unknown component" becomes "unknown_component".
INSTANTIATE_TEST_SUITE_P(Cases, DocumentErrorsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             std::string name;
                             for (const char* p = info.param.label; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(DocumentFailureTest, NothingWakesInADocumentThatFails) {
    // The first object is sound and comes before the faulty one, so a loader that woke objects as
    // it built them would log "good".
    DocumentResult result = load(R"({"objects":[
        {"name":"Good","components":[{"type":"Recorder","fields":{"label":"good"}}]},
        {"name":"Bad","components":[{"type":"Mover","fields":{"speed":true}}]}]})");
    ASSERT_FALSE(result.ok());
    // Gives hooks that run later, such as start(), the chance to show up.
    engine.runFrames(2);
    EXPECT_TRUE(events().empty());
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(DocumentFailureTest, NestingIsBoundedWithAnErrorNamingTheDocument) {
    // The permitted depth comes first: its objects stay in the engine and are what the last check
    // of the second pass counts.
    for (int depth : {DocumentBuilder::MaxDepth, 30000}) {
        std::string text = R"({"objects":[)";
        // Each turn opens one object inside the children of the one before, and the next loop
        // closes them. A depth of 2 gives
        // {"objects":[{"name":"n","children":[{"name":"n","children":[]}]}]}.
        for (int i = 0; i < depth; ++i)
            text += R"({"name":"n","children":[)";
        for (int i = 0; i < depth; ++i)
            text += "]}";
        text += "]}";
        DocumentResult result = load(text);
        if (depth == DocumentBuilder::MaxDepth) {
            EXPECT_TRUE(result.ok()) << result.error->text();
            // The limit itself is still allowed, so this pass ends here and only the deeper text
            // goes on to the error checks.
            continue;
        }
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error->document, "inline");
        EXPECT_NE(result.error->message.find("deeper than 64"), std::string::npos) << result.error->message;
        EXPECT_EQ(engine.objectCount(), static_cast<std::size_t>(DocumentBuilder::MaxDepth))
            << "only the earlier, whole document stays";
    }
}

TEST_F(DocumentFailureTest, AFolderInPlaceOfADocumentIsNoFile) {
    // On some platforms a folder opens like a file and fails only when read, so a successful open
    // is not enough to tell the two apart.
    const std::string folder = fixturesPath() + "/resources/Props";
    DocumentResult result = loadDocumentFile(engine, folder, "Props");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error->message.find("cannot read the file"), std::string::npos);
}

TEST_F(DocumentFailureTest, MalformedJsonFilesAreErrorsNotCrashes) {
    DocumentResult result =
        loadDocumentFile(engine, fixturesPath() + "/resources/Props/Broken.json", "broken");
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error->message.find("invalid JSON"), std::string::npos);
    // The same file by the other route: a template that cannot be parsed comes back as null, with
    // the reason in the log instead of in a result.
    EXPECT_EQ(resources().loadTemplate("Props/Broken"), nullptr);
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "not valid JSON"));
}
