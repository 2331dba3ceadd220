/*
 * Adds the player and its editor aid to the component registry, each under a string equal to its
 * class name.
 */
#include "game/map/character/CharacterComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/map/character/QVMyCharacter.h"
#include "game/map/character/QVPfCharacterPlayer.h"

namespace game {

void registerCharacterComponents(engine::ComponentRegistry& registry) {
    registry.add<QVPfCharacterPlayer>("QVPfCharacterPlayer");
    registry.add<QVMyCharacter>("QVMyCharacter");
}

} // namespace game
