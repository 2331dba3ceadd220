#pragma once

#include "engine/core/Engine.h"

#include <string>
#include <vector>

// A component that writes each hook it receives into a shared journal, as "label.hook".
struct Journal {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    std::vector<std::string> take() {
        auto out = std::move(lines);
        lines.clear();
        return out;
    }
};

class JournalProbe : public engine::Component {
public:
    Journal* journal = nullptr;
    std::string label;
    bool logUpdates = false;
    std::function<void()> onAwake;

    void awake() override {
        note("awake");
        if (onAwake) onAwake();
    }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override {
        if (logUpdates) note("fixed");
    }
    void update() override {
        if (logUpdates) note("update");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationQuit() override { note("quit"); }

private:
    void note(const char* hook) {
        if (journal) journal->add(label + "." + hook);
    }
};

// Builds a probe on an object without waking it early: the object is built suspended.
inline JournalProbe* addProbe(engine::GameObject* go, Journal& j, const std::string& label) {
    auto probe = std::make_unique<JournalProbe>();
    probe->journal = &j;
    probe->label = label;
    return static_cast<JournalProbe*>(go->addComponent(std::move(probe)));
}
