/*
 * Adds the serve-table component types to the registry handed in, each under a string equal to its
 * class name.
 */
#include "game/ui/servetable/ServeTableComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/servetable/QVPfUIMenuServeTableApp.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItem.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppItemOneMenu.h"
#include "game/ui/servetable/QVPfUIMenuServeTableAppOrderList.h"

namespace game {

void registerServeTableComponents(engine::ComponentRegistry& registry) {
    // The string is separate from the template argument, so renaming a class does not change the
    // name it is registered under.
    registry.add<QVPfUIMenuServeTableAppItemOneMenu>("QVPfUIMenuServeTableAppItemOneMenu");
    registry.add<QVPfUIMenuServeTableAppItem>("QVPfUIMenuServeTableAppItem");
    registry.add<QVPfUIMenuServeTableApp>("QVPfUIMenuServeTableApp");
    registry.add<QVPfUIMenuServeTableAppOrderList>("QVPfUIMenuServeTableAppOrderList");
}

} // namespace game
