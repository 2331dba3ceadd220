#pragma once

#include <string>

namespace engine {

// Why a document could not be built: which document, which object in it (a path from the document's root)
// and which field ("Type.field[2].name"), so an author can go straight to the line that is wrong.
struct DocumentError {
    std::string document;
    std::string objectPath;
    std::string field;
    std::string message;

    std::string text() const;
};

} // namespace engine
