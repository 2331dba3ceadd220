#include "engine/locale/LocalizationTables.h"
#include "engine/text/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A data folder of this process holding the language file under test.
const std::filesystem::path& dataFolder() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("pizzeria_fuzz_locale_" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "locale");
        return path;
    }();
    return folder;
}

} // namespace

// A language file is text a translator edits: whatever it holds, it loads or is refused with a reason, and
// each text it gives formats with the arguments the game passes, never crashing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(dataFolder() / "locale" / "xx.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::LocalizationTables tables;
    std::string error;
    if (!tables.load(dataFolder(), {"xx"}, error)) return 0;
    for (const char* key : {"TextNotEnoughMoney", "TextFree", "TitleConfirm", "a", ""}) {
        if (auto text = tables.lookup(key))
            (void)engine::formatText(engine::DecimalMode::Point, *text, {7, 2.5f, -1234.5678, "x"});
    }
    return 0;
}
