/*
 * Fits an environment piece to the pool item interface while leaving both pool hooks empty, and
 * tags it with an environment type that is described as a field.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/data/EngineFieldConverters.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"
#include "game/datatype/DescriptorElement.h"
#include "game/framework/objectpool/QVObjectPoolItemBase.h"

namespace game {

// An environment piece of a level; it is destroyed, never pooled, when it goes.
class QVPfEnvironmentBase : public QVObjectPoolItemBase {
public:
    // Takes in the fields described by the pool item base before adding its own.
    static void describe(engine::FieldList<QVPfEnvironmentBase>& fields) {
        fields.inherit<QVObjectPoolItemBase>().field("_environmentType",
                                                     &QVPfEnvironmentBase::_environmentType);
    }

    DescriptorElement::QVEnvironmentType EnvironmentType() const { return _environmentType; }

    void InitializeObjectPool() override {}
    void CleanupObjectPool() override {}
    void Cleanup() {}
    // Both arguments are ignored, so a caller that passes a delay of 2 triggers the same destroy
    // call as one that passes 0.
    void DestroySelf(float /*delay*/, float /*durationEffect*/) override { engine().destroy(&gameObject()); }

protected:
    DescriptorElement::QVEnvironmentType _environmentType = DescriptorElement::QVEnvironmentType::None;
};

} // namespace game
