/*
 * Holds the tree components sorted by instance id and ticks their trees from a phase handler
 * registered with the engine. A tree's tick can run code that creates or destroys components, so
 * m_entries keeps its size and order while m_ticking is set. Additions wait in a second list and
 * removals leave null entries, and applyChanges settles both after the loop.
 */
#include "engine/behaviour/BehaviorTreeManager.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine::bt {

BehaviorTreeManager::~BehaviorTreeManager() {
    // The handler captures this, so it must not outlive the manager.
    if (m_engine && m_handler) m_engine->removePhaseHandler(m_handler);
}

BehaviorTreeManager* BehaviorTreeManager::find(Engine& engine) {
    BehaviorTreeManager* manager = engine.findStore<BehaviorTreeManager>();
    return manager && manager->m_engine ? manager : nullptr;
}

BehaviorTreeManager& BehaviorTreeManager::ensure(Engine& engine) {
    BehaviorTreeManager& manager = engine.store<BehaviorTreeManager>();
    if (!manager.m_engine) manager.attach(engine);
    return manager;
}

void BehaviorTreeManager::attach(Engine& engine) {
    m_engine = &engine;
    m_handler = engine.addPhaseHandler(FramePhase::BehaviourTrees, [this] { tickAll(); });
}

void BehaviorTreeManager::add(BehaviorTree& component) {
    const Entry entry{component.instanceId(), Ref<BehaviorTree>(&component)};
    // A component added during the loop is therefore not ticked before the next tickAll.
    if (m_ticking)
        m_pendingAdds.push_back(entry);
    else
        insertSorted(entry);
}

void BehaviorTreeManager::insertSorted(const Entry& entry) {
    // Finds the first entry whose id is not smaller: with ids 3 and 8, a new 5 goes before 8. An
    // id already present is left alone, so no component is ticked twice.
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), entry.id,
                               [](const Entry& e, std::uint64_t id) { return e.id < id; });
    if (it != m_entries.end() && it->id == entry.id) return;
    m_entries.insert(it, entry);
}

void BehaviorTreeManager::remove(BehaviorTree& component) {
    const std::uint64_t id = component.instanceId();
    for (Entry& e : m_entries) {
        if (e.id == id) e.component.reset();
    }
    // Waiting entries can be erased even during a tick, because the loop does not walk this list.
    std::erase_if(m_pendingAdds, [id](const Entry& e) { return e.id == id; });
    if (!m_ticking) applyChanges();
}

void BehaviorTreeManager::restart(BehaviorTree& component) {
    if (!component.loadTree()) return;
    // A successful loadTree guarantees that m_tree is set.
    component.m_tree->restart();
}

void BehaviorTreeManager::tickAll() {
    m_ticking = true;
    const std::int64_t frame = m_engine->time().frameCount;
    // Entries added meanwhile wait in m_pendingAdds and removed ones are only nulled, so indices hold.
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        BehaviorTree* component = m_entries[i].component.get();
        if (!component) continue;
        if (std::shared_ptr<Tree> tree = component->tickable(frame)) tree->tick();
    }
    m_ticking = false;
    applyChanges();
}

void BehaviorTreeManager::applyChanges() {
    // Null entries go first, then the waiting ones are placed by id, so the order does not depend
    // on when they were added.
    std::erase_if(m_entries, [](const Entry& e) { return !e.component; });
    for (const Entry& e : m_pendingAdds) {
        if (e.component) insertSorted(e);
    }
    m_pendingAdds.clear();
}

std::size_t BehaviorTreeManager::treeCount() const {
    std::size_t n = 0;
    for (const Entry& e : m_entries)
        n += e.component ? 1 : 0;
    // Counts registered components, including those still waiting, whether or not their trees are
    // loaded or running.
    return n + m_pendingAdds.size();
}

std::shared_ptr<const TreeDocument> BehaviorTreeManager::document(const std::string& relativePath) {
    auto it = m_documents.find(relativePath);
    if (it != m_documents.end()) return it->second;
    TreeDocument::LoadResult loaded = TreeDocument::fromDataFolder(*m_engine, relativePath);
    if (!loaded) m_engine->log().error("{}", loaded.error);
    // The result is kept even when it is null, so a path that failed is not read again during this
    // manager's life.
    m_documents.emplace(relativePath, loaded.document);
    return loaded.document;
}

} // namespace engine::bt
