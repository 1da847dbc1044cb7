// Readable records for tests: cards ("AS" the ace of spades, "10H" the ten of hearts) and auctions
// ("1H P P X P P XX").
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/logic/plain_message.h"
#include "game/logic/uZarna.h"

namespace zarna::test {

inline CardEntry Card(std::string_view text, uint8_t present = 0) {
    constexpr std::string_view kRanks[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    constexpr std::string_view kSuits = "CDHS";
    if (text.size() < 2) throw std::invalid_argument("card text");
    const size_t suit = kSuits.find(text.back());
    const std::string_view rank = text.substr(0, text.size() - 1);
    for (uint8_t r = 0; r < kRankCount; ++r) {
        if (kRanks[r] == rank && suit != std::string_view::npos) return {uint8_t(suit), r, present};
    }
    throw std::invalid_argument("card text");
}

// Cards separated by blanks, in the order written.
inline CardList Cards(std::string_view text) {
    CardList list;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) AddCard(Card(word), list);
    return list;
}

// Calls separated by blanks: "1C".."7N" bids (C, D, H, S, N), "P" pass, "X" double, "XX" redouble.
inline BidList Auction(std::string_view text) {
    BidList list;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        BidRecord call;
        if (word == "P") {
            call.Strain = kPass;
        } else if (word == "X") {
            call.Strain = kDouble;
        } else if (word == "XX") {
            call.Strain = kRedouble;
        } else {
            const size_t strain = std::string_view("CDHSN").find(word.back());
            if (word.size() != 2 || word[0] < '1' || word[0] > '7' || strain == std::string_view::npos) {
                throw std::invalid_argument("call text");
            }
            call.Level = uint8_t(word[0] - '0');
            call.Strain = Strain(strain);
        }
        AppendBid(call, list);
    }
    return list;
}

// Collects the plain messages shown while it lives.
class MessageCapture {
public:
    MessageCapture() {
        SetPlainMessageSink([this](std::string_view text) { messages.emplace_back(text); });
    }
    ~MessageCapture() { SetPlainMessageSink({}); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    std::vector<std::string> messages;
};

}  // namespace zarna::test
