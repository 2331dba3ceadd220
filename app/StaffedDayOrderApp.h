#pragma once

#include "app/StaffedDayStock.h"

#include <string>
#include <vector>

namespace game {
class QVPfUIOrderApp;
class QVPfUIOrderAppCart;
class QVPfUIOrderAppPageStore;
class QVPfUIOrderAppPageStoreInventoryItemBase;
class QVPfUIOrderAppStoreInventoryItem;
class QVPfUISimpleButton;
} // namespace game

namespace pizzeria {

class DayDriver;

// The player buying stock on the phone, by touches: the HUD's phone button opens the order app, the Store
// page's ingredient catalogue gives each box to the cart by its card's add button, and the cart's buy
// button books the delivery with the store, which delivers the boxes at the delivery point for the stock
// clerk to carry in. Every button is tapped once it has come to rest on the screen, where a tap reaches it.
class StaffedDayOrderApp {
public:
    explicit StaffedDayOrderApp(DayDriver& driver);

    // Buys the boxes in one cart; true once the app has closed on the purchase. Nothing to buy is a success
    // without a touch.
    bool buy(const std::vector<StaffedDayStock::Boxes>& boxes);
    // Why the last purchase failed; empty while none did.
    const std::string& failure() const { return m_failure; }

private:
    bool openByPhone();
    bool showIngredients();
    bool emptyCart();
    bool addBoxes(const StaffedDayStock::Boxes& boxes);
    bool buyCart();
    bool closeApp();
    bool waitUntilPhoneAway();
    // The card of `stock` with its add button wholly inside the catalogue's frame on the screen, the list
    // dragged by touch until it is, as a thumb scrolls a list; null when the catalogue holds no such card or
    // the list stops moving before it shows.
    game::QVPfUIOrderAppStoreInventoryItem* scrollToCard(StaffedDayStock::QVType stock);
    // One drag of the catalogue that brings the card of `stock` (catalogue index `index`) towards the
    // middle of its frame; false when the list did not move.
    bool dragTowards(StaffedDayStock::QVType stock, int index);
    // The card of `stock` with its add button wholly inside the catalogue's frame; null otherwise.
    game::QVPfUIOrderAppStoreInventoryItem* cardInFrameOf(StaffedDayStock::QVType stock) const;
    game::QVPfUIOrderAppStoreInventoryItem* shownCardOf(StaffedDayStock::QVType stock) const;
    // Taps a button's face once it has come to rest on the screen, where a tap reaches it.
    bool tapButton(game::QVPfUISimpleButton* button);
    bool fail(const std::string& why);

    game::QVPfUIOrderApp* app() const;
    game::QVPfUIOrderAppPageStore* storePage() const;
    game::QVPfUIOrderAppPageStoreInventoryItemBase* ingredientPage() const;
    game::QVPfUIOrderAppCart* cart() const;

    DayDriver& m_driver;
    std::string m_failure;
};

} // namespace pizzeria
