#include "game/logic/bid_rule_record.h"

#include <vector>

#include "game/logic/byte_codec.h"

namespace zarna {
namespace {

constexpr size_t kReserved = 72;

}  // namespace

std::array<uint8_t, BidRuleRecord::kSize> BidRuleRecord::Encode() const {
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    for (const CallPair& call : Prefix) {
        writer.U8(call.Level);
        writer.U8(call.Strain);
    }
    writer.U8(MaxPoints);
    writer.U8(MinPoints);
    writer.Bytes(MinLengths);
    writer.Bytes(MaxLengths);
    for (const HandCard& card : RequiredCards) {
        writer.U8(card.Rank);
        writer.U8(card.Suit);
    }
    writer.Bytes(SystemFlags);
    for (const RuleCondition& condition : Conditions) {
        writer.U8(condition.Option);
        writer.Bytes(condition.Values);
    }
    writer.U16(TextCount);
    for (uint16_t index : TextIndex) writer.U16(index);
    writer.Zeros(kReserved);
    std::array<uint8_t, kSize> out{};
    std::copy(bytes.begin(), bytes.end(), out.begin());
    return out;
}

BidRuleRecord BidRuleRecord::Decode(std::span<const uint8_t, kSize> bytes) {
    ByteReader reader(bytes);
    BidRuleRecord record;
    for (CallPair& call : record.Prefix) {
        call.Level = reader.U8();
        call.Strain = reader.U8();
    }
    record.MaxPoints = reader.U8();
    record.MinPoints = reader.U8();
    reader.Bytes(record.MinLengths);
    reader.Bytes(record.MaxLengths);
    for (HandCard& card : record.RequiredCards) {
        card.Rank = reader.U8();
        card.Suit = reader.U8();
    }
    reader.Bytes(record.SystemFlags);
    for (RuleCondition& condition : record.Conditions) {
        condition.Option = reader.U8();
        reader.Bytes(condition.Values);
    }
    record.TextCount = reader.U16();
    for (uint16_t& index : record.TextIndex) index = reader.U16();
    return record;
}

std::optional<std::string> BidRuleRecord::Problem() const {
    bool ended = false;
    for (const CallPair& call : Prefix) {
        if (call.IsEmpty()) {
            ended = true;
        } else if (ended) {
            return "zapis odzywek ma lukę";
        } else if (!call.IsCall()) {
            return "błędna odzywka (" + std::to_string(call.Level) + ", " + std::to_string(call.Strain) + ")";
        }
    }
    if (Prefix[0].IsEmpty()) return "reguła bez odzywki";
    for (const RuleCondition& condition : Conditions)
        if (condition.Option > 32) return "numer opcji " + std::to_string(condition.Option) + " powyżej 32";
    if (TextCount > kMaxTexts) return "liczba części opisu " + std::to_string(TextCount) + " powyżej 20";
    for (uint16_t index : TextIndex)
        if (index > kMaxTextIndex) return "numer tekstu " + std::to_string(index) + " powyżej 999";
    return std::nullopt;
}

}  // namespace zarna
