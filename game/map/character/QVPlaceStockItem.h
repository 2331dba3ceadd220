#pragma once

namespace engine {
class Transform;
}

namespace game {

class QVPfContainerBox;
class QVPfInteractableObjectBase;

// How putting one item of a stock box into a machine's prep tray ended.
enum class QVPlaceStockResult {
    Placed,
    EmptyBox,
    // The machine's trays do not take the box's item raw.
    NotAcceptable,
    TrayFull,
    // The item or the machine is not what the trays work with.
    Refused,
    // The box's saved stock was empty or the machine save refused the item; the item stays in the tray.
    SaveRefused,
};

// Moves the top item of the box into the machine's prep tray that takes it raw and books it: the machine
// save receives the ingredient first, and only then one stock id leaves the box save, so a refused machine
// save leaves the box save as it was. The player and the stock clerk stock machines through this.
QVPlaceStockResult PlaceOneStockItemIntoMachine(QVPfContainerBox& box, QVPfInteractableObjectBase& machine);

} // namespace game
