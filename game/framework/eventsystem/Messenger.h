#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace game {

// Both modes behave alike: a broadcast nobody hears does nothing and reports nothing.
enum class MessengerMode : std::int32_t {
    DONT_REQUIRE_LISTENER = 0,
    REQUIRE_LISTENER = 1,
};

// The shared steps of the bus: a per-run table from event name to the chain of listeners registered under
// it. Every listener of a chain has the chain's payload signature.
class MessengerInternal {
public:
    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;
    using ListenerId = std::uint64_t;

    // The bus's two error kinds. A signature mismatch is reported in the engine log instead, so the bus
    // never raises either: nothing throws across components.
    class BroadcastException : public std::runtime_error {
    public:
        explicit BroadcastException(const std::string& message) : std::runtime_error(message) {}
    };
    class ListenerException : public std::runtime_error {
    public:
        explicit ListenerException(const std::string& message) : std::runtime_error(message) {}
    };

    // The payload types of a chain or of a broadcast.
    struct Signature {
        std::type_index type;
        std::string name;
    };
    template <class... Args> static const Signature& SignatureOf() {
        static const Signature signature{std::type_index(typeid(void (*)(Args...))),
                                         DescribeSignature(typeid(void (*)(Args...)))};
        return signature;
    }

    // One registration, bound to the component that owns it: once that component is gone it is skipped.
    class ListenerBase {
    public:
        explicit ListenerBase(engine::Component* owner)
            : owner(owner), ownerId(owner ? owner->instanceId() : 0) {}
        virtual ~ListenerBase() = default;
        // Whether this is the same listener as `other` (same owner and handler).
        virtual bool Matches(const ListenerBase& other) const = 0;

        engine::Ref<engine::Component> owner;
        std::uint64_t ownerId;
    };
    template <class... Args> class TypedListener : public ListenerBase {
    public:
        using ListenerBase::ListenerBase;
        virtual void Invoke(Args... args) const = 0;
    };

    // False (with an error in the engine log) when the chain holds listeners of another signature.
    static bool AddListener(std::string_view eventType, const Signature& signature,
                            std::shared_ptr<ListenerBase> listener);
    // Takes out the last registration that matches `probe`; the name goes once its chain is empty.
    static void RemoveListener(std::string_view eventType, const Signature& signature,
                               const ListenerBase& probe);
    static void RemoveAllListener();
    // A snapshot of the chain, in registration order. False (logged) when the chain's signature differs.
    static bool GetInvocationList(std::string_view eventType, const Signature& signature,
                                  std::vector<std::shared_ptr<ListenerBase>>& listeners);

    // Reports a registration without a component or a handler; always false.
    static bool RefuseListener(std::string_view eventType);

    static bool HasEvent(std::string_view eventType);
    static int ListenerCount(std::string_view eventType);
    static ListenerId NextListenerId();

private:
    static std::string DescribeSignature(const std::type_info& type);
};

// The game's string-keyed publish-and-subscribe bus. Payload types are named at every call and must match
// the listeners registered under the name exactly; a mismatch is reported in the engine log and nothing is
// converted or called. Listeners run in registration order over a snapshot taken when the broadcast
// begins, so listeners added or removed by a listener take effect from the next broadcast.
//
//     Messenger::AddListener<float>(GameEvent::EVENT_MONEY_CHANGED, this, &Hud::OnMoneyChanged);
//     Messenger::Broadcast<float>(GameEvent::EVENT_MONEY_CHANGED, money);
//     Messenger::RemoveListener<float>(GameEvent::EVENT_MONEY_CHANGED, this, &Hud::OnMoneyChanged);
class Messenger {
public:
    using ListenerId = MessengerInternal::ListenerId;

    // A member function of a component; the same one may be registered more than once.
    template <class... Args, class Owner, class Class>
    static bool AddListener(std::string_view eventType, Owner* owner, void (Class::*handler)(Args...)) {
        static_assert(std::derived_from<Owner, engine::Component> && std::derived_from<Owner, Class>);
        if (!owner || !handler) return MessengerInternal::RefuseListener(eventType);
        return MessengerInternal::AddListener(
            eventType, MessengerInternal::SignatureOf<Args...>(),
            std::make_shared<MethodListener<Class, Args...>>(owner, owner, handler));
    }
    // Removes the last registration of that member function on that component.
    template <class... Args, class Owner, class Class>
    static void RemoveListener(std::string_view eventType, Owner* owner, void (Class::*handler)(Args...)) {
        static_assert(std::derived_from<Owner, engine::Component> && std::derived_from<Owner, Class>);
        if (!owner || !handler) return;
        MessengerInternal::RemoveListener(eventType, MessengerInternal::SignatureOf<Args...>(),
                                          MethodListener<Class, Args...>(owner, owner, handler));
    }

    // Any callable, bound to `owner`. Returns the id that removes it, or 0 when it was refused.
    template <class... Args>
    static ListenerId AddListener(std::string_view eventType, engine::Component* owner,
                                  std::type_identity_t<std::function<void(Args...)>> handler) {
        if (!owner || !handler) {
            MessengerInternal::RefuseListener(eventType);
            return 0;
        }
        const ListenerId id = MessengerInternal::NextListenerId();
        auto listener = std::make_shared<FunctionListener<Args...>>(owner, id, std::move(handler));
        if (!MessengerInternal::AddListener(eventType, MessengerInternal::SignatureOf<Args...>(), listener))
            return 0;
        return id;
    }
    template <class... Args> static void RemoveListener(std::string_view eventType, ListenerId id) {
        if (id == 0) return;
        MessengerInternal::RemoveListener(eventType, MessengerInternal::SignatureOf<Args...>(), IdProbe(id));
    }

    template <class... Args>
    static void Broadcast(std::string_view eventType, std::type_identity_t<Args>... args) {
        Broadcast<Args...>(MessengerInternal::DEFAULT_MODE, eventType, args...);
    }
    template <class... Args>
    static void Broadcast(MessengerMode /*mode*/, std::string_view eventType,
                          std::type_identity_t<Args>... args) {
        std::vector<std::shared_ptr<MessengerInternal::ListenerBase>> listeners;
        if (!MessengerInternal::GetInvocationList(eventType, MessengerInternal::SignatureOf<Args...>(),
                                                  listeners))
            return;
        for (const auto& listener : listeners) {
            if (!listener->owner) continue;
            static_cast<const MessengerInternal::TypedListener<Args...>&>(*listener).Invoke(args...);
        }
    }

    static void RemoveAllListener() { MessengerInternal::RemoveAllListener(); }

private:
    template <class Class, class... Args>
    class MethodListener : public MessengerInternal::TypedListener<Args...> {
    public:
        MethodListener(engine::Component* owner, Class* target, void (Class::*handler)(Args...))
            : MessengerInternal::TypedListener<Args...>(owner), m_target(target), m_handler(handler) {}
        void Invoke(Args... args) const override { (m_target->*m_handler)(args...); }
        bool Matches(const MessengerInternal::ListenerBase& other) const override {
            const auto* same = dynamic_cast<const MethodListener*>(&other);
            return same && same->ownerId == this->ownerId && same->m_handler == m_handler;
        }

    private:
        Class* m_target;
        void (Class::*m_handler)(Args...);
    };

    class IdMatch {
    public:
        explicit IdMatch(ListenerId id) : m_id(id) {}
        ListenerId id() const { return m_id; }

    private:
        ListenerId m_id;
    };

    template <class... Args>
    class FunctionListener : public MessengerInternal::TypedListener<Args...>, public IdMatch {
    public:
        FunctionListener(engine::Component* owner, ListenerId id, std::function<void(Args...)> handler)
            : MessengerInternal::TypedListener<Args...>(owner), IdMatch(id), m_handler(std::move(handler)) {}
        void Invoke(Args... args) const override { m_handler(args...); }
        bool Matches(const MessengerInternal::ListenerBase& other) const override {
            const auto* probe = dynamic_cast<const IdMatch*>(&other);
            return probe && probe->id() == id();
        }

    private:
        std::function<void(Args...)> m_handler;
    };

    // Stands for "the registration with this id" in a removal.
    class IdProbe : public MessengerInternal::ListenerBase, public IdMatch {
    public:
        explicit IdProbe(ListenerId id) : MessengerInternal::ListenerBase(nullptr), IdMatch(id) {}
        bool Matches(const MessengerInternal::ListenerBase& /*other*/) const override { return false; }
    };
};

} // namespace game
