/*
 * Draws a random talk type and answers emoji and text lookups by type. The lookups share a map
 * that is built on the first call and points into the row list, so the rows must not be added,
 * removed or reordered after that.
 */
#include "game/staticdata/QVStaticDataCustomerTalk.h"

#include "engine/core/Engine.h"
#include "game/framework/random/RandomGenerator.h"

namespace game {

namespace {

// Without a current engine there is no generator to ask, so the first row is drawn.
int drawIndex(int count) {
    if (engine::Engine::tryCurrent()) return RandomGenerator::Instance().GetRange(0, count);
    return 0;
}

} // namespace

DescriptorElement::QVCustomerTalkType QVStaticDataCustomerTalk::GetRandomTalkType() const {
    if (_customerTalkInfo.empty()) return QVCustomerTalkType::None;
    const int index = drawIndex(static_cast<int>(_customerTalkInfo.size()));
    if (index < 0 || index >= static_cast<int>(_customerTalkInfo.size())) return QVCustomerTalkType::None;
    return _customerTalkInfo[static_cast<std::size_t>(index)].TalkType;
}

// A type without a row has chance 0, unlike a row that leaves the field at its default of 1.
float QVStaticDataCustomerTalk::GetEmojiShowPossibilityOf(QVCustomerTalkType type) {
    const _QVCustomerTalkInfo* row = rowOf(type);
    return row ? row->EmojiShowPossibility : 0.0f;
}

std::string QVStaticDataCustomerTalk::GetEmojiSpriteOf(QVCustomerTalkType type) {
    const _QVCustomerTalkInfo* row = rowOf(type);
    return row ? row->TalkEmoji : std::string();
}

std::string QVStaticDataCustomerTalk::GetLocalizedTalkKey(QVCustomerTalkType type) {
    const _QVCustomerTalkInfo* row = rowOf(type);
    return row ? row->TalkLocalizedKey : std::string();
}

const QVStaticDataCustomerTalk::_QVCustomerTalkInfo*
QVStaticDataCustomerTalk::rowOf(QVCustomerTalkType type) {
    // With no rows the map is not created, so rows filled in later are still picked up. When two
    // rows have the same type the later one wins, and rows of type None are left out.
    if (!_customerTalkCache && !_customerTalkInfo.empty()) {
        _customerTalkCache.emplace();
        for (const _QVCustomerTalkInfo& row : _customerTalkInfo)
            if (row.TalkType != QVCustomerTalkType::None) (*_customerTalkCache)[row.TalkType] = &row;
    }
    if (!_customerTalkCache) return nullptr;
    const auto it = _customerTalkCache->find(type);
    return it == _customerTalkCache->end() ? nullptr : it->second;
}

} // namespace game
