#pragma once

namespace game {

// A home for value conversions between the game's types; it holds none yet.
class UtilConverter {
public:
    UtilConverter() = delete;
};

} // namespace game
