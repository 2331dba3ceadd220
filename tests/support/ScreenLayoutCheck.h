#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace testsupport {

// Whether a screen, as it stands open on the 1920 x 1080 canvas, can be used by a finger. It looks at
// what the screen under a root object shows right now and reports, one line per fault:
//  - a tap target (a click handler that is active and interactable) that a tap at its centre does not
//    reach through the event system's hit test: something else is on top, or nothing catches the tap
//    (a button a list's mask hides is scrolled away and not tried);
//  - a shown element (a visible graphic, or a text with something to read) that lies partly off the
//    screen (a backdrop that covers the whole screen may bleed past it);
//  - a text wider or taller than its box by the engine's text measure (the engine does not wrap);
//  - a text that shows a key of the string table instead of its translation;
//  - two shown texts whose drawn extents overlap;
//  - a list row (a child of a layout group or of a recycling list's content) outside its frame: the
//    list's rectangle, or its parent's when the list grows with its content, unless a mask clips it.
// Paths are from the root, the root's own name left out ("Pivot/Panel/Exit/Normal"). A stated exception
// names a path or a path's tail ("Exit/Normal" matches "Pivot/Panel/Exit/Normal") and covers everything
// below it.
class ScreenLayoutCheck {
public:
    // Two texts that overlap by design.
    ScreenLayoutCheck& allowOverlap(std::string first, std::string second);
    // An element that lies off the screen by design (one that slides out, parked art).
    ScreenLayoutCheck& allowOffScreen(std::string path);
    // A tap target that is covered by design (a full-screen catcher under the screen's panel).
    ScreenLayoutCheck& allowCovered(std::string path);

    // The faults of the screen under `root`, in the engine's current layout; empty when it is usable.
    std::vector<std::string> faults(engine::Engine& run, engine::GameObject& root) const;
    // The number of tap targets the last call of faults() tried, so a test can see the screen was open.
    int tapTargetsTried() const { return m_tried; }

private:
    struct Pair {
        std::string first;
        std::string second;
    };
    std::vector<Pair> m_overlaps;
    std::vector<std::string> m_offScreen;
    std::vector<std::string> m_covered;
    mutable int m_tried = 0;

    friend class ScreenLayoutWalk;
};

// For EXPECT_TRUE: passes when `root` shows no fault, and lists the faults otherwise.
::testing::AssertionResult screenIsUsable(engine::Engine& run, engine::GameObject* root,
                                          const ScreenLayoutCheck& check = ScreenLayoutCheck());

} // namespace testsupport
