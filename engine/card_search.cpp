#include "engine/card_search.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace lewomat {
namespace {

// Why the values below are those of the plain node recursion: a node there that maximises cuts only on the
// bound B its parent hands down, so it returns its exact minimax value when that is below B and otherwise
// a value between B and the exact one; mirrored for a node that minimises. Inside the tree such a value
// never changes its parent's result, so alpha-beta with a transposition table, in any order of children,
// finds the same values. Only a root candidate, searched with B = kRootBound, can keep such a bound as its
// value; FirstValueReaching finds it.

// Every node starts its best value here.
constexpr int32_t kBestStart = 100'000'000;
// The bounds each root candidate is valued with.
constexpr int32_t kRootBound = 1'000'000;
constexpr int64_t kInfinity = int64_t{1} << 40;
constexpr int32_t kEntryPenalty = 199;
constexpr uint64_t kNodesBetweenClockChecks = 1024;
constexpr uint32_t kAllSuitRanks = 0x1FFF;

constexpr uint64_t Bit(int card) { return uint64_t{1} << card; }
constexpr int SuitOf(int card) { return card >> 4; }
constexpr int RankOf(int card) { return card & 15; }
constexpr int CardOf(EngineCard card) { return card.Suit * 16 + card.Rank; }
constexpr uint64_t SuitMask(int suit) { return uint64_t{kAllSuitRanks} << (16 * suit); }
constexpr uint32_t SuitRanks(uint64_t hand, int suit) {
    return static_cast<uint32_t>(hand >> (16 * suit)) & kAllSuitRanks;
}
int Highest(uint64_t cards) { return 63 - std::countl_zero(cards); }
int Lowest(uint64_t cards) { return std::countr_zero(cards); }
int HighestRank(uint32_t ranks) { return ranks ? 31 - std::countl_zero(ranks) : -1; }

int SlotOf(const EngineHand& hand, int card) {
    for (int32_t i = 0; i < hand.Count; ++i) {
        if (CardOf(hand.Cards[i]) == card) return i;
    }
    return -1;
}

}  // namespace

int SearchDepth(int32_t cardsHeld) {
    if (cardsHeld >= 8) return 2;
    if (cardsHeld >= 6) return 3;
    return 13;
}

// What playing one card changes besides the mover's hand.
struct CardSearch::Saved {
    int leader;
    int onTable;
    int suitLed;
    int winningSeat;
    int winningCard;
    int tricksToGo;
    int rootSideTricks;
    uint32_t strength;
};

void CardSearch::Setup(const EngineGame& game, int depth, const EvalParams& params, int32_t declarer) {
    params_ = params;
    root_ = PlayerToMove(game);
    trump_ = IsTrumpSuit(game.Trump) ? game.Trump : -1;
    trumpMask_ = trump_ >= 0 ? SuitMask(trump_) : 0;
    const bool rootDeclares = ((static_cast<uint32_t>(declarer) ^ static_cast<uint32_t>(root_)) & 1) == 0;
    strength_ = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const EngineHand& hand = game.Hands[seat];
        hands_[seat] = 0;
        for (int32_t i = 0; i < hand.Count; ++i) hands_[seat] |= Bit(CardOf(hand.Cards[i]));
        for (int card = 0; card < 64; ++card) {
            const uint32_t rankWeight = static_cast<uint32_t>(RankOf(card) + 1);
            const bool trump = SuitOf(card) == trump_;
            uint32_t factor;
            if (RootSide(seat)) {
                factor = static_cast<uint32_t>(trump ? params.OwnTrumpFactor() : params.OwnSideSuitFactor());
            } else {
                factor = static_cast<uint32_t>(params.OpponentCardFactor());
                if (trump && rootDeclares) factor += static_cast<uint32_t>(params.OpponentTrumpFactor());
            }
            cardStrength_[seat][card] = rankWeight * factor;
            if (hands_[seat] & Bit(card)) strength_ += cardStrength_[seat][card];
        }
    }
    leader_ = game.Leader;
    onTable_ = game.CardsOnTable;
    for (int i = 0; i < onTable_; ++i) {
        const int seat = (leader_ + i) % kSeats;
        const int card = CardOf(game.Table[seat]);
        const bool beats =
            SuitOf(card) == SuitOf(winningCard_) ? card > winningCard_ : SuitOf(card) == trump_;
        if (i == 0) suitLed_ = SuitOf(card);
        if (i == 0 || beats) {
            winningSeat_ = seat;
            winningCard_ = card;
        }
    }
    tricksToGo_ = std::min(depth, game.Hands[root_].Count);
    rootSideTricks_ = 0;
    tricksBefore_ = static_cast<uint32_t>(game.Hands[root_].Tricks) +
                    static_cast<uint32_t>(game.Hands[(root_ + 2) % kSeats].Tricks);
}

uint64_t CardSearch::Candidates(int seat) const {
    const uint64_t hand = hands_[seat];
    if (onTable_ > 0) {
        const uint64_t following = hand & SuitMask(suitLed_);
        if (following) return following;
    }
    return hand;
}

// The player follows suit and none of the candidates beats the card winning the trick so far; the
// candidates are then of one suit, so it is enough to look at the highest.
bool CardSearch::LowestCardRule(uint64_t candidates) const {
    if (onTable_ == 0 || !(candidates & SuitMask(suitLed_))) return false;
    const int highest = Highest(candidates);
    const bool beats =
        SuitOf(highest) == SuitOf(winningCard_) ? highest > winningCard_ : SuitOf(highest) == trump_;
    return !beats;
}

// The cards a node searches: the lowest alone under the lowest-card rule, else each candidate that is not
// one below another candidate of the same hand.
uint64_t CardSearch::Children(int seat) const {
    const uint64_t candidates = Candidates(seat);
    if (LowestCardRule(candidates)) return Bit(Lowest(candidates));
    return candidates & ~(candidates >> 1);
}

// The cards among `cards` that would win the trick so far when an opponent of `seat` is winning it.
uint64_t CardSearch::TakersFromOpponents(int seat, uint64_t cards) const {
    if (onTable_ == 0 || RootSide(seat) == RootSide(winningSeat_)) return 0;
    const uint64_t above = ~((Bit(winningCard_) << 1) - 1);
    uint64_t takers = cards & SuitMask(SuitOf(winningCard_)) & above;
    if (SuitOf(winningCard_) != trump_) takers |= cards & trumpMask_;
    return takers;
}

CardSearch::Saved CardSearch::Play(int seat, int card) {
    const Saved saved{leader_,      onTable_,    suitLed_,        winningSeat_,
                      winningCard_, tricksToGo_, rootSideTricks_, strength_};
    hands_[seat] &= ~Bit(card);
    strength_ -= cardStrength_[seat][card];
    if (onTable_ == 0) {
        suitLed_ = SuitOf(card);
        winningSeat_ = seat;
        winningCard_ = card;
    } else if (SuitOf(card) == SuitOf(winningCard_) ? card > winningCard_ : SuitOf(card) == trump_) {
        winningSeat_ = seat;
        winningCard_ = card;
    }
    if (++onTable_ == kSeats) {
        leader_ = winningSeat_;
        onTable_ = 0;
        if (RootSide(leader_)) ++rootSideTricks_;
        tricksToGo_ = hands_[0] ? tricksToGo_ - 1 : 0;
    }
    return saved;
}

void CardSearch::TakeBack(int seat, int card, const Saved& saved) {
    hands_[seat] |= Bit(card);
    leader_ = saved.leader;
    onTable_ = saved.onTable;
    suitLed_ = saved.suitLed;
    winningSeat_ = saved.winningSeat;
    winningCard_ = saved.winningCard;
    tricksToGo_ = saved.tricksToGo;
    rootSideTricks_ = saved.rootSideTricks;
    strength_ = saved.strength;
}

// At the start of a trick within one root search every card still belongs to the hand it was in at the
// root, so the cards still held, the leader, the root side's tricks and the tricks to go are the whole
// position: 52 + 2 + 4 + 4 bits.
uint64_t CardSearch::PositionKey() const {
    const uint64_t held = hands_[0] | hands_[1] | hands_[2] | hands_[3];
    uint64_t key = 0;
    for (int suit = 0; suit < kSuits; ++suit) key |= uint64_t{SuitRanks(held, suit)} << (13 * suit);
    return key | uint64_t(leader_) << 52 | uint64_t(rootSideTricks_) << 54 | uint64_t(tricksToGo_) << 58;
}

// Charged once, however many of the partner's sure winners the hand on lead cannot reach: counted per
// winner it would outweigh a trick, and the search would give up the lead, its last side card or a
// partner's winner to be rid of it.
int32_t CardSearch::EntryPenalty() const {
    if (!RootSide(leader_)) return 0;
    const uint64_t lead = hands_[leader_];
    const uint64_t partner = hands_[(leader_ + 2) & 3];
    const uint64_t left = hands_[(leader_ + 1) & 3];
    const uint64_t right = hands_[(leader_ + 3) & 3];
    bool stranded = false;
    bool entry = false;
    for (int suit = 0; suit < kSuits; ++suit) {
        const uint32_t partnerRanks = SuitRanks(partner, suit);
        if (!partnerRanks) continue;
        const bool ruffed = (!SuitRanks(left, suit) && (left & trumpMask_)) ||
                            (!SuitRanks(right, suit) && (right & trumpMask_));
        const bool leadHoldsOnlyTrumps = !SuitRanks(lead, suit) && !(lead & ~(SuitMask(suit) | trumpMask_));
        if (ruffed || leadHoldsOnlyTrumps) continue;
        const int barrier = HighestRank(SuitRanks(lead | left | right, suit));
        if (partnerRanks >> (barrier + 1)) {
            stranded = true;
            if (SuitRanks(lead, suit)) entry = true;
        }
    }
    return stranded && !entry ? -kEntryPenalty : 0;
}

// All in modulo 2^32, as 32-bit values wrap.
int32_t CardSearch::Evaluate() const {
    const uint32_t tricks = tricksBefore_ + static_cast<uint32_t>(rootSideTricks_);
    const uint32_t cards = static_cast<uint32_t>(std::popcount(hands_[root_]));
    const uint32_t value = static_cast<uint32_t>(params_.StrengthWeight()) * strength_ +
                           static_cast<uint32_t>(params_.CardCountWeight()) * (cards + tricks - 13) +
                           static_cast<uint32_t>(params_.TrickWeight()) * tricks +
                           static_cast<uint32_t>(EntryPenalty());
    return static_cast<int32_t>(value);
}

bool CardSearch::Stopped() {
    if (stopped_) return true;
    if (budget_.count() > 0 && nodes_ >= nextClockCheck_) {
        nextClockCheck_ = nodes_ + kNodesBetweenClockChecks;
        if (std::chrono::steady_clock::now() > deadline_)
            signals_->StopFlag.store(true, std::memory_order_relaxed);
    }
    stopped_ = signals_->StopFlag.load(std::memory_order_relaxed);
    return stopped_;
}

int32_t CardSearch::ValueAfter(int card, int64_t alpha, int64_t beta) {
    ++nodes_;
    const int seat = Mover();
    const Saved saved = Play(seat, card);
    const int32_t value = tricksToGo_ == 0 ? Evaluate() : Value(alpha, beta);
    TakeBack(seat, card, saved);
    return value;
}

// The minimax value of the position over the searched tricks, where a node that maximises never goes
// below -kBestStart and one that minimises never above kBestStart, found by alpha-beta: exact when it lies
// inside (alpha, beta), else a bound on the side it fell out.
int32_t CardSearch::Value(int64_t alpha, int64_t beta) {
    if (Stopped()) return 0;
    const int seat = Mover();
    const bool maximising = RootSide(seat);
    const bool startOfTrick = onTable_ == 0;
    uint64_t key = 0;
    int firstCard = TranspositionTable::kNoCard;
    if (startOfTrick) {
        key = PositionKey();
        if (const ValueBounds* known = table_.Find(key)) {
            if (known->lower >= beta) return known->lower;
            if (known->upper <= alpha) return known->upper;
            if (known->lower == known->upper) return known->lower;
            alpha = std::max<int64_t>(alpha, known->lower);
            beta = std::min<int64_t>(beta, known->upper);
            firstCard = known->bestCard;
        }
    }
    const int64_t alphaSearched = alpha;
    const int64_t betaSearched = beta;
    int32_t best = maximising ? -kBestStart : kBestStart;
    if (maximising) {
        alpha = std::max<int64_t>(alpha, best);
    } else {
        beta = std::min<int64_t>(beta, best);
    }
    if (alpha >= beta) return best;

    // The order changes no value, only how soon the bounds cut: the card that decided this position
    // before, then the cards that take the trick from the other side, then the rest, each from the lowest.
    uint64_t children = Children(seat);
    const uint64_t takers = TakersFromOpponents(seat, children);
    int bestCard = TranspositionTable::kNoCard;
    while (children) {
        int card;
        if (firstCard != TranspositionTable::kNoCard && (children & Bit(firstCard))) {
            card = firstCard;
        } else {
            card = Lowest(children & takers ? children & takers : children);
        }
        firstCard = TranspositionTable::kNoCard;
        children &= ~Bit(card);
        const int32_t value = ValueAfter(card, alpha, beta);
        if (maximising ? value > best : value < best) {
            best = value;
            bestCard = card;
        }
        if (maximising) {
            alpha = std::max<int64_t>(alpha, best);
        } else {
            beta = std::min<int64_t>(beta, best);
        }
        if (alpha >= beta) break;
    }
    if (startOfTrick && !stopped_) {
        int32_t lower = std::numeric_limits<int32_t>::min();
        int32_t upper = std::numeric_limits<int32_t>::max();
        if (best <= alphaSearched) {
            upper = best;
        } else if (best >= betaSearched) {
            lower = best;
        } else {
            lower = upper = best;
        }
        table_.Store(key, tricksToGo_, lower, upper, static_cast<uint8_t>(bestCard));
    }
    return best;
}

// Walks, in the node recursion's order, the children of a node whose value reaches `bound` (at least it
// when `upwards`, else at most it) and returns the first child value that does: what that recursion
// returns for a root candidate beyond kRootBound. Such a node's children return exact values there: a
// child of the other side does; one of the same side starts a trick, so its own children are of the other
// side and keep it within kBestStart, where it is exact as well.
int32_t CardSearch::FirstValueReaching(int64_t bound, bool upwards) {
    const int seat = Mover();
    uint64_t children = Children(seat);
    while (children && !stopped_) {
        const int card = Highest(children);
        children &= ~Bit(card);
        ++nodes_;
        const Saved saved = Play(seat, card);
        int32_t value;
        if (tricksToGo_ == 0) {
            value = Evaluate();
        } else {
            value = upwards ? Value(bound - 1, kInfinity) : Value(-kInfinity, bound + 1);
        }
        TakeBack(seat, card, saved);
        if (upwards ? value >= bound : value <= bound) return value;
    }
    return static_cast<int32_t>(bound);
}

// The value the node recursion gives a root candidate searched with the bounds -kRootBound, kRootBound,
// or any value below `best` when that value is below it.
int32_t CardSearch::RootCandidateValue(int card, int32_t best) {
    ++nodes_;
    const Saved saved = Play(root_, card);
    int32_t value;
    if (tricksToGo_ == 0) {
        value = Evaluate();
    } else {
        const bool maximising = RootSide(Mover());
        const int64_t floor = int64_t{best} - 1;
        value = Value(floor, kInfinity);
        if (value > floor) {
            if (maximising && value >= kRootBound) value = FirstValueReaching(kRootBound, true);
            if (!maximising && value <= -kRootBound) value = FirstValueReaching(-kRootBound, false);
        } else if (!maximising && best <= -kRootBound) {
            // Below best, yet the node's own bound may lift it to best or above.
            value = Value(-kInfinity, kInfinity);
            if (value <= -kRootBound) value = FirstValueReaching(-kRootBound, false);
        }
    }
    TakeBack(root_, card, saved);
    return value;
}

RootAnswer CardSearch::SearchRoot(const EngineGame& game, int depth, const EvalParams& params,
                                  int32_t declarer, SearchSignals& signals) {
    signals.ProgressDone = 0;
    RootAnswer answer;
    const EngineHand& hand = game.Hands[PlayerToMove(game)];
    if (hand.Count == 0) return answer;
    if (!IsSearchable(game)) {
        answer.slot = 0;
        return answer;
    }
    Setup(game, depth, params, declarer);
    signals_ = &signals;
    stopped_ = false;
    nodes_ = 0;
    nextClockCheck_ = 0;
    deadline_ = std::chrono::steady_clock::now() + budget_;

    const uint64_t candidates = Candidates(root_);
    signals.ProgressTotal = std::popcount(candidates);
    int bestCard = Highest(candidates);
    if (std::popcount(candidates) == 1) {
        signals.ProgressTotal = 0;
    } else if (LowestCardRule(candidates)) {
        bestCard = Lowest(candidates);
        signals.ProgressTotal = 0;
    } else {
        answer.searched = true;
        table_.StartSearch();
        int32_t best = -kBestStart;
        int handled = 0;
        for (uint64_t rest = candidates; rest;) {
            const int card = Highest(rest);
            rest &= ~Bit(card);
            if (signals.StopFlag.load(std::memory_order_relaxed)) {
                answer.stopped = true;
                break;
            }
            const bool touching = candidates & Bit(card + 1);
            if (!touching) {
                const int32_t value = RootCandidateValue(card, best);
                if (stopped_) {
                    answer.stopped = true;
                    break;
                }
                if (value > best || (value == best && RankOf(card) < RankOf(bestCard))) {
                    best = value;
                    bestCard = card;
                }
            }
            signals.ProgressDone = ++handled;
        }
        answer.value = best;
        if (!answer.stopped) signals.ProgressTotal = 0;
    }
    answer.slot = SlotOf(hand, bestCard);
    answer.nodes = nodes_;
    return answer;
}

}  // namespace lewomat
