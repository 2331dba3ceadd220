#pragma once

namespace engine::bt {

// What a task answers when ticked, and Inactive for a task that has not run yet or whose run was cleared
// (by stopping or restarting its tree).
enum class TaskStatus { Inactive, Running, Success, Failure };

inline const char* toString(TaskStatus status) {
    switch (status) {
    case TaskStatus::Inactive:
        return "Inactive";
    case TaskStatus::Running:
        return "Running";
    case TaskStatus::Success:
        return "Success";
    case TaskStatus::Failure:
        return "Failure";
    }
    return "?";
}

} // namespace engine::bt
