#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/ExtraFieldConverters.h"
#include "engine/data/FieldList.h"

namespace game {

// A marker that stays visible while no rewarded advert is ready, checked on unscaled time.
class QVPfUIADLoadChecker : public engine::Component {
public:
    static void describe(engine::FieldList<QVPfUIADLoadChecker>& fields) {
        fields.field("_pivot", &QVPfUIADLoadChecker::_pivot)
            .field("_checkingPeriod", &QVPfUIADLoadChecker::_checkingPeriod);
    }

    void awake() override;
    void start() override { _Check(); }
    void update() override;

private:
    void _Check();

    engine::Ref<engine::Transform> _pivot;
    float _checkingPeriod = 0.1f;
    float _elapsed = 0.0f;
};

} // namespace game
