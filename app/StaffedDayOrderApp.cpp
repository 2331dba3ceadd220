#include "app/StaffedDayOrderApp.h"

#include "app/DayDriver.h"
#include "engine/core/Engine.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "game/tasksystem/QVTaskMyGameMain.h"
#include "game/ui/hud/QVPfUIMenuPlaying.h"
#include "game/ui/orderapp/QVPfUIOrderApp.h"
#include "game/ui/orderapp/QVPfUIOrderAppCart.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStore.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageStoreInventoryItemBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItem.h"
#include "game/ui/orderapp/QVPfUIOrderAppStoreInventoryItemList.h"
#include "game/ui/tabmenu/QVPfUIMyGameTabMenuHandler.h"
#include "game/ui/tabmenu/QVPfUITabMenuItem.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <array>

namespace pizzeria {

namespace {

using game::QVTabMenuItemType;

// How long the phone takes at most to slide up or away, and a page to come in after its tab's tap.
constexpr double kSlideSeconds = 2.0;

// The element a push button's finger lands on: its normal face.
engine::GameObject* faceOf(game::QVPfUISimpleButton* button) {
    if (!button) return nullptr;
    return button->ButtonNormal() ? &button->ButtonNormal()->gameObject() : &button->gameObject();
}

// The element's rectangle on the screen: lower-left and upper-right corners.
std::array<glm::vec2, 2> screenRectOf(const engine::GameObject& element) {
    const auto* rect = element.getComponent<engine::RectTransform>();
    if (!rect) return {glm::vec2(0.0f), glm::vec2(0.0f)};
    const auto corners = rect->worldCorners();
    const glm::vec2 a = engine::uiWorldToScreenPoint(*rect, corners[0]);
    const glm::vec2 b = engine::uiWorldToScreenPoint(*rect, corners[2]);
    return {glm::min(a, b), glm::max(a, b)};
}

} // namespace

StaffedDayOrderApp::StaffedDayOrderApp(DayDriver& driver) : m_driver(driver) {
}

bool StaffedDayOrderApp::fail(const std::string& why) {
    m_failure = why;
    return false;
}

game::QVPfUIOrderApp* StaffedDayOrderApp::app() const {
    auto* task = m_driver.engine().findFirstObjectOfType<game::QVTaskMyGameMain>();
    return task ? dynamic_cast<game::QVPfUIOrderApp*>(task->OrderApp()) : nullptr;
}

game::QVPfUIOrderAppPageStore* StaffedDayOrderApp::storePage() const {
    game::QVPfUIOrderApp* phone = app();
    return phone ? dynamic_cast<game::QVPfUIOrderAppPageStore*>(phone->CurrentTabPage()) : nullptr;
}

game::QVPfUIOrderAppPageStoreInventoryItemBase* StaffedDayOrderApp::ingredientPage() const {
    game::QVPfUIOrderAppPageStore* store = storePage();
    auto* page = store ? dynamic_cast<game::QVPfUIOrderAppPageStoreInventoryItemBase*>(store->CurrentTabPage())
                       : nullptr;
    return page && page->TabPageType() == QVTabMenuItemType::Store_Procuct && page->IsPageVisible() ? page
                                                                                                  : nullptr;
}

game::QVPfUIOrderAppCart* StaffedDayOrderApp::cart() const {
    game::QVPfUIOrderAppPageStore* store = storePage();
    return store ? store->Cart() : nullptr;
}

bool StaffedDayOrderApp::tapButton(game::QVPfUISimpleButton* button) {
    engine::GameObject* face = faceOf(button);
    if (!face) return false;
    if (!m_driver.waitUntilAtRest([face] { return face; }, kSlideSeconds))
        return false;
    return m_driver.tapUiWhereItAnswers(*face);
}

bool StaffedDayOrderApp::buy(const std::vector<StaffedDayStock::Boxes>& boxes) {
    m_failure.clear();
    if (boxes.empty()) return true;
    if (!openByPhone()) return false;
    if (!showIngredients() || !emptyCart()) {
        closeApp();
        return false;
    }
    for (const StaffedDayStock::Boxes& kind : boxes)
        if (!addBoxes(kind)) {
            closeApp();
            return false;
        }
    return buyCart();
}

bool StaffedDayOrderApp::openByPhone() {
    auto* hud = m_driver.engine().findFirstObjectOfType<game::QVPfUIMenuPlaying>();
    if (!hud || !tapButton(hud->ButtonPhoneForOrder()))
        return fail("the HUD's phone button is not there to tap");
    if (!m_driver.waitUntil(
            [this] {
                game::QVPfUIOrderApp* phone = app();
                return phone && phone->IsShowing();
            },
            kSlideSeconds))
        return fail("the phone button did not open the order app");
    return true;
}

// The phone opens on the Store page, on the catalogue it showed last: the Store tab and the ingredient tab
// are tapped when another page is up.
bool StaffedDayOrderApp::showIngredients() {
    const auto tapTab = [this](const game::QVPfUIOrderAppPageBase& page, QVTabMenuItemType id) {
        game::QVPfUIMyGameTabMenuHandler* tabs = page.TabMainMenu();
        game::QVPfUITabMenuItem* tab = tabs ? tabs->GetTabMenuItemOf(id) : nullptr;
        return tab && tapButton(tab->Button());
    };
    game::QVPfUIOrderApp* phone = app();
    if (!phone) return fail("the order app closed");
    if (!storePage() && (!tapTab(*phone, QVTabMenuItemType::Store) ||
                         !m_driver.waitUntil([this] { return storePage() != nullptr; }, kSlideSeconds)))
        return fail("the order app's Store tab does not open the Store page");
    if (!ingredientPage() &&
        (!tapTab(*storePage(), QVTabMenuItemType::Store_Procuct) ||
         !m_driver.waitUntil([this] { return ingredientPage() != nullptr; }, kSlideSeconds)))
        return fail("the Store page's ingredient tab does not open the ingredient catalogue");
    if (!cart()) return fail("the Store page has no cart");
    // The phone slides up: its cards are tapped once the catalogue has come to rest on the screen.
    const auto list = [this]() -> engine::GameObject* {
        game::QVPfUIOrderAppPageStoreInventoryItemBase* page = ingredientPage();
        return page && page->ListView() ? &page->ListView()->gameObject() : nullptr;
    };
    if (!m_driver.waitUntilAtRest(list, kSlideSeconds))
        return fail("the ingredient catalogue does not come to rest on the screen");
    return true;
}

// A cart left filled from an earlier visit would be bought along: the player clears it first.
bool StaffedDayOrderApp::emptyCart() {
    game::QVPfUIOrderAppCart* basket = cart();
    if (basket->GetAllCartItems().empty()) return true;
    if (!tapButton(basket->GetButtonRemoveAll()) || !cart()->GetAllCartItems().empty())
        return fail("the cart's remove-all button does not empty it");
    return true;
}

game::QVPfUIOrderAppStoreInventoryItem* StaffedDayOrderApp::shownCardOf(StaffedDayStock::QVType stock) const {
    game::QVPfUIOrderAppPageStoreInventoryItemBase* page = ingredientPage();
    engine::RecyclingListView* list = page ? page->ListView() : nullptr;
    if (!list) return nullptr;
    for (engine::ListItemView* view : list->shownItems()) {
        auto* row = view ? view->gameObject().getComponent<game::QVPfUIOrderAppStoreInventoryItemList>() : nullptr;
        for (int slot = 0; row && slot < row->GetItemCount(); ++slot) {
            game::QVPfUIOrderAppStoreInventoryItem* card = row->GetItemAt(slot);
            if (card && card->InventoryItemType() == stock && card->gameObject().activeInHierarchy()) return card;
        }
    }
    return nullptr;
}

game::QVPfUIOrderAppStoreInventoryItem* StaffedDayOrderApp::cardOf(StaffedDayStock::QVType stock) {
    game::QVPfUIOrderAppStoreInventoryItem* card = shownCardOf(stock);
    const engine::GameObject* add = card ? faceOf(card->ButtonAddToCart()) : nullptr;
    if (!add || !add->activeInHierarchy()) return nullptr;
    const auto [low, high] = screenRectOf(*add);
    return m_driver.onScreen(low) && m_driver.onScreen(high) ? card : nullptr;
}

bool StaffedDayOrderApp::addBoxes(const StaffedDayStock::Boxes& boxes) {
    const std::string name = std::to_string(static_cast<int>(boxes.stock));
    game::QVPfUIOrderAppStoreInventoryItem* card = cardOf(boxes.stock);
    if (!card) return fail("the ingredient catalogue shows no card of item " + name + " on the screen");
    if (!card->IsOrderable()) return fail("the card of item " + name + " cannot be ordered");
    for (int box = 0; box < boxes.count; ++box) {
        const int before = cart()->GetTotalCountInCart(boxes.stock);
        // The card may have been rebuilt by the tap before: it is looked up again each time.
        card = shownCardOf(boxes.stock);
        if (!card || !tapButton(card->ButtonAddToCart()) || cart()->GetTotalCountInCart(boxes.stock) != before + 1)
            return fail("the add button of item " + name + " does not put a box in the cart");
    }
    return true;
}

bool StaffedDayOrderApp::buyCart() {
    game::QVPfUIOrderAppCart* basket = cart();
    if (!basket || !tapButton(basket->GetButtonBuy())) return fail("the cart's buy button does not take the tap");
    // Buying books the delivery, takes the money and closes the app.
    if (!m_driver.waitUntil([this] { return app() == nullptr; }, kSlideSeconds))
        return fail("the order app stays open after the buy tap (not enough money?)");
    return waitUntilPhoneAway();
}

// The app lets go of the store as it starts to slide away; until it is off the screen it takes the touches
// that would turn the view.
bool StaffedDayOrderApp::waitUntilPhoneAway() {
    engine::Engine& e = m_driver.engine();
    if (m_driver.waitUntil([&e] { return e.findFirstObjectOfType<game::QVPfUIOrderApp>() == nullptr; },
                           kSlideSeconds))
        return true;
    return fail("the order app does not slide away after closing");
}

bool StaffedDayOrderApp::closeApp() {
    game::QVPfUIOrderApp* phone = app();
    if (!phone) return true;
    if (!tapButton(phone->ButtonExit())) return false;
    return m_driver.waitUntil([this] { return app() == nullptr; }, kSlideSeconds) && waitUntilPhoneAway();
}

} // namespace pizzeria
