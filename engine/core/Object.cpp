#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
// Process-wide, so ids never repeat across runs and order creation within one.
std::atomic<std::uint64_t> g_nextInstanceId{1};
} // namespace

Object::Object() : m_instanceId(g_nextInstanceId.fetch_add(1, std::memory_order_relaxed)) {
}

} // namespace engine
