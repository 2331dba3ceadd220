#include "engine/data/Boot.h"
#include "engine/render/MaterialAssets.h"
#include "fuzz/FuzzDataFolder.h"

// A material document under resources/: it loads or is refused with a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzdata::write("resources/Materials/Fuzz.json", data, size);
    engine::Engine e(fuzzdata::settings());
    engine::bootData(e);
    if (auto material = engine::MaterialAssets::of(e).load("Materials/Fuzz")) (void)material->name();
    return 0;
}
