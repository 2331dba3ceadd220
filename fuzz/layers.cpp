#include "engine/core/Layers.h"
#include "engine/data/Boot.h"
#include "fuzz/FuzzDataFolder.h"

// layers.json names the 32 object layers: a damaged table fails the boot, never crashes it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzdata::write("layers.json", data, size);
    engine::Engine e(fuzzdata::settings());
    if (engine::bootData(e))
        for (int layer = 0; layer < engine::Layers::Count; ++layer)
            (void)e.layers().name(layer);
    return 0;
}
