#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "fuzz/FuzzDataFolder.h"
#include "fuzz/FuzzLoad.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The input as part files: chunks of a part number (modulo the parts), a 16-bit length and that many bytes.
// A part no chunk names has no file; a later chunk for the same part replaces the earlier one.
std::map<std::size_t, Bytes> partFiles(const std::uint8_t* data, std::size_t size, std::size_t parts) {
    std::map<std::size_t, Bytes> files;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::size_t part = data[at] % parts;
        const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        at += 3;
        files[part] = Bytes(data + at, data + at + length);
        at += length;
    }
    return files;
}

std::string damagedOf(const std::string& path) {
    return path + game::FileArchiveBase::DamagedSuffix;
}

} // namespace

// A city's save is a folder of part files loaded as one. Whatever the files hold, loading the city keeps
// each part that fails beside itself once (the damaged bytes exactly), writes that part back in the state
// its load kept, leaves every part that loaded untouched, and a second load then reads every part whole.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& suffixes = game::ArchiveCityDataWrapper::PartSuffixes();
    const auto files = partFiles(data, size, suffixes.size());
    const std::filesystem::path folder = fuzzdata::folder() / "city";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string base = (folder / "vexdata_city2_1").string();
    for (const auto& [part, bytes] : files)
        FuzzCheck(engine::Files::writeAllBytesAtomic(base + suffixes[part], bytes),
                  "a part cannot be written");

    engine::Engine e(fuzzdata::settings());
    game::ArchiveCityDataWrapper city;
    const bool whole = city.Load(base);
    for (std::size_t part = 0; part < suffixes.size(); ++part) {
        const std::string path = base + suffixes[part];
        const auto now = engine::Files::readAllBytes(path);
        FuzzCheck(now.has_value(), "a part is missing after the city loaded");
        const auto given = files.find(part);
        const bool damaged = std::filesystem::exists(damagedOf(path));
        if (given == files.end()) {
            FuzzCheck(!damaged && !whole, "a missing part counts as damaged, or the city as whole");
            continue;
        }
        FuzzCheck(damaged == (*now != given->second), "a part was rewritten without its damage kept");
        if (damaged)
            FuzzCheck(engine::Files::readAllBytes(damagedOf(path)) == given->second,
                      "damage not kept as read");
    }

    game::ArchiveCityDataWrapper again;
    FuzzCheck(again.Load(base), "a city written back does not load whole");
    for (const char* suffix : suffixes)
        FuzzCheck(!std::filesystem::exists(damagedOf(base + suffix) + ".1"),
                  "a whole part was kept as damaged");
    return 0;
}
