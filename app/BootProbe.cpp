/*
 * Writes one log line for each lifecycle callback; m_loggedUpdate latches update() so that only
 * its first call logs. The frame counts from start and the first update show how many frames
 * passed between the two.
 */
#include "app/BootProbe.h"

namespace pizzeria {

void BootProbe::awake() {
    engine().log().info("boot: awake");
}
void BootProbe::onEnable() {
    engine().log().info("boot: enable");
}
void BootProbe::start() {
    engine().log().info("boot: start (frame {})", engine().time().frameCount);
}
void BootProbe::update() {
    if (m_loggedUpdate) return;
    m_loggedUpdate = true;
    engine().log().info("boot: first update (frame {})", engine().time().frameCount);
}
void BootProbe::onDisable() {
    engine().log().info("boot: disable");
}
void BootProbe::onDestroy() {
    engine().log().info("boot: destroy");
}
void BootProbe::onApplicationQuit() {
    engine().log().info("boot: quit");
}

} // namespace pizzeria
