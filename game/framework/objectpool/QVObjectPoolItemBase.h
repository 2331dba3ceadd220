#pragma once

#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"
#include "game/framework/objectpool/QVObjectPoolItemType.h"

namespace game {

// The base of every pooled object. `_objectItemType` is the type the object is parked under: the pool
// writes it when it creates the object, and a template carries its own for copies made outside the pool.
class QVObjectPoolItemBase : public ComponentProperty {
public:
    static void describe(engine::FieldList<QVObjectPoolItemBase>& fields) {
        fields.field("_objectItemType", &QVObjectPoolItemBase::_objectItemType);
    }

    // Readies the object each time it leaves the pool (and once when the pool creates it).
    virtual void InitializeObjectPool() = 0;
    // Resets the object each time it is returned.
    virtual void CleanupObjectPool() = 0;
    // Returns the object to the pool while the service holder exists, else destroys its object. Derived
    // classes wait or play a vanishing effect first; the base ignores both arguments.
    virtual void DestroySelf(float delay, float durationEffect);
    // Parked: the object exists and is inactive.
    virtual bool IsObjectPooled() const;

    void SetObjectActive(bool bActive);
    // Keeps the world placement.
    void SetObjectParent(engine::Transform* parent);

    QVObjectPoolItemType ObjectItemType() const { return _objectItemType; }
    void SetObjectItemType(QVObjectPoolItemType type) { _objectItemType = type; }

protected:
    QVObjectPoolItemType _objectItemType = QVObjectPoolItemType::None;
};

} // namespace game
