// The rule files "odzywki.rd" and "odzywki2.rd": records the game accepts are sound and decode the
// same after encoding.
#include "fuzz/fuzz_support.h"
#include "game/logic/bid_rule_record.h"
#include "game/logic/data_file.h"
#include "game/logic/olistodz.h"

namespace {

zarna::TextTable CallTexts() {
    zarna::TextTable texts(zarna::kCallTextTableLimits);
    for (int index = 0; index <= 999; index += 7) texts.Set(index, "tekst " + std::to_string(index));
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    static const TextTable texts = CallTexts();
    const std::span<const uint8_t> bytes(data, size);
    for (size_t at = 0; at + BidRuleRecord::kSize <= size; at += BidRuleRecord::kSize) {
        const BidRuleRecord record = BidRuleRecord::Decode(bytes.subspan(at).first<BidRuleRecord::kSize>());
        const BidRuleRecord again = BidRuleRecord::Decode(record.Encode());
        fuzz::Require(again == record, "a record decodes the same after encoding");
        fuzz::Require(again.Problem() == record.Problem(), "encoding keeps a record's problem");
    }
    try {
        const BidRuleList list = ParseBidRuleList(bytes, texts, "odzywki.rd");
        fuzz::Require(list.Count() == size / BidRuleRecord::kSize, "every record is taken");
        fuzz::Require(list.Count() <= BidRuleList::kMaxRules, "the limit of records holds");
        for (size_t i = 0; i < list.Rules().size(); ++i) {
            const BidRuleRecord record =
                BidRuleRecord::Decode(bytes.subspan(i * BidRuleRecord::kSize).first<BidRuleRecord::kSize>());
            fuzz::Require(!record.Problem(), "only sound records are taken");
        }
    } catch (const DataFileError& error) {
        fuzz::Require(!error.Problem().empty(), "a refusal says why");
    }
    return 0;
}
