#pragma once

#include <DetourCrowd.h>

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

// The DetourCrowd that moves the agents, with the few operations the agents need that the crowd does not
// offer directly: placing an agent at a point at once and handing it a path computed elsewhere.
class AgentCrowd {
public:
    AgentCrowd();
    ~AgentCrowd();
    AgentCrowd(const AgentCrowd&) = delete;
    AgentCrowd& operator=(const AgentCrowd&) = delete;

    // Starts a fresh crowd on the mesh; every agent of the previous crowd is gone.
    bool reset(dtNavMesh& mesh, int capacity, float maxAgentRadius);
    void clear();
    bool ready() const { return m_crowd != nullptr; }
    int capacity() const { return m_capacity; }
    float maxAgentRadius() const { return m_maxRadius; }
    int activeCount() const { return m_active; }

    // -1 when the crowd is full.
    int add(const glm::vec3& position, const dtCrowdAgentParams& params);
    void remove(int index);
    void setParams(int index, const dtCrowdAgentParams& params);
    const dtCrowdAgent& agent(int index) const;

    // Puts the agent on `ref` at `position`, standing, with no target.
    void teleport(int index, dtPolyRef ref, const glm::vec3& position);
    // Moves the agent onto `ref` at `position` keeping its velocity and target (after the mesh under it
    // was rebuilt).
    void resnap(int index, dtPolyRef ref, const glm::vec3& position);
    // Gives the agent a path from its own polygon, `polys[0]`, towards `target` on `targetRef`; `end` is
    // where the path stops (the target, or the reachable point nearest it).
    void setPath(int index, const dtPolyRef* polys, int count, dtPolyRef targetRef, const glm::vec3& target,
                 const glm::vec3& end);
    void stop(int index);
    // Stops at once: no coasting on past the point it stopped at.
    void halt(int index);

    void update(float deltaTime);

    // How many polygons an agent's path may hold.
    static constexpr int kMaxPathPolys = 256;
    // Avoidance priorities 0..99 fall into this many bands, each with its own avoidance settings.
    static constexpr int kPriorityBands = 8;
    static constexpr int kDefaultPriority = 50;
    static int priorityBand(int avoidancePriority);

private:
    void configurePriorityBands();
    void skipIdleAvoidance();

    struct Deleter {
        void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
    };
    std::unique_ptr<dtCrowd, Deleter> m_crowd;
    int m_capacity = 0;
    int m_active = 0;
    float m_maxRadius = 0.0f;
    // Agents whose avoidance the running update skips.
    std::vector<int> m_idle;
};

} // namespace engine
