#pragma once

#include <string>

namespace game {

// The volume of drink-syrup units: 300 ml each, in litres with at most two decimals ("1.5 L").
std::string SyrupVolumeText(int count);
// The translation of a key, or the key itself without the localisation handler.
std::string PopupLocalized(const char* key);

} // namespace game
