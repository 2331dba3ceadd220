#pragma once

#include "engine/core/Ref.h"
#include "engine/data/DocumentError.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Transform;

struct DocumentResult {
    // The document's roots in document order (handles: a wake may already have destroyed one).
    std::vector<Ref<GameObject>> roots;
    std::optional<DocumentError> error;

    bool ok() const { return !error.has_value(); }
};

// Builds a document {"objects": [...]} whole under `parent` and then wakes it, one activation walk per root
// in document order. A document with an error is not built at all: the error is logged through
// engine.log().error and returned, and nothing of it is left in the scene.
DocumentResult loadDocument(Engine& engine, const nlohmann::json& document, const std::string& documentName,
                            Transform* parent = nullptr);
// Reads and parses the file, then loads it as above; `documentName` names it in errors.
DocumentResult loadDocumentFile(Engine& engine, const std::string& file, const std::string& documentName,
                                Transform* parent = nullptr);

} // namespace engine
