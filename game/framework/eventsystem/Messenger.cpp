/*
 * Implements the untyped half of the event bus: one table per run maps an event name to a chain of
 * listeners and the payload signature they share. The typed templates in the header build
 * listeners and signatures and hand them over here. Listeners whose component is gone are pruned
 * lazily, when a chain is added to, removed from or broadcast. A broadcast works on a copy of the
 * chain, so handlers may change the table while it runs.
 */
#include "game/framework/eventsystem/Messenger.h"

#include "engine/core/Engine.h"
#include "game/framework/base/PerRun.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace game {

namespace {

// The signature is held twice: the type index decides matches, the readable name serves only the
// error text.
struct Chain {
    std::type_index signature;
    std::string signatureName;
    std::vector<std::shared_ptr<MessengerInternal::ListenerBase>> listeners;
};

// The bus belongs to the run: it starts empty with every engine.
struct MessengerTable {
    // The transparent comparator lets find() take a string_view without building a string.
    std::map<std::string, Chain, std::less<>> eventTable;
    // Starts at 1 because an id of 0 means a refused registration.
    MessengerInternal::ListenerId nextId = 1;
};

MessengerTable& Table() {
    return PerRun<MessengerTable>();
}

// Registrations whose component is gone can never run again.
void DropDeadListeners(Chain& chain) {
    std::erase_if(chain.listeners, [](const auto& listener) { return !listener->owner; });
}

bool SignatureMatches(std::string_view eventType, const Chain& chain,
                      const MessengerInternal::Signature& signature, std::string_view action) {
    if (chain.signature == signature.type) return true;
    engine::Engine::current().log().error(
        "Messenger: cannot {} \"{}\" with payload {}: its listeners take {}", action, eventType,
        signature.name, chain.signatureName);
    return false;
}

} // namespace

std::string MessengerInternal::DescribeSignature(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is freed here once the name has been
    // copied; free accepts the null left by a failure.
    std::free(demangled);
    return name;
}

bool MessengerInternal::AddListener(std::string_view eventType, const Signature& signature,
                                    std::shared_ptr<ListenerBase> listener) {
    auto& table = Table().eventTable;
    auto it = table.find(eventType);
    if (it == table.end())
        it = table.emplace(std::string(eventType), Chain{signature.type, signature.name, {}}).first;
    Chain& chain = it->second;
    // Pruning comes before the signature check, so dead listeners cannot block a newcomer with a
    // different payload.
    DropDeadListeners(chain);
    // A chain whose listeners are all gone takes the newcomer's signature.
    if (chain.listeners.empty()) {
        chain.signature = signature.type;
        chain.signatureName = signature.name;
    }
    if (!SignatureMatches(eventType, chain, signature, "add a listener to")) return false;
    chain.listeners.push_back(std::move(listener));
    return true;
}

void MessengerInternal::RemoveListener(std::string_view eventType, const Signature& signature,
                                       const ListenerBase& probe) {
    auto& table = Table().eventTable;
    auto it = table.find(eventType);
    if (it == table.end()) return;
    Chain& chain = it->second;
    if (!SignatureMatches(eventType, chain, signature, "remove a listener from")) return;
    auto& listeners = chain.listeners;
    auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                             [&probe](const auto& listener) { return listener->Matches(probe); });
    // A reverse iterator's base() is one element further on, hence the std::next. With listeners
    // A, B, A and a probe for A, this erases index 2 and keeps index 0.
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
    DropDeadListeners(chain);
    if (listeners.empty()) table.erase(it);
}

bool MessengerInternal::RefuseListener(std::string_view eventType) {
    engine::Engine::current().log().error("Messenger: a listener of \"{}\" needs a component and a handler",
                                          eventType);
    return false;
}

// nextId is not reset, so an id handed out before the clearing cannot later remove a newer
// listener.
void MessengerInternal::RemoveAllListener() {
    Table().eventTable.clear();
}

bool MessengerInternal::GetInvocationList(std::string_view eventType, const Signature& signature,
                                          std::vector<std::shared_ptr<ListenerBase>>& listeners) {
    listeners.clear();
    auto& table = Table().eventTable;
    auto it = table.find(eventType);
    // An unknown name counts as success with an empty list, so an unheard broadcast logs nothing.
    if (it == table.end()) return true;
    Chain& chain = it->second;
    DropDeadListeners(chain);
    if (chain.listeners.empty()) {
        table.erase(it);
        return true;
    }
    if (!SignatureMatches(eventType, chain, signature, "broadcast")) return false;
    // Copying the shared pointers keeps each listener object alive even if a handler removes it
    // during the broadcast.
    listeners = chain.listeners;
    return true;
}

// Does not prune, so a name whose listeners are all dead still counts here, while ListenerCount()
// gives 0 for it.
bool MessengerInternal::HasEvent(std::string_view eventType) {
    return Table().eventTable.find(eventType) != Table().eventTable.end();
}

int MessengerInternal::ListenerCount(std::string_view eventType) {
    auto& table = Table().eventTable;
    auto it = table.find(eventType);
    if (it == table.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.listeners.begin(), it->second.listeners.end(),
                      [](const auto& listener) { return static_cast<bool>(listener->owner); }));
}

MessengerInternal::ListenerId MessengerInternal::NextListenerId() {
    return Table().nextId++;
}

} // namespace game
