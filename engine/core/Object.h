#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// What game objects and components share: a name, an id in creation order and the token behind handles.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique within a process and increasing in creation order, so it orders "earliest created".
    std::uint64_t instanceId() const { return m_instanceId; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return m_token; }
    bool isAlive() const { return m_token->alive; }

protected:
    Object();

private:
    friend class Engine;
    void markDead() { m_token->alive = false; }

    std::uint64_t m_instanceId;
    std::shared_ptr<LifeToken> m_token = std::make_shared<LifeToken>();
};

} // namespace engine
