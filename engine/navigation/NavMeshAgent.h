#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <DetourCrowd.h>

#include <glm/glm.hpp>

namespace engine {

class Navigation;

// A character that walks the navigation mesh. While enabled and active it stands on the mesh (placed at
// the nearest point to its object when it is enabled), follows its path in the navigation phase of every
// frame, steers around other agents, and moves and turns its object. Moving the object from outside
// places the agent where the object now is. The editor-set values below are read every frame.
class NavMeshAgent : public Component {
public:
    static void describe(FieldList<NavMeshAgent>& fields) {
        fields.field("speed", &NavMeshAgent::speed)
            .field("acceleration", &NavMeshAgent::acceleration)
            .field("angularSpeed", &NavMeshAgent::angularSpeed)
            .field("radius", &NavMeshAgent::radius)
            .field("height", &NavMeshAgent::height)
            .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .field("avoidancePriority", &NavMeshAgent::avoidancePriority);
    }

    // Metres per second, metres per second squared, degrees per second.
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    float radius = 0.5f;
    float height = 2.0f;
    // Within this distance of the end of its path the agent stops and counts as arrived.
    float stoppingDistance = 0.0f;
    // 0 (most important) to 99: of two agents in each other's way, the less important gives way more (it
    // keeps less to its own course and keeps further from others), the more important keeps its line.
    int avoidancePriority = 50;
    // A stopped agent brakes and stands, keeping its path; clearing the flag walks on.
    bool isStopped = false;

    // Plans a path to the mesh point nearest `target` at once: on true the path is set, pathPending() is
    // false and remainingDistance() is the path's length (to the reachable point nearest the target when
    // the target cannot be reached). False for an agent that is disabled, inactive or off the mesh, or a
    // target with no mesh near it; the previous path is then kept.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    // Places the agent on the mesh point nearest `position` and clears its path; false when there is none.
    bool Warp(const glm::vec3& position);
    // Moves the agent by `offset` over the mesh, stopping at its edges (vertical motion is ignored).
    void Move(const glm::vec3& offset);

    bool pathPending() const;
    bool hasPath() const { return m_hasPath; }
    // Length of the rest of the path; 0 without a path.
    float remainingDistance() const;
    // remainingDistance() <= distance and remainingDistance() > distance, for callers asking every frame
    // whether the agent has arrived: while the agent is plainly further away in a straight line than
    // `distance`, the path is not measured.
    bool remainingDistanceAtMost(float distance) const;
    bool remainingDistanceAbove(float distance) const;
    // The end of the current path.
    glm::vec3 destination() const { return m_pathEnd; }
    glm::vec3 velocity() const;
    // Places the agent first when it was not yet (after being enabled, or once a mesh exists).
    bool isOnNavMesh();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Navigation;

    // Called by the navigation service.
    void bind(Navigation& nav);
    void unbind();
    void beforeStep(Navigation& nav);
    void afterStep(Navigation& nav, float deltaTime);
    void replan(Navigation& nav);

    bool bound() const { return m_crowdIndex >= 0; }
    // The polygon the agent stands on, found again when the tile under it was rebuilt; 0 when none.
    dtPolyRef currentPoly(Navigation& nav);
    bool planPath(Navigation& nav, const glm::vec3& target);
    void placeAt(Navigation& nav, const glm::vec3& position);
    void writePosition(const glm::vec3& position);
    void turnTowardsVelocity(float deltaTime);
    void checkArrival(Navigation& nav);
    float pathLengthLeft(const Navigation& nav) const;
    bool plainlyFurtherThan(float distance) const;
    dtCrowdAgentParams crowdParams() const;
    bool paramsChanged(const dtCrowdAgentParams& p) const;
    bool approachingEnd(float range) const;

    Navigation* m_nav = nullptr;
    int m_crowdIndex = -1;
    bool m_hasPath = false;
    bool m_arrived = false;
    bool m_refusalLogged = false;
    bool m_offMeshLogged = false;
    glm::vec3 m_requested{0.0f};
    glm::vec3 m_pathEnd{0.0f};
    glm::vec3 m_lastPosition{0.0f};
    dtCrowdAgentParams m_pushed{};
    mutable float m_remaining = 0.0f;
    mutable bool m_remainingKnown = false;
};

} // namespace engine
