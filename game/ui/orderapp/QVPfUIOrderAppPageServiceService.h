/*
 * Hosts one clean-up card and two expansion pack cards, and declares a separate handler for each
 * kind. The handlers take the card itself rather than a service type, so both type and price can
 * be read from it. Each enable goes through _RefreshCards(), because the clean-up price follows
 * the box count and can change while the page is hidden.
 */
#pragma once

#include "game/ui/orderapp/QVPfUIOrderAppPageBase.h"
#include "game/ui/orderapp/QVPfUIOrderAppPageServiceServiceItemBase.h"

#include <vector>

namespace game {

// The services page: clearing the empty delivery boxes for energy, and the two one-time expansion packs.
class QVPfUIOrderAppPageServiceService : public QVPfUIOrderAppPageBase {
public:
    using QVOrderAppServiceType = DescriptorElement::QVOrderAppServiceType;
    using Card = QVPfUIOrderAppPageServiceServiceItemBase;

    static void describe(engine::FieldList<QVPfUIOrderAppPageServiceService>& fields) {
        using T = QVPfUIOrderAppPageServiceService;
        // The base page's fields are added before the three card references, so one description
        // covers both classes.
        fields.inherit<QVPfUIOrderAppPageBase>()
            .field("_cleanupEmptyBox", &T::_cleanupEmptyBox)
            .field("_staffPack", &T::_staffPack)
            .field("_drivethruPack", &T::_drivethruPack);
    }

    Card* CardOf(QVOrderAppServiceType type) const;
    std::vector<QVOrderAppServiceType> _PrepareAllOrderAppServiceTypes() const;

    void OnShowPage() override;
    void InitializeWith(QVTabMenuItemType type) override;

    void _OnButtonOrderAppService(Card* card);

protected:
    void _MyAwake() override;
    void _MyStart() override {}
    void _MyOnEnable() override { _RefreshCards(); }
    void _VerifyAwake() override { QVPfUIOrderAppPageBase::_VerifyAwake(); }

private:
    void _RefreshCards();
    void _HandleOrderAppServiceCleanupEmptyBox(Card* card);
    void _HandleOrderAppServiceExpansionPack(Card* card);
    void _HandleNotEnoughEnergy(bool showEnergy);

    engine::Ref<Card> _cleanupEmptyBox;
    engine::Ref<Card> _staffPack;
    engine::Ref<Card> _drivethruPack;
    // Runtime state, left out of describe().
    bool _listViewInitialized = false;
};

} // namespace game
