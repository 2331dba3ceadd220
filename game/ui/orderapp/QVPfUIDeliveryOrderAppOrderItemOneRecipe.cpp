/*
 * Writes a recipe's localised name and its price, worked out at the time of the call, into the
 * line's two texts.
 */
#include "game/ui/orderapp/QVPfUIDeliveryOrderAppOrderItemOneRecipe.h"

#include "game/framework/util/AfxGlobal.h"
#include "game/managers/locale/QVLocaleHandler.h"
#include "game/map/gamemanager/QVGameManager.h"

namespace game {

void QVPfUIDeliveryOrderAppOrderItemOneRecipe::SetRecipeType(QVMenuType menu) {
    _recipeOrdered = menu;
    const bool none = menu == QVMenuType::None;
    if (_textRecipeName)
        _textRecipeName->setText(
            none || !QVLocaleHandler::HasInstance() ? "" : QVLocaleHandler::Instance().NameOf(menu));
    if (_textRecipePrice) {
        // Without a game manager a real recipe shows a price of 0, whereas None leaves the text
        // blank.
        const float price = !none && QVGameManager::HasInstance()
                                ? QVGameManager::Instance()->UtilCalculateTotalPriceOfMenu(menu)
                                : 0.0f;
        _textRecipePrice->setText(none ? "" : AfxGlobal::PriceToString(price, false, true, true));
    }
}

} // namespace game
