/*
 * Ties a component's life cycle to its tree instance: waking registers it with the manager,
 * enabling and disabling unpause and pause the tree, and destruction stops and unregisters it. The
 * tree is built lazily by loadTree, so m_tree can be null in every other method.
 */
#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/BehaviorTreeManager.h"
#include "engine/core/Engine.h"

namespace engine::bt {

void BehaviorTree::setDocument(std::shared_ptr<const TreeDocument> document) {
    if (m_tree) m_tree->stop();
    m_tree.reset();
    m_document = std::move(document);
    // A new document gets its own error report if it turns out to be unusable.
    m_reportedMissing = false;
}

bool BehaviorTree::loadTree() {
    if (m_tree) return true;
    if (!m_document && !treePath.empty())
        m_document = BehaviorTreeManager::ensure(engine()).document(treePath);
    if (!m_document) {
        if (!m_reportedMissing)
            engine().log().error("behaviour tree on '{}': no usable tree document", gameObject().name());
        m_reportedMissing = true;
        return false;
    }
    m_tree = m_document->instantiate(engine(), gameObject());
    if (!m_tree) return false;
    // onDisable may have run before the tree existed, so a tree loaded on an inactive object has
    // to be paused here.
    m_tree->setPaused(!isActiveAndEnabled());
    return true;
}

bool BehaviorTree::startTree() {
    if (!loadTree()) return false;
    m_tree->start();
    return true;
}

void BehaviorTree::stopTree() {
    if (m_tree) m_tree->stop();
}

bool BehaviorTree::restartTree() {
    BehaviorTreeManager* manager = BehaviorTreeManager::find(engine());
    if (!manager) return false;
    manager->restart(*this);
    return true;
}

void BehaviorTree::awake() {
    BehaviorTreeManager::ensure(engine()).add(*this);
}

void BehaviorTree::onEnable() {
    if (m_tree) m_tree->setPaused(false);
}

void BehaviorTree::onDisable() {
    if (m_tree) m_tree->setPaused(true);
}

void BehaviorTree::onDestroy() {
    if (m_tree) m_tree->stop();
    if (BehaviorTreeManager* manager = BehaviorTreeManager::find(engine())) manager->remove(*this);
}

std::shared_ptr<Tree> BehaviorTree::tickable(std::int64_t frame) const {
    if (!m_tree || !isActiveAndEnabled()) return nullptr;
    // A tree started in frame 7 is refused while frame is 7 and first ticks in frame 8.
    if (!m_tree->isRunning() || m_tree->isPaused() || m_tree->startFrame() >= frame) return nullptr;
    return m_tree;
}

} // namespace engine::bt
