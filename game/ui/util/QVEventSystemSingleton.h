#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

namespace game {

// Keeps one UI event-system object alive when several scenes bring one: a later one removes its object
// while the first still exists.
class QVEventSystemSingleton : public engine::Component {
public:
    static void describe(engine::FieldList<QVEventSystemSingleton>&) {}

    static QVEventSystemSingleton* Instance();

    void awake() override;
};

} // namespace game
