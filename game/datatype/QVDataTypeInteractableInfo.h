#pragma once

#include "engine/util/OrderedDictionary.h"
#include "game/datatype/QVInteractableType.h"
#include "game/datatype/QVTransformValue.h"

#include <memory>
#include <vector>

namespace game {

// A placed piece of furniture that is neither a machine nor a group, and, nested in it, each of its storage
// places with the stock items there (a storage record uses the same form, its children being the stock).
class QVDataTypeInteractableInfo {
public:
    using QVType = QVInteractableType::QVType;

    static constexpr std::size_t MinSavedSize = 86;

    bool OnLoad(BinaryReader& r);
    bool OnSave(BinaryWriter& w) const;

    glm::vec3 GetPosition() const { return _transformValue.OriginalPosition; }
    void SetPosition(const glm::vec3& position) { _transformValue.OriginalPosition = position; }
    glm::quat GetRotation() const { return _transformValue.OriginalRotation; }
    void SetRotation(const glm::quat& rotation) { _transformValue.OriginalRotation = rotation; }
    glm::vec3 GetLocalScale() const { return _transformValue.OriginalScale; }
    void SetLocalScale(const glm::vec3& scale) { _transformValue.OriginalScale = scale; }

    int childCount() const { return static_cast<int>(_childIDs.size()); }
    std::uint64_t ChildIDOf(int index) const;
    void PushChildID(std::uint64_t id) { _childIDs.push_back(id); }
    std::uint64_t PopupChildID();

    int GetStorageCount() const { return static_cast<int>(_storageData.size()); }
    QVDataTypeInteractableInfo* GetStorageData(int storageIndex);
    QVType GetStorageSelfType(int storageIndex) const;
    QVType GetStorageStockType(int storageIndex) const;
    void SetStorageStockType(int storageIndex, QVType type);
    int GetStorageStockItemCount(int storageIndex) const;
    std::uint64_t GetStorageStockItemIDOf(int storageIndex, int itemIndex) const;
    void PushStorageStockItemID(int storageIndex, std::uint64_t storageItemID);
    std::uint64_t PopupStorageStockItemID(int storageIndex);
    // False, and nothing changes, when the index already has a storage record.
    bool AddNewStorageItemInfo(int index, std::unique_ptr<QVDataTypeInteractableInfo> info);

    std::uint64_t ItemID = 0;
    QVType SelfType = QVType::None;
    QVType StockInStorage = QVType::None;
    QVType ChildType = QVType::None;
    bool IsOpened = false;
    QVInteractableType::QVContainerSpaceType ContainerBoxSpaceType =
        QVInteractableType::QVContainerSpaceType::None;
    QVInteractableType::QVRotationType RotationType = QVInteractableType::QVRotationType::None;
    bool IsPlacedOnExtensionWall = false;
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Reserved3 = 0;

private:
    const QVDataTypeInteractableInfo* _Storage(int storageIndex) const;

    std::vector<std::uint64_t> _childIDs;
    QVTransformValue _transformValue;
    engine::OrderedDictionary<std::int32_t, std::unique_ptr<QVDataTypeInteractableInfo>> _storageData;
};

} // namespace game
