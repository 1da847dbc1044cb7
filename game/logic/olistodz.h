// BidRuleList: every rule of one rule file, in file order.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "game/logic/oodzywka.h"
#include "game/logic/text_tables.h"

namespace zarna {

class BidRuleList {
public:
    static constexpr size_t kMaxRules = 3000;

    BidRuleList() = default;
    explicit BidRuleList(std::vector<BidRule> rules);

    uint16_t Count() const { return static_cast<uint16_t>(rules_.size()); }
    const std::vector<BidRule>& Rules() const { return rules_; }

private:
    std::vector<BidRule> rules_;
};

// BidRuleListLoad: records of 174 bytes, a shorter tail ignored. A missing or unreadable file, more
// than 3000 records or a record the game refuses throws DataFileError naming the record.
BidRuleList BidRuleListLoad(const std::filesystem::path& file, const TextTable& callTexts);
// The same for the bytes of a file, reported as `file`.
BidRuleList ParseBidRuleList(std::span<const uint8_t> bytes, const TextTable& callTexts,
                             const std::filesystem::path& file);

// Keeps a loaded rule list and reads the file again only when its size or time of change differs, so a
// bidder may ask for its lists at every call without reading them from disk each time.
class BidRuleListCache {
public:
    std::shared_ptr<const BidRuleList> Get(const std::filesystem::path& file, const TextTable& callTexts);

private:
    struct Entry {
        std::filesystem::path file;
        uintmax_t size = 0;
        std::filesystem::file_time_type changed;
        std::shared_ptr<const BidRuleList> list;
    };
    std::vector<Entry> entries_;
};

}  // namespace zarna
