/*
 * Keeps one instant as a line of text: write() stores it as UTC, and laterThan() returns it only
 * when it suits the new start.
 */
#include "app/SessionClockFile.h"

#include "engine/platform/Files.h"

#include <fstream>
#include <string>
#include <cstdint>

namespace pizzeria {

namespace {

constexpr double kCenturyDays = 36525.0;

} // namespace

SessionClockFile::SessionClockFile(const std::filesystem::path& saveFolder) : m_path(saveFolder / kFileName) {
}

std::optional<engine::DateTime> SessionClockFile::laterThan(const engine::DateTime& start) const {
    std::ifstream in(m_path);
    std::string line;
    // Missing and empty files both fail here; reading stops at whitespace, which leaves out
    // write()'s newline.
    if (!(in >> line)) return std::nullopt;
    const std::optional<engine::DateTime> kept = engine::DateTime::parseIso8601Utc(line);
    // The upper bound rejects a damaged line that still parses, but as a far-off date.
    if (!kept || *kept <= start || *kept > start.addDays(kCenturyDays)) return std::nullopt;
    return kept->withKind(engine::DateTimeKind::Utc);
}

void SessionClockFile::write(const engine::DateTime& stoppedAt) const {
    const std::string line = stoppedAt.withKind(engine::DateTimeKind::Utc).toIso8601() + "\n";
    engine::Files::writeAllBytesAtomic(m_path.string(),
                                       {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
}

} // namespace pizzeria
