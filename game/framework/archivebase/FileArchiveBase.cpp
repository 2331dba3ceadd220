#include "game/framework/archivebase/FileArchiveBase.h"

#include "engine/platform/Files.h"
#include "game/framework/base/PerRun.h"

#include <optional>

namespace game {

namespace {

template <class... Args> void logWarning(fmt::format_string<Args...> f, Args&&... args) {
    if (engine::Engine* e = engine::Engine::tryCurrent()) e->log().warning(f, std::forward<Args>(args)...);
}

// The folder defaults to the run's persistent data folder; a test or tool may point it elsewhere.
struct ArchiveFolderSetting {
    std::optional<std::string> folder;
};

const std::string& archiveFolder() {
    auto& setting = PerRun<ArchiveFolderSetting>();
    if (setting.folder) return *setting.folder;
    if (engine::Engine* e = engine::Engine::tryCurrent()) return e->app().persistentDataPath;
    static const std::string here = ".";
    return here;
}

} // namespace

void FileArchiveBase::SetArchiveFolder(std::string folder) {
    PerRun<ArchiveFolderSetting>().folder = std::move(folder);
}

const std::string& FileArchiveBase::GetArchiveFolder() {
    return archiveFolder();
}

std::string FileArchiveBase::PathInArchiveFolder(const std::string& fileName) {
    return engine::Files::join(archiveFolder(), fileName);
}

bool FileArchiveBase::Load(const std::string& strPath) {
    _filePath = strPath;
    _OnClear();
    if (!engine::Files::exists(strPath)) return false;

    const auto bytes = engine::Files::readAllBytes(strPath);
    if (!bytes) {
        logWarning("save file {} cannot be read", strPath);
        return false;
    }
    BinaryReader reader(*bytes);
    const bool loaded = _OnLoad(reader) && reader.ok();
    if (!loaded) {
        // Never leave a half-read object behind, and keep the evidence before defaults overwrite it.
        _OnClear();
        _KeepDamagedFile(*bytes);
    }
    return loaded;
}

bool FileArchiveBase::Load(BinaryReader& r) {
    const bool loaded = _OnLoad(r) && r.ok();
    if (!loaded) Uninitialize();
    return loaded;
}

bool FileArchiveBase::Save() {
    if (_filePath.empty()) return false;
    BinaryWriter writer;
    if (!_OnSave(writer)) {
        Uninitialize();
        engine::Files::remove(_filePath);
        return false;
    }
    if (!engine::Files::writeAllBytesAtomic(_filePath, writer.bytes())) {
        logWarning("save file {} cannot be written", _filePath);
        return false;
    }
    return true;
}

bool FileArchiveBase::Save(BinaryWriter& w) {
    const bool saved = _OnSave(w);
    if (!saved) Uninitialize();
    return saved;
}

void FileArchiveBase::_KeepDamagedFile(std::span<const std::uint8_t> bytes) const {
    const std::string kept = _filePath + DamagedSuffix;
    if (engine::Files::writeAllBytesAtomic(kept, bytes))
        logWarning("save file {} is damaged or foreign; kept as {}", _filePath, kept);
    else
        logWarning("save file {} is damaged or foreign and could not be kept", _filePath);
}

} // namespace game
