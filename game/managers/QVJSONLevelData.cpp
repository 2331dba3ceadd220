/*
 * Turns a level's data record into JSON text and back. The byte, asset and file loaders only fetch
 * the text and then share JsonToObject, so the same checks hold for each source. Saving is split
 * in two: ObjectToJSON makes the text and SaveToJsonFile writes whatever text it is given.
 */
#include "game/managers/QVJSONLevelData.h"

#include "engine/platform/Files.h"
#include "game/framework/archivebase/SaveTransaction.h"

#include <nlohmann/json.hpp>

namespace game {

std::shared_ptr<QVJSONLevelData> QVJSONLevelData::JsonToObject(const std::string& jsonData) {
    // The last argument turns parse exceptions off, so bad text comes back as a discarded value to
    // test for.
    const nlohmann::json document = nlohmann::json::parse(jsonData, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return nullptr;
    auto record = std::make_shared<QVJSONLevelData>();
    // A missing member is accepted and leaves the difficulty at Normal.
    if (auto member = document.find("LevelDifficulty"); member != document.end()) {
        if (!member->is_number_integer()) return nullptr;
        record->LevelDifficulty =
            static_cast<DescriptorElement::QVLevelDifficulty>(member->get<std::int32_t>());
    }
    return record;
}

// The real level index is not written, so a reloaded record has 0 there until SetRealLevelIndex is
// called.
std::string QVJSONLevelData::ObjectToJSON() const {
    nlohmann::json document;
    document["LevelDifficulty"] = static_cast<std::int32_t>(LevelDifficulty);
    return document.dump();
}

std::shared_ptr<QVJSONLevelData> QVJSONLevelData::LoadFromJsonData(std::span<const std::uint8_t> binaryData) {
    if (binaryData.empty()) return nullptr;
    return JsonToObject(std::string(binaryData.begin(), binaryData.end()));
}

std::shared_ptr<QVJSONLevelData>
QVJSONLevelData::LoadFromJsonFile(const std::shared_ptr<const engine::TextAsset>& asset) {
    return asset ? JsonToObject(asset->text()) : nullptr;
}

std::shared_ptr<QVJSONLevelData> QVJSONLevelData::LoadFromJsonFile(const std::string& filePath) {
    const auto text = engine::Files::readAllText(filePath);
    return text ? JsonToObject(*text) : nullptr;
}

bool QVJSONLevelData::SaveToJsonFile(const std::string& filePath, const std::string& jsonData) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(jsonData.data()),
                                              jsonData.size());
    return SaveTransaction::Write(filePath, bytes);
}

} // namespace game
