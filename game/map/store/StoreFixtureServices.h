#pragma once

#include "game/datatype/QVDirectionType.h"
#include "game/datatype/QVInteractableType.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace game {

class IQVPfFurnitureInstallableArea;
class IQVPfNPCCustomer;
class QVTaskMyGameMain;

// What the store building calls on its fixed objects: counters, pick-up tables, the open sign, menu tags,
// trash cans and tip boxes, the default furniture and the construction site's build sign. The classes of
// those objects implement these on their components; showing and hiding goes through `ComponentProperty`.

// A front, drive-thru or delivery counter, or a self-order kiosk (`QVPfCounterBase`); its wait line is
// the interactable object's own. The stock registry keeps and searches them (StockKindServices.h).
class IQVPfCounterBase {
public:
    virtual ~IQVPfCounterBase() = default;
    virtual QVInteractableType::QVType CounterType() const = 0;
    virtual bool IsOpened() const = 0;
    virtual void SetOpened(bool opened) = 0;
    // Shows or hides the counter's tip box.
    virtual void TipBox_Show(bool show) = 0;
    // The install areas of the beverage machines that belong to this counter.
    virtual std::vector<IQVPfFurnitureInstallableArea*> InstallableAreaForBeverageMachine() const = 0;
    // The one customer being served; null when the counter is free.
    virtual IQVPfNPCCustomer* PendingCustomer() const = 0;
    virtual void SetParentTask(QVTaskMyGameMain* task) = 0;
};

// A pick-up table (`QVPfMenuServeTable`).
class IQVPfMenuServeTable {
public:
    virtual ~IQVPfMenuServeTable() = default;
    virtual QVInteractableType::QVType MenuServeTableType() const = 0;
    // Redraws the trays from the waiting orders of the save.
    virtual void Refresh() = 0;
};

// The open/closed sign (`QVPfSignBoardOpen`); the store only hands it out.
class IQVPfSignBoardOpen {
public:
    virtual ~IQVPfSignBoardOpen() = default;
};

// A menu price tag (`QVPfMenuTag`).
class IQVPfMenuTag {
public:
    virtual ~IQVPfMenuTag() = default;
    virtual QVInteractableType::QVMenuType MenuType() const = 0;
    virtual void RefreshUnlockStatus() = 0;
    virtual void RefreshPrice() = 0;
};

// An outdoor or indoor trash can (`QVPfTrashCanBase`).
class IQVPfTrashCanBase {
public:
    // The can and what was thrown into it.
    using ThrowAwayHandler = std::function<void(engine::Component* trashCan, engine::Component* trash)>;

    virtual ~IQVPfTrashCanBase() = default;
    // Replaces the handler called when something is thrown away here.
    virtual void SetOnHandleThrowAway(ThrowAwayHandler handler) = 0;
};

// A counter's tip jar (`QVPfTipBox`); the store reaches it through its counter's `TipBox_Show`.
class IQVPfTipBox {
public:
    virtual ~IQVPfTipBox() = default;
    virtual void SetCurrentTip(float tip) = 0;
    // `connectedCounter` and `currentTip`, as the player character reads them.
    virtual QVInteractableType::QVType ConnectedCounter() const { return QVInteractableType::QVType::None; }
    virtual float CurrentTip() const { return 0.0f; }
};

// A default furniture or machine placed in the scene (`QVPfInventoryItemBase`).
class IQVPfInventoryItemBase {
public:
    virtual ~IQVPfInventoryItemBase() = default;
    virtual std::uint64_t ID() const = 0;
};

// The sign the player taps to build the store (`QVPfStoreConstructionSiteBuildSign`).
class IQVPfStoreConstructionSiteBuildSign {
public:
    virtual ~IQVPfStoreConstructionSiteBuildSign() = default;
    virtual void SetInteractable(bool enabled) = 0;
    // Where the quest guidance points: its indicator point, else the sign itself.
    virtual engine::Transform* GetIndicatorPoint() const = 0;
    virtual QVDirectionType::QVDirection GetIndicatorDirection() const = 0;
};

} // namespace game
