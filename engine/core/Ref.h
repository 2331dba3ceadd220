#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object;

// A handle to an engine object (a GameObject or a Component). It reads as null once the target is
// destroyed, and a handle kept from an earlier run reads as null too, because tearing an engine down
// destroys every object it owned. Holding one never dangles.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            m_ptr = target;
            m_token = target->lifeToken();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_ptr(other.rawUnchecked()), m_token(other.token()) {}

    T* get() const { return (m_token && m_token->alive) ? m_ptr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isNull() const { return get() == nullptr; }
    void reset() {
        m_ptr = nullptr;
        m_token.reset();
    }

    // Two handles are equal when they name the same live object, or when both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

    T* rawUnchecked() const { return m_ptr; }
    const std::shared_ptr<LifeToken>& token() const { return m_token; }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_token;
};

} // namespace engine
