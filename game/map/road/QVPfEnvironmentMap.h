#pragma once

#include "engine/data/FieldList.h"
#include "game/framework/base/ComponentProperty.h"

namespace game {

// The environment of a level: hooks for subclasses, nothing of its own.
class QVPfEnvironmentMap : public ComponentProperty {
public:
    void awake() override { _MyAwake(); }
    void start() override { _MyStart(); }
    void onDestroy() override { _MyOnDestroy(); }

    void Cleanup() {}
    bool Initialize() { return true; }

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnDestroy() {}
};

} // namespace game
