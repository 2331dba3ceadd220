#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Text.h"
#include "game/datatype/QVInteractableType.h"

namespace game {

// One ordered recipe on a delivery-order card: its name and its current price.
class QVPfUIDeliveryOrderAppOrderItemOneRecipe : public engine::Component {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfUIDeliveryOrderAppOrderItemOneRecipe>& fields) {
        using T = QVPfUIDeliveryOrderAppOrderItemOneRecipe;
        fields.field("_textRecipeName", &T::_textRecipeName).field("_textRecipePrice", &T::_textRecipePrice);
    }

    QVMenuType RecipeOrdered() const { return _recipeOrdered; }
    // Prices are read as the line is drawn, so a changed menu price shows at the next redraw.
    void SetRecipeType(QVMenuType menu);
    void Cleanup() { SetRecipeType(QVMenuType::None); }
    const engine::Text* TextRecipeName() const { return _textRecipeName.get(); }
    const engine::Text* TextRecipePrice() const { return _textRecipePrice.get(); }

private:
    engine::Ref<engine::Text> _textRecipeName;
    engine::Ref<engine::Text> _textRecipePrice;
    QVMenuType _recipeOrdered = QVMenuType::None;
};

} // namespace game
