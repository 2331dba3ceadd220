#pragma once

#include "engine/core/Component.h"

#include <glm/vec4.hpp>

namespace game {

// The highlight of an aimed object, behind one switch, a colour and a width.
class QVOutlineBase : public engine::Component {
public:
    void awake() final { _MyAwake(); }
    void start() final { _MyStart(); }
    void onEnable() final { _MyOnEnable(); }
    void onDisable() final { _MyOnDisable(); }
    void onDestroy() final { _MyOnDestroy(); }

    virtual void EnableOutline(bool /*enable*/) {}
    virtual bool IsEnabled() const { return false; }
    virtual void SetOutlineColor(const glm::vec4& /*col*/) {}
    virtual void SetOutlineWidth(float /*width*/) {}

protected:
    virtual void _MyAwake() {}
    virtual void _MyStart() {}
    virtual void _MyOnEnable() {}
    virtual void _MyOnDisable() {}
    virtual void _MyOnDestroy() {}
};

} // namespace game
