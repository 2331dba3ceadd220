// Collecting the advert gift box: after its video a full stock box of its product stands where it stood.

#include "game/datatype/QVArchiveTypeContainerBox.h"
#include "game/map/character/QVPfCharacterPlayer.h"
#include "game/map/character/QVPlayerWorkSupport.h"
#include "game/map/interactable/ContainerBox/QVPfADContainerBox.h"
#include "game/map/interactable/ContainerBox/QVPfContainerBox.h"
#include "game/staticdata/QVStaticData.h"

#include <memory>

namespace game {

using namespace playerwork;

// Works in the order record, box object, effects. Leaving early before the record is added changes
// no saved stock.
void QVPfCharacterPlayer::_ProcessCollectingADContainerBox(QVPfInteractableObjectBase* adBox) {
    auto* gift = dynamic_cast<QVPfADContainerBox*>(adBox);
    QVStaticData* tables = QVStaticData::Instance();
    QVStaticDataInventoryItemInfoWrapper* items = tables ? tables->InventoryItemInfo() : nullptr;
    ArchiveCityDataWrapper* city = CityData();
    QVGameManagerStock* stock = Stock();
    if (!gift || !Managers::HasInstance() || !items || !city || !stock) return;
    const QVType product = gift->ADProductType();
    // The product decides the box's inner layout; a product without a space type cannot be boxed,
    // so nothing is created.
    const auto space = items->GetSpaceTypeOf(product);
    if (space == QVInteractableType::QVContainerSpaceType::None) return;

    auto record = std::make_shared<QVArchiveTypeContainerBox>();
    record->ID = city->ID().GetNextInteractableID();
    record->SelfType = items->Util_ContainerBoxOf(product);
    record->ContainerBoxSpaceType = space;
    record->StockType = product;
    // One new ID per slot makes the box full: a space type that contains 6 gets six IDs, drawn
    // after the box's own.
    for (int slot = 0; slot < QVInteractableType::ContainableCountOf(space); ++slot)
        record->PushStock(city->ID().GetNextInteractableID());
    const glm::vec3 at = gift->transform().position();
    // Position and rotation are copied from the gift box, while the scale is set to 1 whatever the
    // gift's own scale is.
    record->SetPosition(at);
    record->SetRotation(gift->transform().rotation());
    record->SetLocalScale(glm::vec3(1.0f));
    // The record must be accepted first, since the box object below is built from it.
    if (!city->StockContainerBox().AddNewBox(record, true)) return;

    QVPfContainerBox* box =
        stock->CreateNewContainerBoxAt(record.get(), at, record->GetRotation(), record->ID);
    // Effect, sound and tracking all depend on a box standing there, so they are skipped without
    // one.
    if (!box) return;
    if (ObjectPoolManager* pool = Pool())
        if (auto* effect = pool->PopupObject<QVObjectPoolItemBase>(
                QVObjectPoolItemType::QVPfEffectRepackFurniture, nullptr))
            effect->transform().setPosition(at);
    if (AudioManager* audio = Audio()) audio->PlaySfxUpgraded();
    // Done last, once the box stands at its place and the effect is set there.
    box->StartTrackingTransform();
}

} // namespace game
