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

#include <algorithm>
#include <array>
#include <cmath>

namespace pizzeria {

namespace {

using game::QVTabMenuItemType;

// How long the phone takes at most to slide up or away, and a page to come in after its tab's tap.
constexpr double kSlideSeconds = 2.0;
// Scrolling the catalogue: a stroke covers at most this share of the list's frame, so it starts and ends
// over the list, and at least this many pixels, well past the press-to-drag threshold; a card further
// than this many strokes away is not reached.
constexpr float kStrokeShareOfFrame = 0.7f;
constexpr float kShortestStroke = 60.0f;
constexpr int kMostDragsToACard = 24;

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

game::QVPfUIOrderAppStoreInventoryItem* StaffedDayOrderApp::cardInFrameOf(StaffedDayStock::QVType stock) const {
    game::QVPfUIOrderAppStoreInventoryItem* card = shownCardOf(stock);
    const engine::GameObject* add = card ? faceOf(card->ButtonAddToCart()) : nullptr;
    if (!add || !add->activeInHierarchy()) return nullptr;
    const auto [low, high] = screenRectOf(*add);
    const auto [frameLow, frameHigh] = screenRectOf(ingredientPage()->ListView()->gameObject());
    // The list's frame clips its rows: a button under its edge shows, and takes taps, only in part.
    const bool inFrame = low.x >= frameLow.x && low.y >= frameLow.y && high.x <= frameHigh.x &&
                         high.y <= frameHigh.y;
    return inFrame && m_driver.onScreen(low) && m_driver.onScreen(high) ? card : nullptr;
}

game::QVPfUIOrderAppStoreInventoryItem* StaffedDayOrderApp::scrollToCard(StaffedDayStock::QVType stock) {
    game::QVPfUIOrderAppPageStoreInventoryItemBase* page = ingredientPage();
    if (!page || !page->ListView()) return nullptr;
    const std::vector<StaffedDayStock::QVType>& catalogue = page->ProductTypes();
    const auto at = std::find(catalogue.begin(), catalogue.end(), stock);
    if (at == catalogue.end()) return nullptr;
    const int index = static_cast<int>(at - catalogue.begin());
    for (int drag = 0; drag < kMostDragsToACard; ++drag) {
        if (game::QVPfUIOrderAppStoreInventoryItem* card = cardInFrameOf(stock)) return card;
        if (!dragTowards(stock, index)) return nullptr;
    }
    return cardInFrameOf(stock);
}

bool StaffedDayOrderApp::dragTowards(StaffedDayStock::QVType stock, int index) {
    game::QVPfUIOrderAppPageStoreInventoryItemBase* page = ingredientPage();
    engine::RecyclingListView* list = page ? page->ListView() : nullptr;
    if (!list) return false;
    const auto [frameLow, frameHigh] = screenRectOf(list->gameObject());
    const glm::vec2 middle = (frameLow + frameHigh) * 0.5f;
    const float frameHeight = frameHigh.y - frameLow.y;
    float pixels = 0.0f;
    game::QVPfUIOrderAppStoreInventoryItem* card = shownCardOf(stock);
    const engine::GameObject* add = card ? faceOf(card->ButtonAddToCart()) : nullptr;
    if (add) {
        // The card shows in part: it is dragged to the middle of the frame, by at least enough that the
        // stroke is a drag, not a tap.
        const auto [low, high] = screenRectOf(*add);
        pixels = middle.y - (low.y + high.y) * 0.5f;
        if (std::abs(pixels) < kShortestStroke) pixels = pixels < 0.0f ? -kShortestStroke : kShortestStroke;
    } else {
        // Its row is not built yet: the list moves a good part of its frame towards the row. A finger drawn
        // up brings later rows in from below.
        int lastRow = -1;
        int firstRow = list->itemCount();
        int cardsPerRow = 0;
        for (engine::ListItemView* view : list->shownItems()) {
            lastRow = std::max(lastRow, view->itemIndex());
            firstRow = std::min(firstRow, view->itemIndex());
            if (auto* row = view->gameObject().getComponent<game::QVPfUIOrderAppStoreInventoryItemList>())
                cardsPerRow = row->GetItemCount();
        }
        if (cardsPerRow < 1) return false;
        const int row = index / cardsPerRow;
        if (row >= firstRow && row <= lastRow) return false; // shown, yet without its card
        pixels = (row > lastRow ? 1.0f : -1.0f) * frameHeight * kStrokeShareOfFrame;
    }
    pixels = std::clamp(pixels, -frameHeight * kStrokeShareOfFrame, frameHeight * kStrokeShareOfFrame);
    const float before = list->scrollPosition();
    // The stroke runs through the frame's middle, so it starts and ends over the list.
    const glm::vec2 from(middle.x, middle.y - pixels * 0.5f);
    if (!m_driver.dragScreen(from, glm::vec2(0.0f, pixels))) return false;
    page = ingredientPage();
    return page && page->ListView() == list && std::abs(list->scrollPosition() - before) > 0.5f;
}

bool StaffedDayOrderApp::addBoxes(const StaffedDayStock::Boxes& boxes) {
    const std::string name = std::to_string(static_cast<int>(boxes.stock));
    game::QVPfUIOrderAppStoreInventoryItem* card = scrollToCard(boxes.stock);
    if (!card) return fail("the ingredient catalogue cannot be scrolled to a card of item " + name);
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
