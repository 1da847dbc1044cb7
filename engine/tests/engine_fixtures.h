// Positions for the engine's tests and benchmark: random deals and positions, and loading a position
// into an engine the way the game does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/engine_game.h"
#include "engine/lewomat_engine.h"
#include "platform/random.h"

namespace lewomat::testing {

// A position in the play: the player to move holds `cards` cards, `cardsOnTable` cards of the trick are
// down, played by legal cards. With `clustered`, hands run to long suits and voids.
EngineGame RandomPosition(zarna::Random& random, int cards, int cardsOnTable, bool clustered);

// All 52 cards dealt, the declarer's left-hand opponent to lead, trump the suit in which the declarer's
// side holds the most cards (of equal lengths the higher suit).
EngineGame RandomDeal(zarna::Random& random, int declarer);

// Builds the position as the game does: CreateGame, GiveCard, SetTrumphColor, SetBeginner, SetTurn,
// PutCardOnTable, and SetContractPlayer when a declarer is given. `target` is an Engine or anything with
// those functions as members.
template <typename Target>
void LoadPosition(Target& target, const EngineGame& game, std::optional<int32_t> declarer) {
    target.CreateGame();
    for (int seat = 0; seat < kSeats; ++seat) {
        const EngineHand& hand = game.Hands[seat];
        for (int i = 0; i < hand.Count; ++i) target.GiveCard(seat, hand.Cards[i].Suit, hand.Cards[i].Rank);
    }
    target.SetTrumphColor(game.Trump);
    target.SetBeginner(game.Leader);
    target.SetTurn(game.CardsOnTable);
    for (int i = 0; i < game.CardsOnTable; ++i) {
        const int seat = (game.Leader + i) % kSeats;
        target.PutCardOnTable(seat, game.Table[seat].Suit, game.Table[seat].Rank);
    }
    if (declarer) target.SetContractPlayer(*declarer);
}

// A card from a text such as "SA", "HT", "C2".
EngineCard Card(const std::string& text);

// Hands of N, E, S, W from texts "spades.hearts.diamonds.clubs" such as "AKQ..T92.2"; no trump, N to lead.
EngineGame Hands(const std::string& north, const std::string& east, const std::string& south,
                 const std::string& west);

std::string Describe(const EngineGame& game);

// A folder of its own for one test, removed afterwards.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes `text` to the file `name` in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

}  // namespace lewomat::testing
