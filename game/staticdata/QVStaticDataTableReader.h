#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace game {

class QVStaticDataInventoryItemInfo;
class QVStaticDataColorOption;
class QVStaticDataCustomerTalk;
class QVStaticDataMenuInfo;
class QVStaticDataMenuPriceOption;
class QVStaticDataOrderAppService;
class QVStaticDataPriceInfo;
class QVStaticDataRaycastPriority;
class QVStaticDataStoreOption;
class QVStaticDataStaffInfo;
class QVStaticDataStoreRating;
class QVStaticDataStoreSection;
class QVStaticDataStoreService;
class QVStaticDataTaskInfo;
class QVStaticDataTipBoxInfo;

// Turns the JSON document of one balance table into the table. Each document is an object whose members are
// the table's fields by name; rows are objects whose members are the row's fields; enumerations are
// numbers; pictures are sprite resource names; a field left out keeps its default. An unknown field, a
// value of the wrong type or a number that is no member of its enumeration fails the read with an error that
// names the table and the row; a failed read may leave the table half filled, so callers read into a
// fresh table and keep it only on success.
namespace QVStaticDataTableReader {

// Parses a document; a member named twice in one object is an error.
bool Parse(const std::string& text, const std::string& tableName, nlohmann::json& out, std::string& error);

bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataInventoryItemInfo& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataColorOption& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataCustomerTalk& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataMenuInfo& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataMenuPriceOption& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataOrderAppService& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataPriceInfo& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataRaycastPriority& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataStoreOption& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataStaffInfo& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataStoreRating& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataStoreSection& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataStoreService& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataTaskInfo& table,
          std::string& error);
bool Read(const nlohmann::json& doc, const std::string& tableName, QVStaticDataTipBoxInfo& table,
          std::string& error);

} // namespace QVStaticDataTableReader

} // namespace game
