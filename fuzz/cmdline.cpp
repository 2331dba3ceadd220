#include "app/HostOptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The host's command line: the input's lines are the arguments. Every option set is either refused with a
// short message or gives usable engine settings.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args{"pizzeria"};
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    // CLI11 prints its messages; keep the fuzzer's output readable.
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    pizzeria::HostOptions options;
    if (pizzeria::parseHostOptions(static_cast<int>(args.size()), argv.data(), options)) return 0;
    engine::EngineSettings settings;
    if (pizzeria::toEngineSettings(options, settings)) return 0;
    const double frames = options.seconds * options.fps;
    if (!(frames >= 0.0 && frames < 9.2e18)) __builtin_trap();
    return 0;
}
