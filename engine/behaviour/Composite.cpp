#include "engine/behaviour/Composite.h"

#include "engine/behaviour/Tree.h"

namespace engine::bt {

namespace {

// Runs children from the current one on, until one answers `stopOn` (which the composite answers) or
// all have answered the other result (which it then answers too).
template <class Advance>
TaskStatus runChildren(Tree& tree, const std::vector<Task*>& children, std::size_t current, TaskStatus stopOn,
                       Advance advance) {
    for (std::size_t i = current; i < children.size(); ++i) {
        const TaskStatus result = tree.run(*children[i]);
        if (tree.interrupted() || result == TaskStatus::Running) return TaskStatus::Running;
        if (result == stopOn) return stopOn;
        advance();
    }
    return stopOn == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace

TaskStatus Sequence::execute(Tree& tree) {
    return runChildren(tree, children(), currentChild(), TaskStatus::Failure, [this] { advance(); });
}

TaskStatus Selector::execute(Tree& tree) {
    return runChildren(tree, children(), currentChild(), TaskStatus::Success, [this] { advance(); });
}

} // namespace engine::bt
