/*
 * Declares the card that the store services page binds to a service and reuses as its list
 * scrolls. SetStoreServiceType both binds and redraws, the Shows methods report which state was
 * last drawn, and a click on the open button leaves through OnButtonOpenStoreService, so the card
 * itself never changes money or city data.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/datatype/DescriptorElement.h"
#include "game/ui/widgets/QVPfUISimpleButton.h"

#include <functional>

namespace game {

// One store service's card (drive-thru, delivery): locked with its conditions, or its opening cost, or open.
class QVPfUIOrderAppPageManageCafeServiceItem : public engine::Component {
public:
    using QVStoreServiceType = DescriptorElement::QVStoreServiceType;

    // The names must match the keys in the stored data, so renaming a member here does not call
    // for renaming its string.
    static void describe(engine::FieldList<QVPfUIOrderAppPageManageCafeServiceItem>& fields) {
        using T = QVPfUIOrderAppPageManageCafeServiceItem;
        fields.field("_storeServiceType", &T::_storeServiceType)
            .field("_pivot", &T::_pivot)
            .field("_posCenter", &T::_posCenter)
            .field("_rootNotOpened", &T::_rootNotOpened)
            .field("_rootOpened", &T::_rootOpened)
            .field("_rootLocked", &T::_rootLocked)
            .field("_imageIcon", &T::_imageIcon)
            .field("_textCafeServiceName", &T::_textCafeServiceName)
            .field("_textCafeServiceDescription", &T::_textCafeServiceDescription)
            .field("_textOpeningCost", &T::_textOpeningCost)
            .field("_textOpenCondition", &T::_textOpenCondition)
            .field("_btnOpenCafeService", &T::_btnOpenCafeService)
            .field("_btnForLocked", &T::_btnForLocked);
    }

    // Set by the owning page; while it is empty, clicking the open button does nothing.
    std::function<void(QVPfUIOrderAppPageManageCafeServiceItem*)> OnButtonOpenStoreService;

    QVStoreServiceType StoreServiceType() const { return _storeServiceType; }
    // Redraws even when the type is unchanged, since the city data behind the card may have moved
    // on.
    void SetStoreServiceType(QVStoreServiceType type) {
        _storeServiceType = type;
        _UpdateUI();
    }
    void RefreshUI() { _UpdateUI(); }
    // Where the purchase effect is played; without a centre marker it falls back to the card's own
    // position.
    glm::vec3 GetCenterPosition() const {
        return _posCenter ? _posCenter->position() : transform().position();
    }
    void InitializeOnce() {}

    // These three read the root's own active flag, so they hold even while a parent object is
    // hidden.
    bool ShowsLocked() const { return _rootLocked && _rootLocked->gameObject().activeSelf(); }
    bool ShowsOpened() const { return _rootOpened && _rootOpened->gameObject().activeSelf(); }
    bool ShowsNotOpened() const { return _rootNotOpened && _rootNotOpened->gameObject().activeSelf(); }
    const engine::Text* TextOpenCondition() const { return _textOpenCondition.get(); }
    QVPfUISimpleButton* ButtonOpen() const { return _btnOpenCafeService.get(); }
    QVPfUISimpleButton* ButtonForLocked() const { return _btnForLocked.get(); }

    void awake() override;
    // Draws a card whose service comes from its field data, without waiting for
    // SetStoreServiceType.
    void start() override { _UpdateUI(); }

private:
    bool _HasRequiredParts() const;
    void _UpdateUI();
    void _OnButtonForLocked();

    // Setting None would make _HasRequiredParts fail, and the card would no longer be drawn.
    QVStoreServiceType _storeServiceType = QVStoreServiceType::DriveThru;
    engine::Ref<engine::Transform> _pivot;
    // Optional, see GetCenterPosition.
    engine::Ref<engine::Transform> _posCenter;
    engine::Ref<engine::Transform> _rootNotOpened;
    engine::Ref<engine::Transform> _rootOpened;
    engine::Ref<engine::Transform> _rootLocked;
    engine::Ref<engine::Image> _imageIcon;
    engine::Ref<engine::Text> _textCafeServiceName;
    engine::Ref<engine::Text> _textCafeServiceDescription;
    engine::Ref<engine::Text> _textOpeningCost;
    engine::Ref<engine::Text> _textOpenCondition;
    engine::Ref<QVPfUISimpleButton> _btnOpenCafeService;
    // Optional; without it a locked card gives no explanation when clicked.
    engine::Ref<QVPfUISimpleButton> _btnForLocked;
};

} // namespace game
