#include "engine/navigation/AgentCrowd.h"

#include <DetourCommon.h>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

AgentCrowd::AgentCrowd() = default;
AgentCrowd::~AgentCrowd() = default;

bool AgentCrowd::reset(dtNavMesh& mesh, int capacity, float maxAgentRadius) {
    m_crowd.reset(dtAllocCrowd());
    m_active = 0;
    if (!m_crowd || !m_crowd->init(capacity, maxAgentRadius, &mesh)) {
        m_crowd.reset();
        m_capacity = 0;
        return false;
    }
    m_capacity = capacity;
    m_maxRadius = maxAgentRadius;
    configurePriorityBands();
    return true;
}

int AgentCrowd::priorityBand(int avoidancePriority) {
    return std::clamp(avoidancePriority, 0, 99) * kPriorityBands / 100;
}

// The same sampling for every band; only how much an agent holds to its own course differs. The most
// important band barely turns aside, so the other agent, holding less to its course, does the avoiding.
void AgentCrowd::configurePriorityBands() {
    for (int band = 0; band < kPriorityBands; ++band) {
        dtObstacleAvoidanceParams params = *m_crowd->getObstacleAvoidanceParams(band);
        // The default priority's band keeps the crowd's own weight (2); the others rise to 4 and fall to 1.5.
        const int defaultBand = priorityBand(kDefaultPriority);
        const float weight =
            band <= defaultBand
                ? 2.0f + 2.0f * static_cast<float>(defaultBand - band) / static_cast<float>(defaultBand)
                : 2.0f - 0.5f * static_cast<float>(band - defaultBand) /
                             static_cast<float>(kPriorityBands - 1 - defaultBand);
        params.weightDesVel = weight;
        m_crowd->setObstacleAvoidanceParams(band, &params);
    }
}

void AgentCrowd::clear() {
    m_crowd.reset();
    m_capacity = 0;
    m_active = 0;
}

int AgentCrowd::add(const glm::vec3& position, const dtCrowdAgentParams& params) {
    if (!m_crowd) return -1;
    const int index = m_crowd->addAgent(&position.x, &params);
    if (index >= 0) ++m_active;
    return index;
}

void AgentCrowd::remove(int index) {
    if (!m_crowd || index < 0) return;
    m_crowd->removeAgent(index);
    --m_active;
}

void AgentCrowd::setParams(int index, const dtCrowdAgentParams& params) {
    m_crowd->updateAgentParameters(index, &params);
}

const dtCrowdAgent& AgentCrowd::agent(int index) const {
    return *m_crowd->getAgent(index);
}

void AgentCrowd::teleport(int index, dtPolyRef ref, const glm::vec3& position) {
    dtCrowdAgent* ag = m_crowd->getEditableAgent(index);
    ag->corridor.reset(ref, &position.x);
    ag->boundary.reset();
    ag->partial = false;
    ag->topologyOptTime = 0.0f;
    ag->targetReplanTime = 0.0f;
    ag->nneis = 0;
    ag->ncorners = 0;
    dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->disp, 0.0f, 0.0f, 0.0f);
    dtVcopy(ag->npos, &position.x);
    ag->desiredSpeed = 0.0f;
    ag->state = ref ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
    m_crowd->resetMoveTarget(index);
}

void AgentCrowd::resnap(int index, dtPolyRef ref, const glm::vec3& position) {
    dtCrowdAgent* ag = m_crowd->getEditableAgent(index);
    ag->corridor.reset(ref, &position.x);
    ag->boundary.reset();
    dtVcopy(ag->npos, &position.x);
    ag->state = DT_CROWDAGENT_STATE_WALKING;
}

void AgentCrowd::setPath(int index, const dtPolyRef* polys, int count, dtPolyRef targetRef,
                         const glm::vec3& target, const glm::vec3& end) {
    dtCrowdAgent* ag = m_crowd->getEditableAgent(index);
    const int n = std::min(count, kMaxPathPolys - 1);
    ag->corridor.setCorridor(&end.x, polys, n);
    ag->boundary.reset();
    ag->partial = polys[n - 1] != targetRef;
    ag->targetRef = targetRef;
    dtVcopy(ag->targetPos, &target.x);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
}

void AgentCrowd::stop(int index) {
    m_crowd->resetMoveTarget(index);
}

void AgentCrowd::halt(int index) {
    m_crowd->resetMoveTarget(index);
    dtCrowdAgent* ag = m_crowd->getEditableAgent(index);
    dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
}

namespace {

bool isPositiveZero(const float* v) {
    return std::bit_cast<std::uint32_t>(v[0]) == 0 && std::bit_cast<std::uint32_t>(v[1]) == 0 &&
           std::bit_cast<std::uint32_t>(v[2]) == 0;
}

} // namespace

void AgentCrowd::update(float deltaTime) {
    if (!m_crowd || m_active == 0) return;
    skipIdleAvoidance();
    m_crowd->update(deltaTime, nullptr);
    for (int index : m_idle)
        m_crowd->getEditableAgent(index)->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
}

// An agent with no target keeps the desired velocity it was left with; when that is zero, every velocity the
// avoidance samples is zero too, so its new velocity comes out as (+0, +0, +0), exactly the desired velocity
// the crowd takes without sampling. Such agents (people waiting, sitting, working at a station) sample
// nothing for this update: for them avoidance is switched off until the update is over.
void AgentCrowd::skipIdleAvoidance() {
    m_idle.clear();
    for (int index = 0; index < m_crowd->getAgentCount(); ++index) {
        dtCrowdAgent* ag = m_crowd->getEditableAgent(index);
        if (!ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING ||
            ag->targetState != DT_CROWDAGENT_TARGET_NONE ||
            !(ag->params.updateFlags & DT_CROWD_OBSTACLE_AVOIDANCE) || !isPositiveZero(ag->dvel))
            continue;
        ag->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
        m_idle.push_back(index);
    }
}

} // namespace engine
