// The saved game "*.ZAR": a file that is taken holds a game that can go on, and saving it again gives a
// file that loads as the same game.
#include "fuzz/fuzz_support.h"
#include "game/table/game_file.h"
#include "game/table/state_check.h"

namespace {

// The dummy and the player to move are kept only while the play is on.
zarna::GameState AsSaved(zarna::GameState game) {
    if (!game.PlayActive) game.ToMove = game.Dummy = std::nullopt;
    return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarna;
    const std::span<const uint8_t> bytes(data, size);
    std::string problem;
    const std::optional<SavedGame> saved = DecodeGameFile(bytes, problem);
    if (!saved) {
        fuzz::Require(!problem.empty(), "a refusal says why");
        return 0;
    }
    fuzz::Require(!FindGameFileSizeProblem(size), "the size fits");
    const GameState& game = saved->Game;
    if (game.AuctionActive || game.PlayActive) {
        fuzz::Require(!FindStateProblem(game), "a deal under way is consistent");
    }
    const std::vector<uint8_t> written = EncodeGameFile(game, saved->History);
    std::string again;
    const std::optional<SavedGame> reloaded = DecodeGameFile(written, again);
    fuzz::Require(reloaded.has_value(), "a game saved again loads");
    fuzz::Require(AsSaved(reloaded->Game) == AsSaved(game) && reloaded->History == saved->History,
                  "and is the same game");
    return 0;
}
