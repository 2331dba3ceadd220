/*
 * Makes a group of save files land together by recording them all in one checksummed journal
 * before the first is replaced. Commit encodes and writes the journal, then the files, and removes
 * the journal only after each file has landed. ReplayIn does the second half again from a journal
 * left behind, and must run before save files are loaded. Decode rejects the journal as a whole on
 * any mismatch, so a replay never starts from a partly understood record.
 */
#include "game/framework/archivebase/SaveJournal.h"

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/util/Fnv1a.h"
#include "game/config/Define.h"
#include "game/framework/archivebase/FileArchiveBase.h"

#include <cstring>
#include <string_view>

namespace game {

namespace {

constexpr char Signature[8] = {'V', 'X', 'J', 'O', 'U', 'R', 'N', 'L'};
// Decode accepts exactly this number, so after a change a journal left by an earlier build is kept
// aside instead of replayed.
constexpr std::uint32_t Version = 1;
// Far above the files one booking writes; a count beyond it is damage, not a booking.
constexpr std::uint32_t MaxEntries = 256;
constexpr std::size_t MaxNameLength = 255;

// Without a running engine the message is dropped, so these functions also work outside one.
template <class... Args> void logWarning(fmt::format_string<Args...> f, Args&&... args) {
    if (engine::Engine* e = engine::Engine::tryCurrent()) e->log().warning(f, std::forward<Args>(args)...);
}

std::uint64_t fnv1a(std::span<const std::uint8_t> bytes) {
    engine::Fnv1a hash;
    hash.add(bytes.data(), bytes.size());
    return hash.value();
}

// Shifting fixes the byte order whatever the host's is: 0x01020304 is written as 04 03 02 01.
void putUInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putUInt64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads forward through the journal's bytes; any read past the end fails the rest.
class Cursor {
public:
    explicit Cursor(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool ok() const { return m_ok; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

    // Gives 0 after a failed read, which looks like a real value, so callers check ok() before
    // relying on it.
    std::uint32_t uint32() {
        const auto span = take(4);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < span.size(); ++i)
            value |= static_cast<std::uint32_t>(span[i]) << (8 * i);
        return value;
    }

    std::span<const std::uint8_t> take(std::size_t count) {
        // Comparing with what remains, not adding count to the position, cannot overflow on a huge
        // count from a damaged file. Once failed, the cursor stays failed.
        if (!m_ok || count > remaining()) {
            m_ok = false;
            return {};
        }
        const auto span = m_bytes.subspan(m_position, count);
        m_position += count;
        return span;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_ok = true;
};

bool hasValidChecksum(std::span<const std::uint8_t> bytes) {
    // Shorter input has no room for the trailing checksum, and the subtraction below would wrap
    // around.
    if (bytes.size() < sizeof(std::uint64_t)) return false;
    const auto body = bytes.first(bytes.size() - sizeof(std::uint64_t));
    std::uint64_t stored = 0;
    for (std::size_t i = 0; i < sizeof stored; ++i)
        stored |= static_cast<std::uint64_t>(bytes[body.size() + i]) << (8 * i);
    return stored == fnv1a(body);
}

std::optional<SaveJournal::Entry> readEntry(Cursor& cursor) {
    const std::uint32_t nameLength = cursor.uint32();
    if (!cursor.ok() || nameLength > MaxNameLength) return std::nullopt;
    const auto name = cursor.take(nameLength);
    const std::uint32_t size = cursor.uint32();
    // A size beyond the remaining bytes fails here, before memory for the entry is allocated.
    const auto bytes = cursor.take(size);
    if (!cursor.ok()) return std::nullopt;
    SaveJournal::Entry entry{std::string(name.begin(), name.end()), {bytes.begin(), bytes.end()}};
    if (!SaveJournal::IsJournalName(entry.name)) return std::nullopt;
    return entry;
}

void keepAside(const std::string& path) {
    const std::string kept = FileArchiveBase::FreeDamagedPath(path);
    // Renaming also frees the journal's name, so the next start does not meet the same damaged
    // file again.
    if (engine::Files::rename(path, kept))
        logWarning("save journal {} is damaged or foreign and was not replayed; kept as {}", path, kept);
    else
        logWarning("save journal {} is damaged or foreign and could not be kept aside", path);
}

} // namespace

bool SaveJournal::IsJournalName(const std::string& name) {
    const std::string_view prefix = Define::FileNamePrefixArchive;
    // The prefix alone is not enough; at least one character must follow it.
    if (name.size() <= prefix.size() || name.size() > MaxNameLength || !name.starts_with(prefix))
        return false;
    // Refusing the journal's own name keeps an entry from overwriting the journal that carries it.
    if (name == FileName || name.ends_with(engine::Files::temporaryOf(""))) return false;
    // The permitted characters include no path separator or drive colon, so joining the name to
    // the folder cannot lead out of it.
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '_' || c == '-' || c == '.';
        if (!plain) return false;
    }
    return name.find("..") == std::string::npos;
}

std::vector<std::uint8_t> SaveJournal::Encode(const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> out(std::begin(Signature), std::end(Signature));
    putUInt32(out, Version);
    putUInt32(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        putUInt32(out, static_cast<std::uint32_t>(entry.name.size()));
        out.insert(out.end(), entry.name.begin(), entry.name.end());
        putUInt32(out, static_cast<std::uint32_t>(entry.bytes.size()));
        out.insert(out.end(), entry.bytes.begin(), entry.bytes.end());
    }
    // The hash is computed before the call appends anything, so it covers all bytes so far and not
    // itself. One entry with a 10-byte name and 5 bytes of data gives 16 + 23 + 8 = 47 bytes.
    putUInt64(out, fnv1a(out));
    return out;
}

std::optional<std::vector<SaveJournal::Entry>> SaveJournal::Decode(std::span<const std::uint8_t> bytes) {
    if (!hasValidChecksum(bytes)) return std::nullopt;
    Cursor cursor(bytes.first(bytes.size() - sizeof(std::uint64_t)));
    const auto signature = cursor.take(sizeof Signature);
    // The ok() test comes first because a failed take returns an empty span, which memcmp must not
    // read.
    if (!cursor.ok() || std::memcmp(signature.data(), Signature, sizeof Signature) != 0) return std::nullopt;
    const std::uint32_t version = cursor.uint32();
    const std::uint32_t count = cursor.uint32();
    if (!cursor.ok() || version != Version || count > MaxEntries) return std::nullopt;
    std::vector<Entry> entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        auto entry = readEntry(cursor);
        if (!entry) return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    // Bytes left over after the last entry mean that the count and the content disagree.
    if (cursor.remaining() != 0) return std::nullopt;
    return entries;
}

bool SaveJournal::Commit(const std::string& folder, const std::vector<Entry>& entries) {
    const std::string journal = engine::Files::join(folder, FileName);
    const bool journaled = engine::Files::writeAllBytesAtomic(journal, Encode(entries));
    // Without the journal the files are still written, one by one as a single save would be.
    if (!journaled)
        logWarning("save journal {} cannot be written; the booking's files are saved one by one", journal);
    bool written = true;
    // A failed file does not stop the loop; the others are still written.
    for (const Entry& entry : entries) {
        const std::string path = engine::Files::join(folder, entry.name);
        if (engine::Files::writeAllBytesAtomic(path, entry.bytes)) continue;
        logWarning("save file {} cannot be written", path);
        written = false;
    }
    // A journal whose files did not all land stays: the next start writes them.
    if (journaled && written) engine::Files::remove(journal);
    // Also false when each file landed but the journal could not be written, since the group then
    // had no protection against being cut short.
    return journaled && written;
}

void SaveJournal::ReplayIn(const std::string& folder) {
    const std::string journal = engine::Files::join(folder, FileName);
    if (!engine::Files::exists(journal)) return;
    const auto bytes = engine::Files::readAllBytes(journal);
    // A journal that cannot be read is treated like one that does not decode: it is moved aside.
    const auto entries = bytes ? Decode(*bytes) : std::nullopt;
    if (!entries) {
        keepAside(journal);
        return;
    }
    bool written = true;
    // The write stands left of &&, so it runs for each entry even after an earlier one failed.
    for (const Entry& entry : *entries)
        written = engine::Files::writeAllBytesAtomic(engine::Files::join(folder, entry.name), entry.bytes) &&
                  written;
    // A replay cut short replays again at the next start: writing the same bytes twice is harmless.
    if (written)
        engine::Files::remove(journal);
    else
        logWarning("save journal {} could not be replayed whole; it is kept for the next start", journal);
}

} // namespace game
