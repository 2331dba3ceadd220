#include "engine/behaviour/Registry.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Engine.h"
#include "game/registry/GameComponents.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

// Tree documents are data: a damaged one must give a load error, never a crash. The game's node types are
// known, so the shipped trees in the corpus are read past their first node.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) return 0;
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.seed = 1;
    engine::Engine e(settings);
    engine::bt::Registry& registry = e.store<engine::bt::Registry>();
    game::registerTreeTypes(registry);
    auto result = engine::bt::TreeDocument::fromJson(json, "fuzz", registry);
    if (result) {
        auto* owner = e.createObject("owner");
        (void)result.document->instantiate(e, *owner);
    }
    return 0;
}
