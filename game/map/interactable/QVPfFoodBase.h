/*
 * Adds a menu type to an interactable object and offers no interactions, whether it is held or
 * targeted.
 */
#pragma once

#include "game/map/interactable/QVPfInteractableObjectBase.h"

namespace game {

// A food icon shown on a customer tray.
class QVPfFoodBase : public QVPfInteractableObjectBase {
public:
    using QVMenuType = QVInteractableType::QVMenuType;

    static void describe(engine::FieldList<QVPfFoodBase>& fields) {
        fields.inherit<QVPfInteractableObjectBase>().field("_menuType", &QVPfFoodBase::_menuType);
    }

    QVMenuType MenuType() const { return _menuType; }
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }

private:
    // Filled from the described field and readable through MenuType; with no setter here, None
    // remains when the data names no type.
    QVMenuType _menuType = QVMenuType::None;
};

} // namespace game
