#pragma once

#include "engine/data/Assets.h"
#include "game/datatype/DescriptorElement.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace game {

// A level's data record: its difficulty, stored as the JSON member "LevelDifficulty" (the number).
class QVJSONLevelData {
public:
    DescriptorElement::QVLevelDifficulty LevelDifficulty = DescriptorElement::QVLevelDifficulty::Normal;

    int GetRealLevelIndex() const { return _realLevelIndex; }
    void SetRealLevelIndex(int index) { _realLevelIndex = index; }

    // Null for empty bytes, text that is not a JSON object, or a "LevelDifficulty" that is not an integer.
    static std::shared_ptr<QVJSONLevelData> LoadFromJsonData(std::span<const std::uint8_t> binaryData);
    static std::shared_ptr<QVJSONLevelData>
    LoadFromJsonFile(const std::shared_ptr<const engine::TextAsset>& asset);
    static std::shared_ptr<QVJSONLevelData> LoadFromJsonFile(const std::string& filePath);
    static bool SaveToJsonFile(const std::string& filePath, const std::string& jsonData);

    std::string ObjectToJSON() const;
    static std::shared_ptr<QVJSONLevelData> JsonToObject(const std::string& jsonData);

private:
    int _realLevelIndex = 0;
};

} // namespace game
