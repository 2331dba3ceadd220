#pragma once

#include "engine/behaviour/Tree.h"
#include "engine/behaviour/TreeDocument.h"
#include "engine/core/Component.h"
#include "engine/data/FieldList.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::bt {

// The tree component a character carries. It owns the character's tree instance, which it loads from
// its document the first time the tree is started (or restarted) and then keeps: a pooled character
// keeps its tree between visits, and only its start hooks run again.
//
// The tree manager ticks the tree once per frame while the component is enabled and its object active.
// Disabling either pauses a running tree (pause hooks with true) and enabling resumes it (false). A tree
// started or restarted in a frame gets its first tick in the next frame.
class BehaviorTree : public Component {
public:
    static void describe(FieldList<BehaviorTree>& fields) {
        fields.field("treePath", &BehaviorTree::treePath);
    }

    // Editor-set: the tree document, relative to the data folder ("trees/Customer.json"). A document set
    // with setDocument takes precedence.
    std::string treePath;

    // Replaces the document; a tree already loaded from the old one is stopped and dropped.
    void setDocument(std::shared_ptr<const TreeDocument> document);
    const std::shared_ptr<const TreeDocument>& document() const { return m_document; }

    // Loads the tree for this owner once (variables bound to the owner's properties, tasks woken); false,
    // with an error logged, when there is no usable document.
    bool loadTree();
    // Starts the tree from its root unless it is running; false when it cannot be loaded.
    bool startTree();
    // Aborts the active tasks; the tree stays loaded.
    void stopTree();
    // Restarts the tree from its root through the tree manager; skipped (false) when no manager exists.
    bool restartTree();

    Tree* tree() const { return m_tree.get(); }
    bool isRunning() const { return m_tree && m_tree->isRunning(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class BehaviorTreeManager;

    // The tree when the manager should tick it in `frame`, else null; shared so that it survives its
    // component being destroyed during its own tick.
    std::shared_ptr<Tree> tickable(std::int64_t frame) const;

    std::shared_ptr<const TreeDocument> m_document;
    std::shared_ptr<Tree> m_tree;
    bool m_reportedMissing = false;
};

} // namespace engine::bt
