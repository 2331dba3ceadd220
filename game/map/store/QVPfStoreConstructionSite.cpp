/*
 * Answers questions about the site by passing them to its build sign. The sign is stored as a
 * plain component and cast on each request, so an unset sign and a component without the
 * build-sign interface are treated alike.
 */
#include "game/map/store/QVPfStoreConstructionSite.h"

#include "engine/core/GameObject.h"
#include "game/map/store/StoreFixtureServices.h"

namespace game {

void QVPfStoreConstructionSite::describe(engine::FieldList<QVPfStoreConstructionSite>& fields) {
    fields.inherit<QVObjectPoolItemBase>().field("_buildSign", &QVPfStoreConstructionSite::_buildSign);
}

IQVPfStoreConstructionSiteBuildSign* QVPfStoreConstructionSite::GetBuildSign() const {
    // A dynamic_cast of null gives null, so an unset reference needs no check of its own.
    return dynamic_cast<IQVPfStoreConstructionSiteBuildSign*>(_buildSign.get());
}

void QVPfStoreConstructionSite::SetInteractable(bool enabled) {
    if (IQVPfStoreConstructionSiteBuildSign* sign = GetBuildSign()) sign->SetInteractable(enabled);
}

engine::Transform* QVPfStoreConstructionSite::GetBuildSignPoint() const {
    engine::Component* sign = _buildSign.get();
    // The transform comes from the component because the interface offers none; the cast only
    // confirms that it is a sign.
    return sign && GetBuildSign() ? &sign->transform() : nullptr;
}

engine::Transform* QVPfStoreConstructionSite::GetIndicatorPoint() const {
    IQVPfStoreConstructionSiteBuildSign* sign = GetBuildSign();
    return sign ? sign->GetIndicatorPoint() : nullptr;
}

QVDirectionType::QVDirection QVPfStoreConstructionSite::GetIndicatorDirection() const {
    IQVPfStoreConstructionSiteBuildSign* sign = GetBuildSign();
    return sign ? sign->GetIndicatorDirection() : QVDirectionType::QVDirection::Down;
}

} // namespace game
