#pragma once

#include "game/datatype/DescriptorElement.h"
#include "game/staticdata/QVStaticDataBase.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

// What a customer says when no counter is free.
class QVStaticDataCustomerTalk : public QVStaticDataBase {
public:
    using QVCustomerTalkType = DescriptorElement::QVCustomerTalkType;

    struct _QVCustomerTalkInfo {
        QVCustomerTalkType TalkType = QVCustomerTalkType::None;
        std::string TalkEmoji; // sprite resource name; empty for none
        float EmojiShowPossibility = 1.0f;
        std::string TalkLocalizedKey;
    };

    std::vector<_QVCustomerTalkInfo> _customerTalkInfo;

    // The type of a uniformly drawn row; -1 with no rows.
    QVCustomerTalkType GetRandomTalkType() const;
    float GetEmojiShowPossibilityOf(QVCustomerTalkType type);
    std::string GetEmojiSpriteOf(QVCustomerTalkType type);
    std::string GetLocalizedTalkKey(QVCustomerTalkType type);

private:
    const _QVCustomerTalkInfo* rowOf(QVCustomerTalkType type);

    std::optional<std::unordered_map<QVCustomerTalkType, const _QVCustomerTalkInfo*>> _customerTalkCache;
};

} // namespace game
