/*
 * Gathers the boxes of the data sets and surfaces into one mesh, cuts the carving obstacles into
 * it and moves the agents' crowd over it. Most changes only set m_dirty or queue work; update
 * applies them in a fixed order: dead owners, rebuild, carvers. step, hasNavMesh, samplePosition,
 * isOnNavMesh and calculatePath call update first, while nearestPoly and addToCrowd use the mesh
 * as it stands. The crowd, the agents' crowd indices and the carvers' pieces belong to one mesh,
 * so a rebuild discards them all together.
 */
#include "engine/navigation/Navigation.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBoxes.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshObstacleBox.h"
#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMinCrowdCapacity = 64;
// Floor for the crowd's largest agent radius, so agents up to this size do not force a crowd reset
// by their radius.
constexpr float kMinCrowdRadius = 1.0f;
constexpr int kMaxPathCorners = 256;
// How far off the mesh, across, a point still counts as on it.
constexpr float kOnMeshSlack = 0.01f;
// A carving obstacle that moves less than this keeps its cut.
constexpr float kCarveMoveThreshold = 1e-3f;

// Doubles from the minimum until the agents fit: 64 agents give 64, 65 give 128. The spare room
// keeps single additions from resetting the crowd each time.
int capacityFor(int agents) {
    int capacity = kMinCrowdCapacity;
    while (capacity < agents)
        capacity *= 2;
    return capacity;
}

// The yaw difference is not wrapped, so a turn across plus or minus pi counts as a move and the
// box is simply cut again.
bool moved(const CarveBox& a, const CarveBox& b) {
    return glm::distance(a.center, b.center) > kCarveMoveThreshold ||
           glm::distance(a.halfExtents, b.halfExtents) > kCarveMoveThreshold ||
           std::abs(a.yawRadians - b.yawRadians) > kCarveMoveThreshold;
}

} // namespace

Navigation::~Navigation() {
    // Agents can outlive this object, so their pointer back to it and their index into its crowd
    // are cleared here.
    for (NavMeshAgent* agent : m_agents) {
        agent->m_crowdIndex = -1;
        agent->m_nav = nullptr;
    }
    if (m_engine && m_phaseHandler) m_engine->removePhaseHandler(m_phaseHandler);
}

Navigation& Navigation::of(Engine& engine) {
    Navigation& nav = engine.store<Navigation>();
    // The store creates the object without an engine, so the first call attaches it; the test
    // keeps the phase handler from being added twice.
    if (!nav.m_engine) nav.attach(engine);
    return nav;
}

Navigation* Navigation::find(Engine& engine) {
    return engine.findStore<Navigation>();
}

void Navigation::attach(Engine& engine) {
    m_engine = &engine;
    m_store.attach(engine.log(), std::filesystem::path(engine.settings().dataPath) / "navmesh");
    // The handler captures `this`, which is why the destructor has to remove it.
    m_phaseHandler =
        engine.addPhaseHandler(FramePhase::Navigation, [this] { step(m_engine->time().deltaTime); });
}

// ---- data sets -----------------------------------------------------------------------------------------

NavMeshDataInstance Navigation::addNavMeshData(const NavMeshData& data, const glm::vec3& position,
                                               const glm::quat& rotation, const Object* owner) {
    if (owner && !owner->isAlive()) {
        m_engine->log().warning("Navigation: a navigation-mesh data set was added for a destroyed owner");
        return {};
    }
    DataSet set;
    set.data = data;
    set.position = position;
    set.rotation = glm::normalize(rotation);
    if (owner) set.owner = owner->lifeToken();
    return addDataSet(std::move(set));
}

NavMeshDataInstance Navigation::addSurface(NavMeshSurface& surface) {
    DataSet set;
    set.owner = surface.lifeToken();
    set.surface = &surface;
    return addDataSet(std::move(set));
}

NavMeshDataInstance Navigation::addDataSet(DataSet set) {
    // Ids count up from 1, which leaves 0 to mean no data set; removeNavMeshData and isValid both
    // refuse it.
    set.id = m_nextId++;
    const NavMeshDataInstance instance{set.id};
    m_dataSets.push_back(std::move(set));
    m_dirty = true;
    return instance;
}

bool Navigation::removeNavMeshData(NavMeshDataInstance instance) {
    auto it = std::find_if(m_dataSets.begin(), m_dataSets.end(),
                           [&](const DataSet& s) { return s.id == instance.id && instance.id != 0; });
    if (it == m_dataSets.end()) return false;
    m_dataSets.erase(it);
    m_dirty = true;
    return true;
}

void Navigation::removeAllNavMeshData() {
    // Removing nothing leaves the mesh alone, so an empty call costs no rebuild.
    if (!m_dataSets.empty()) m_dirty = true;
    m_dataSets.clear();
}

// A set whose owner has died counts as gone at once, even though dropDeadDataSets erases it only
// at the next update.
bool Navigation::isValid(NavMeshDataInstance instance) const {
    return std::any_of(m_dataSets.begin(), m_dataSets.end(), [&](const DataSet& s) {
        return instance.id != 0 && s.id == instance.id && (!s.owner || s.owner->alive);
    });
}

int Navigation::dataSetCount() const {
    return static_cast<int>(std::count_if(m_dataSets.begin(), m_dataSets.end(),
                                          [](const DataSet& s) { return !s.owner || s.owner->alive; }));
}

// An owner's death is noticed by looking at its life token here, not by a call from the owner, so
// this has to run before m_dirty is tested.
void Navigation::dropDeadDataSets() {
    const auto removed =
        std::erase_if(m_dataSets, [](const DataSet& s) { return s.owner && !s.owner->alive; });
    if (removed > 0) m_dirty = true;
}

// ---- building ------------------------------------------------------------------------------------------

void Navigation::update() {
    dropDeadDataSets();
    if (m_dirty) rebuild();
    // After a rebuild the carvers are already in step and the agents replanned, so this normally
    // reports a change only for obstacles that were switched, moved or resized on an existing
    // mesh.
    if (syncCarvers()) {
        for (NavMeshAgent* agent : m_agents) {
            if (agent->bound() && agent->m_hasPath && !agent->m_arrived) agent->replan(*this);
        }
    }
}

void Navigation::rebuild() {
    // Cleared before the build, so a build that fails is not tried again on each update but waits
    // for the next change.
    m_dirty = false;
    // The crowd works on the mesh's navigation data, so it is emptied before m_mesh is reset
    // below.
    m_crowd.clear();
    for (NavMeshAgent* agent : m_agents)
        agent->m_crowdIndex = -1;
    // Queued removals and carver pieces refer to obstacles of the old mesh and mean nothing in the
    // new one. Clearing `derived` makes syncCarvers work out each box again, which also picks up
    // new agent sizes from the settings.
    m_pendingRemovals.clear();
    for (Carver& carver : m_carvers) {
        carver.pieces.clear();
        carver.derived = false;
    }
    m_mesh.reset();

    NavMeshGeometry geometry;
    const NavMeshBuildSettings* settings = nullptr;
    for (const DataSet& set : m_dataSets) {
        if (NavMeshSurface* surface = set.surface.get()) {
            surface->collect(geometry);
            // The first set in order of addition supplies the settings for the whole mesh; those
            // of later sets are ignored.
            if (!settings) settings = &surface->settings;
            continue;
        }
        for (const NavMeshBox& box : set.data.walkables)
            geometry.addWalkable(navMeshBoxPlaced(box, set.position, set.rotation));
        for (const NavMeshBox& box : set.data.obstacles)
            geometry.addObstacle(navMeshBoxPlaced(box, set.position, set.rotation));
        if (!settings) settings = &set.data.settings;
    }
    // No settings means there are no data sets, so the run is left without a mesh and without a
    // warning.
    if (!settings) return;
    std::string error;
    auto mesh = m_store.make(geometry, *settings, error);
    if (!mesh) {
        m_engine->log().warning("Navigation: no navigation mesh was built: {}", error);
        return;
    }
    m_mesh = std::move(mesh);
    // The cuts go in before the agents are bound, so they are placed and planned on the carved
    // mesh.
    syncCarvers();
    rebindAgents();
}

bool Navigation::carveBoxFor(const NavMeshObstacleBox& obstacle, CarveBox& box) const {
    const NavMeshBox world = obstacle.worldBox();
    const auto corners = NavMeshGeometry::corners(world);
    glm::vec3 lo = corners[0];
    glm::vec3 hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const NavMeshBuildSettings& s = m_mesh->settings();
    const glm::vec3 up = world.rotation * kUp;
    // Up to a tilt of about 2.6 degrees (cosine 0.999) the box counts as upright and keeps its
    // yaw. An upside-down box has up.y near -1 and takes the other branch.
    if (up.y > 0.999f) {
        const glm::vec3 fwd = world.rotation * kForward;
        // A forward direction along +z gives yaw 0, one along +x gives half pi.
        box.yawRadians = std::atan2(fwd.x, fwd.z);
        box.center = world.position;
        box.halfExtents = world.size * 0.5f;
    } else {
        // A tilted box carves the upright box around it.
        box.yawRadians = 0.0f;
        box.center = (lo + hi) * 0.5f;
        box.halfExtents = (hi - lo) * 0.5f;
    }
    // Carving comes after the build's erosion, so the cut keeps the agent's radius itself; it also
    // reaches an agent's height below the box, where an agent would not fit under it.
    box.halfExtents.x += s.agentRadius;
    box.halfExtents.z += s.agentRadius;
    // The centre is recomputed because only the bottom is lowered. A box from y 1 to 3 with an
    // agent height of 2 gets bottom -1, centre 1 and half height 2.
    const float bottom = lo.y - s.agentHeight;
    box.center.y = (bottom + hi.y) * 0.5f;
    box.halfExtents.y = (hi.y - bottom) * 0.5f;
    return box.halfExtents.x > 0.0f && box.halfExtents.z > 0.0f;
}

// Whether the obstacle still stands, and is sized, as when its box was last derived.
bool Navigation::unchanged(const Carver& carver, const NavMeshObstacleBox& obstacle) {
    const bool wanted = obstacle.carve && obstacle.isActiveAndEnabled();
    return wanted == carver.wanted && obstacle.transform().changeStamp() == carver.stamp &&
           obstacle.size == carver.size && obstacle.center == carver.center;
}

// Brings the cuts in line with the obstacles and returns whether the mesh was touched, which tells
// update to replan the agents. Removals queued by unregisterObstacle go first, then each carver is
// skipped, uncut, cut or recut.
bool Navigation::syncCarvers() {
    if (!m_mesh) return false;
    bool changed = !m_pendingRemovals.empty();
    for (const auto& pieces : m_pendingRemovals)
        m_mesh->removeCarve(pieces);
    m_pendingRemovals.clear();
    for (Carver& carver : m_carvers) {
        const NavMeshObstacleBox* obstacle = carver.obstacle.get();
        if (obstacle && carver.derived && unchanged(carver, *obstacle)) continue;
        CarveBox box;
        const bool wanted =
            obstacle && obstacle->carve && obstacle->isActiveAndEnabled() && carveBoxFor(*obstacle, box);
        if (obstacle) {
            carver.derived = true;
            // Holds the obstacle's switches, not the outcome of carveBoxFor, because that is what
            // unchanged compares. Otherwise a switched-on box that yields no cut would be derived
            // again on every call.
            carver.wanted = obstacle->carve && obstacle->isActiveAndEnabled();
            carver.stamp = obstacle->transform().changeStamp();
            carver.size = obstacle->size;
            carver.center = obstacle->center;
        }
        // `box` is filled only when `wanted` is true, so that test must come first. The comparison
        // is with the box last cut, not the last position seen, so slow drift adds up: three moves
        // of 0.0005 make 0.0015 and trigger a new cut.
        if (!carver.pieces.empty() && (!wanted || moved(box, carver.box))) {
            m_mesh->removeCarve(carver.pieces);
            carver.pieces.clear();
            changed = true;
        }
        if (wanted && carver.pieces.empty()) {
            carver.pieces = m_mesh->addCarve(box);
            carver.box = box;
            if (carver.pieces.empty())
                m_engine->log().warning("Navigation: too many carving obstacles; one is ignored");
            changed = true;
        }
    }
    // One flush covers all removals and additions of this pass.
    if (changed) m_mesh->flush();
    return changed;
}

void Navigation::registerObstacle(NavMeshObstacleBox& obstacle) {
    const bool known = std::any_of(m_carvers.begin(), m_carvers.end(),
                                   [&](const Carver& c) { return c.obstacle.get() == &obstacle; });
    // The new carver has `derived` false, so the next syncCarvers looks at it whatever its state.
    // Boxes without `carve` are kept as well, so switching it on later is seen.
    if (!known) m_carvers.push_back({&obstacle, {}, {}});
}

void Navigation::unregisterObstacle(NavMeshObstacleBox& obstacle) {
    auto it = std::find_if(m_carvers.begin(), m_carvers.end(),
                           [&](const Carver& c) { return c.obstacle.rawUnchecked() == &obstacle; });
    if (it == m_carvers.end()) return;
    // The carver goes now, but its cut stays in the mesh until the next syncCarvers; the pieces
    // are moved out because erasing the carver would lose the only references to them.
    if (!it->pieces.empty()) m_pendingRemovals.push_back(std::move(it->pieces));
    m_carvers.erase(it);
}

// ---- agents --------------------------------------------------------------------------------------------

void Navigation::registerAgent(NavMeshAgent& agent) {
    agent.m_nav = this;
    // A second registration only refreshes m_nav; a duplicate entry would step the agent twice a
    // frame.
    if (std::find(m_agents.begin(), m_agents.end(), &agent) != m_agents.end()) return;
    // Inserting by instance id keeps the list sorted: with 3 and 7 present, 5 goes between them.
    auto at = std::upper_bound(
        m_agents.begin(), m_agents.end(), &agent,
        [](const NavMeshAgent* a, const NavMeshAgent* b) { return a->instanceId() < b->instanceId(); });
    m_agents.insert(at, &agent);
}

void Navigation::unregisterAgent(NavMeshAgent& agent) {
    // Unbinding comes first, while the agent still has its m_nav.
    agent.unbind();
    std::erase(m_agents, &agent);
    agent.m_nav = nullptr;
}

// With 64 active agents and a capacity of 64, one extra does not fit; neither does a radius above
// the one the crowd was set up for.
bool Navigation::crowdFits(float radius, int extra) const {
    return m_crowd.ready() && m_crowd.activeCount() + extra <= m_crowd.capacity() &&
           radius <= m_crowd.maxAgentRadius();
}

// Capacity and largest radius are fixed when a crowd is set up, so growing either means starting
// over. The agents that were bound are noted before their indices are cleared, then bound to the
// new crowd and replanned if still under way. If the set-up fails, all agents stay unbound.
void Navigation::resetCrowd(int extra) {
    std::vector<NavMeshAgent*> wereBound;
    for (NavMeshAgent* agent : m_agents) {
        if (agent->bound()) wereBound.push_back(agent);
        agent->m_crowdIndex = -1;
    }
    float radius = kMinCrowdRadius;
    // Every registered agent counts, bound or not, so one that binds later does not force another
    // reset by its radius.
    for (const NavMeshAgent* agent : m_agents)
        radius = std::max(radius, agent->radius);
    if (!m_crowd.reset(m_mesh->navMesh(), capacityFor(static_cast<int>(m_agents.size()) + extra), radius)) {
        m_engine->log().error("Navigation: the agent crowd could not be set up");
        return;
    }
    for (NavMeshAgent* agent : wereBound) {
        agent->bind(*this);
        if (agent->bound() && agent->m_hasPath && !agent->m_arrived) agent->replan(*this);
    }
}

void Navigation::rebindAgents() {
    resetCrowd(0);
    for (NavMeshAgent* agent : m_agents) {
        // Read before bind, so the choice to replan rests on the agent's state from before the
        // rebuild. An agent that finds no place on the new mesh loses its path.
        const bool hadPath = agent->m_hasPath && !agent->m_arrived;
        agent->bind(*this);
        if (hadPath && agent->bound())
            agent->replan(*this);
        else if (!agent->bound())
            agent->m_hasPath = false;
    }
}

int Navigation::addToCrowd(NavMeshAgent& agent, const glm::vec3& position, const dtCrowdAgentParams& params) {
    if (!m_mesh) return -1;
    if (!crowdFits(agent.radius, 1)) resetCrowd(1);
    return m_crowd.add(position, params);
}

bool Navigation::nearestPoly(const glm::vec3& position, const glm::vec3& halfExtents, dtPolyRef& ref,
                             glm::vec3& nearest) const {
    ref = 0;
    if (!m_mesh) return false;
    const dtStatus status =
        m_mesh->query().findNearestPoly(&position.x, &halfExtents.x, &m_mesh->filter(), &ref, &nearest.x);
    // Detour reports success even when no polygon lies in the search box and leaves the reference
    // 0, so both are tested.
    return dtStatusSucceed(status) && ref != 0;
}

void Navigation::step(float deltaTime) {
    update();
    if (!m_mesh) return;
    if (m_crowd.ready()) {
        // An agent's radius may have grown since the crowd was set up. One reset is enough, as it
        // takes the largest radius of all agents.
        for (const NavMeshAgent* agent : m_agents) {
            if (agent->radius > m_crowd.maxAgentRadius()) {
                resetCrowd(0);
                break;
            }
        }
    }
    // The loops walk a copy, so agents registering or leaving during these calls do not disturb
    // the iteration.
    const std::vector<NavMeshAgent*> agents = m_agents;
    for (NavMeshAgent* agent : agents)
        agent->beforeStep(*this);
    // With a delta of zero the crowd stands still, but the agents' calls before and after it still
    // run.
    if (deltaTime > 0.0f) m_crowd.update(deltaTime);
    for (NavMeshAgent* agent : agents)
        agent->afterStep(*this, deltaTime);
}

// ---- queries -------------------------------------------------------------------------------------------

bool Navigation::hasNavMesh() {
    update();
    return m_mesh != nullptr;
}

std::optional<glm::vec3> Navigation::samplePosition(const glm::vec3& position, float maxDistance) {
    update();
    // Written as a negated comparison so that NaN is refused along with negative distances.
    if (!m_mesh || !(maxDistance >= 0.0f)) return std::nullopt;
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    if (!nearestPoly(position, glm::vec3(maxDistance), ref, nearest)) return std::nullopt;
    // The search covers a cube, whose corners lie farther away than maxDistance: with 2, a point
    // offset by 2 in both x and z is about 2.83 away and is rejected.
    if (glm::distance(position, nearest) > maxDistance + 1e-4f) return std::nullopt;
    return nearest;
}

bool Navigation::isOnNavMesh(const glm::vec3& position, float verticalTolerance) {
    update();
    dtPolyRef ref = 0;
    glm::vec3 nearest{0.0f};
    // The extent is clamped to zero for the search only; a negative tolerance still fails the last
    // comparison, so the result is false.
    const glm::vec3 extents{kOnMeshSlack, std::max(verticalTolerance, 0.0f), kOnMeshSlack};
    if (!nearestPoly(position, extents, ref, nearest)) return false;
    const glm::vec2 across{nearest.x - position.x, nearest.z - position.z};
    return glm::length(across) <= kOnMeshSlack && std::abs(nearest.y - position.y) <= verticalTolerance;
}

bool Navigation::calculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
    // Cleared before anything can fail, so each early return leaves the path Invalid and without
    // corners.
    path.clear();
    update();
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    // This also covers the missing mesh, since nearestPoly then returns false; m_mesh can be used
    // from here on.
    if (!nearestPoly(from, kSearchHalfExtents, startRef, start) ||
        !nearestPoly(to, kSearchHalfExtents, endRef, end))
        return false;
    dtNavMeshQuery& query = m_mesh->query();
    std::vector<dtPolyRef> polys(AgentCrowd::kMaxPathPolys);
    int count = 0;
    const dtStatus found = query.findPath(startRef, endRef, &start.x, &end.x, &m_mesh->filter(), polys.data(),
                                          &count, static_cast<int>(polys.size()));
    if (dtStatusFailed(found) || count == 0) return false;
    // When the end is out of reach Detour returns the way to the polygon nearest to it, so the
    // last polygon differs from endRef. A route too long for the buffer is cut short and counts as
    // partial too.
    const bool partial = polys[static_cast<std::size_t>(count - 1)] != endRef;
    if (partial) {
        glm::vec3 reachable = end;
        // The end moves onto the last polygon reached, so the corners stop there instead of aiming
        // at a point outside the corridor.
        query.closestPointOnPoly(polys[static_cast<std::size_t>(count - 1)], &end.x, &reachable.x, nullptr);
        end = reachable;
    }

    std::vector<float> corners(kMaxPathCorners * 3);
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&start.x, &end.x, polys.data(), count, corners.data(), nullptr,
                                              nullptr, &cornerCount, kMaxPathCorners)) ||
        cornerCount == 0)
        return false;
    for (int i = 0; i < cornerCount; ++i) {
        // Corners are packed as three floats each, so corner 2 starts at index 6.
        const auto k = static_cast<std::size_t>(i) * 3;
        path.corners.emplace_back(corners[k], corners[k + 1], corners[k + 2]);
    }
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return true;
}

} // namespace engine
