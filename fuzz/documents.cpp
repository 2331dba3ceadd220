#include "engine/data/Documents.h"
#include "engine/core/Engine.h"
#include "game/registry/GameBoot.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

// Scenes and templates are documents an author edits by hand: whatever they hold, loading one either
// builds it or reports why, and never crashes. Each input runs in an engine of its own.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    engine::EngineSettings settings;
    settings.echoLog = false;
    settings.seed = 1;
    settings.logLevel = engine::LogLevel::Off;
    engine::Engine e(settings);
    game::bootGame(e);
    engine::loadDocument(e, document, "fuzz");
    e.runFrame();
    return 0;
}
