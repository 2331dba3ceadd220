/*
 * Reads JSON documents into components and checks how each declared field takes its value, from
 * plain numbers to references and assets. A class lists its fields in a static describe, the
 * registry maps a type name to that list, and load uses both to fill a component it finds by name
 * in the document. The tests then compare members with the JSON, or look for a given message when
 * a value is refused. Registration has to come before load, because a document can name only types
 * the registry holds.
 */
#include "tests/engine/data/DataTest.h"

#include <glm/gtc/epsilon.hpp>

using namespace engine;
using namespace datatest;

namespace {

// The values have gaps so that a number in a document is told apart from a position in the list: 7
// must give Pepperoni, though it is the third enumerator.
enum class Flavor { Plain = 0, Cheese = 3, Pepperoni = 7 };

// A plain struct, not a Component. Having its own describe is what lets it stand as a nested
// record, alone or in a list, and hold references that are resolved like those of a component.
struct Topping {
    std::string name;
    int count = 0;
    Ref<GameObject> anchor;

    // The strings are the keys a document uses. A key not listed here is refused, as "colour" is
    // in the refusal test below, so a new member can't be read until it has a line here.
    static void describe(FieldList<Topping>& fields) {
        fields.field("name", &Topping::name)
            .field("count", &Topping::count)
            .field("anchor", &Topping::anchor);
    }
};

// One field of every kind the documents know.
class Everything : public Component {
public:
    bool flag = false;
    int number = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string text;
    Flavor flavor = Flavor::Plain;
    glm::vec2 size{0.0f};
    glm::vec3 offset{0.0f};
    // Two vec4 members, so that one can be read from named channels and the other from a list of
    // four numbers.
    glm::vec4 tint{0.0f};
    glm::vec4 shade{0.0f};
    // glm's constructor takes w first, so this is the identity rotation. The documents write w
    // last, as in [0, 0, 0, 1].
    glm::quat turn{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat exact{1.0f, 0.0f, 0.0f, 0.0f};
    Topping topping;
    std::vector<Topping> toppings;
    std::vector<int> counts;
    // std::vector<bool> hands out proxies instead of bool references, so code that fills list
    // elements by reference can't treat it as it treats counts.
    std::vector<bool> switches;
    Ref<GameObject> target;
    Ref<Mover> mover;
    std::shared_ptr<const TextAsset> prices;
    std::shared_ptr<const TextAsset> level;
    std::shared_ptr<const Template> crate;

    // Each member pointer carries the type of its field, which decides how the JSON is read and
    // which kind the registry reports. Two members of the same C++ type are therefore read by the
    // same rules.
    static void describe(FieldList<Everything>& f) {
        f.field("flag", &Everything::flag)
            .field("number", &Everything::number)
            .field("big", &Everything::big)
            .field("huge", &Everything::huge)
            .field("ratio", &Everything::ratio)
            .field("precise", &Everything::precise)
            .field("text", &Everything::text)
            .field("flavor", &Everything::flavor)
            .field("size", &Everything::size)
            .field("offset", &Everything::offset)
            .field("tint", &Everything::tint)
            .field("shade", &Everything::shade)
            .field("turn", &Everything::turn)
            .field("exact", &Everything::exact)
            .field("topping", &Everything::topping)
            .field("toppings", &Everything::toppings)
            .field("counts", &Everything::counts)
            .field("switches", &Everything::switches)
            .field("target", &Everything::target)
            .field("mover", &Everything::mover)
            .field("prices", &Everything::prices)
            .field("level", &Everything::level)
            .field("crate", &Everything::crate);
    }
};

class FieldsTest : public DataTest {
protected:
    // gtest builds a new fixture for each test, so the type is known before any test body runs.
    FieldsTest() { registry().add<Everything>("Everything"); }
};

// Compares rotations, not components: q and -q turn a vector the same way, hence the absolute
// value. For unit quaternions the dot product is the cosine of half the angle between them, so the
// tolerance lets through about half a degree.
bool near(const glm::quat& a, const glm::quat& b) {
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-5f;
}

} // namespace

// The values sit where a wrong conversion would show: big needs more than 32 bits and huge is the
// largest 64-bit unsigned number. The references name Pin, which the document declares only after
// the component that uses it, so they can't be resolved while the fields are first read.
TEST_F(FieldsTest, EveryFieldKindReadsFromADocument) {
    DocumentResult result = load(R"({"objects":[{
        "name": "Root",
        "components": [{"type": "Everything", "fields": {
            "flag": true, "number": -42, "big": -9000000000, "huge": 18446744073709551615,
            "ratio": 0.25, "precise": 0.1, "text": "hello", "flavor": 7,
            "size": [1, 2], "offset": {"x": 1, "z": 3}, "tint": {"r": 1, "g": 0.5, "b": 0}, "shade": [0.1, 0.2, 0.3, 0.4],
            "turn": [0, 90, 0], "exact": [0, 0, 0, 2],
            "topping": {"name": "olive", "count": 3, "anchor": {"ref": "Root/Pin"}},
            "toppings": [{"name": "a"}, {"count": 2}],
            "counts": [1, 2, 3], "switches": [true, false],
            "target": {"ref": "Root/Pin"}, "mover": {"ref": "Root/Pin", "component": "Mover"},
            "prices": {"table": "Prices"}, "level": "LevelAssetData/LevelAsset_1", "crate": "Props/Crate"
        }}],
        "children": [{"name": "Pin", "components": [{"type": "Mover"}]}]
    }]})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    GameObject* root = result.roots.front().get();
    auto* e = root->getComponent<Everything>();
    // Transform::find starts below the object it is called on, so the path is "Pin" here but
    // "Root/Pin" in the document, where paths start at a root.
    GameObject* pin = &root->transform().find("Pin")->gameObject();

    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->number, -42);
    EXPECT_EQ(e->big, -9000000000LL);
    EXPECT_EQ(e->huge, 18446744073709551615ULL);
    EXPECT_FLOAT_EQ(e->ratio, 0.25f);
    EXPECT_DOUBLE_EQ(e->precise, 0.1);
    EXPECT_EQ(e->text, "hello");
    EXPECT_EQ(e->flavor, Flavor::Pepperoni);
    EXPECT_EQ(e->size, glm::vec2(1, 2));
    // The document gives only x and z, so y stays 0.
    EXPECT_EQ(e->offset, glm::vec3(1, 0, 3));
    EXPECT_EQ(e->tint, glm::vec4(1, 0.5f, 0, 1)) << "a missing alpha is opaque";
    EXPECT_EQ(e->shade, glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(near(e->turn, eulerDegreesToQuat({0, 90, 0})));
    EXPECT_TRUE(near(e->exact, glm::quat(1, 0, 0, 0))) << "quaternions are normalised";
    EXPECT_EQ(e->topping.name, "olive");
    EXPECT_EQ(e->topping.count, 3);
    EXPECT_EQ(e->topping.anchor.get(), pin);
    ASSERT_EQ(e->toppings.size(), 2u);
    EXPECT_EQ(e->toppings[0].name, "a");
    EXPECT_EQ(e->toppings[1].count, 2) << "fields left out keep their defaults";
    EXPECT_EQ(e->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(e->switches, (std::vector<bool>{true, false}));
    EXPECT_EQ(e->target.get(), pin);
    // The document names the component here. Other tests give only the object for a Mover field,
    // and its first Mover is taken.
    EXPECT_EQ(e->mover.get(), pin->getComponent<Mover>());
    ASSERT_TRUE(e->prices && e->prices->hasJson());
    EXPECT_EQ(e->prices->json()["pizza"], 5);
    ASSERT_TRUE(e->level);
    EXPECT_EQ(e->level->json()["difficulty"], 2);
    ASSERT_TRUE(e->crate);
    EXPECT_EQ(e->crate->name(), "Crate");
}

// Each pair holds one bad field and a part of the message it must cause. 3000000000 is a whole
// number but above the int limit of 2147483647, so it fails on range, while 2.5 fails on kind.
TEST_F(FieldsTest, ValuesOfTheWrongKindOrRangeAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("number": 2.5)", "expected an integer"},
        {R"("number": 3000000000)", "out of range"},
        {R"("huge": -1)", "out of range"},
        {R"("flag": 1)", "expected a boolean"},
        {R"("text": 5)", "expected a string"},
        {R"("turn": [1, 2])", "Euler degrees or a quaternion"},
        {R"("exact": [0, 0, 0, 0])", "cannot be zero"},
        {R"("tint": {"q": 1})", "unknown field 'q'"},
        {R"("topping": {"colour": 1})", "unknown field 'colour'"},
        {R"("target": "Root")", "expected a reference"},
        {R"("prices": {"table": "Nope"})", "missing table 'Nope'"},
        {R"("level": "LevelAssetData/Nope")", "missing asset"},
        {R"("crate": "LevelAssetData/LevelAsset_1")", "unknown template"},
    };
    for (const auto& [field, message] : cases) {
        // The field text is pasted in as raw JSON. The closing string ends, in order, the fields,
        // the component, its list, the object, the object list and the document.
        const std::string doc =
            std::string(R"({"objects":[{"name":"R","components":[{"type":"Everything","fields":{)") + field +
            "}}]}]}";
        DocumentResult result = load(doc);
        // Has to stop the test when it fails, since the next check reads the error, which a
        // successful load doesn't have.
        ASSERT_FALSE(result.ok()) << field;
        EXPECT_NE(result.error->message.find(message), std::string::npos)
            << field << ": " << result.error->message;
    }
    // Checked once after the loop, since objects left by any of the failed loads would still be
    // counted here.
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(FieldsTest, RegisteredClassesListTheirFields) {
    const ComponentType* fast = registry().find("FastMover");
    ASSERT_NE(fast, nullptr);
    std::vector<std::pair<std::string, std::string>> listed;
    for (const FieldInfo& f : fast->fields)
        listed.emplace_back(f.name, f.kind);
    // The comparison includes order: speed and target, which Mover also has, come before
    // FastMover's own boost.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, std::string>>{
                          {"speed", "float"}, {"target", "object"}, {"boost", "float"}}));

    const ComponentType* everything = registry().find("Everything");
    ASSERT_NE(everything, nullptr);
    EXPECT_EQ(everything->field("toppings")->kind, "list<record>");
    EXPECT_EQ(everything->field("mover")->kind, "component");
    EXPECT_EQ(everything->field("flavor")->kind, "enum");
    EXPECT_EQ(everything->field("big")->kind, "int64");
    EXPECT_TRUE(registry().find("Marker")->fields.empty());
    EXPECT_EQ(registry().find("Nope"), nullptr);
}

// The target is the object that carries the component, so a reference may point back to its own
// owner.
TEST_F(FieldsTest, InheritedFieldsReadIntoTheBase) {
    DocumentResult result = load(R"({"objects":[{"name":"R","components":[
        {"type":"FastMover","fields":{"speed":4,"boost":2,"target":{"ref":"R"}}}]}]})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    auto* fast = result.roots.front()->getComponent<FastMover>();
    EXPECT_FLOAT_EQ(fast->speed, 4.0f);
    EXPECT_FLOAT_EQ(fast->boost, 2.0f);
    EXPECT_EQ(fast->target.get(), result.roots.front().get());
}

TEST_F(FieldsTest, ANameTakenByAnotherClassIsRefused) {
    EXPECT_TRUE(registry().add<Mover>("Mover")) << "registering the same class again is harmless";
    EXPECT_FALSE(registry().add<Holder>("Mover"));
    EXPECT_TRUE(engine.log().contains(LogLevel::Error, "'Mover' is already registered"));
    // The refused registration must leave the first one in place, so the name still leads to Mover
    // and not to Holder.
    EXPECT_EQ(registry().find("Mover")->type, std::type_index(typeid(Mover)));
}

// The layer is given by name here; a number works too, as an override in the resource tests shows.
TEST_F(FieldsTest, ObjectHeadersSetFlagsPlacementTagAndLayer) {
    DocumentResult result = load(R"({"objects":[{"name":"R","tag":"Player","layer":"UI","active":false,
        "position":[1,2,3],"rotation":[0,0,0,1],"scale":[2,2,2],
        "components":[{"type":"Marker","enabled":false}]}]})");
    ASSERT_TRUE(result.ok()) << result.error->text();
    GameObject* r = result.roots.front().get();
    EXPECT_EQ(r->tag(), "Player");
    EXPECT_EQ(r->layer(), Layers::UI);
    EXPECT_FALSE(r->activeSelf());
    EXPECT_EQ(r->transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(r->transform().localScale(), glm::vec3(2, 2, 2));
    // getComponent has to find the component even though it is disabled and its object inactive.
    EXPECT_FALSE(r->getComponent<Marker>()->enabled());
}
