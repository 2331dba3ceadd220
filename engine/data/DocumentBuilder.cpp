/*
 * Turns JSON object documents into live game objects in two passes. The first walks the entries
 * recursively, expands templates, creates objects and components, and queues the component fields.
 * The second reads the queued fields once the whole document stands, so a field can refer to an
 * object built after its own. The document and each template instance in it have a context of
 * their own, holding the document name for errors and the scope handed to the field reader. The
 * first failure is kept and ends the build; activate then completes a successful build, and
 * discard destroys what a failed one made.
 */
#include "engine/data/DocumentBuilder.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldConverter.h"
#include "engine/data/Resources.h"

#include <algorithm>

namespace engine {

namespace {

using nlohmann::json;

std::string joinPath(const std::string& parent, const std::string& name) {
    // An empty side adds no slash: "Crate" and "Lid" give "Crate/Lid", while the override target
    // "" keeps the path of the instance root.
    if (name.empty()) return parent;
    return parent.empty() ? name : parent + "/" + name;
}

const json* member(const json& entry, const char* key) {
    // Null means the key is absent. A key whose value is JSON null is still returned, and then
    // fails the caller's check of the value kind.
    auto it = entry.find(key);
    return it == entry.end() ? nullptr : &*it;
}

std::string templateDocument(const std::string& path) {
    return "resources/" + path + ".json";
}

// Keys of an override target that set the object itself rather than one of its components.
bool isHeaderKey(const std::string& key) {
    // Must list the keys readHeader handles: one missing here would be looked up as a component
    // class by readOverride.
    static const char* const keys[] = {"active", "tag", "layer", "position", "rotation", "scale"};
    return std::any_of(std::begin(keys), std::end(keys), [&](const char* k) { return key == k; });
}

// "Type" is the first component of that class on the object, "Type[1]" the second.
bool splitComponentKey(const std::string& key, std::string& typeName, std::size_t& index) {
    index = 0;
    const std::size_t open = key.find('[');
    if (open == std::string::npos) {
        typeName = key;
        return true;
    }
    // In "Type[1]" the bracket is at 4 and the size is 7, so one character is cut out at position
    // 5. "Type[]" has size 6, and 4 + 2 >= 6 refuses it.
    if (key.back() != ']' || open + 2 >= key.size()) return false;
    const std::string digits = key.substr(open + 1, key.size() - open - 2);
    // At most four characters, and digits only, so std::stoi below can neither throw nor overflow:
    // "Type[9999]" passes, "Type[10000]" does not.
    if (digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    typeName = key.substr(0, open);
    index = static_cast<std::size_t>(std::stoi(digits));
    return true;
}

// Counts the nesting of the entry being built, for the whole build.
class DepthGuard {
public:
    // Counting in the constructor and destructor keeps the depth right on the early returns of a
    // failed entry too.
    explicit DepthGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

DocumentBuilder::DocumentBuilder(Engine& engine)
    : m_engine(engine), m_reader(engine, ComponentRegistry::of(engine), Resources::of(engine)) {
}

bool DocumentBuilder::fail(const Context& context, const std::string& path, std::string field,
                           std::string message) {
    // A later failure never replaces the first. The result is false so that callers can return it
    // directly; those that return a pointer have to return null themselves.
    if (!m_error) m_error = DocumentError{context.document, path, std::move(field), std::move(message)};
    return false;
}

bool DocumentBuilder::takeReaderError() {
    // Called after a read has failed, to copy the reader's error into the builder's. It returns
    // false whether or not there was one to copy, so the failure still reaches the caller.
    if (!m_error && m_reader.error()) m_error = m_reader.error();
    return false;
}

bool DocumentBuilder::checkKeys(const json& entry, std::initializer_list<const char*> allowed,
                                const Context& context, const std::string& path) {
    // A misspelt key is an error rather than being ignored, so a new key must be added to the list
    // at each call that should accept it.
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const bool known =
            std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
        if (!known) return fail(context, path, it.key(), "unknown key '" + it.key() + "'");
    }
    return true;
}

// ---- structure ---------------------------------------------------------------------------------------

bool DocumentBuilder::buildObjects(const json& objects, const std::string& document, Transform* parent) {
    // The recursion appends more contexts while this reference is in use, and queued fields keep
    // pointers to it, so m_contexts must not move its elements when it grows.
    Context& context = m_contexts.emplace_back();
    context.document = document;
    if (!objects.is_array())
        return fail(context, "", "objects", "wrong value kind: expected an array of objects");
    for (const json& entry : objects) {
        GameObject* object = buildEntry(entry, parent, context, "", true);
        if (!object) return false;
        // Uses the name the object ended up with, so an instance is entered under the name its
        // entry gave it. Adding it this late is enough because component fields are not read
        // before applyFields.
        context.scope.addRoot(object->name(), object);
    }
    // The queue points into the JSON passed in, so it is worked off before returning, while the
    // caller's document still exists.
    return applyFields();
}

bool DocumentBuilder::buildObject(const json& entry, const std::string& document, Transform* parent) {
    Context& context = m_contexts.emplace_back();
    context.document = document;
    GameObject* object = buildEntry(entry, parent, context, "", true);
    if (!object) return false;
    context.scope.addRoot(object->name(), object);
    return applyFields();
}

GameObject* DocumentBuilder::buildEntry(const json& entry, Transform* parent, Context& context,
                                        const std::string& parentPath, bool topLevel) {
    // A template instance uses two levels: its entry comes through here, then the template's root
    // does while the first guard is still alive. A child of that root is therefore at depth 3 when
    // the instance is at the top.
    DepthGuard guard(m_depth);
    if (m_depth > MaxDepth) {
        fail(context, parentPath, "children",
             "objects nest deeper than " + std::to_string(MaxDepth) + " levels");
        return nullptr;
    }
    if (!entry.is_object()) {
        fail(context, parentPath, "", "wrong value kind: an object entry must be a JSON object");
        return nullptr;
    }
    // The mere presence of the key chooses the instance path; a value that is not a string is
    // reported there.
    if (entry.contains("template")) return buildInstance(entry, parent, context, parentPath, topLevel);
    return buildPlain(entry, parent, context, parentPath, topLevel);
}

GameObject* DocumentBuilder::buildPlain(const json& entry, Transform* parent, Context& context,
                                        const std::string& parentPath, bool topLevel) {
    std::string name = "GameObject";
    if (const json* value = member(entry, "name")) {
        if (!value->is_string()) {
            fail(context, parentPath, "name",
                 "wrong value kind: expected a string, got " + std::string(jsonKindName(*value)));
            return nullptr;
        }
        name = value->get<std::string>();
    }
    const std::string path = joinPath(parentPath, name);
    if (!checkKeys(
            entry,
            {"name", "active", "tag", "layer", "position", "rotation", "scale", "components", "children"},
            context, path))
        return nullptr;

    // Top-level objects are created through createForBuild and handed to finishBuild by activate.
    // Children are created the ordinary way under a parent that already exists.
    GameObject* object =
        topLevel ? m_engine.createForBuild(name, parent) : m_engine.createObject(name, parent);
    // Recorded before the header, components and children are read, so that discard finds the root
    // even if one of them fails.
    if (topLevel) m_roots.push_back(object);
    if (!readHeader(entry, *object, context, path)) return nullptr;
    if (const json* components = member(entry, "components")) {
        if (!buildComponents(*components, *object, context, path)) return nullptr;
    }
    if (const json* children = member(entry, "children")) {
        if (!children->is_array()) {
            fail(context, path, "children", "wrong value kind: expected an array of objects");
            return nullptr;
        }
        for (const json& child : *children) {
            if (!buildEntry(child, &object->transform(), context, path, false)) return nullptr;
        }
    }
    return object;
}

GameObject* DocumentBuilder::buildInstance(const json& entry, Transform* parent, Context& context,
                                           const std::string& parentPath, bool topLevel) {
    const json& pathValue = entry["template"];
    if (!pathValue.is_string()) {
        fail(context, parentPath, "template", "wrong value kind: expected a resource path");
        return nullptr;
    }
    const std::string templatePath = pathValue.get<std::string>();
    const json* givenName = member(entry, "name");
    // There is no object to take a name from yet, so errors in the entry's keys are located by the
    // given name or else by the template path.
    const std::string label =
        givenName && givenName->is_string() ? givenName->get<std::string>() : templatePath;
    if (!checkKeys(entry,
                   {"template", "name", "active", "tag", "layer", "position", "rotation", "scale",
                    "overrides", "components", "children"},
                   context, joinPath(parentPath, label)))
        return nullptr;
    // context.templates is the chain of templates now being expanded. If A holds B and B holds A,
    // the second A finds the chain [A, B] and fails. Two copies of A side by side are fine, since
    // each extends its own copy of the chain.
    if (std::find(context.templates.begin(), context.templates.end(), templatePath) !=
        context.templates.end()) {
        fail(context, parentPath, "template", "template '" + templatePath + "' contains itself");
        return nullptr;
    }
    auto loaded = Resources::of(m_engine).loadTemplate(templatePath);
    if (!loaded) {
        fail(context, parentPath, "template", "unknown template '" + templatePath + "'");
        return nullptr;
    }
    // Queued fields point into this template's JSON, so the build holds on to it until they have
    // been read.
    m_templates.push_back(loaded);

    Context& inner = m_contexts.emplace_back();
    inner.document = templateDocument(templatePath);
    inner.templates = context.templates;
    inner.templates.push_back(templatePath);
    // The path starts again at "", so errors inside the template are located from the template's
    // own root. topLevel is passed on, which lets buildPlain record the root when the instance is
    // itself top-level.
    GameObject* root = buildEntry(loaded->root(), parent, inner, "", topLevel);
    if (!root) return nullptr;
    // Entered under the template's own name, before the renaming below, so the name its document
    // uses stays in its scope whatever the instance is called.
    inner.scope.addRoot(loaded->name(), root);

    if (const json* name = member(entry, "name")) {
        if (!name->is_string()) {
            fail(context, parentPath, "name", "wrong value kind: expected a string");
            return nullptr;
        }
        root->setName(name->get<std::string>());
    }
    const std::string path = joinPath(parentPath, root->name());
    // Keys the entry leaves out keep the template's values. This uses the outer context, because
    // the values were written in the outer document.
    if (!readHeader(entry, *root, context, path)) return nullptr;
    // Overrides run before the additions, so "Type[1]" counts the template's own components and is
    // not shifted by what this entry adds. They also run after the entry's header: a position
    // under the target "" replaces the one given in the entry itself.
    if (const json* overrides = member(entry, "overrides")) {
        if (!readOverrides(*overrides, *root, context, path)) return nullptr;
    }
    if (!buildAdditions(entry, *root, context, path)) return nullptr;
    return root;
}

// Components and children an instance entry adds to its template's root, after the template's own.
bool DocumentBuilder::buildAdditions(const json& entry, GameObject& object, Context& context,
                                     const std::string& path) {
    if (const json* components = member(entry, "components")) {
        if (!buildComponents(*components, object, context, path)) return false;
    }
    if (const json* children = member(entry, "children")) {
        if (!children->is_array())
            return fail(context, path, "children", "wrong value kind: expected an array of objects");
        for (const json& child : *children) {
            if (!buildEntry(child, &object.transform(), context, path, false)) return false;
        }
    }
    return true;
}

bool DocumentBuilder::readHeader(const json& entry, GameObject& object, const Context& context,
                                 const std::string& path) {
    // Shared by plain objects, instances and override targets. Each absent key leaves the object
    // as it is, which is what lets an instance or override change just part of a placement.
    if (const json* tag = member(entry, "tag")) {
        if (!tag->is_string()) return fail(context, path, "tag", "wrong value kind: expected a string");
        object.setTag(tag->get<std::string>());
    }
    if (const json* layer = member(entry, "layer")) {
        if (!readLayer(*layer, object))
            return fail(context, path, "layer", "expected a layer number 0-31 or name");
    }
    // Has to come before the placement reads, since the reader would otherwise report their errors
    // at the place it was last pointed to.
    m_reader.setLocation(context.document, path, &context.scope);
    Transform& t = object.transform();
    if (const json* value = member(entry, "position")) {
        glm::vec3 position{0.0f};
        auto segment = m_reader.enter("position");
        if (!FieldConverter<glm::vec3>::read(*value, position, m_reader)) return takeReaderError();
        t.setLocalPosition(position);
    }
    if (const json* value = member(entry, "rotation")) {
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        auto segment = m_reader.enter("rotation");
        if (!FieldConverter<glm::quat>::read(*value, rotation, m_reader)) return takeReaderError();
        t.setLocalRotation(rotation);
    }
    if (const json* value = member(entry, "scale")) {
        glm::vec3 scale{1.0f};
        auto segment = m_reader.enter("scale");
        if (!FieldConverter<glm::vec3>::read(*value, scale, m_reader)) return takeReaderError();
        t.setLocalScale(scale);
    }
    if (const json* active = member(entry, "active")) {
        if (!active->is_boolean())
            return fail(context, path, "active", "wrong value kind: expected a boolean");
        object.setActive(active->get<bool>());
    }
    return true;
}

bool DocumentBuilder::readLayer(const json& value, GameObject& object) {
    if (value.is_number_integer()) {
        const auto layer = value.get<std::int64_t>();
        // The range is checked on the 64-bit value before narrowing: 4294967296 is refused here,
        // where a cast to int first could turn it into layer 0.
        if (layer < 0 || layer >= Layers::Count) return false;
        object.setLayer(static_cast<int>(layer));
        return true;
    }
    if (!value.is_string()) return false;
    const int layer = m_engine.layers().indexOf(value.get<std::string>());
    if (layer < 0) return false;
    object.setLayer(layer);
    return true;
}

bool DocumentBuilder::buildComponents(const json& list, GameObject& object, const Context& context,
                                      const std::string& path) {
    if (!list.is_array()) return fail(context, path, "components", "wrong value kind: expected an array");
    const ComponentRegistry& registry = ComponentRegistry::of(m_engine);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index goes into the error location, because an entry whose type is missing or
        // unknown has no class name to be found by.
        const json& entry = list[i];
        const std::string where = "components[" + std::to_string(i) + "]";
        if (!entry.is_object()) return fail(context, path, where, "wrong value kind: expected an object");
        const json* typeName = member(entry, "type");
        if (!typeName || !typeName->is_string())
            return fail(context, path, where, "a component needs a \"type\"");
        const ComponentType* type = registry.find(typeName->get<std::string>());
        if (!type)
            return fail(context, path, where, "unknown component '" + typeName->get<std::string>() + "'");
        if (!checkKeys(entry, {"type", "enabled", "fields"}, context, path)) return false;

        Component* component = object.addComponent(type->create());
        if (const json* enabled = member(entry, "enabled")) {
            if (!enabled->is_boolean())
                return fail(context, path, where + ".enabled", "wrong value kind: expected a boolean");
            component->setEnabled(enabled->get<bool>());
        }
        if (const json* fields = member(entry, "fields")) {
            if (!fields->is_object())
                return fail(context, path, type->name, "wrong value kind: fields must be an object");
            // Holds pointers to the component, its registry entry, the JSON and the context, so
            // all four must outlive the queue. A component without "fields" is not queued and
            // keeps the values its constructor set.
            m_pending.push_back({component, type, fields, &context, path});
        }
    }
    return true;
}

// {"Child/Path": {"TypeName": {"field": value}, "TypeName[1]": {...}, "active": false, ...}}; the path is
// relative to the instance's root, "" for the root. "TypeName[i]" reaches the i-th component of that class
// (counting from 0), and the object's own keys (active, tag, layer, placement) set the object itself.
bool DocumentBuilder::readOverrides(const json& overrides, GameObject& root, const Context& context,
                                    const std::string& path) {
    if (!overrides.is_object())
        return fail(context, path, "overrides", "wrong value kind: expected an object");
    for (auto target = overrides.begin(); target != overrides.end(); ++target) {
        GameObject* object = &root;
        if (!target.key().empty()) {
            // Searches from the instance's root, so "Lid/Handle" means the child Handle of its
            // child Lid, and the root's own name is not part of the key.
            Transform* found = root.transform().find(target.key());
            if (!found)
                return fail(context, path, "overrides",
                            "dangling reference: no object '" + target.key() + "' in the template");
            object = &found->gameObject();
        }
        const std::string targetPath = joinPath(path, target.key());
        if (!target->is_object())
            return fail(context, targetPath, "overrides", "wrong value kind: expected an object");
        if (!readOverride(*target, *object, context, targetPath)) return false;
    }
    return true;
}

bool DocumentBuilder::readOverride(const json& target, GameObject& object, const Context& context,
                                   const std::string& path) {
    if (!readHeader(target, object, context, path)) return false;
    // nlohmann::json iterates object keys in sorted order, not as written. "Type" and "Type[0]"
    // name the same component; "Type" sorts first, so where both set a field the value under
    // "Type[0]" is applied last.
    for (auto byType = target.begin(); byType != target.end(); ++byType) {
        if (isHeaderKey(byType.key())) continue;
        const ComponentType* type = nullptr;
        Component* component = overriddenComponent(byType.key(), object, type, context, path);
        if (!component) return false;
        if (!byType->is_object())
            return fail(context, path, byType.key(), "wrong value kind: fields must be an object");
        // The template's own fields were queued while its root was being built, so this entry
        // lands behind them and overwrites the fields it names, leaving the others.
        m_pending.push_back({component, type, &*byType, &context, path});
    }
    return true;
}

Component* DocumentBuilder::overriddenComponent(const std::string& key, GameObject& object,
                                                const ComponentType*& type, const Context& context,
                                                const std::string& path) {
    std::string typeName;
    std::size_t index = 0;
    if (!splitComponentKey(key, typeName, index)) {
        fail(context, path, key, "expected a component class, optionally with an index: 'Type[1]'");
        return nullptr;
    }
    type = ComponentRegistry::of(m_engine).find(typeName);
    if (!type) {
        fail(context, path, key, "unknown component '" + typeName + "'");
        return nullptr;
    }
    std::size_t seen = 0;
    for (const auto& c : object.components()) {
        // A derived class counts as well: on an object with a Body followed by a class derived
        // from Body, "Body[1]" is the derived one. Its fields are then looked up in Body's list.
        if (!type->matches(*c)) continue;
        if (seen == index) return c.get();
        ++seen;
    }
    // For "Body[2]" on an object with two, seen is 2 and the message says it has 2 component(s)
    // 'Body', not 3.
    fail(context, path, key,
         index == 0 ? "dangling reference: the object has no component '" + typeName + "'"
                    : "dangling reference: the object has " + std::to_string(seen) + " component(s) '" +
                          typeName + "', not " + std::to_string(index + 1));
    return nullptr;
}

// ---- fields --------------------------------------------------------------------------------------------

bool DocumentBuilder::applyFields() {
    // Overrides of an inner template come after its own fields and before those of outer documents, so
    // the outermost value wins.
    for (const PendingFields& pending : m_pending) {
        if (!applyFields(pending)) return false;
    }
    // Without this, another build on the same builder would apply these fields a second time.
    // After a failure the queue stays filled until discard.
    m_pending.clear();
    return true;
}

bool DocumentBuilder::applyFields(const PendingFields& pending) {
    // Entries from different documents share the queue, so location and scope are set anew for
    // each; a template's fields are read with the template's scope, an override's with that of the
    // document that wrote it.
    m_reader.setLocation(pending.context->document, pending.objectPath, &pending.context->scope);
    auto typeSegment = m_reader.enter(pending.type->name);
    // fieldOwner casts down without a check. It holds because the component was either made by
    // this type's create or accepted by its matches.
    void* owner = pending.type->fieldOwner(*pending.component);
    for (auto it = pending.fields->begin(); it != pending.fields->end(); ++it) {
        auto fieldSegment = m_reader.enter(it.key());
        const FieldInfo* field = pending.type->field(it.key());
        if (!field) {
            // Reported through the reader, not the builder's own fail, so the error carries the
            // class and field segments entered above.
            m_reader.fail("unknown field '" + it.key() + "'");
            return takeReaderError();
        }
        // Values go straight into the live component, so a failure part-way leaves the earlier
        // fields already changed.
        if (!field->read(owner, it.value(), m_reader)) return takeReaderError();
    }
    return true;
}

// ---- outcome -------------------------------------------------------------------------------------------

void DocumentBuilder::activate() {
    // Passes on the top-level objects in the order they were created. Meant for after a build call
    // has returned true, when their fields have been applied.
    m_engine.finishBuild(m_roots);
}

void DocumentBuilder::discard() {
    // Later roots go first, the reverse of creation.
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it)
        m_engine.destroyImmediate(*it);
    m_roots.clear();
    // The queue may still point at components of the destroyed objects. m_error is left alone, so
    // the reason for the failure can be read afterwards.
    m_pending.clear();
}

} // namespace engine
