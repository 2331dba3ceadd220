#pragma once

#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <utility>

namespace engine {

// A tween of any value that adds, subtracts and scales (float, glm vectors and colours), read and written
// through a getter/setter pair. Between start and end the value is start + (end - start) * p, so an ease
// that overshoots carries the value past its ends.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(std::int64_t createdFrame, Getter getter, Setter setter, T value)
        : Tween(createdFrame), m_get(std::move(getter)), m_set(std::move(setter)), m_value(value) {}

    const T& startValue() const { return m_start; }
    const T& endValue() const { return m_end; }

protected:
    void captureStart() override {
        m_start = m_get();
        m_end = relative ? m_start + m_value : m_value;
    }
    void swapToFrom(bool relativeFrom) override {
        m_end = m_get();
        m_start = relativeFrom ? m_end + m_value : m_value;
        m_set(m_start);
    }
    void applyProgress(float p) override { m_set(m_start + (m_end - m_start) * p); }

private:
    Getter m_get;
    Setter m_set;
    T m_value;
    T m_start{};
    T m_end{};
};

} // namespace engine
