#include "engine/data/Boot.h"
#include "engine/render/SpriteAssets.h"
#include "fuzz/FuzzDataFolder.h"

// sprites/sprites.json: each entry is read or left out with a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzdata::write("sprites/sprites.json", data, size);
    engine::Engine e(fuzzdata::settings());
    engine::bootData(e);
    engine::SpriteAssets& sprites = engine::SpriteAssets::of(e);
    (void)sprites.count();
    (void)sprites.find("Coin");
    return 0;
}
