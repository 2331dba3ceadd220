#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace game {

// One booking that writes several save files, made all-or-nothing across a kill. While a scope is open,
// every save write is held in memory (a second write of a file replaces the first); when the outermost
// scope closes, the held files go to the disk together through the save journal. Scopes opened inside an
// open one join it.
class SaveTransaction {
public:
    SaveTransaction();
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    static bool IsOpen();

    // The one way the game writes a save file: held while a booking is open, replaced atomically otherwise.
    static bool Write(const std::string& path, std::span<const std::uint8_t> bytes);
    // Removes a save file, dropping any write of it the open booking holds.
    static bool Remove(const std::string& path);
};

} // namespace game
