#pragma once

#include "bench/StoreLayout.h"

#include "engine/core/Engine.h"
#include "game/registry/GameBoot.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace benchstore {

// A booted run on the shipped data (read from the repository's root) that saves into a scratch folder of
// its own, named by `tag` and the process, removed with the run.
class ScratchRun {
public:
    explicit ScratchRun(const std::string& tag)
        : saves(std::filesystem::temp_directory_path() /
                ("pizzeria_bench_" + tag + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(saves);
        engine::EngineSettings s = quietSettings();
        s.persistentDataPath = saves.string();
        run = std::make_unique<engine::Engine>(s);
        game::bootGame(*run);
    }
    ~ScratchRun() {
        run.reset();
        std::filesystem::remove_all(saves);
    }
    ScratchRun(const ScratchRun&) = delete;
    ScratchRun& operator=(const ScratchRun&) = delete;

    std::filesystem::path saves;
    std::unique_ptr<engine::Engine> run;
};

} // namespace benchstore
