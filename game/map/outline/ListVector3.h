#pragma once

#include "engine/data/FieldList.h"

#include <glm/vec3.hpp>

#include <vector>

namespace game {

// One list of vectors, so lists of them can be stored in a template.
struct ListVector3 {
    std::vector<glm::vec3> data;

    static void describe(engine::FieldList<ListVector3>& fields) { fields.field("data", &ListVector3::data); }
};

} // namespace game
