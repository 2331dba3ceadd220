/*
 * Adds the five checkout classes to the registry it is given, each under its own class name;
 * registerUIComponents calls it, so a new checkout component needs just a header and an add line
 * here.
 */
#include "game/ui/checkout/CheckoutComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/ui/checkout/QVPfCashItem.h"
#include "game/ui/checkout/QVPfUICheckoutCard.h"
#include "game/ui/checkout/QVPfUICheckoutCardItem.h"
#include "game/ui/checkout/QVPfUICheckoutCash.h"
#include "game/ui/checkout/QVPfUICheckoutCashItem.h"

namespace game {

void registerCheckoutComponents(engine::ComponentRegistry& registry) {
    registry.add<QVPfUICheckoutCardItem>("QVPfUICheckoutCardItem");
    registry.add<QVPfUICheckoutCard>("QVPfUICheckoutCard");
    registry.add<QVPfUICheckoutCashItem>("QVPfUICheckoutCashItem");
    registry.add<QVPfUICheckoutCash>("QVPfUICheckoutCash");
    registry.add<QVPfCashItem>("QVPfCashItem");
}

} // namespace game
