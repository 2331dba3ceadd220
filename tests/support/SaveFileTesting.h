#pragma once

#include "engine/platform/Files.h"
#include "game/framework/archivebase/FileArchiveBase.h"
#include "tests/support/TestFolders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

// Bytes from hex digits; spaces, line breaks and "# comment" tails are ignored so fixtures can carry their
// offsets and field names.
inline Bytes hexBytes(std::string_view text) {
    Bytes bytes;
    int pending = -1;
    bool comment = false;
    for (char c : text) {
        if (c == '\n') comment = false;
        if (comment) continue;
        if (c == '#') {
            comment = true;
            continue;
        }
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) continue;
        if (pending < 0) {
            pending = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(pending * 16 + digit));
            pending = -1;
        }
    }
    return bytes;
}

inline Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A fresh folder per test for save files, removed afterwards.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override { m_folder = testsupport::freshTestFolder("pizzeria_"); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string pathOf(const std::string& name) const { return (m_folder / name).string(); }
    void writeFile(const std::string& path, const Bytes& bytes) const {
        ASSERT_TRUE(engine::Files::writeAllBytesAtomic(path, bytes));
    }
    Bytes readFile(const std::string& path) const {
        auto bytes = engine::Files::readAllBytes(path);
        return bytes ? *bytes : Bytes{};
    }

    std::filesystem::path m_folder;
};

// Removes every kept copy of a damaged file, so the next damage is kept under the first name again.
inline void removeDamagedCopies(const std::string& path) {
    std::filesystem::remove(path + game::FileArchiveBase::DamagedSuffix);
    for (int n = 1;
         std::filesystem::remove(path + game::FileArchiveBase::DamagedSuffix + "." + std::to_string(n));
         ++n) {
    }
}

// Cut tests up to the byte offset where a loader stops reading: every shorter prefix fails to load and is
// kept as a damaged copy, and every longer one loads. A cut inside the header (`headerEnd` bytes) leaves the
// object cleared; `verify(archive, cut)` checks what a later cut keeps.
template <typename Archive, typename SameAsCleared, typename Verify>
void expectCutsFailAndKeepWhatWasRead(const std::string& path, const Bytes& full, std::size_t lastReadEnd,
                                      std::size_t headerEnd, SameAsCleared sameAsCleared, Verify verify) {
    for (std::size_t cut = 0; cut < lastReadEnd; ++cut) {
        const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_TRUE(engine::Files::writeAllBytesAtomic(path, prefix));
        removeDamagedCopies(path);
        Archive archive;
        EXPECT_FALSE(archive.Load(path)) << "cut at " << cut;
        if (cut < headerEnd) {
            EXPECT_TRUE(sameAsCleared(archive)) << "cut at " << cut;
        }
        verify(archive, cut);
        EXPECT_EQ(engine::Files::readAllBytes(path + game::FileArchiveBase::DamagedSuffix), prefix)
            << "cut at " << cut;
    }
    removeDamagedCopies(path);
    for (std::size_t cut = lastReadEnd; cut <= full.size(); ++cut) {
        const Bytes prefix(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        ASSERT_TRUE(engine::Files::writeAllBytesAtomic(path, prefix));
        Archive archive;
        EXPECT_TRUE(archive.Load(path)) << "cut at " << cut;
    }
}

} // namespace testing_support
