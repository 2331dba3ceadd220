/*
 * Joins the parts of an error into one line of text, leaving out an empty object path or field.
 */
#include "engine/data/DocumentError.h"

namespace engine {

std::string DocumentError::text() const {
    std::string out = "document '" + document + "'";
    if (!objectPath.empty()) out += ", object '" + objectPath + "'";
    if (!field.empty()) out += ", field '" + field + "'";
    return out + ": " + message;
}

} // namespace engine
