#pragma once

namespace engine {

class Engine;

// The screen the game draws to, in pixels. Tests and the host set its size.
class Screen {
public:
    static Screen& of(Engine& engine);

    int width() const { return m_width; }
    int height() const { return m_height; }
    float aspect() const { return static_cast<float>(m_width) / static_cast<float>(m_height); }
    // Sizes below one pixel are refused; returns whether the size was taken.
    bool setSize(int width, int height);

private:
    int m_width = 1920;
    int m_height = 1080;
};

} // namespace engine
