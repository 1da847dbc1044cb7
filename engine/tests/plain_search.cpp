#include "engine/tests/plain_search.h"

#include <algorithm>
#include <vector>

namespace lewomat::plain {
namespace {

constexpr int32_t kStart = 100'000'000;

int Key(EngineCard card) { return card.Suit * 128 + card.Rank; }

class PlainSearch {
  public:
    PlainSearch(EngineGame& game, const EvalParams& params, int32_t declarer)
        : game_(game), params_(params), declarer_(declarer) {}

    PlainAnswer Root(int depth) {
        PlainAnswer answer;
        root_ = Mover();
        std::vector<int> candidates = CandidateList();
        if (candidates.empty()) return answer;
        tricksToGo_ = std::min(depth, game_.Hands[root_].Count);
        if (candidates.size() == 1) {
            answer.slot = candidates[0];
            return answer;
        }
        if (LowestCardRule(candidates)) {
            answer.slot = candidates.back();
            return answer;
        }
        int32_t best = -kStart;
        int bestSlot = candidates[0];
        const EngineHand& hand = game_.Hands[root_];
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (i > 0 && Key(hand.Cards[candidates[i]]) == Key(hand.Cards[candidates[i - 1]]) - 1) continue;
            const int32_t value = Node(candidates[i], -1'000'000, 1'000'000);
            if (value > best ||
                (value == best && hand.Cards[candidates[i]].Rank < hand.Cards[bestSlot].Rank)) {
                best = value;
                bestSlot = candidates[i];
            }
        }
        answer.slot = bestSlot;
        answer.value = best;
        answer.nodes = nodes_;
        return answer;
    }

  private:
    int Mover() const { return (game_.Leader + game_.CardsOnTable) % 4; }
    bool SameSide(int a, int b) const { return (a - b) % 2 == 0; }
    bool IsTrump(EngineCard card) const { return card.Suit == game_.Trump; }

    std::vector<int> CandidateList() const {
        const EngineHand& hand = game_.Hands[Mover()];
        std::vector<int> slots;
        if (game_.CardsOnTable > 0) {
            const int led = game_.Table[game_.Leader].Suit;
            for (int i = 0; i < hand.Count; ++i) {
                if (hand.Cards[i].Suit == led) slots.push_back(i);
            }
        }
        if (slots.empty()) {
            for (int i = 0; i < hand.Count; ++i) slots.push_back(i);
        }
        std::sort(slots.begin(), slots.end(),
                  [&hand](int a, int b) { return Key(hand.Cards[a]) > Key(hand.Cards[b]); });
        return slots;
    }

    // The card, with the cards on the table in the order played, is the highest trump, or no trump is
    // among them and it is the highest card of the suit led.
    bool WouldWin(EngineCard card) const {
        std::vector<EngineCard> played;
        for (int i = 0; i < game_.CardsOnTable; ++i) played.push_back(game_.Table[(game_.Leader + i) % 4]);
        played.push_back(card);
        const int led = played[0].Suit;
        bool anyTrump = false;
        for (EngineCard c : played) anyTrump = anyTrump || IsTrump(c);
        for (EngineCard c : played) {
            if (anyTrump ? (IsTrump(c) && c.Rank > card.Rank) : (c.Suit == led && c.Rank > card.Rank)) {
                return false;
            }
        }
        return anyTrump ? IsTrump(card) : card.Suit == led;
    }

    bool LowestCardRule(const std::vector<int>& candidates) const {
        if (game_.CardsOnTable == 0) return false;
        const EngineHand& hand = game_.Hands[Mover()];
        if (hand.Cards[candidates[0]].Suit != game_.Table[game_.Leader].Suit) return false;
        for (int slot : candidates) {
            if (WouldWin(hand.Cards[slot])) return false;
        }
        return true;
    }

    int32_t Node(int slot, int32_t bigA, int32_t bigB) {
        ++nodes_;
        const int mover = Mover();
        const int leader = game_.Leader;
        const int cardsOnTable = game_.CardsOnTable;
        const EngineCard tableSlot = game_.Table[mover];
        const EngineHand hand = game_.Hands[mover];
        int32_t tricks[4];
        for (int seat = 0; seat < 4; ++seat) tricks[seat] = game_.Hands[seat].Tricks;

        const int tricksToGo = tricksToGo_;

        const PlayResult result = PlayEngineCard(game_, slot);
        if (result != kTrickOpen) {
            tricksToGo_ = result == kDealOver ? 0 : tricksToGo_ - 1;
            CloseTrick(game_);
        }
        int32_t value;
        if (tricksToGo_ == 0) {
            value = Evaluate();
        } else {
            const bool maximising = SameSide(Mover(), root_);
            int32_t best = maximising ? -kStart : kStart;
            int32_t a = -kStart;
            int32_t b = kStart;
            std::vector<int> candidates = CandidateList();
            std::vector<int> children;
            if (!candidates.empty() && LowestCardRule(candidates)) {
                children.push_back(candidates.back());
            } else {
                const EngineHand& next = game_.Hands[Mover()];
                for (size_t i = 0; i < candidates.size(); ++i) {
                    if (i > 0 && Key(next.Cards[candidates[i]]) == Key(next.Cards[candidates[i - 1]]) - 1) {
                        continue;
                    }
                    children.push_back(candidates[i]);
                }
            }
            for (int child : children) {
                const int32_t childValue = Node(child, a, b);
                if (maximising) {
                    best = std::max(best, childValue);
                    a = std::max(a, best);
                    if (bigB <= a) break;
                } else {
                    best = std::min(best, childValue);
                    b = std::min(b, best);
                    if (bigA >= b) break;
                }
            }
            value = best;
        }

        game_.Leader = leader;
        game_.CardsOnTable = cardsOnTable;
        game_.Table[mover] = tableSlot;
        game_.Hands[mover] = hand;
        for (int seat = 0; seat < 4; ++seat) game_.Hands[seat].Tricks = tricks[seat];
        tricksToGo_ = tricksToGo;
        return value;
    }

    int32_t EntryPenalty() const {
        const int lead = game_.Leader;
        if (!SameSide(lead, root_)) return 0;
        const int partner = (lead + 2) % 4;
        const int others[3] = {lead, (partner + 1) % 4, (partner + 3) % 4};
        int winners[4] = {};
        for (int suit = 0; suit < 4; ++suit) {
            int barrier = -1;
            for (int seat : others) {
                const EngineHand& h = game_.Hands[seat];
                for (int i = 0; i < h.Count; ++i) {
                    if (h.Cards[i].Suit == suit) barrier = std::max<int>(barrier, h.Cards[i].Rank);
                }
            }
            for (int opponent : {(partner + 1) % 4, (partner + 3) % 4}) {
                const EngineHand& h = game_.Hands[opponent];
                bool holdsSuit = false, holdsTrump = false;
                for (int i = 0; i < h.Count; ++i) {
                    holdsSuit = holdsSuit || h.Cards[i].Suit == suit;
                    holdsTrump = holdsTrump || IsTrump(h.Cards[i]);
                }
                if (!holdsSuit && holdsTrump) barrier = 20;
            }
            const EngineHand& l = game_.Hands[lead];
            bool leadHoldsSuit = false, leadHoldsOther = false;
            for (int i = 0; i < l.Count; ++i) {
                leadHoldsSuit = leadHoldsSuit || l.Cards[i].Suit == suit;
                leadHoldsOther = leadHoldsOther || (l.Cards[i].Suit != suit && !IsTrump(l.Cards[i]));
            }
            if (!leadHoldsSuit && !leadHoldsOther) barrier = 20;
            const EngineHand& o = game_.Hands[partner];
            for (int i = 0; i < o.Count; ++i) {
                if (o.Cards[i].Suit == suit && o.Cards[i].Rank > barrier) ++winners[suit];
            }
        }
        int32_t penalty = 0;
        for (int s = 0; s < 4; ++s) {
            if (winners[s] == 0) continue;
            bool entry = false;
            for (int t = 0; t < 4; ++t) {
                const EngineHand& l = game_.Hands[lead];
                bool holds = false;
                for (int i = 0; i < l.Count; ++i) holds = holds || l.Cards[i].Suit == t;
                entry = entry || (holds && winners[t] > 0);
            }
            if (!entry) penalty -= 199 * winners[s];
        }
        return std::max(penalty, -199);  // once, however many winners
    }

    // Wraps like 32-bit arithmetic.
    int32_t Evaluate() const {
        const bool rootDeclares = (int64_t{declarer_} - root_) % 2 == 0;
        uint32_t strength = 0;
        for (int seat = 0; seat < 4; ++seat) {
            const EngineHand& h = game_.Hands[seat];
            for (int i = 0; i < h.Count; ++i) {
                const EngineCard c = h.Cards[i];
                const uint32_t weight = static_cast<uint32_t>(c.Rank + 1);
                if (SameSide(seat, root_)) {
                    strength += weight * static_cast<uint32_t>(IsTrump(c) ? params_.OwnTrumpFactor()
                                                                          : params_.OwnSideSuitFactor());
                } else {
                    strength += weight * static_cast<uint32_t>(params_.OpponentCardFactor());
                    if (rootDeclares && IsTrump(c)) {
                        strength += weight * static_cast<uint32_t>(params_.OpponentTrumpFactor());
                    }
                }
            }
        }
        const uint32_t tricks = static_cast<uint32_t>(game_.Hands[root_].Tricks) +
                                static_cast<uint32_t>(game_.Hands[(root_ + 2) % 4].Tricks);
        const uint32_t cards = static_cast<uint32_t>(game_.Hands[root_].Count);
        const uint32_t value = static_cast<uint32_t>(params_.StrengthWeight()) * strength +
                               static_cast<uint32_t>(params_.CardCountWeight()) * (cards + tricks - 13) +
                               static_cast<uint32_t>(params_.TrickWeight()) * tricks +
                               static_cast<uint32_t>(EntryPenalty());
        return static_cast<int32_t>(value);
    }

    EngineGame& game_;
    const EvalParams& params_;
    int32_t declarer_;
    int root_ = 0;
    int tricksToGo_ = 0;
    uint64_t nodes_ = 0;
};

}  // namespace

PlainAnswer SearchRoot(EngineGame& game, int depth, const EvalParams& params, int32_t declarer) {
    return PlainSearch(game, params, declarer).Root(depth);
}

int32_t PlayOut(EngineGame& game, const EvalParams& params, int32_t declarer, int32_t* moves) {
    const int mover = (game.Leader + game.CardsOnTable) % 4;
    const int partner = (mover + 2) % 4;
    const int32_t before = game.Hands[mover].Tricks + game.Hands[partner].Tricks;
    int written = 0;
    for (;;) {
        const int slot = SearchRoot(game, 2, params, declarer).slot;
        if (slot < 0) break;
        const EngineCard card = game.Hands[(game.Leader + game.CardsOnTable) % 4].Cards[slot];
        moves[written++] = card.Rank * 256 + card.Suit;
        const PlayResult result = PlayEngineCard(game, slot);
        if (result != kTrickOpen) CloseTrick(game);
        if (result == kDealOver) break;
    }
    return game.Hands[mover].Tricks + game.Hands[partner].Tricks - before;
}

}  // namespace lewomat::plain
