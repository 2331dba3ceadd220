/*
 * Gives the city's template data to two kinds of callers: those holding the concrete class use the
 * plain getters, those holding IQVPfCity use the overrides. Both read the same members, so the two
 * routes cannot disagree. Getters that return pointers may give null, since awake lets an
 * incomplete template through.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "engine/navigation/NavMeshData.h"
#include "game/datatype/DescriptorElement.h"
#include "game/map/store/StoreServices.h"

#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class IQVNPCSpawnPoints;
// Declared only, which is enough for the Ref member and GetStore; the casts and calls that need
// the full type are in the source file.
class QVPfStore;

// The root of the city template: the store building, the navigation data and the named points where the
// player, customers, delivery men, arriving boxes and the advertising characters appear.
class QVPfCity : public engine::Component, public IQVPfCity {
public:
    static void describe(engine::FieldList<QVPfCity>& fields);

    void awake() override;

    DescriptorElement::QVCityType CityType() const { return _cityType; }
    // The same store as Store(), but as the concrete class.
    QVPfStore* GetStore() const { return _store.get(); }
    IQVNPCSpawnPoints* CustomerSpawnPoints() const;

    glm::vec3 GetCharacterStartingPosition() const override;
    // Comes from its own field; the rotation of the start marker plays no part.
    float GetCharacterStartingRotationAngle() const { return _startRotationAngle; }
    glm::vec3 GetCharacterStartingPositionBeforeConstructStore() const override;
    // Unlike the matching position, the angle has no fallback to the normal start: it returns its
    // own field even when the marker is not set.
    float GetCharacterStartingRotationAngleBeforeConstructStore() const {
        return _startRotationAngleBeforeConstructStore;
    }
    // A random point of the delivery box, drawn x, then y, then z; the origin without a delivery point.
    glm::vec3 GetDeliveryPoint() const;
    // The delivery point's own rotation, with no random part; no rotation without a point.
    glm::quat GetDeliveryBoxRotation() const;
    engine::Transform* GetDeliveryManSpawnPoint() const { return _deliveryManSpawnPoint.get(); }
    engine::Transform* GetDeliveryManHomePoint() const { return _deliveryManHomePoint.get(); }
    engine::Transform* GetADContainerBoxSpawnPoint() const { return _posADContainerBoxSpawnPoint.get(); }
    // This and the three getters below return one transform each, despite their plural names.
    engine::Transform* GetADPromoter_SpawnPoints() const { return _posADPRStaffSpawnPoint.get(); }
    engine::Transform* GetADPromoter_ReadyPoints() const { return _posADPRStaffReadyPoint.get(); }
    engine::Transform* GetADInvestor_SpawnPoints() const { return _posADInvestorSpawnPoint.get(); }
    engine::Transform* GetADInvestor_ReadyPoints() const { return _posADInvestorReadyPoint.get(); }
    // The promoter's walking route; empty for every other staff type.
    std::vector<engine::Transform*> ADStaff_GetWaypointFor(DescriptorElement::QVStaffType staffType) const;

    // IQVPfCity
    IQVPfStore* Store() const override;
    const engine::NavMeshData* NavMeshData() const override;
    // Reaches the store's outdoor trash cans only, and does nothing without a store.
    void RegisterEventTrashed(TrashedHandler handler) override;
    std::vector<engine::Component*> TrashCansForPlayer() const override;
    // A second name for the same list, for callers of the concrete class.
    std::vector<engine::Component*> GetTrashCansForPlayer() const { return TrashCansForPlayer(); }
    float StartRotationAngle() const override { return _startRotationAngle; }
    float StartRotationAngleBeforeConstructStore() const override {
        return _startRotationAngleBeforeConstructStore;
    }
    void DestroySelf() override;

protected:
    DescriptorElement::QVCityType _cityType = DescriptorElement::QVCityType::City1;
    // Carried on the template; none when the city has no navigation data.
    std::optional<engine::NavMeshData> _navmeshData;
    engine::Ref<QVPfStore> _store;
    engine::Ref<engine::Transform> _startPosition;
    // Used as it stands when the template gives no angle.
    float _startRotationAngle = 180.0f;
    engine::Ref<engine::Transform> _startPositionBeforeConstructStore;
    float _startRotationAngleBeforeConstructStore = 180.0f;
    engine::Ref<engine::Transform> _deliveryPoint;
    // Half the extent on each axis: an x of 2 spreads boxes over 4 units, from -2 to +2 around the
    // point. The default of zero puts every box exactly on it.
    glm::vec3 _deliveryPointHalfSize{0.0f};
    // Held as a plain component because its users need an interface; CustomerSpawnPoints casts it
    // on each call.
    engine::Ref<engine::Component> _customerSpawnPoints;
    engine::Ref<engine::Transform> _deliveryManSpawnPoint;
    engine::Ref<engine::Transform> _deliveryManHomePoint;
    engine::Ref<engine::Transform> _posADContainerBoxSpawnPoint;
    engine::Ref<engine::Transform> _posADPRStaffSpawnPoint;
    engine::Ref<engine::Transform> _posADPRStaffReadyPoint;
    engine::Ref<engine::Transform> _posADInvestorSpawnPoint;
    engine::Ref<engine::Transform> _posADInvestorReadyPoint;
    // The order matters, as ADStaff_GetWaypointFor hands the points out in this sequence.
    std::vector<engine::Ref<engine::Transform>> _waypointPRStaffWorking;

private:
    // Only logs; it fills in nothing, so the accessors keep their own fallbacks.
    void _CheckReferences() const;
};

} // namespace game
