/*
 * Joins the interactable base with the inventory item interface and answers both action queries
 * with an empty list, so subclasses override them only when they offer actions.
 */
#pragma once

#include "game/map/interactable/QVPfInteractableObjectBase.h"
#include "game/map/store/StoreFixtureServices.h"

namespace game {

// A placeable piece of furniture: racks, shelves, tables, groups and every facility.
class QVPfInventoryItemBase : public QVPfInteractableObjectBase, public IQVPfInventoryItemBase {
public:
    // Implements the interface's ID with the base's stored value; the qualified name keeps the
    // call from recursing.
    std::uint64_t ID() const override { return QVPfInteractableObjectBase::ID(); }

    static void describe(engine::FieldList<QVPfInventoryItemBase>& fields) {
        fields.inherit<QVPfInteractableObjectBase>();
    }

    void Cleanup() override { QVPfInteractableObjectBase::Cleanup(); }
    std::vector<QVInteractionType> GetInteractableActionsForHolding(QVPfInteractableObjectBase*) override {
        return {};
    }
    std::vector<QVInteractionType> GetInteractableActionsForTarget(QVPfInteractableObjectBase*) override {
        return {};
    }
};

} // namespace game
