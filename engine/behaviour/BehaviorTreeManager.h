#pragma once

#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace engine::bt {

class BehaviorTree;

// The run's tree manager (in the engine's store, created when the first tree component wakes). In the
// BehaviourTrees phase of every frame it ticks each running tree once, one after another, in the
// creation order of their tree components. It also keeps the documents loaded from the data folder.
class BehaviorTreeManager {
public:
    BehaviorTreeManager() = default;
    ~BehaviorTreeManager();
    BehaviorTreeManager(const BehaviorTreeManager&) = delete;
    BehaviorTreeManager& operator=(const BehaviorTreeManager&) = delete;

    // The manager when one exists, else null.
    static BehaviorTreeManager* find(Engine& engine);
    static BehaviorTreeManager& ensure(Engine& engine);

    void add(BehaviorTree& component);
    void remove(BehaviorTree& component);
    // Loads the component's tree when needed and restarts it from its root; its first tick is the next
    // frame's.
    void restart(BehaviorTree& component);
    void tickAll();
    std::size_t treeCount() const;

    // A document under the data folder, loaded once; null (the error logged once) when it cannot be.
    std::shared_ptr<const TreeDocument> document(const std::string& relativePath);

private:
    struct Entry {
        std::uint64_t id = 0;
        Ref<BehaviorTree> component;
    };
    void attach(Engine& engine);
    void insertSorted(const Entry& entry);
    void applyChanges();

    Engine* m_engine = nullptr;
    int m_handler = 0;
    bool m_ticking = false;
    std::vector<Entry> m_entries;
    std::vector<Entry> m_pendingAdds;
    std::map<std::string, std::shared_ptr<const TreeDocument>> m_documents;
};

} // namespace engine::bt
