#pragma once

#include "engine/core/Engine.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// A data folder of this fuzz process's own, holding one file that each input rewrites, and a quiet engine
// that reads it.
namespace fuzzdata {

inline const std::filesystem::path& folder() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pizzeria_fuzz_data_" + std::to_string(::getpid()));
    return path;
}

inline void write(const std::string& relative, const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = folder() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline engine::EngineSettings settings() {
    engine::EngineSettings s;
    s.echoLog = false;
    s.seed = 1;
    s.logLevel = engine::LogLevel::Off;
    s.dataPath = folder().string();
    s.persistentDataPath = (folder() / "saves").string();
    return s;
}

} // namespace fuzzdata
