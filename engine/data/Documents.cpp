/*
 * Turns a JSON document into woken scene objects, or into an error that is logged and returned
 * without roots. The file loader reads and parses, then hands over to loadDocument, which checks
 * the top level, has a DocumentBuilder build the objects and wakes them last. Errors from both
 * leave through one helper, so each is logged once.
 */
#include "engine/data/Documents.h"

#include "engine/core/Engine.h"
#include "engine/data/DocumentBuilder.h"
#include "engine/data/JsonFile.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

DocumentResult failed(Engine& engine, DocumentError error) {
    engine.log().error("{}", error.text());
    DocumentResult result;
    result.error = std::move(error);
    return result;
}

} // namespace

DocumentResult loadDocument(Engine& engine, const nlohmann::json& document, const std::string& documentName,
                            Transform* parent) {
    if (!document.is_object())
        return failed(engine, {documentName, "", "", "a document must be a JSON object"});
    // Checked before "objects" is looked up, so {"object": []} is reported as an unknown key,
    // which points at the misspelling, and not as a missing list.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "objects")
            return failed(engine, {documentName, "", it.key(), "unknown key '" + it.key() + "'"});
    }
    auto objects = document.find("objects");
    if (objects == document.end())
        return failed(engine, {documentName, "", "objects", "a document needs \"objects\""});

    DocumentBuilder builder(engine);
    if (!builder.buildObjects(*objects, documentName, parent)) {
        // Entries built before the failing one already exist by now, so they are removed before
        // the error goes back.
        builder.discard();
        return failed(engine, *builder.error());
    }
    DocumentResult result;
    // The builder holds raw pointers, which a wake could leave dangling, so the result takes its
    // handles first.
    for (GameObject* root : builder.roots())
        result.roots.emplace_back(root);
    builder.activate();
    return result;
}

DocumentResult loadDocumentFile(Engine& engine, const std::string& file, const std::string& documentName,
                                Transform* parent) {
    auto text = Files::readAllText(file);
    if (!text) return failed(engine, {documentName, "", "", "cannot read the file"});
    // Must stay alive until loadDocument returns, because the builder keeps pointers into the JSON
    // while fields wait to be applied.
    nlohmann::json document;
    std::string error;
    if (!parseJson(*text, document, error))
        return failed(engine, {documentName, "", "", "invalid JSON: " + error});
    return loadDocument(engine, document, documentName, parent);
}

} // namespace engine
