/*
 * Spreads a fixed number of status lines over a run. A late-update handler compares simulated time
 * with the run's length and logs once a further tenth has passed; finish() adds the closing line.
 * Both go by m_logged, which only grows, so no tenth is logged twice.
 */
#include "app/RunProgress.h"

#include "app/DayTally.h"
#include "engine/core/Engine.h"
#include "game/archive/ArchiveCityDataWrapper.h"
#include "game/archive/ArchiveManager.h"
#include "game/managers/ServiceAccess.h"
#include "game/map/gamemanager/QVGameManager.h"
#include "game/map/gamemanager/QVGameManagerDayAndNight.h"

#include <algorithm>
#include <fmt/format.h>

namespace pizzeria {

RunProgress::RunProgress(engine::Engine& e, const DayTally& tally, std::function<double()> length)
    : m_engine(e), m_tally(tally), m_length(std::move(length)) {
    m_handler = e.addPhaseHandler(engine::FramePhase::LateUpdate, [this] { onFrame(); });
}

RunProgress::~RunProgress() {
    // The handler captures this, so it must be gone before the object is.
    m_engine.removePhaseHandler(m_handler);
}

void RunProgress::onFrame() {
    // The last line is left to finish(); after that m_logged equals kLines, so later frames stop
    // here too.
    if (m_logged >= kLines - 1) return;
    if (m_total <= 0.0) {
        m_total = m_length ? m_length() : 0.0;
        if (m_total <= 0.0) return;
    }
    // Half a frame of slack: the frame that ends a run of the whole length reaches it only up to rounding.
    const double now = m_engine.time().unscaledTime + 0.5 / m_engine.settings().fps;
    // With a length of 600 s, 125 s gives 125 / 60, cut to 2. A frame that crosses several tenths
    // logs one line, as m_logged jumps to the newest.
    const int due = std::min(kLines - 1, static_cast<int>(now / (m_total / kLines)));
    if (due <= m_logged) return;
    m_logged = due;
    m_engine.log().info("{}", line());
}

void RunProgress::finish() {
    if (m_logged >= kLines) return;
    m_logged = kLines;
    m_engine.log().info("{}", line());
}

std::string RunProgress::line() const {
    int day = 0;
    float money = 0.0f;
    // Figures whose service is absent stay zero.
    if (game::ArchiveManager* archive = game::services::Archive()) {
        if (game::ArchiveCityDataWrapper* city = archive->CurrentCityData())
            day = city->DayAndNight().GetCurrentDay();
        money = archive->Items().GetMoney();
    }
    float clock = 0.0f;
    if (game::QVGameManager* manager = game::services::GameManager())
        if (game::QVGameManagerDayAndNight* dayClock = manager->DayAndNight())
            clock = dayClock->GetCurrentSeconds();
    // Seconds are dropped: a clock of 34230 s gives 570 minutes, shown as 09:30.
    const int minutes = static_cast<int>(clock / 60.0f);
    const DayFigures& figures = m_tally.figures();
    return fmt::format("progress: {:.0f} s simulated, day {}, store clock {:02d}:{:02d}, money {:.2f}, "
                       "{} checkouts, {} orders served",
                       m_engine.time().unscaledTime, day, minutes / 60, minutes % 60, money,
                       figures.checkouts, figures.servedTotal());
}

} // namespace pizzeria
