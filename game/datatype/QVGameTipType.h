#pragma once

#include <cstdint>

namespace game {

// The in-store tips shown to the player and the kinds they belong to.
class QVGameTipType {
public:
    enum class QVTipType : std::int32_t {
        None = 0,
        OpenTheStore = 101,
        CloseStoreAndReview = 102,
        NoStock = 201
    };
    enum class QVTipKind : std::int32_t { None = 0, StoreOpenClose = 101, StockInStore = 201 };

    static QVTipKind TipKindOf(QVTipType type) {
        switch (type) {
        case QVTipType::OpenTheStore:
        case QVTipType::CloseStoreAndReview:
            return QVTipKind::StoreOpenClose;
        case QVTipType::NoStock:
            return QVTipKind::StockInStore;
        default:
            return QVTipKind::None;
        }
    }
};

} // namespace game
