#include "game/logic/olistodz.h"

#include <system_error>

#include "game/logic/data_file.h"

namespace zarna {

BidRuleList::BidRuleList(std::vector<BidRule> rules) : rules_(std::move(rules)) {}

BidRuleList ParseBidRuleList(std::span<const uint8_t> bytes, const TextTable& callTexts,
                             const std::filesystem::path& file) {
    const size_t count = bytes.size() / BidRuleRecord::kSize;
    if (count > BidRuleList::kMaxRules)
        throw DataFileError(file, "więcej niż 3000 reguł", DataFileError::Place::Record, 3001);
    std::vector<BidRule> rules;
    rules.reserve(count);
    for (size_t n = 0; n < count; ++n) {
        auto raw = bytes.subspan(n * BidRuleRecord::kSize).first<BidRuleRecord::kSize>();
        BidRuleRecord record = BidRuleRecord::Decode(raw);
        if (auto problem = record.Problem())
            throw DataFileError(file, *problem, DataFileError::Place::Record, static_cast<int>(n + 1));
        rules.emplace_back(record, callTexts);
    }
    return BidRuleList(std::move(rules));
}

BidRuleList BidRuleListLoad(const std::filesystem::path& file, const TextTable& callTexts) {
    const std::string content = ReadDataFile(file);
    return ParseBidRuleList(std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size()),
                            callTexts, file);
}

std::shared_ptr<const BidRuleList> BidRuleListCache::Get(const std::filesystem::path& file, const TextTable& callTexts) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    const auto changed = std::filesystem::last_write_time(file, error);
    Entry* entry = nullptr;
    for (Entry& candidate : entries_)
        if (candidate.file == file) entry = &candidate;
    if (entry && !error && entry->size == size && entry->changed == changed) return entry->list;

    auto list = std::make_shared<const BidRuleList>(BidRuleListLoad(file, callTexts));  // throws first
    if (!entry) entry = &entries_.emplace_back();
    *entry = Entry{file, size, changed, list};
    return list;
}

}  // namespace zarna
