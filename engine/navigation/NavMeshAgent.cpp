/*
 * Ties a game object to an agent slot in the navigation crowd and keeps the two positions in step.
 * A request binds the agent to a slot if needed, plans a path on the mesh and hands it to the
 * crowd. Around a crowd step, beforeStep passes on outside movement and changed settings, and
 * afterStep copies the crowd's position back, turns the object and checks for arrival. The last
 * written position tells outside movement from the agent's own. The remaining path length is
 * cached and must be marked unknown whenever the position or path changes.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/navigation/Navigation.h"

#include <DetourCommon.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace engine {

namespace {

// Movement of the object beyond this, from where the agent last put it, counts as a teleport.
constexpr float kTeleportThreshold = 1e-3f;
// The crowd slows down towards the end of a path without ever quite reaching it: this close, the agent is
// put on the end.
constexpr float kArrivalSnap = 0.05f;
// Slower than this the agent keeps its facing.
constexpr float kTurnMinSpeed = 0.01f;
// A path with more corners is measured up to this many, and pathLengthLeft counts the rest as a
// straight line.
constexpr int kMaxCorners = 256;
constexpr int kMaxMoveVisited = 32;
// A path is never shorter than the straight line to its end; the slack (relative and in metres) covers the
// rounding of a sum of many corner-to-corner distances, so the shortcut never answers otherwise than
// measuring would.
constexpr float kStraightLineSlack = 1e-3f;

glm::vec3 toVec(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

// ---- lifecycle -----------------------------------------------------------------------------------------

void NavMeshAgent::onEnable() {
    m_lastPosition = transform().position();
    Navigation::of(engine()).registerAgent(*this);
}

void NavMeshAgent::onDisable() {
    if (m_nav) m_nav->unregisterAgent(*this);
    // The path does not survive disabling; after enabling again the agent needs a new destination.
    m_hasPath = false;
    m_arrived = false;
    m_remainingKnown = false;
}

void NavMeshAgent::onDestroy() {
    if (m_nav) m_nav->unregisterAgent(*this);
}

// ---- requests ------------------------------------------------------------------------------------------

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    if (!isActiveAndEnabled() || !m_nav) {
        // Both refusals share one flag, so repeated failing calls log once. A successful request
        // arms the warning again.
        if (!m_refusalLogged)
            engine().log().warning("NavMeshAgent on '{}': SetDestination needs an active, enabled agent",
                                   gameObject().name());
        m_refusalLogged = true;
        return false;
    }
    // Runs before binding and planning so that both see the navigation as this call leaves it.
    // Binding here spares the caller from waiting for the next step.
    m_nav->update();
    bind(*m_nav);
    if (!bound()) {
        if (!m_refusalLogged)
            engine().log().warning(
                "NavMeshAgent on '{}': SetDestination needs an agent on the navigation mesh",
                gameObject().name());
        m_refusalLogged = true;
        return false;
    }
    // planPath changes the stored path only once a new one is found, so after a failure an earlier
    // path carries on.
    if (!planPath(*m_nav, target)) return false;
    m_refusalLogged = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    m_hasPath = false;
    m_arrived = false;
    m_remainingKnown = false;
    // Drops the target but does not clear the current velocity, unlike halt(), so the agent may
    // coast a little.
    if (bound() && m_nav) m_nav->crowd().stop(m_crowdIndex);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!isActiveAndEnabled() || !m_nav) return false;
    m_nav->update();
    dtPolyRef ref = 0;
    glm::vec3 onMesh{0.0f};
    // The point is looked up before anything changes, so a failed warp keeps both path and
    // position.
    if (!m_nav->nearestPoly(position, Navigation::kSearchHalfExtents, ref, onMesh)) return false;
    ResetPath();
    // Must precede bind(), which searches the mesh around the object's own position.
    writePosition(onMesh);
    if (bound())
        m_nav->crowd().teleport(m_crowdIndex, ref, onMesh);
    else
        bind(*m_nav);
    // Can still be false after the object has moved, when the crowd gave the agent no slot.
    return bound();
}

void NavMeshAgent::Move(const glm::vec3& offset) {
    if (!isActiveAndEnabled() || !m_nav) return;
    m_nav->update();
    bind(*m_nav);
    if (!bound()) return;
    const TiledNavMesh& mesh = *m_nav->mesh();
    // Must come before the position is read: if the polygon was renamed, currentPoly snaps the
    // agent and changes npos.
    const dtPolyRef startRef = currentPoly(*m_nav);
    if (!startRef) return;
    const glm::vec3 start = toVec(m_nav->crowd().agent(m_crowdIndex).npos);
    // Vertical offset is ignored; the height comes from the mesh. The query below slides along the
    // mesh border instead of crossing it.
    const glm::vec3 goal = start + glm::vec3(offset.x, 0.0f, offset.z);
    std::array<dtPolyRef, kMaxMoveVisited> visited{};
    int visitedCount = 0;
    glm::vec3 result = start;
    if (dtStatusFailed(mesh.query().moveAlongSurface(startRef, &start.x, &goal.x, &mesh.filter(), &result.x,
                                                     visited.data(), &visitedCount, kMaxMoveVisited)))
        return;
    const dtPolyRef endRef =
        visitedCount > 0 ? visited[static_cast<std::size_t>(visitedCount - 1)] : startRef;
    // The surface query does not put its result on the polygon's height, so it is asked for
    // separately; if that fails, the query's own height stays.
    float h = result.y;
    if (dtStatusSucceed(mesh.query().getPolyHeight(endRef, &result.x, &h))) result.y = h;
    m_nav->crowd().teleport(m_crowdIndex, endRef, result);
    writePosition(result);
    // teleport() cleared the crowd's target, so an unfinished path is planned again from the new
    // place to the same requested point.
    if (m_hasPath && !m_arrived) replan(*m_nav);
}

// ---- state ---------------------------------------------------------------------------------------------

bool NavMeshAgent::pathPending() const {
    if (!bound() || !m_nav) return false;
    const int state = m_nav->crowd().agent(m_crowdIndex).targetState;
    // setPath marks a path from planPath as valid at once. These states arise when the crowd
    // itself starts looking for a path, as when its corridor has become invalid.
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// Measured on the first call and then reused until a step or a path change marks it unknown. It is
// 0 without a path, so 0 alone does not mean that the agent arrived.
float NavMeshAgent::remainingDistance() const {
    if (!m_hasPath || !m_nav) return 0.0f;
    if (!m_remainingKnown) {
        m_remaining = pathLengthLeft(*m_nav);
        m_remainingKnown = true;
    }
    return m_remaining;
}

bool NavMeshAgent::remainingDistanceAtMost(float distance) const {
    // The straight line is a lower bound on the path, so when it already exceeds the distance the
    // corner query can be skipped.
    if (plainlyFurtherThan(distance)) return false;
    return remainingDistance() <= distance;
}

bool NavMeshAgent::remainingDistanceAbove(float distance) const {
    if (plainlyFurtherThan(distance)) return true;
    return remainingDistance() > distance;
}

bool NavMeshAgent::plainlyFurtherThan(float distance) const {
    // A measured length is kept for the frame and answers for itself; an arrived agent's is a straight line.
    if (!m_hasPath || m_arrived || m_remainingKnown || !m_nav || !bound() || !m_nav->mesh()) return false;
    const dtCrowdAgent& ag = m_nav->crowd().agent(m_crowdIndex);
    const float straight = glm::distance(toVec(ag.npos), toVec(ag.corridor.getTarget()));
    // With 10 in a straight line the bound is 10 * 0.999 - 0.001 = 9.989. Asked about 9.98 this
    // answers true; asked about 9.99 it answers false and the caller measures the path.
    return straight * (1.0f - kStraightLineSlack) - kStraightLineSlack > distance;
}

glm::vec3 NavMeshAgent::velocity() const {
    if (!bound() || !m_nav) return glm::vec3(0.0f);
    return toVec(m_nav->crowd().agent(m_crowdIndex).vel);
}

// More than a query: an unbound agent may be bound here, which moves its object onto the mesh.
bool NavMeshAgent::isOnNavMesh() {
    if (!isActiveAndEnabled() || !m_nav) return false;
    m_nav->update();
    bind(*m_nav);
    return bound() && m_nav->crowd().agent(m_crowdIndex).state == DT_CROWDAGENT_STATE_WALKING;
}

// ---- called by the navigation service ------------------------------------------------------------------

void NavMeshAgent::bind(Navigation& nav) {
    if (bound()) return;
    dtPolyRef ref = 0;
    glm::vec3 onMesh{0.0f};
    if (!nav.nearestPoly(transform().position(), Navigation::kSearchHalfExtents, ref, onMesh)) {
        if (nav.mesh() && !m_offMeshLogged)
            engine().log().warning("NavMeshAgent on '{}' is not close enough to the navigation mesh",
                                   gameObject().name());
        m_offMeshLogged = true;
        return;
    }
    const dtCrowdAgentParams params = crowdParams();
    const int index = nav.addToCrowd(*this, onMesh, params);
    // Without a slot the agent stays unbound, and beforeStep tries again.
    if (index < 0) return;
    m_crowdIndex = index;
    // The baseline that paramsChanged compares against, so it must hold what the crowd was given.
    m_pushed = params;
    m_offMeshLogged = false;
    // From here the object, the last known position and the crowd agent start from the same point
    // on the mesh.
    writePosition(onMesh);
}

void NavMeshAgent::unbind() {
    // A crowd that has been cleared has no slot to give back, but the index is forgotten in either
    // case so that it cannot point into a later crowd.
    if (bound() && m_nav && m_nav->crowd().ready()) m_nav->crowd().remove(m_crowdIndex);
    m_crowdIndex = -1;
}

void NavMeshAgent::replan(Navigation& nav) {
    // Uses the original request. If no path can be found any more, the agent drops it and the
    // crowd target too, rather than following a stale corridor.
    if (!planPath(nav, m_requested)) {
        m_hasPath = false;
        m_arrived = false;
        nav.crowd().stop(m_crowdIndex);
    }
}

void NavMeshAgent::beforeStep(Navigation& nav) {
    if (!bound()) {
        bind(nav);
        // Binding has just passed on the position and the settings, so nothing is left to compare.
        return;
    }
    const glm::vec3 position = transform().position();
    // A shift of 0.0005 is ignored and overwritten after the step; one of 0.5 moves the crowd
    // agent to the object.
    if (glm::distance(position, m_lastPosition) > kTeleportThreshold) placeAt(nav, position);
    // placeAt() unbinds an agent that was moved off the mesh.
    if (!bound()) return;
    const dtCrowdAgentParams params = crowdParams();
    if (paramsChanged(params)) {
        nav.crowd().setParams(m_crowdIndex, params);
        m_pushed = params;
    }
}

void NavMeshAgent::afterStep(Navigation& nav, float deltaTime) {
    if (!bound()) return;
    writePosition(toVec(nav.crowd().agent(m_crowdIndex).npos));
    turnTowardsVelocity(deltaTime);
    // Must be cleared between the position update and checkArrival, which would otherwise judge
    // arrival by the length from before the step.
    m_remainingKnown = false;
    if (m_hasPath && !m_arrived) checkArrival(nav);
}

// ---- helpers -------------------------------------------------------------------------------------------

dtPolyRef NavMeshAgent::currentPoly(Navigation& nav) {
    const dtCrowdAgent& ag = nav.crowd().agent(m_crowdIndex);
    // Needs a bound agent and an existing mesh. Returns 0 when no polygon is near, and the callers
    // then give up.
    const dtPolyRef ref = ag.corridor.getFirstPoly();
    if (nav.mesh()->navMesh().isValidPolyRef(ref)) return ref;
    // Carving rebuilt the tile under the agent, which renames its polygons.
    dtPolyRef found = 0;
    glm::vec3 onMesh{0.0f};
    if (!nav.nearestPoly(toVec(ag.npos), Navigation::kSearchHalfExtents, found, onMesh)) return 0;
    // Unlike teleport(), this keeps velocity and target, so a rebuilt tile does not stop a walking
    // agent.
    nav.crowd().resnap(m_crowdIndex, found, onMesh);
    return found;
}

bool NavMeshAgent::planPath(Navigation& nav, const glm::vec3& target) {
    dtPolyRef targetRef = 0;
    glm::vec3 goal{0.0f};
    if (!bound() || !nav.nearestPoly(target, Navigation::kSearchHalfExtents, targetRef, goal)) return false;
    // Called before npos is read below, since it may snap the agent to a new polygon.
    const dtPolyRef startRef = currentPoly(nav);
    if (!startRef) return false;
    const glm::vec3 start = toVec(nav.crowd().agent(m_crowdIndex).npos);
    const TiledNavMesh& mesh = *nav.mesh();
    // One less than kMaxPathPolys, which is also the limit setPath applies, so it does not cut the
    // path short.
    std::array<dtPolyRef, AgentCrowd::kMaxPathPolys - 1> polys{};
    int count = 0;
    if (dtStatusFailed(mesh.query().findPath(startRef, targetRef, &start.x, &goal.x, &mesh.filter(),
                                             polys.data(), &count, static_cast<int>(polys.size()))) ||
        count == 0)
        return false;
    glm::vec3 end = goal;
    const dtPolyRef last = polys[static_cast<std::size_t>(count - 1)];
    // When the target cannot be reached, the search still succeeds with a path towards it. The
    // path then ends at the point of its last polygon closest to the goal; if the goal polygon was
    // reached, the end is the goal itself.
    if (last != targetRef && dtStatusFailed(mesh.query().closestPointOnPoly(last, &goal.x, &end.x, nullptr)))
        return false;
    nav.crowd().setPath(m_crowdIndex, polys.data(), count, targetRef, goal, end);
    // The raw target is kept, not the snapped goal, so a later replan looks for the nearest point
    // on the mesh as it is then.
    m_requested = target;
    m_pathEnd = end;
    m_hasPath = true;
    m_arrived = false;
    m_remainingKnown = false;
    return true;
}

void NavMeshAgent::placeAt(Navigation& nav, const glm::vec3& position) {
    dtPolyRef ref = 0;
    glm::vec3 onMesh{0.0f};
    if (!nav.nearestPoly(position, Navigation::kSearchHalfExtents, ref, onMesh)) {
        // Moved off the mesh: the agent leaves the crowd until its object is back near the mesh.
        unbind();
        m_lastPosition = position;
        return;
    }
    nav.crowd().teleport(m_crowdIndex, ref, onMesh);
    writePosition(onMesh);
    // The teleport dropped the crowd's target, so the walk has to be planned again from the new
    // place.
    if (m_hasPath && !m_arrived) replan(nav);
}

void NavMeshAgent::writePosition(const glm::vec3& position) {
    transform().setPosition(position);
    // Read back: under a parent the stored value may differ in the last bits.
    m_lastPosition = transform().position();
}

void NavMeshAgent::turnTowardsVelocity(float deltaTime) {
    const glm::vec3 v = velocity();
    const glm::vec3 flat{v.x, 0.0f, v.z};
    // Only the horizontal direction counts, so slopes do not tilt the object. The speed test also
    // keeps a zero vector away from normalize.
    if (glm::length(flat) < kTurnMinSpeed || deltaTime <= 0.0f) return;
    const glm::quat goal = lookRotation(glm::normalize(flat));
    // The turn is limited by time: an angularSpeed of 120 over 0.02 seconds allows 2.4 degrees. A
    // negative speed counts as 0.
    transform().setRotation(
        rotateTowards(transform().rotation(), goal, std::max(angularSpeed, 0.0f) * deltaTime));
}

void NavMeshAgent::checkArrival(Navigation& nav) {
    const glm::vec3 position = toVec(nav.crowd().agent(m_crowdIndex).npos);
    const float threshold = std::max(stoppingDistance, kArrivalSnap);
    // A path is never shorter than the straight line, so most frames stop here.
    if (glm::distance(position, m_pathEnd) > threshold) return;
    // Being close in a straight line is not enough: the end may lie behind a wall with a long way
    // round, so the path length decides.
    const float left = remainingDistance();
    if (left > threshold) return;
    // With stoppingDistance 0 and 0.03 left, the agent is put on the end. With stoppingDistance 1
    // and 0.9 left, it halts where it stands.
    if (left > stoppingDistance) {
        // Read before teleport(), which resets the corridor.
        const dtPolyRef last = nav.crowd().agent(m_crowdIndex).corridor.getLastPoly();
        nav.crowd().teleport(m_crowdIndex, last, m_pathEnd);
        writePosition(m_pathEnd);
    } else {
        nav.crowd().halt(m_crowdIndex);
    }
    // The path still counts as present, but arrival is not tested again until a new plan clears
    // this.
    m_arrived = true;
    m_remainingKnown = false;
}

float NavMeshAgent::pathLengthLeft(const Navigation& nav) const {
    if (!bound() || !nav.mesh()) return 0.0f;
    const dtCrowdAgent& ag = nav.crowd().agent(m_crowdIndex);
    const glm::vec3 position = toVec(ag.npos);
    // After arrival the crowd has no target to follow, so the stored end is used instead of the
    // corridor.
    if (m_arrived) return glm::distance(position, m_pathEnd);
    const dtPathCorridor& corridor = ag.corridor;
    const glm::vec3 end = toVec(corridor.getTarget());
    // Asked every frame an agent nears its end: on the stack, and left unfilled past what the query writes.
    std::array<float, kMaxCorners * 3> corners;
    std::array<unsigned char, kMaxCorners> flags;
    int count = 0;
    if (dtStatusFailed(nav.mesh()->query().findStraightPath(&position.x, &end.x, corridor.getPath(),
                                                            corridor.getPathCount(), corners.data(),
                                                            flags.data(), nullptr, &count, kMaxCorners)) ||
        count == 0)
        return glm::distance(position, end);
    float total = 0.0f;
    glm::vec3 previous = position;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 corner = toVec(&corners[static_cast<std::size_t>(i) * 3]);
        // Sums the legs from the agent's position: corners at (3, 0, 0) and (3, 0, 4), seen from
        // the origin, give 3 + 4 = 7.
        total += glm::distance(previous, corner);
        previous = corner;
    }
    // Without the end flag the corners stopped short of the target, so the last stretch is added
    // as a straight line.
    if (!(flags[static_cast<std::size_t>(count - 1)] & DT_STRAIGHTPATH_END))
        total += glm::distance(previous, end);
    return total;
}

dtCrowdAgentParams NavMeshAgent::crowdParams() const {
    dtCrowdAgentParams p;
    // Fields not assigned below must be zero rather than indeterminate.
    std::memset(&p, 0, sizeof(p));
    p.radius = std::max(radius, 0.01f);
    p.height = std::max(height, 0.01f);
    p.maxAcceleration = std::max(acceleration, 0.0f);
    // Stopping works through the speed limit alone, so the path stays and the agent goes on once
    // isStopped is cleared.
    p.maxSpeed = isStopped ? 0.0f : std::max(speed, 0.0f);
    p.collisionQueryRange = p.radius * 12.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    // Less important agents keep further from others and hold less to their own course.
    // The default priority keeps the weight of 2 agents always had.
    const float priority = static_cast<float>(std::clamp(avoidancePriority, 0, 99));
    // Rises from 1 at priority 0 through 2 at 50 to 3 at 99. The upper half divides by 49 because
    // it spans 50 to 99.
    p.separationWeight = priority <= 50.0f ? 1.0f + priority / 50.0f : 2.0f + (priority - 50.0f) / 49.0f;
    p.obstacleAvoidanceType = static_cast<unsigned char>(AgentCrowd::priorityBand(avoidancePriority));
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE;
    // Separation pushes within the whole query range, further than neighbouring stand points (a queue,
    // entrance points) lie: near its end an agent would be held short of its point for good, so it
    // keeps its distance from others only on the way.
    if (!approachingEnd(p.collisionQueryRange)) p.updateFlags |= DT_CROWD_SEPARATION;
    return p;
}

bool NavMeshAgent::approachingEnd(float range) const {
    // Uses the last written position because bind() builds the settings before the agent has a
    // slot. Arrival is not tested, so separation stays off for an agent waiting at its end. For a
    // radius of 0.5 the range is 6.
    return m_hasPath && glm::distance(m_lastPosition, m_pathEnd) <= range;
}

bool NavMeshAgent::paramsChanged(const dtCrowdAgentParams& p) const {
    // The two ranges are left out because they follow from the radius. Another setting that varies
    // must be compared here, or its changes will not reach the crowd.
    return p.radius != m_pushed.radius || p.height != m_pushed.height ||
           p.maxAcceleration != m_pushed.maxAcceleration || p.maxSpeed != m_pushed.maxSpeed ||
           p.separationWeight != m_pushed.separationWeight || p.updateFlags != m_pushed.updateFlags ||
           p.obstacleAvoidanceType != m_pushed.obstacleAvoidanceType;
}

} // namespace engine
