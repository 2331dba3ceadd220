/*
 * Lets a test spell the bytes of a save record and run the save classes against time it controls.
 * ByteBuilder appends fields in call order, so a chain of calls reads like the layout it stands
 * for. CityTest starts an engine over the save folder and feeds ArchiveClock from its own field,
 * while FakeStore answers from public fields the test can change.
 */
#pragma once

#include "engine/core/Engine.h"
#include "game/archive/IStoreSimulation.h"
#include "game/framework/archivebase/ArchiveClock.h"
#include "game/framework/archivebase/FileArchiveBase.h"
#include "game/staticdata/QVStaticData.h"
#include "tests/support/SaveFileTesting.h"

#include <cstring>
#include <memory>

namespace citytest {

using testing_support::Bytes;

// 2026-01-01T09:00:00Z with the UTC bit, as saved.
inline const engine::DateTime kNow =
    engine::DateTime::fromParts(2026, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc);

// Little-endian expected bytes, spelled field by field.
class ByteBuilder {
public:
    // Copies the value as it lies in memory, so the little-endian result relies on a little-endian
    // host: i32(1) appends 01 00 00 00.
    ByteBuilder& i32(std::int32_t v) { return raw(&v, 4); }
    ByteBuilder& u64(std::uint64_t v) { return raw(&v, 8); }
    ByteBuilder& f32(float v) { return raw(&v, 4); }
    ByteBuilder& flag(bool v) {
        m_bytes.push_back(v ? 1 : 0);
        return *this;
    }
    ByteBuilder& time(const engine::DateTime& t) {
        game::BinaryWriter w;
        w.writeDateTime(t);
        return bytes(w.bytes());
    }
    ByteBuilder& zeros(int words) {
        for (int i = 0; i < words; ++i)
            i32(0);
        return *this;
    }
    ByteBuilder& header(std::int32_t signature) { return i32(signature).i32(1); }
    ByteBuilder& bytes(const Bytes& more) {
        m_bytes.insert(m_bytes.end(), more.begin(), more.end());
        return *this;
    }
    // A nested record in its own layout.
    template <typename Record> ByteBuilder& record(Record& r) {
        game::BinaryWriter w;
        r.OnSave(w);
        return bytes(w.bytes());
    }
    // Refers to the builder's own storage, so a chain on a temporary builder must copy the result
    // before the statement ends.
    const Bytes& get() const { return m_bytes; }

private:
    ByteBuilder& raw(const void* p, std::size_t n) {
        const auto* b = static_cast<const std::uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
        return *this;
    }
    Bytes m_bytes;
};

template <typename A> Bytes bytesOf(A& archive) {
    game::BinaryWriter w;
    archive.Save(w);
    return w.bytes();
}

// The running store as the save files see it: a clock the test sets.
class FakeStore : public game::IStoreSimulation {
public:
    FakeStore() { Register(this); }
    ~FakeStore() override { Unregister(this); }
    int GetCurrentDay() const override { return day; }
    float GetCurrentSeconds() const override { return seconds; }
    void StopGame() override {}
    // Counts opening hours between two days. From day 1 at 72000 to day 3 at 32400 gives 3600
    // until closing, 46800 for the full day between and 3600 since opening, 54000 in all. A
    // negative start counts as long ago, a later day as no time yet.
    float ElapsedSecondsForWorkingHour(int fromDay, float fromSecond) const override {
        if (fromDay < 0 || fromSecond < 0) return 999999.0f;
        if (fromDay > day) return 0.0f;
        if (fromDay == day) return seconds - fromSecond;
        return (close - fromSecond) + (close - open) * static_cast<float>(day - fromDay - 1) +
               (seconds - open);
    }
    // The day is checked here because a negative one would otherwise pass through the 999999
    // returned above.
    bool IsTimePassed(int fromDay, float startSecond, float duration) const override {
        return fromDay >= 0 && ElapsedSecondsForWorkingHour(fromDay, startSecond) >= duration;
    }
    bool IsTimeStoreClosed() const override { return closed; }

    int day = 1;
    float seconds = 32400.0f;
    float open = 8 * 3600.0f;
    float close = 21 * 3600.0f;
    bool closed = false;
};

// A fresh engine, save folder and clock per test.
class CityTest : public testing_support::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        startEngine();
    }
    void TearDown() override {
        m_engine.reset();
        SaveFolderTest::TearDown();
    }
    // A new run over the same save folder.
    void startEngine() {
        // The pointer belongs to the engine about to go, so it is cleared and staticData() builds
        // a new holder on its next call.
        m_staticData = nullptr;
        // Without this reset the assignment below would construct the new engine while the old one
        // still existed.
        m_engine.reset();
        engine::EngineSettings settings;
        settings.echoLog = false;
        settings.seed = 1;
        settings.dataPath = (m_folder / "no_data").string();
        settings.persistentDataPath = m_folder.string();
        m_engine = std::make_unique<engine::Engine>(settings);
        // Reads the field at each call, so a test moves time by assigning to now.
        game::ArchiveClock::SetSource([this] { return now; });
    }
    // A balance-table holder whose tables the test fills; the holder loads none from disk.
    game::QVStaticData& staticData() {
        if (!m_staticData) {
            engine::GameObject* holder = m_engine->createObject("StaticData");
            holder->addComponent<game::QVStaticDataInventoryItemInfoWrapper>();
            m_staticData = holder->addComponent<game::QVStaticData>();
        }
        return *m_staticData;
    }

    engine::DateTime now = kNow;
    std::unique_ptr<engine::Engine> m_engine;
    game::QVStaticData* m_staticData = nullptr;
};

} // namespace citytest
