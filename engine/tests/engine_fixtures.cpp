#include "engine/tests/engine_fixtures.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace lewomat::testing {
namespace {

constexpr char kRankLetters[] = "23456789TJQKA";
constexpr char kSuitLetters[] = "CDHS";

int RankOfLetter(char letter) {
    const char* found = std::find(kRankLetters, kRankLetters + 13, letter);
    if (found == kRankLetters + 13) throw std::invalid_argument(std::string("rank ") + letter);
    return static_cast<int>(found - kRankLetters);
}

void Give(EngineHand& hand, EngineCard card) { hand.Cards[hand.Count++] = card; }

std::vector<EngineCard> Shuffled(zarna::Random& random) {
    std::vector<EngineCard> deck;
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = 0; rank < kRanks; ++rank) deck.push_back(MakeEngineCard(suit, rank));
    }
    for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
        std::swap(deck[i], deck[random.NextInt(i + 1)]);
    return deck;
}

// A legal card for the player to move: one of the suit led when they hold it.
int LegalSlot(zarna::Random& random, const EngineGame& game) {
    const EngineHand& hand = game.Hands[PlayerToMove(game)];
    std::vector<int> following;
    if (game.CardsOnTable > 0) {
        for (int i = 0; i < hand.Count; ++i) {
            if (hand.Cards[i].Suit == game.Table[game.Leader].Suit) following.push_back(i);
        }
    }
    if (following.empty()) return random.NextInt(hand.Count);
    return following[random.NextInt(static_cast<int32_t>(following.size()))];
}

}  // namespace

EngineGame RandomPosition(zarna::Random& random, int cards, int cardsOnTable, bool clustered) {
    std::vector<EngineCard> deck = Shuffled(random);
    deck.resize(4 * cards);
    if (clustered) {
        // Sorting by suit and cutting in a random place deals each hand a run of one or two suits.
        std::sort(deck.begin(), deck.end(), [](EngineCard a, EngineCard b) { return a.Suit < b.Suit; });
        std::rotate(deck.begin(), deck.begin() + random.NextInt(4 * cards), deck.end());
    }
    EngineGame game;
    game.Trump = random.NextInt(5);
    game.Leader = random.NextInt(4);
    for (int i = 0; i < 4 * cards; ++i) Give(game.Hands[i / cards], deck[i]);
    if (clustered) {
        // Hands in random seats, so that long suits do not always sit in the same order.
        for (int i = 3; i > 0; --i) std::swap(game.Hands[i], game.Hands[random.NextInt(i + 1)]);
    }
    for (int i = 0; i < cardsOnTable; ++i) {
        const int slot = LegalSlot(random, game);
        PlayEngineCard(game, slot);
    }
    return game;
}

EngineGame RandomDeal(zarna::Random& random, int declarer) {
    const std::vector<EngineCard> deck = Shuffled(random);
    EngineGame game;
    for (int i = 0; i < 52; ++i) Give(game.Hands[i / 13], deck[i]);
    std::array<int, kSuits> length{};
    for (int seat : {declarer, (declarer + 2) % 4}) {
        for (int i = 0; i < 13; ++i) ++length[game.Hands[seat].Cards[i].Suit];
    }
    game.Trump = 3;
    for (int suit = 2; suit >= 0; --suit) {
        if (length[suit] > length[game.Trump]) game.Trump = suit;
    }
    game.Leader = (declarer + 1) % 4;
    return game;
}

EngineCard Card(const std::string& text) {
    const char* suit = std::find(kSuitLetters, kSuitLetters + 4, text.at(0));
    if (suit == kSuitLetters + 4 || text.size() != 2) throw std::invalid_argument("card " + text);
    return MakeEngineCard(static_cast<int32_t>(suit - kSuitLetters), RankOfLetter(text[1]));
}

EngineGame Hands(const std::string& north, const std::string& east, const std::string& south,
                 const std::string& west) {
    EngineGame game;
    const std::string* texts[] = {&north, &east, &south, &west};
    for (int seat = 0; seat < kSeats; ++seat) {
        int suit = 3;
        for (char c : *texts[seat]) {
            if (c == '.') {
                --suit;
            } else {
                Give(game.Hands[seat], MakeEngineCard(suit, RankOfLetter(c)));
            }
        }
    }
    return game;
}

std::string Describe(const EngineGame& game) {
    std::ostringstream out;
    for (int seat = 0; seat < kSeats; ++seat) {
        out << "NESW"[seat] << ':';
        for (int suit = 3; suit >= 0; --suit) {
            for (int rank = 12; rank >= 0; --rank) {
                const EngineHand& hand = game.Hands[seat];
                for (int i = 0; i < hand.Count; ++i) {
                    if (hand.Cards[i] == MakeEngineCard(suit, rank)) out << kRankLetters[rank];
                }
            }
            if (suit > 0) out << '.';
        }
        out << ' ';
    }
    out << "trump " << game.Trump << " leader " << game.Leader << " table";
    for (int i = 0; i < game.CardsOnTable; ++i) {
        const EngineCard card = game.Table[(game.Leader + i) % 4];
        out << ' ' << kSuitLetters[card.Suit] << kRankLetters[card.Rank];
    }
    return out.str();
}

ScratchFolder::ScratchFolder() {
    static std::atomic<int> made{0};
    path_ = std::filesystem::temp_directory_path() /
            ("lewomat-test-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

}  // namespace lewomat::testing
