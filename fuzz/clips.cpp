#include "engine/audio/AudioClipRegistry.h"
#include "engine/data/Boot.h"
#include "fuzz/FuzzDataFolder.h"

// audio/clips.json lists the sound clips with their lengths: bad entries are skipped, a bad file reported.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzdata::write("audio/clips.json", data, size);
    engine::Engine e(fuzzdata::settings());
    engine::bootData(e);
    (void)engine::AudioClipRegistry::of(e).find("sfx/ButtonClick");
    return 0;
}
