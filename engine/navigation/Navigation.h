#pragma once

#include "engine/core/Ref.h"
#include "engine/navigation/AgentCrowd.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshStore.h"
#include "engine/navigation/TiledNavMesh.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;
class Object;
class NavMeshAgent;
class NavMeshObstacleBox;
class NavMeshSurface;

// The run's navigation: one mesh built from every data set and surface, queries over it, the carving
// obstacles and the agents. Changes (a data set added or removed, an owner destroyed, an obstacle switched)
// are applied on the next need: a query, an agent call or the navigation phase. Lives in the engine's
// per-run store; `of` creates it and hooks its step into the frame's navigation phase.
class Navigation {
public:
    // Around a point, how far the mesh is searched for path ends, destinations and agent placement.
    static constexpr glm::vec3 kSearchHalfExtents{1.0f, 2.0f, 1.0f};

    Navigation() = default;
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    static Navigation& of(Engine& engine);
    // Null while nothing in the run used navigation.
    static Navigation* find(Engine& engine);

    // Data sets. One added with an owner is dropped when the owner is destroyed, so a scene that is
    // loaded again adds its mesh afresh instead of stacking a copy; without an owner it stays until removed.
    NavMeshDataInstance addNavMeshData(const NavMeshData& data, const glm::vec3& position = glm::vec3(0.0f),
                                       const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                       const Object* owner = nullptr);
    bool removeNavMeshData(NavMeshDataInstance instance);
    // Every data set, surfaces' included.
    void removeAllNavMeshData();
    bool isValid(NavMeshDataInstance instance) const;
    int dataSetCount() const;

    // Queries, over all areas of the mesh.
    // The mesh point nearest `position` no farther than `maxDistance`.
    std::optional<glm::vec3> samplePosition(const glm::vec3& position, float maxDistance);
    // True with corners when a path exists, partial when the end cannot be reached.
    bool calculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
    // Whether the mesh lies under or over `position` within `verticalTolerance`.
    bool isOnNavMesh(const glm::vec3& position, float verticalTolerance = 0.25f);
    bool hasNavMesh();

    // Applies pending changes now (also done by every query and in the navigation phase).
    void update();
    // Advances the agents by one frame of `deltaTime` seconds (the navigation phase calls it).
    void step(float deltaTime);

    // Used by the components.
    NavMeshDataInstance addSurface(NavMeshSurface& surface);
    void markDirty() { m_dirty = true; }
    void registerObstacle(NavMeshObstacleBox& obstacle);
    void unregisterObstacle(NavMeshObstacleBox& obstacle);
    void registerAgent(NavMeshAgent& agent);
    void unregisterAgent(NavMeshAgent& agent);
    // Where built meshes are loaded from and stored (<dataPath>/navmesh).
    NavMeshStore& store() { return m_store; }
    TiledNavMesh* mesh() { return m_mesh.get(); }
    const TiledNavMesh* mesh() const { return m_mesh.get(); }
    AgentCrowd& crowd() { return m_crowd; }
    const AgentCrowd& crowd() const { return m_crowd; }
    // Mesh point nearest `position` within `halfExtents`; false when there is none.
    bool nearestPoly(const glm::vec3& position, const glm::vec3& halfExtents, dtPolyRef& ref,
                     glm::vec3& nearest) const;
    // Adds an agent to the crowd at `position`, growing the crowd when it is full; -1 without a mesh.
    int addToCrowd(NavMeshAgent& agent, const glm::vec3& position, const dtCrowdAgentParams& params);

private:
    struct DataSet {
        std::uint32_t id = 0;
        NavMeshData data;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        std::shared_ptr<LifeToken> owner;
        Ref<NavMeshSurface> surface;
    };
    struct Carver {
        Ref<NavMeshObstacleBox> obstacle;
        std::vector<dtObstacleRef> pieces;
        CarveBox box;
        // What the box was derived from, so a carver that did not move is passed over.
        bool derived = false;
        bool wanted = false;
        std::uint64_t stamp = 0;
        glm::vec3 size{0.0f};
        glm::vec3 center{0.0f};
    };
    static bool unchanged(const Carver& carver, const NavMeshObstacleBox& obstacle);

    void attach(Engine& engine);
    NavMeshDataInstance addDataSet(DataSet set);
    void dropDeadDataSets();
    void rebuild();
    bool syncCarvers();
    bool carveBoxFor(const NavMeshObstacleBox& obstacle, CarveBox& box) const;
    void rebindAgents();
    bool crowdFits(float radius, int extra) const;
    void resetCrowd(int extra);

    Engine* m_engine = nullptr;
    int m_phaseHandler = 0;
    std::vector<DataSet> m_dataSets;
    std::uint32_t m_nextId = 1;
    bool m_dirty = false;
    NavMeshStore m_store;
    std::unique_ptr<TiledNavMesh> m_mesh;
    std::vector<Carver> m_carvers;
    std::vector<std::vector<dtObstacleRef>> m_pendingRemovals;
    // In creation order, so every frame moves them in the same order.
    std::vector<NavMeshAgent*> m_agents;
    AgentCrowd m_crowd;
};

} // namespace engine
